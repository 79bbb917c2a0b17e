// Whole-program runs of the rewarded-video popups: a locked item of the drawer opens after a
// stand-in video watched to its end, and the coin popup of the campaign pays its level's
// amounts, one after the other.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/GameData.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

class RewardPopupsRunTest : public ProgramFixture {};

TEST_F(RewardPopupsRunTest, ALockedItemOpensAfterAWatchedVideoAndThenSelects) {
    EarlierRun([] { GameData::TutorialDone(1); });
    ProgramResult r = PlayScript(
        "wait 0.1\n"
        "click stabbing\n"
        "expect lockPike active\n"
        "click pike\n"
        "waitfor FullScreenAd active 5\n"
        "dump\n"
        "waitfor lockPike inactive 8\n"
        "wait 1.5\n"
        "click pike\n"
        "dump\n",
        {"--scene", "battle"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0].at("sandbox").at("selected"), nullptr);  // the locked press selects nothing
    EXPECT_EQ(dumps[1].at("sandbox").at("selected"), "Stab_Pike");
}

TEST_F(RewardPopupsRunTest, TheCampaignCoinPopupPaysTheLevelsAmountsInTurn) {
    ProgramResult r = PlayScript(
        "wait 0.2\n"
        "click BtnCampains\n"
        "click BtnPlay\n"
        "wait 3\n"
        "dump\n"
        "click Coin_Reward\n"
        "expect panelCoinReward/Window/txtCoin text=Watch a video for 600\n"
        "click WatchAds_Coin\n"
        "expect FullScreenAd active\n"
        "waitfor panelCoinReward inactive 8\n"
        "wait 1.5\n"
        "dump\n"
        "click Coin_Reward\n"
        "expect panelCoinReward/Window/txtCoin text=Watch another video for 1000\n"
        "click WatchAds_Coin\n"
        "waitfor panelCoinReward inactive 8\n"
        "dump\n",
        {"--scene", "home"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    const int before = dumps[0].at("stored").at("Coins");
    EXPECT_EQ(dumps[1].at("stored").at("Coins"), before + 600);
    EXPECT_EQ(dumps[2].at("stored").at("Coins"), before + 1600);
}

}  // namespace
}  // namespace rf::test
