#pragma once
// What the desktop stand-ins of the phone packages share: their timings, whether ads are to be
// had (`--ads off` says no), whether the network is reachable, and the presenter that puts
// their ads, forms and toasts on screen.

#include <memory>

#include "mobile/core/PackagePresenter.h"

namespace rf {

// Real seconds the stand-ins take; chosen so the "not ready yet" paths of the game are real.
struct StandInTimings {
    float start = 0.2f;               // from Initialize to the started report
    float load = 0.5f;                // an ad load, banner and native ads included
    float interstitialLength = 3.0f;  // countdown before an interstitial may be closed
    float appOpenLength = 3.0f;       // the same for an app-open ad
    float rewardedLength = 5.0f;      // a rewarded video runs this long before it pays
    float nativeAway = 2.0f;          // from opening a native ad to coming back from it
    float consent = 0.3f;             // a consent update or form load
    float fetch = 0.5f;               // a remote-config fetch or activation
};

class StandInEnvironment {
  public:
    StandInEnvironment();
    ~StandInEnvironment();
    StandInEnvironment(const StandInEnvironment&) = delete;
    StandInEnvironment& operator=(const StandInEnvironment&) = delete;

    StandInTimings timings;
    // False makes every ad load answer "no fill" (native ads included).
    bool adsAvailable = true;
    // What the consent package last recorded for the ad packages to read, as a phone's consent
    // package leaves its outcome in the device's shared settings: whether ads may be chosen
    // from this device's data. False until consent is known (not required, or answered yes),
    // so no ad is personalised before then.
    bool personalisedAds = false;

    // Application::internetReachability, read at the moment of asking.
    static bool online();

    PackagePresenter& presenter() { return *presenter_; }
    // Replaces the presenter (a HeadlessPresenter until then).
    void SetPresenter(std::unique_ptr<PackagePresenter> presenter);

  private:
    std::unique_ptr<PackagePresenter> presenter_;
};

}  // namespace rf
