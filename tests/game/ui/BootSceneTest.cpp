// The boot screen: the once-per-launch mark, the advertising objects woken at 3 s, the home
// scene at 5 s whatever the app-open ad does, on the game clock.

#include "game/ui/PanelLoadingMain.h"

#include <gtest/gtest.h>

#include "game/ads/AdsManager.h"
#include "game/ads/MaxAOA.h"
#include "game/ads/NativeAdmob.h"
#include "game/core/GameData.h"
#include "game/core/RootManager.h"
#include "game/services/HandleFireBase.h"
#include "support/FrontEndFixture.h"

namespace rf::test {
namespace {

class BootSceneTest : public FrontEndFixture {};

TEST_F(BootSceneTest, AdvertisingWakesAtThreeSecondsAndTheHomeSceneLoadsAtFive) {
    GameData::NativeItemShown(1);  // the views were placed in an earlier launch
    Enter("boot");
    EXPECT_EQ(GameData::NativeItemShown(), 0);
    EXPECT_FALSE(AdsManager::Instance);
    EXPECT_EQ(ads->Count("Initialize"), 1) << "the app-open ads start the package at once";

    Seconds(2.95f);
    EXPECT_FALSE(AdsManager::Instance);
    Seconds(0.1f);
    ASSERT_TRUE(AdsManager::Instance);
    EXPECT_EQ(ads->Count("Initialize"), 2) << "and the advertising manager once it wakes";

    Seconds(1.9f);  // 4.95 s
    EXPECT_EQ(world.activeScene(), "boot");
    const double left = Time::time + RunUntilSceneLeaves("boot", 1.0);
    EXPECT_EQ(world.activeScene(), "home");
    EXPECT_NEAR(left, 5.0, 0.05);
    Frame();

    // What lives for the run came along; the first home screen placed the native-ad views.
    EXPECT_TRUE(RootManager::Instance);
    EXPECT_TRUE(AdsManager::Instance);
    EXPECT_TRUE(MaxAOA::Instance);
    EXPECT_TRUE(NativeAdmob::Instance);
    EXPECT_TRUE(HandleFireBase::Instance);
    EXPECT_EQ(GameData::NativeItemShown(), 1);
}

TEST_F(BootSceneTest, BothDelaysCountGameTime) {
    Enter("boot");
    Time::timeScale = 2.0f;
    const double realStart = Time::unscaledTime;
    const double took = RunUntilSceneLeaves("boot", 10.0);
    EXPECT_EQ(world.activeScene(), "home");
    EXPECT_NEAR(took, 5.0, 0.05);
    EXPECT_NEAR(Time::unscaledTime - realStart, 2.5, 0.05);
}

struct AppOpenCase {
    const char* name;
    bool adsOn, allowed, ready;
    bool shown;      // an app-open ad is shown at 5 s
    bool requested;  // a new one is asked for at 5 s
};

TEST_F(BootSceneTest, TheAppOpenAdNeverHoldsUpTheHomeScene) {
    const AppOpenCase cases[] = {
        {"ready and allowed", true, true, true, true, false},
        {"ready, not allowed now", true, false, true, false, false},
        {"none ready", true, true, false, false, true},
        {"advertising off", false, true, true, false, false},
    };
    for (const AppOpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int showsBefore = ads->Count("Show app_open");
        Enter("boot");
        RootManager::Instance->isShowAds = c.adsOn;
        RootManager::Instance->isShowAoA = c.allowed;
        ads->SetReady(AdFormat::AppOpen, c.ready);
        Seconds(4.9f);
        const int shows = ads->Count("Show app_open");
        const int loads = ads->Count("Load app_open");
        RunUntilSceneLeaves("boot", 1.0);
        EXPECT_EQ(world.activeScene(), "home");
        EXPECT_EQ(ads->Count("Show app_open") - shows, c.shown ? 1 : 0);
        EXPECT_EQ(ads->Count("Load app_open") - loads, c.requested ? 1 : 0);
        EXPECT_EQ(shows, showsBefore);
    }
}

}  // namespace
}  // namespace rf::test
