// The coin popup of the battle scene: the offer and the grant follow the stored level's row and
// the number of videos rewarded in the scene; only a watched video pays while advertising is
// on, and with advertising off the button pays at once.

#include "game/ui/PanelRewardCoin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/ui/Text.h"
#include "game/arena/SpawnManager.h"
#include "game/ui/PanelGameplay.h"
#include "support/SandboxFixture.h"

namespace rf::test {
namespace {

class PanelRewardCoinTest : public SandboxFixture {
  protected:
    PanelRewardCoin& popup() {
        return *gm().panelGame->panelCoinReward->GetComponent<PanelRewardCoin>();
    }
    void Open() {
        gm().panelGame->Coin_Reward();
        Frame();
    }
    std::string Offer() { return popup().txtCoin->text; }
    void NextVideo(bool watched) {
        ads->SetReady(AdFormat::Rewarded, true);
        MediationAdsDouble::ShowScript script;
        script.rewards = watched;
        ads->showScript[AdFormat::Rewarded] = script;
    }
    // Opens the popup, presses watch and lets the video run out.
    void WatchOnce(bool watched = true) {
        Open();
        NextVideo(watched);
        popup().WatchAds_Coin();
        Frames(4);
    }
    int CoinEvents() {
        int n = 0;
        for (const std::string& e : analytics->EventNames())
            n += e == PanelRewardCoin::kRewardEvent;
        return n;
    }
};

TEST_F(PanelRewardCoinTest, EachWatchedVideoPaysTheNextAmountOfTheLevelsRow) {
    struct Case {
        int level;
        int amounts[4];  // the first four grants
    };
    const Case cases[] = {
        {0, {600, 1000, 1500, 1500}},
        {2, {999, 1664, 2500, 2500}},
        {29, {21000, 35000, 52500, 52500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameData::CurrentLevel(c.level);
        GameData::Coins(100);
        LoadSandbox();
        int balance = 100;
        for (int grant = 0; grant < 4; ++grant) {
            Open();
            EXPECT_NE(Offer().find(" " + std::to_string(c.amounts[grant])), std::string::npos)
                << Offer();
            const int requests = ads->Count("Load rewarded");
            NextVideo(true);
            popup().WatchAds_Coin();
            Frames(4);
            balance += c.amounts[grant];
            EXPECT_EQ(GameData::Coins(), balance);
            EXPECT_EQ(gc().txt_Coin->text, std::to_string(balance));
            EXPECT_FALSE(Shown(gm().panelGame->panelCoinReward));
            EXPECT_GT(ads->Count("Load rewarded"), requests);  // the next video asked for
            EXPECT_EQ(gc().numWatched, std::min(grant + 1, 2));
        }
        EXPECT_EQ(CoinEvents(), 4);
        analytics->events.clear();
    }
}

TEST_F(PanelRewardCoinTest, TheOfferTextDiffersPerCountAndTheNextLevelStartsAgain) {
    GameData::CurrentLevel(0);
    LoadSandbox();
    Open();
    const std::string first = Offer();
    WatchOnce();
    Open();
    const std::string second = Offer();
    EXPECT_NE(first.substr(0, first.rfind(' ')), second.substr(0, second.rfind(' ')));
    popup().BtnExit();
    // Setting up the next level brings the count back to 0.
    SpawnManager::Instance->NextLevel();
    Open();
    EXPECT_EQ(Offer(), first);
}

TEST_F(PanelRewardCoinTest, AVideoNotWatchedOrOfflinePaysNothing) {
    GameData::Coins(50);
    LoadSandbox();
    WatchOnce(false);  // closed early: no answer
    EXPECT_EQ(GameData::Coins(), 50);
    EXPECT_TRUE(Shown(gm().panelGame->panelCoinReward));
    popup().OnRewardedVideo(false);  // no video in time
    EXPECT_EQ(GameData::Coins(), 50);
    EXPECT_EQ(gc().numWatched, 0);
    EXPECT_TRUE(Shown(gm().panelGame->panelCoinReward));

    SetOnline(false);
    const int shows = ads->Count("Show rewarded");
    popup().WatchAds_Coin();
    Frames(3);
    EXPECT_TRUE(Shown(popup().panelNotInternet));
    EXPECT_EQ(ads->Count("Show rewarded"), shows);
    EXPECT_EQ(GameData::Coins(), 50);
    EXPECT_EQ(CoinEvents(), 0);

    // A watched video after the close still pays.
    SetOnline(true);
    NextVideo(true);
    popup().WatchAds_Coin();
    popup().BtnExit();
    Frames(4);
    EXPECT_EQ(GameData::Coins(), 650);
}

TEST_F(PanelRewardCoinTest, AnAnswerAfterThePopupsSceneIsGoneIsDropped) {
    GameData::Coins(0);
    LoadSandbox();
    Open();
    // The video is still loading when the scene is loaded anew; it then pays to nobody.
    ads->SetReady(AdFormat::Rewarded, false);
    popup().WatchAds_Coin();
    LoadSandbox();
    ads->SetReady(AdFormat::Rewarded, true);
    MediationAdsDouble::ShowScript script;
    script.rewards = true;
    ads->showScript[AdFormat::Rewarded] = script;
    Seconds(7.0f);
    EXPECT_EQ(GameData::Coins(), 0);
    EXPECT_EQ(gc().numWatched, 0);
}

TEST_F(PanelRewardCoinTest, WithAdvertisingOffTheButtonPaysAtOnceEvenOffline) {
    GameData::Coins(0);
    LoadSandbox();
    root().isShowAds = false;
    SetOnline(false);
    Open();
    popup().WatchAds_Coin();
    Frame();
    EXPECT_EQ(GameData::Coins(), 600);
    EXPECT_EQ(gc().numWatched, 1);
    EXPECT_FALSE(Shown(gm().panelGame->panelCoinReward));
    EXPECT_TRUE(Shown(popup().panelNotInternet));
    EXPECT_EQ(CoinEvents(), 0);
    EXPECT_EQ(ads->Count("Show rewarded"), 0);
}

TEST_F(PanelRewardCoinTest, ABalanceAtTheTopStaysThere) {
    GameData::Coins(std::numeric_limits<int>::max() - 10);
    LoadSandbox();
    root().isShowAds = false;
    Open();
    popup().WatchAds_Coin();
    EXPECT_EQ(GameData::Coins(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace rf::test
