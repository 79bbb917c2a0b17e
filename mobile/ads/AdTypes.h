#pragma once
// The records the mediation ad package hands to its handlers, and its event lists.

#include <string>

#include "engine/core/Signal.h"

namespace rf {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

// The format as the ad information record spells it: "banner", "interstitial", "rewarded",
// "app_open".
const char* AdFormatName(AdFormat format);

// One ad as the package describes it with its loaded, displayed, closed and paid events.
struct AdInfo {
    std::string adUnitId;
    std::string format;  // AdFormatName of its format
    std::string networkName;
    std::string placement;  // as passed to Show; empty when none
    double revenue = 0.0;   // of this impression, in US dollars
    // Chosen from this device's data: only once the consent package allows it.
    bool personalised = false;
};

enum class AdErrorCode {
    NoFill,          // no ad to give (also every load while ads are switched off)
    NoNetwork,       // the device is offline
    NotInitialized,  // asked before the package has started
    InvalidAdUnit,   // an empty ad unit id
    AdNotReady,      // shown while none is loaded
    AlreadyShowing,  // another full-screen ad is on screen
};

// "no_fill", "no_network", "not_initialized", "invalid_ad_unit", "ad_not_ready",
// "already_showing".
const char* AdErrorCodeName(AdErrorCode code);

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

// What a rewarded ad pays: a label and an amount chosen with the ad unit.
struct AdReward {
    std::string label = "coins";
    int amount = 1;
};

// Handed with the started event.
struct SdkConfiguration {
    bool isTestMode = true;  // the stand-ins serve test ads only
};

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

// The events of one ad format. Every handler gets the ad unit id first. Handlers registered
// twice run twice per event. The banner has no displayed, display-failed, hidden or reward
// events; only the rewarded format reports rewards.
struct AdEvents {
    Signal<const std::string&, const AdInfo&> loaded;
    Signal<const std::string&, const AdError&> loadFailed;
    Signal<const std::string&, const AdError&, const AdInfo&> displayFailed;
    Signal<const std::string&, const AdInfo&> displayed;
    Signal<const std::string&, const AdInfo&> clicked;
    Signal<const std::string&, const AdInfo&> hidden;
    Signal<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
    Signal<const std::string&, const AdInfo&> revenuePaid;
};

}  // namespace rf
