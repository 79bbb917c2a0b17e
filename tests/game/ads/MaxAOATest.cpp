// App-open ads over the mediation double: when a return to the app shows one, the loads it asks
// for, its handlers registered once whatever the number of start reports, and the switch that
// keeps it from following an interstitial.

#include "game/ads/MaxAOA.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "support/AdsFixture.h"

namespace rf::test {
namespace {

class MaxAOATest : public AdsFixture {
  protected:
    MaxAOA* aoa = nullptr;

    void StartAppOpen() {
        aoa = Instantiate(MaxAOA::kTemplate)->GetComponent<MaxAOA>();
        Frames(2);
        ASSERT_EQ(Calls("Load app_open"), 1);
    }
    void Resume() {
        Application::NotifyForeground(false);
        Application::NotifyForeground(true);
    }
};

TEST_F(MaxAOATest, AReturnToTheAppShowsAReadyAdOnlyWhenBothSwitchesAllow) {
    struct Case {
        const char* name;
        bool adsOn, allowed, ready;
        int shows, loads;
    };
    const Case cases[] = {
        {"ready and allowed", true, true, true, 1, 0},
        {"switch clear", true, false, true, 0, 0},
        {"none ready", true, true, false, 0, 1},
        {"none ready, switch clear", true, false, false, 0, 1},
        {"ads off", false, true, true, 0, 0},
    };
    StartAppOpen();
    ads->showScript[AdFormat::AppOpen].answer = MediationAdsDouble::ShowAnswer::None;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root->isShowAds = c.adsOn;
        root->isShowAoA = c.allowed;
        ads->SetReady(AdFormat::AppOpen, c.ready);
        const int shows = Calls("Show app_open"), loads = Calls("Load app_open");
        Application::NotifyForeground(false);
        EXPECT_EQ(Calls("Show app_open") + Calls("Load app_open"), shows + loads)
            << "leaving does nothing";
        Application::NotifyForeground(true);
        EXPECT_EQ(Calls("Show app_open") - shows, c.shows);
        EXPECT_EQ(Calls("Load app_open") - loads, c.loads);
    }
}

TEST_F(MaxAOATest, HandlersAreRegisteredOnceSoEachCloseAndImpressionCountsOnce) {
    StartAppOpen();
    StartManager();  // the ad manager starts the package a second time
    ads->ReportStarted();
    Frame();
    const int loads = Calls("Load app_open");
    ads->ReportRevenuePaid(AdFormat::AppOpen);
    ads->ReportHidden(AdFormat::AppOpen);
    Frame();
    EXPECT_EQ(Calls("Load app_open"), loads + 1) << "one load per closed ad";
    EXPECT_EQ(Records(), 1u);
    EXPECT_EQ(Events(ImpressionReport::kEventName), 1);
    EXPECT_EQ(phone().attribution().tracked().back().adUnit, MobileSettings{}.adUnits.appOpen);
}

TEST_F(MaxAOATest, NoAppOpenAdFollowsAnInterstitialWhateverTheOrderOfCloseAndReturn) {
    StartAppOpen();
    StartManager();
    ads->SetReady(AdFormat::AppOpen, true);
    Script(AdFormat::Interstitial, false, false);
    for (bool closeFirst : {true, false}) {
        SCOPED_TRACE(closeFirst ? "closed, then back" : "back, then closed");
        ads->SetReady(AdFormat::Interstitial, true);
        manager->showIntertital();
        Frame();
        // On a phone the ad covers the app, which comes back as the ad closes.
        Application::NotifyForeground(false);
        ads->ReportHidden(AdFormat::Interstitial);
        if (closeFirst) Frame();
        Application::NotifyForeground(true);
        if (!closeFirst) Frame();
        EXPECT_EQ(Calls("Show app_open"), 0);
        Frame();
        EXPECT_TRUE(root->isShowAoA);
    }
    Resume();  // a later return shows it
    EXPECT_EQ(Calls("Show app_open"), 1);
}

TEST_F(MaxAOATest, GameActiveSwitchesOnTheListAndASecondObjectDestroysItself) {
    StartAppOpen();
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->SetActive(false);
    aoa->obj = {a, nullptr, b};
    aoa->GameActive();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());

    Ref<GameObject> second = Instantiate(MaxAOA::kTemplate);
    Frames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(MaxAOA::Instance.get(), aoa);
    EXPECT_EQ(Calls("Initialize"), 1);
}

}  // namespace
}  // namespace rf::test
