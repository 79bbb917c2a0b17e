#include "mobile/ads/NativeAdsStandIn.h"

#include <array>

#include "engine/render/Raster.h"

namespace rf {
namespace {

struct HouseAd {
    const char* headline;
    const char* body;
    const char* callToAction;
    std::uint32_t colour;  // icon background, 0xRRGGBB
};

// Test content only: the stand-in never shows a real advertiser.
constexpr std::array<HouseAd, 3> kHouseAds = {{
    {"Test ad: Arena Builder", "Stack the blocks, then knock them down.", "Install", 0xFF9800},
    {"Test ad: Puzzle Garden", "Grow a garden one tile at a time.", "Play", 0x43A047},
    {"Test ad: Sky Courier", "Deliver parcels across the clouds.", "Open", 0x3A7BD5},
}};

constexpr int kIconSize = 64;

}  // namespace

NativeAdsStandIn::NativeAdsStandIn(StandInEnvironment& env) : env_(env) {}

void NativeAdsStandIn::Initialize(const Object* owner,
                                  std::function<void(const NativeAdsStatus&)> done) {
    OwnedCallback<const NativeAdsStatus&> callback(owner, std::move(done));
    Post(env_.timings.start, [callback] { callback(NativeAdsStatus{}); });
}

std::shared_ptr<Texture2D> NativeAdsStandIn::DrawIcon(int index) {
    const HouseAd& ad = kHouseAds[static_cast<std::size_t>(index) % kHouseAds.size()];
    auto icon = Texture2D::Create(kIconSize, kIconSize);
    icon->name = "native ad icon";
    const float size = static_cast<float>(kIconSize);
    Raster::FillOutlined(*icon, Shape::RoundedRectangle(Rect(0, 0, size, size), size * 0.2f),
                         Color::Hex(ad.colour), Color::Hex(0x1E1E24), 2.0f);
    Raster::FillCircle(*icon, {size / 2, size / 2}, size * 0.22f, Color::white());
    icon->Apply();
    return icon;
}

void NativeAdsStandIn::StartLoad(std::shared_ptr<NativeAdLoader> loader) {
    const float wait = env_.timings.load;
    if (loader->adUnitId().empty()) {
        ReportFailed(loader, {NativeAdErrorCode::InvalidRequest, "empty ad unit id"});
        return;
    }
    const int index = nextAd_++;
    // The outcome is decided when the load ends, as the network answers then.
    Post(wait, [this, loader, index] {
        if (!StandInEnvironment::online()) {
            loader->onAdFailedToLoad.Fire(
                {NativeAdErrorCode::NetworkError, "no network connection"});
        } else if (!env_.adsAvailable) {
            loader->onAdFailedToLoad.Fire({NativeAdErrorCode::NoFill, "no ad to show"});
        } else {
            const HouseAd& h = kHouseAds[static_cast<std::size_t>(index) % kHouseAds.size()];
            // Chosen from the device's data only as far as the consent package allows now.
            loader->onAdLoaded.Fire(std::make_shared<NativeAd>(
                loader, h.headline, h.body, h.callToAction, "Ragfield test ads", DrawIcon(index),
                env_.personalisedAds));
        }
    });
}

void NativeAdsStandIn::OpenAd(std::shared_ptr<NativeAdLoader> loader) {
    ReportOpening(loader);
    ReportClosed(loader, env_.timings.nativeAway);
}

}  // namespace rf
