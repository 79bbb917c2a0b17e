// Rewarded videos through the ad manager: one outcome per request (true once when watched to
// the end, false once when no video became ready within the wait, nothing otherwise), the
// loading overlay and its close button, and the app-open switch.

#include <gtest/gtest.h>

#include "support/AdsFixture.h"

namespace rf::test {
namespace {

class RewardedVideoTest : public AdsFixture {
  protected:
    using Strings = std::vector<std::string>;
    Strings outcomes;

    void SetUp() override {
        AdsFixture::SetUp();
        StartManager();
    }
    // A request whose outcomes are written down under `tag`.
    void Request(const std::string& tag = "a") {
        manager->ShowVideoReward(
            [this, tag](bool earned) { outcomes.push_back(tag + (earned ? ":true" : ":false")); });
    }
    // Runs `frames` frames at 60 a second.
    void Steps(int frames) { Frames(frames, 1.0f / 60.0f); }
};

TEST_F(RewardedVideoTest, AdsOffOrOfflineEndTheRequestWithoutAWord) {
    root->isShowAds = false;
    Request();
    EXPECT_FALSE(manager->rewardPending());
    EXPECT_EQ(Calls("IsReady rewarded"), 0);

    root->isShowAds = true;
    SetOnline(false);
    Request();
    Steps(300);
    EXPECT_FALSE(manager->rewardPending());
    EXPECT_FALSE(LoadingOverlay());
    EXPECT_TRUE(root->isShowAoA);
    EXPECT_EQ(outcomes, Strings{});
}

TEST_F(RewardedVideoTest, AWatchedVideoPaysOnceAndTheNextIsLoadedAfterTheClose) {
    Script(AdFormat::Rewarded, false, false);
    ads->SetReady(AdFormat::Rewarded, true);
    const int loads = Calls("Load rewarded");
    Request();
    EXPECT_FALSE(root->isShowAoA);
    EXPECT_FALSE(LoadingOverlay());
    EXPECT_EQ(Calls("Show rewarded"), 1);
    EXPECT_FALSE(manager->waitingForVideo());

    ads->ReportReward();
    Frame();
    EXPECT_EQ(outcomes, Strings{"a:true"});
    EXPECT_EQ(Calls("Load rewarded"), loads + 1);
    EXPECT_EQ(Events("ads_reward_show_video"), 1);
    ads->ReportReward();  // a second report for the same video calls nothing
    Frame();
    EXPECT_EQ(outcomes, Strings{"a:true"});

    ads->ReportHidden(AdFormat::Rewarded);
    Frame();
    const int afterClose = Calls("Load rewarded");
    Frame();
    EXPECT_EQ(Calls("Load rewarded"), afterClose + 1) << "one frame after the close";
    EXPECT_TRUE(root->isShowAoA);
    EXPECT_EQ(outcomes, Strings{"a:true"});
}

TEST_F(RewardedVideoTest, AVideoClosedEarlyPaysNothingButARewardRightAfterTheClosePays) {
    ads->SetReady(AdFormat::Rewarded, true);
    Script(AdFormat::Rewarded, true, false);
    Request("early");
    Frames(3);
    ads->ReportReward();  // too late: the request ended a frame after the close
    Frames(2);
    EXPECT_EQ(outcomes, Strings{});
    EXPECT_FALSE(manager->rewardPending());

    ads->SetReady(AdFormat::Rewarded, true);
    Script(AdFormat::Rewarded, true, true, /*rewardAfterHidden=*/true);
    Request("late");
    Frames(3);
    EXPECT_EQ(outcomes, Strings{"late:true"});
}

TEST_F(RewardedVideoTest, NoVideoInTimeIsFalseOnceAfter251Frames) {
    Request();
    EXPECT_TRUE(LoadingOverlay());
    EXPECT_TRUE(manager->waitingForVideo());
    EXPECT_EQ(Calls("Load rewarded"), 2) << "the wait's own load";
    Steps(250);
    EXPECT_EQ(outcomes, Strings{});
    EXPECT_TRUE(LoadingOverlay());
    Steps(1);
    EXPECT_EQ(outcomes, Strings{"a:false"});
    EXPECT_FALSE(LoadingOverlay());
    EXPECT_FALSE(manager->rewardPending()) << "one outcome per request";
    Steps(2);
    EXPECT_TRUE(root->isShowAoA) << "given back when nothing was shown";

    // The count is in frames: neither the frame's length nor the speed button changes it, and
    // frames under a full-screen ad (the app paused) do not count.
    struct Case {
        const char* name;
        float frame, timeScale;
        int heldFrames;
    } cases[] = {
        {"x1.6", 1.0f / 60.0f, 1.6f, 0},
        {"30 frames a second", 1.0f / 30.0f, 1.0f, 0},
        {"x0.5", 1.0f / 60.0f, 0.5f, 0},
        {"40 frames under a full-screen ad", 1.0f / 60.0f, 1.0f, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        Time::timeScale = c.timeScale;
        Request();
        int frames = 0;
        for (; outcomes.empty() && frames < 400; ++frames) {
            if (frames == 100) Time::HoldClock();
            if (frames == 100 + c.heldFrames) Time::ReleaseClock();
            Frame(c.frame);
        }
        EXPECT_EQ(outcomes, Strings{"a:false"});
        EXPECT_EQ(frames, 251 + c.heldFrames);
    }
    Time::timeScale = 1.0f;
}

TEST_F(RewardedVideoTest, AVideoThatTurnsReadyDuringTheWaitIsShownAndDecidesAlone) {
    Script(AdFormat::Rewarded, false, false);
    Request();
    Steps(100);
    ads->SetReady(AdFormat::Rewarded, true);
    Steps(1);
    EXPECT_EQ(Calls("Show rewarded"), 1);
    EXPECT_FALSE(LoadingOverlay());
    Steps(300);
    EXPECT_EQ(outcomes, Strings{}) << "no time-out once a video shows";
    ads->ReportReward();
    Frame();
    EXPECT_EQ(outcomes, Strings{"a:true"});
}

TEST_F(RewardedVideoTest, AVideoShownAtTheLastCheckIsNotAlsoATimeOut) {
    Script(AdFormat::Rewarded, false, false);
    Request();
    Steps(250);
    ads->SetReady(AdFormat::Rewarded, true);
    Steps(1);
    EXPECT_EQ(Calls("Show rewarded"), 1);
    ads->ReportReward();
    Frames(3);
    EXPECT_EQ(outcomes, Strings{"a:true"});
}

TEST_F(RewardedVideoTest, ANewRequestEndsTheWaitOfTheOneItReplaces) {
    Request("first");
    Steps(100);
    Request("second");
    Steps(200);
    EXPECT_EQ(outcomes, Strings{}) << "the second wait started afresh";
    Steps(51);
    EXPECT_EQ(outcomes, Strings{"second:false"});

    // A request that finds a video ready stops a wait still running.
    outcomes.clear();
    Script(AdFormat::Rewarded, false, false);
    Request("waiting");
    Steps(100);
    ads->SetReady(AdFormat::Rewarded, true);
    Request("shown");
    Steps(300);
    EXPECT_EQ(outcomes, Strings{});
    ads->ReportReward();
    Frame();
    EXPECT_EQ(outcomes, Strings{"shown:true"});
}

TEST_F(RewardedVideoTest, TheOverlayCloseButtonGivesUpTheWait) {
    Request();
    Steps(10);
    manager->btn_X_ads->Press();
    EXPECT_FALSE(LoadingOverlay());
    EXPECT_FALSE(manager->waitingForVideo());
    Steps(300);
    EXPECT_EQ(outcomes, Strings{});
    EXPECT_TRUE(root->isShowAoA);
    manager->btn_X_ads->Press();  // while hidden: nothing
    EXPECT_FALSE(LoadingOverlay());
}

TEST_F(RewardedVideoTest, AFailedDisplayAsksForANewVideoAndGivesTheSwitchBack) {
    ads->showScript[AdFormat::Rewarded].answer = MediationAdsDouble::ShowAnswer::DisplayFailed;
    ads->SetReady(AdFormat::Rewarded, true);
    const int loads = Calls("Load rewarded");
    Request();
    Frames(2);
    EXPECT_EQ(Calls("Load rewarded"), loads + 1);
    EXPECT_TRUE(root->isShowAoA);
    EXPECT_EQ(outcomes, Strings{});
}

}  // namespace
}  // namespace rf::test
