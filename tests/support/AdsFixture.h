#pragma once
// The advertising objects of a run over the mediation double: the root object (ads on, the
// interstitial and the app-open ad allowed), the analytics handler, and the ad manager as the
// game makes it (with its overlays), started and set up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ImpressionReport.h"
#include "game/ads/MaxAOA.h"
#include "game/core/RootManager.h"
#include "game/services/HandleFireBase.h"
#include "mobile/ads/MediationAdsDouble.h"
#include "mobile/analytics/AnalyticsDouble.h"
#include "support/MobileTestWorld.h"

namespace rf::test {

class AdsFixture : public MobileTestWorld {
  protected:
    MediationAdsDouble* ads = nullptr;
    AnalyticsDouble* analytics = nullptr;
    RootManager* root = nullptr;
    AdsManager* manager = nullptr;

    void SetUp() override {
        MobileTestWorld::SetUp();
        ads = &phone().Install(std::make_unique<MediationAdsDouble>());
        analytics = &phone().Install(std::make_unique<AnalyticsDouble>());
        RootManager::RegisterTemplate(world.templates());
        AdsManager::RegisterTemplate(world.templates());
        MaxAOA::RegisterTemplate(world.templates());
        HandleFireBase::RegisterTemplate(world.templates());
        root = Instantiate(RootManager::kTemplate)->GetComponent<RootManager>();
        Instantiate(HandleFireBase::kTemplate);
    }

    // The ad manager, started and set up (its first loads asked for).
    void StartManager() {
        manager = Instantiate(AdsManager::kTemplate)->GetComponent<AdsManager>();
        Frames(2);
        ASSERT_EQ(ads->Count("CreateBanner"), 1);
    }

    int Calls(const std::string& call) const { return ads->Count(call); }
    // The calls made from `from` on.
    std::vector<std::string> CallsSince(std::size_t from) const {
        return {ads->calls.begin() + static_cast<std::ptrdiff_t>(from), ads->calls.end()};
    }
    int Events(const std::string& name) const {
        int n = 0;
        for (const std::string& e : analytics->EventNames())
            n += e == name;
        return n;
    }
    std::size_t Records() { return phone().attribution().tracked().size(); }
    bool LoadingOverlay() const { return manager->_loadingAds->activeSelf(); }
    bool ResumeOverlay() const { return manager->loadAd_ResumeApp->activeSelf(); }
    void Script(AdFormat format, bool closes, bool rewards, bool rewardAfterHidden = false) {
        ads->showScript[format] = {MediationAdsDouble::ShowAnswer::Displayed, closes, rewards,
                                   rewardAfterHidden};
    }
};

}  // namespace rf::test
