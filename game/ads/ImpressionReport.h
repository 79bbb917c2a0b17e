#pragma once
// What the game passes on for each paid full-screen impression (interstitial, rewarded video,
// app-open ad): one ad-revenue record to the attribution package, then one analytics event
// with six parameters. The ad manager and the app-open ads both report through these two
// calls; banner impressions are not reported.
//
// The event, in this parameter order:
//   ad_impression { ad_platform: "mediation", ad_source: <network>, ad_unit_name: <unit>,
//                   ad_format: <format>, value: <revenue, a real>, currency: "USD" }
// It goes straight to the analytics package (not through HandleFireBase), and a failure while
// it is built or sent is swallowed: the caller goes on as if it had been sent.

#include "mobile/ads/AdTypes.h"

namespace rf {

struct ImpressionReport {
    static constexpr const char* kRevenueSource = "mediation";
    static constexpr const char* kCurrency = "USD";
    static constexpr const char* kEventName = "ad_impression";
    static constexpr const char* kPlatformParameter = "ad_platform";
    static constexpr const char* kPlatform = "mediation";
    static constexpr const char* kSourceParameter = "ad_source";
    static constexpr const char* kUnitParameter = "ad_unit_name";
    static constexpr const char* kFormatParameter = "ad_format";
    static constexpr const char* kValueParameter = "value";
    static constexpr const char* kCurrencyParameter = "currency";

    // The attribution record: source, revenue in kCurrency, network, ad unit, placement.
    static void TrackAdRevenue(const AdInfo& info);
    // The analytics event above.
    static void SendViewAdsEvent(const AdInfo& info);
    // One paid impression: the record, then the event.
    static void Report(const AdInfo& info);
};

}  // namespace rf
