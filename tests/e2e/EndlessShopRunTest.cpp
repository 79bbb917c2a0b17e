// Whole-program runs of the endless shop: from the home screen into an endless run, a player
// buys a fighter, a weapon for it and a tower guard and sees the balance fall by their prices,
// takes the run's bonus coins for a stand-in video, and opens a video-locked weapon with a
// watched video before buying it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

class EndlessShopRunTest : public ProgramFixture {
  protected:
    static int Coins(const nlohmann::json& dump) { return dump.at("endless").at("coins"); }
    // The balance fell by `price` between the two dumps; the run's income (50 to 70 a second
    // once a green unit stands) may have paid once in the frames of the click.
    static bool PaidBetween(const nlohmann::json& before, const nlohmann::json& after, int price) {
        const int rest = Coins(after) - Coins(before) + price;
        return rest == 0 || (rest >= 50 && rest <= 70);
    }
};

TEST_F(EndlessShopRunTest, AFighterAWeaponAndATowerGuardAreBoughtAtTheirPrices) {
    ProgramResult r = PlayScript(
        "wait 0.2\n"
        "click BtnEndless\n"
        "click BtnPlay\n"
        "wait 3\n"
        "dump\n"
        // A ragdoll (10), at once a sword for it (10): no income yet in these frames.
        "click ragdoll\n"
        "dump\n"
        "click stabbing\n"
        "click sword\n"
        "dump\n"
        // The bonus coins of the run, then the first tower guard (1500).
        "click Btn_CoinEndless\n"
        "click panelRewardCoinEndless/Window/WatchAds_Coin\n"
        "waitfor panelRewardCoinEndless inactive 8\n"
        "wait 1.5\n"
        "dump\n"
        "click btnArmor\n"
        "dump\n"
        // A second fighter, and the locked pike for it after a watched video (14).
        "click character\n"
        "click android\n"
        // The pick may bring an interstitial; the stand-in player closes it.
        "wait 8\n"
        "click stabbing\n"
        "expect lockPike active\n"
        "click pike\n"
        "waitfor lockPike inactive 8\n"
        "wait 1.5\n"
        "dump\n"
        "click pike\n"
        "expect notEquipment inactive\n"
        "expect notCharacter inactive\n"
        "expect panelLimitCoin inactive\n"
        "dump\n",
        {"--scene", "home"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto d = Dumps(r.out);
    ASSERT_EQ(d.size(), 7u) << r.out;
    EXPECT_EQ(Coins(d[0]), 500);
    EXPECT_EQ(Coins(d[1]), 490);
    EXPECT_EQ(d[1].at("endless").at("bought"), 1);
    EXPECT_EQ(Coins(d[2]), 480);
    EXPECT_EQ(d[2].at("sandbox").at("selected"), "Stab_Sword");
    EXPECT_GE(Coins(d[3]), Coins(d[2]) + 1000);  // the bonus and the income since
    EXPECT_TRUE(PaidBetween(d[3], d[4], 1500)) << Coins(d[3]) << " " << Coins(d[4]);
    EXPECT_EQ(d[4].at("endless").at("ladderStep"), 2);
    EXPECT_EQ(d[4].at("endless").at("green"), 2);
    EXPECT_EQ(d[5].at("endless").at("bought"), 2);
    EXPECT_TRUE(PaidBetween(d[5], d[6], 14)) << Coins(d[5]) << " " << Coins(d[6]);
    EXPECT_EQ(d[6].at("sandbox").at("selected"), "Stab_Pike");
}

TEST_F(EndlessShopRunTest, TheShowcaseBuysAnArmyThroughTheShopAndDrawsAtBothSizes) {
    ProgramResult r = PlayScript("wait 10\ndump\n", {"--scene", "shop-showcase"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto d = Dumps(r.out);
    ASSERT_EQ(d.size(), 1u) << r.out;
    EXPECT_EQ(d[0].at("scene"), "endless");
    EXPECT_EQ(d[0].at("endless").at("bought"), 10);  // eight fighters, the robot, the cannon
    EXPECT_EQ(d[0].at("endless").at("ladderStep"), 3);
    DrawsAtBothSizes("shop-showcase", "9", "shop");
}

}  // namespace
}  // namespace rf::test
