// The video locks: a locked item opens only after a rewarded video reports true, for the rest
// of the scene; a video that reports false, or never answers, unlocks nothing.

#include "game/ui/PanelReward.h"

#include <gtest/gtest.h>

#include "game/sandbox/ItemLocks.h"
#include "support/SandboxFixture.h"

namespace rf::test {
namespace {

class PanelRewardTest : public SandboxFixture {
  protected:
    PanelReward& reward() { return *gc().panelRewardScripts; }
    void AskForPike() { PressItem("Stab_Pike"); }
    // The rewarded double's next show: watched to the end or closed early.
    void NextVideo(bool watched) {
        ads->SetReady(AdFormat::Rewarded, true);
        MediationAdsDouble::ShowScript script;
        script.rewards = watched;
        ads->showScript[AdFormat::Rewarded] = script;
    }
};

TEST_F(PanelRewardTest, EveryLockStartsOnWithItsMarkShown) {
    LoadSandbox();
    for (const LockRow& lock : LockRows()) {
        SCOPED_TRACE(lock.method);
        EXPECT_TRUE(gc().*lock.lock);
        EXPECT_FALSE(gc().*lock.press);
        const Ref<GameObject>& mark = reward().*lock.mark;
        ASSERT_TRUE(mark);
        EXPECT_TRUE(mark->activeSelf());
        // The mark sits on its item's tile.
        const ItemRow* row = FindItemRow(lock.method);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(mark->transform()->parent()->gameObject(), Find(row->buttonName));
    }
}

TEST_F(PanelRewardTest, AWatchedVideoUnlocksTheAskedItemOnlyAndItThenSelects) {
    LoadSandbox();
    NextVideo(true);
    gc().press_Hammer = true;  // an earlier request is cleared by the new one
    AskForPike();
    EXPECT_FALSE(gm().isPike);
    Frames(3);
    EXPECT_FALSE(gc().isRewardPike);
    EXPECT_FALSE(reward().lockPike->activeSelf());
    EXPECT_TRUE(gc().isRewardHammer);
    EXPECT_TRUE(reward().lockHammer->activeSelf());
    EXPECT_FALSE(gm().isPike);  // the grant does not select
    const auto events = analytics->EventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), PanelReward::kRewardEvent), events.end());
    AskForPike();
    EXPECT_TRUE(gm().isPike);
    // The next battle scene locks it again.
    LoadSandbox();
    EXPECT_TRUE(gc().isRewardPike);
}

TEST_F(PanelRewardTest, AVideoClosedEarlyOrNeverReadyUnlocksNothing) {
    LoadSandbox();
    // Closed before its end: no answer at all.
    NextVideo(false);
    AskForPike();
    Frames(5);
    EXPECT_TRUE(gc().isRewardPike);
    EXPECT_TRUE(gc().press_Pike);

    // No video becomes ready within the wait: the answer is false.
    ads->SetReady(AdFormat::Rewarded, false);
    AskForPike();
    Seconds(5.5f);
    EXPECT_TRUE(gc().isRewardPike);
    EXPECT_TRUE(reward().lockPike->activeSelf());
    AskForPike();
    EXPECT_FALSE(gm().isPike);
}

TEST_F(PanelRewardTest, OfflineShowsTheNoticeAndTheCloseButtonForgetsTheRequest) {
    LoadSandbox();
    SetOnline(false);
    NextVideo(true);
    AskForPike();
    Frames(3);
    EXPECT_TRUE(gc().isRewardPike);
    EXPECT_TRUE(gc().press_Pike);
    EXPECT_TRUE(Shown(reward().panelNotInternet));
    Seconds(1.1f);
    EXPECT_FALSE(Shown(reward().panelNotInternet));
    EXPECT_EQ(ads->Count("Show rewarded"), 0);

    reward().Btn_OffPopup();
    for (const LockRow& lock : LockRows())
        EXPECT_FALSE(gc().*lock.press) << lock.pressName;
    // A video completed after the close unlocks nothing.
    reward().OnRewardedVideo(true);
    EXPECT_TRUE(gc().isRewardPike);
}

TEST_F(PanelRewardTest, WithAdvertisingOffThePopupSaysSoAndTheItemStaysLocked) {
    LoadSandbox();
    root().isShowAds = false;
    NextVideo(true);
    AskForPike();
    Frames(6);
    EXPECT_TRUE(reward().gameObject()->activeSelf());
    EXPECT_TRUE(gc().isRewardPike);
    EXPECT_EQ(ads->Count("Show rewarded"), 0);
    Press("Btn_OffPopup");
    EXPECT_FALSE(reward().gameObject()->activeSelf());
    EXPECT_FALSE(gc().press_Pike);
    // With advertising on the popup stays shut.
    root().isShowAds = true;
    NextVideo(false);
    AskForPike();
    EXPECT_FALSE(reward().gameObject()->activeSelf());
}

}  // namespace
}  // namespace rf::test
