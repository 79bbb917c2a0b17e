#pragma once
// The mediation ad package on the desktop: test ads of our own, loaded after a short wait and
// drawn by the environment's presenter.
//
// - Start: Initialize reports `started` after timings.start; without an SDK key it does not
//   start. Loads asked before the start fail with "not_initialized".
// - Loads take timings.load; they fail with "no_network" while offline and "no_fill" while
//   ads are switched off. A load while one is under way is answered by that one; a load of a
//   unit that is ready is answered by another loaded event.
// - One full-screen ad at a time. Show of a unit that is not ready, or while another ad is on
//   screen, reports displayFailed. A shown ad reports displayed and revenuePaid; a rewarded
//   ad reports rewardReceived once it has run timings.rewardedLength (closing it earlier pays
//   nothing); hidden follows the player's close. While a full-screen ad is up the game clock
//   is held (Time::HoldClock): the ad covers and pauses the app, as on a phone.
// - The banner loads at CreateBanner and shows while ShowBanner holds (a ShowBanner or
//   HideBanner asked before CreateBanner is kept for the banner to come); revenuePaid once per
//   load, when it first shows.
// - `dump` shows it as "mediation_ads": started, the full-screen format on screen ("showing",
//   null when none) and whether a banner is on screen.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "mobile/ads/MediationAds.h"
#include "mobile/core/StandInEnvironment.h"

namespace rf {

class MediationAdsStandIn : public MediationAds {
  public:
    explicit MediationAdsStandIn(StandInEnvironment& env);
    ~MediationAdsStandIn() override;

    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    bool IsInitialized() const override { return start_ == StartState::Started; }

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement = "",
              const std::string& customData = "") override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    // The full-screen ad on screen, or nullptr.
    const FullScreenAd* fullScreenAd() const { return showing_ ? showing_->ad.get() : nullptr; }

  private:
    enum class StartState { Idle, Starting, Started };
    enum class UnitState { Empty, Loading, Ready };
    struct Showing {
        std::uint64_t id = 0;
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
        AdInfo info;
        std::shared_ptr<FullScreenAd> ad;
    };
    struct Banner {
        BannerPosition position = BannerPosition::BottomCenter;
        Color background = Color::black();
        std::uint64_t generation = 0;  // each CreateBanner starts a new one
        bool loaded = false;
        bool wanted = false;  // ShowBanner holds
        bool onScreen = false;
        bool paid = false;  // revenue of this load reported
    };

    AdInfo MakeInfo(AdFormat format, const std::string& adUnitId,
                    const std::string& placement) const;
    std::optional<AdError> LoadFailure() const;
    void FinishLoad(AdFormat format, const std::string& adUnitId);
    void FinishBannerLoad(const std::string& adUnitId, std::uint64_t generation);
    void UpdateBanner(const std::string& adUnitId, Banner& banner);
    void CloseShowing(std::uint64_t id);
    void WarnOnce(const std::string& what);

    StandInEnvironment& env_;
    std::string sdkKey_;
    StartState start_ = StartState::Idle;
    std::map<std::pair<AdFormat, std::string>, UnitState> units_;
    std::map<std::string, Banner> banners_;
    std::optional<Showing> showing_;
    std::uint64_t nextShowId_ = 1;
    std::set<std::string> warned_;
};

}  // namespace rf
