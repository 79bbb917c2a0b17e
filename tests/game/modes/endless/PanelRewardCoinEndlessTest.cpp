// The endless coin panel: 1000, 3000 and 9000 endless coins for the first three watched videos
// of a scene; nothing after that, and no event for nothing; advertising off pays at once.

#include "game/modes/endless/PanelRewardCoinEndless.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EndlessFixture.h"

namespace rf::test {
namespace {

class PanelRewardCoinEndlessTest : public EndlessFixture {
  protected:
    PanelRewardCoinEndless* panel = nullptr;
    Text* balance = nullptr;

    void Build() {
        LoadEndless();
        GameObject* popup = Find("panelRewardCoinEndless");
        ASSERT_NE(popup, nullptr);
        panel = popup->GetComponent<PanelRewardCoinEndless>();
        balance = panel->txtCoin2.get();
        ASSERT_EQ(balance, em().txtCoin.get());
        GameData::EndlessCoins(500);
    }
    // The video button beside the balance.
    void Open() { Press("Btn_CoinEndless"); }
    void NextVideo(bool watched) {
        ads->SetReady(AdFormat::Rewarded, true);
        MediationAdsDouble::ShowScript script;
        script.rewards = watched;
        ads->showScript[AdFormat::Rewarded] = script;
    }
    int Events() {
        int n = 0;
        for (const std::string& e : analytics->EventNames())
            n += e == PanelRewardCoinEndless::kRewardEvent;
        return n;
    }
};

TEST_F(PanelRewardCoinEndlessTest, ThreeWatchedVideosPayTheirAmountsAndThenTheOfferEnds) {
    Build();
    const int amounts[3] = {1000, 3000, 9000};
    int expected = 500;
    for (int i = 0; i < 3; ++i) {
        Open();
        EXPECT_EQ(panel->txtCoin->text, std::to_string(amounts[i]));
        EXPECT_TRUE(panel->btnWatch->interactable());
        NextVideo(true);
        panel->WatchAds_Coin();
        Frames(4);
        expected += amounts[i];
        EXPECT_EQ(GameData::EndlessCoins(), expected);
        EXPECT_EQ(balance->text, std::to_string(expected));
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        EXPECT_EQ(Events(), i + 1);
    }
    // Nothing more to give: the note alone shows, in the old offer's place, and there is no
    // watch button to press.
    Open();
    EXPECT_TRUE(Shown(panel->txtAllUsed));
    EXPECT_FALSE(panel->txtCoin->gameObject()->activeInHierarchy());
    EXPECT_FALSE(panel->btnWatch->gameObject()->activeInHierarchy());
    EXPECT_FALSE(panel->btnWatch->IsInteractable());
    // A late answer for an earlier request pays nothing and logs nothing.
    panel->OnRewardedVideo(true);
    EXPECT_EQ(GameData::EndlessCoins(), expected);
    EXPECT_EQ(Events(), 3);
    EXPECT_EQ(panel->number, 4);
}

TEST_F(PanelRewardCoinEndlessTest, AVideoNotWatchedOrOfflinePaysNothing) {
    Build();
    Open();
    NextVideo(false);
    panel->WatchAds_Coin();
    Frames(4);
    panel->OnRewardedVideo(false);
    EXPECT_EQ(GameData::EndlessCoins(), 500);
    EXPECT_EQ(panel->number, 0);
    EXPECT_TRUE(panel->gameObject()->activeSelf());

    SetOnline(false);
    panel->WatchAds_Coin();
    Frame();
    EXPECT_TRUE(Shown(panel->panelNotInternet));
    EXPECT_EQ(GameData::EndlessCoins(), 500);
    EXPECT_EQ(Events(), 0);
}

TEST_F(PanelRewardCoinEndlessTest, WithAdvertisingOffTheButtonPaysAtOnce) {
    Build();
    root().isShowAds = false;
    SetOnline(false);
    Open();
    panel->WatchAds_Coin();
    Frame();
    EXPECT_EQ(GameData::EndlessCoins(), 1500);
    EXPECT_EQ(panel->number, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(panel->panelNotInternet));
    EXPECT_EQ(Events(), 0);
    EXPECT_EQ(ads->Count("Show rewarded"), 0);
}

}  // namespace
}  // namespace rf::test
