/*
 * Turns one impression's AdInfo into two outgoing reports; the placement goes only into the
 * attribution record and the format only into the analytics event.
 */
#include "game/ads/ImpressionReport.h"

#include <vector>

#include "mobile/attribution/AdRevenueRecord.h"
#include "mobile/core/MobilePackages.h"

namespace rf {

void ImpressionReport::TrackAdRevenue(const AdInfo& info) {
    AdRevenueRecord record(kRevenueSource);
    record.SetRevenue(info.revenue, kCurrency);
    record.network = info.networkName;
    record.adUnit = info.adUnitId;
    record.placement = info.placement;
    MobilePackages::Current().attribution().TrackAdRevenue(record);
}

void ImpressionReport::SendViewAdsEvent(const AdInfo& info) {
    try {
        std::vector<AnalyticsParameter> parameters;
        parameters.reserve(6);
        parameters.push_back(AnalyticsParameter::Text(kPlatformParameter, kPlatform));
        parameters.push_back(AnalyticsParameter::Text(kSourceParameter, info.networkName));
        parameters.push_back(AnalyticsParameter::Text(kUnitParameter, info.adUnitId));
        parameters.push_back(AnalyticsParameter::Text(kFormatParameter, info.format));
        parameters.push_back(AnalyticsParameter::Real(kValueParameter, info.revenue));
        parameters.push_back(AnalyticsParameter::Text(kCurrencyParameter, kCurrency));
        // The vector is moved out here, so nothing may read it after this call.
        MobilePackages::Current().analytics().LogEvent(kEventName, std::move(parameters));
    } catch (...) {
        // An impression report is never worth stopping the ad handler for.
    }
}

void ImpressionReport::Report(const AdInfo& info) {
    // The record goes first and outside the try block of the event: an exception from it reaches
    // the caller and no event is sent, while a failure in the event stays inside SendViewAdsEvent.
    TrackAdRevenue(info);
    SendViewAdsEvent(info);
}

}  // namespace rf
