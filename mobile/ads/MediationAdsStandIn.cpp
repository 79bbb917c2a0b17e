#include "mobile/ads/MediationAdsStandIn.h"

#include "engine/core/Log.h"
#include "engine/core/StateDump.h"
#include "engine/time/Time.h"
#include "mobile/core/OwnedCallback.h"

namespace rf {
namespace {

constexpr const char* kNetworkName = "stand-in network";

// What one test impression earns, in US dollars: small and distinct per format.
double RevenueOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return 0.0004;
        case AdFormat::Interstitial:
            return 0.004;
        case AdFormat::Rewarded:
            return 0.012;
        case AdFormat::AppOpen:
            return 0.003;
    }
    return 0.0;
}

}  // namespace

MediationAdsStandIn::MediationAdsStandIn(StandInEnvironment& env) : env_(env) {
    StateDump::Add(
        "mediation_ads",
        [this] {
            bool bannerOnScreen = false;
            for (const auto& [unit, b] : banners_)
                bannerOnScreen = bannerOnScreen || b.onScreen;
            return nlohmann::json{
                {"started", IsInitialized()},
                {"showing", showing_ ? nlohmann::json(AdFormatName(showing_->format)) : nullptr},
                {"banner", bannerOnScreen}};
        },
        this);
}

MediationAdsStandIn::~MediationAdsStandIn() {
    if (showing_) {
        env_.presenter().CloseFullScreenAd();
        Time::ReleaseClock();
    }
    for (auto& [unit, b] : banners_)
        if (b.onScreen) env_.presenter().HideBanner(unit);
}

void MediationAdsStandIn::WarnOnce(const std::string& what) {
    if (warned_.insert(what).second) RF_LOG_WARN("mediation ads: " << what);
}

void MediationAdsStandIn::SetSdkKey(const std::string& key) {
    sdkKey_ = key;
}

void MediationAdsStandIn::Initialize() {
    if (sdkKey_.empty()) {
        RF_LOG_ERROR("mediation ads: Initialize without an SDK key; the package does not start");
        return;
    }
    if (start_ == StartState::Starting) return;  // the start under way reports for both calls
    start_ = StartState::Starting;
    Post(env_.timings.start, [this] {
        start_ = StartState::Started;
        started.Fire(SdkConfiguration{});
    });
}

AdInfo MediationAdsStandIn::MakeInfo(AdFormat format, const std::string& adUnitId,
                                     const std::string& placement) const {
    return AdInfo{adUnitId,  AdFormatName(format), kNetworkName,
                  placement, RevenueOf(format),    env_.personalisedAds};
}

std::optional<AdError> MediationAdsStandIn::LoadFailure() const {
    if (!StandInEnvironment::online())
        return AdError{AdErrorCode::NoNetwork, "no network connection"};
    if (!env_.adsAvailable) return AdError{AdErrorCode::NoFill, "no ad to show"};
    return std::nullopt;
}

void MediationAdsStandIn::Load(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Banner) {
        RF_LOG_ERROR(
            "mediation ads: Load is for full-screen formats; banners load at "
            "CreateBanner");
        return;
    }
    AdEvents& ev = events(format);
    auto fail = [this, &ev, adUnitId](AdErrorCode code, const char* message) {
        Post(0.0f, [&ev, adUnitId, code, message] {
            ev.loadFailed.Fire(adUnitId, AdError{code, message});
        });
    };
    if (adUnitId.empty()) return fail(AdErrorCode::InvalidAdUnit, "empty ad unit id");
    if (!IsInitialized()) return fail(AdErrorCode::NotInitialized, "the package has not started");

    UnitState& state = units_[{format, adUnitId}];
    if (state == UnitState::Loading) return;
    if (state == UnitState::Ready) {
        AdInfo info = MakeInfo(format, adUnitId, "");
        Post(0.0f, [&ev, adUnitId, info] { ev.loaded.Fire(adUnitId, info); });
        return;
    }
    state = UnitState::Loading;
    Post(env_.timings.load, [this, format, adUnitId] { FinishLoad(format, adUnitId); });
}

void MediationAdsStandIn::FinishLoad(AdFormat format, const std::string& adUnitId) {
    UnitState& state = units_[{format, adUnitId}];
    if (state != UnitState::Loading) return;
    AdEvents& ev = events(format);
    if (std::optional<AdError> error = LoadFailure()) {
        state = UnitState::Empty;
        ev.loadFailed.Fire(adUnitId, *error);
        return;
    }
    state = UnitState::Ready;
    ev.loaded.Fire(adUnitId, MakeInfo(format, adUnitId, ""));
}

bool MediationAdsStandIn::IsReady(AdFormat format, const std::string& adUnitId) {
    auto it = units_.find({format, adUnitId});
    return it != units_.end() && it->second == UnitState::Ready;
}

void MediationAdsStandIn::Show(AdFormat format, const std::string& adUnitId,
                               const std::string& placement, const std::string& /*customData*/) {
    if (format == AdFormat::Banner) {
        RF_LOG_ERROR("mediation ads: Show is for full-screen formats; use ShowBanner");
        return;
    }
    AdEvents& ev = events(format);
    AdInfo info = MakeInfo(format, adUnitId, placement);
    auto fail = [this, &ev, adUnitId, info](AdErrorCode code, const char* message) {
        Post(0.0f, [&ev, adUnitId, info, code, message] {
            ev.displayFailed.Fire(adUnitId, AdError{code, message}, info);
        });
    };
    if (!IsReady(format, adUnitId)) return fail(AdErrorCode::AdNotReady, "no ad loaded");
    if (showing_) return fail(AdErrorCode::AlreadyShowing, "another ad is on screen");

    units_[{format, adUnitId}] = UnitState::Empty;  // the loaded ad is used up
    const std::uint64_t id = nextShowId_++;
    const float length = format == AdFormat::Rewarded  ? env_.timings.rewardedLength
                         : format == AdFormat::AppOpen ? env_.timings.appOpenLength
                                                       : env_.timings.interstitialLength;
    OwnedCallback<> close(this, [this, id] { CloseShowing(id); });
    OwnedCallback<> click(this, [this, id, &ev] {
        if (!showing_ || showing_->id != id) return;
        Post(0.0f, [&ev, unit = showing_->adUnitId, info = showing_->info] {
            ev.clicked.Fire(unit, info);
        });
    });
    auto ad =
        std::make_shared<FullScreenAd>(format, placement, length, Time::unscaledTime, close, click);
    showing_ = Showing{id, format, adUnitId, info, ad};
    // On a phone the ad covers and pauses the app until it closes.
    Time::HoldClock();

    Post(0.0f, [&ev, adUnitId, info] {
        ev.displayed.Fire(adUnitId, info);
        ev.revenuePaid.Fire(adUnitId, info);
    });
    if (format == AdFormat::Rewarded) {
        Post(length, [this, id, &ev] {
            if (!showing_ || showing_->id != id || showing_->ad->closed()) return;
            ev.rewardReceived.Fire(showing_->adUnitId, AdReward{}, showing_->info);
        });
    }
    env_.presenter().OpenFullScreenAd(ad);
}

void MediationAdsStandIn::CloseShowing(std::uint64_t id) {
    if (!showing_ || showing_->id != id) return;
    Showing done = std::move(*showing_);
    showing_.reset();
    Time::ReleaseClock();
    env_.presenter().CloseFullScreenAd();
    AdEvents& ev = events(done.format);
    Post(0.0f, [&ev, unit = done.adUnitId, info = done.info] { ev.hidden.Fire(unit, info); });
}

void MediationAdsStandIn::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    auto fail = [this, adUnitId](AdErrorCode code, const char* message) {
        Post(0.0f, [this, adUnitId, code, message] {
            banner.loadFailed.Fire(adUnitId, AdError{code, message});
        });
    };
    if (adUnitId.empty()) return fail(AdErrorCode::InvalidAdUnit, "empty ad unit id");
    if (!IsInitialized()) return fail(AdErrorCode::NotInitialized, "the package has not started");
    Banner& b = banners_[adUnitId];
    if (b.onScreen) env_.presenter().HideBanner(adUnitId);
    const std::uint64_t generation = b.generation + 1;
    const bool wanted = b.wanted;
    b = Banner{};
    b.position = position;
    b.generation = generation;
    b.wanted = wanted;
    Post(env_.timings.load,
         [this, adUnitId, generation] { FinishBannerLoad(adUnitId, generation); });
}

void MediationAdsStandIn::FinishBannerLoad(const std::string& adUnitId, std::uint64_t generation) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end() || it->second.generation != generation) return;
    if (std::optional<AdError> error = LoadFailure()) {
        banner.loadFailed.Fire(adUnitId, *error);
        return;
    }
    it->second.loaded = true;
    banner.loaded.Fire(adUnitId, MakeInfo(AdFormat::Banner, adUnitId, ""));
    UpdateBanner(adUnitId, it->second);
}

void MediationAdsStandIn::UpdateBanner(const std::string& adUnitId, Banner& b) {
    const bool show = b.loaded && b.wanted;
    if (!show) {
        if (b.onScreen) env_.presenter().HideBanner(adUnitId);
        b.onScreen = false;
        return;
    }
    BannerView view{adUnitId, b.position, b.background, OwnedCallback<>(this, [this, adUnitId] {
                        Post(0.0f, [this, adUnitId] {
                            banner.clicked.Fire(adUnitId, MakeInfo(AdFormat::Banner, adUnitId, ""));
                        });
                    })};
    env_.presenter().ShowBanner(view);
    b.onScreen = true;
    if (!b.paid) {
        b.paid = true;
        Post(0.0f, [this, adUnitId] {
            banner.revenuePaid.Fire(adUnitId, MakeInfo(AdFormat::Banner, adUnitId, ""));
        });
    }
}

void MediationAdsStandIn::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return WarnOnce("banner colour set before CreateBanner; ignored");
    it->second.background = color;
    if (it->second.onScreen) UpdateBanner(adUnitId, it->second);
}

void MediationAdsStandIn::ShowBanner(const std::string& adUnitId) {
    // Asked before CreateBanner, the wish is kept: the banner shows once created and loaded.
    Banner& b = banners_[adUnitId];
    b.wanted = true;
    UpdateBanner(adUnitId, b);
}

void MediationAdsStandIn::HideBanner(const std::string& adUnitId) {
    Banner& b = banners_[adUnitId];
    b.wanted = false;
    UpdateBanner(adUnitId, b);
}

}  // namespace rf
