// Whole-program runs of the guns: a rifleman placed through the drawer beats an unarmed
// fighter; a pistol duel ends with a winner; fifteen gunners a side (rifles against machine guns,
// taken from the field) fight for a minute of game time without a sanitizer report; the guns'
// showcase scene drawn mid-fight at 1280x720 and 800x600.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/GameData.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

// The ranged page of the drawer dragged along until the rifle and the machine gun show.
constexpr const char* kScrollToRifles = "drag 1100 80 400 80 0.5\nwait 0.5\n";

class GunsRunTest : public ProgramFixture {
  protected:
    void SetUp() override {
        EarlierRun([] { GameData::TutorialDone(1); });
    }
    ProgramResult Play(const std::string& script, std::vector<std::string> args = {}) {
        // No ads: an interstitial after an item choice would cover the field.
        args.insert(args.begin(), {"--scene", "battle", "--ads", "off"});
        return PlayScript(script, args);
    }
};

// One fighter a side; the drawer's ranged page scrolled by `scroll`, its `item` dropped at each
// of `drops` (world "x y"); a dump, the battle until green's win panel, and a dump.
std::string OneOnOne(const std::string& scroll, const std::string& item,
                     std::initializer_list<const char*> drops) {
    std::string script =
        "wait 0.1\ntapworld -8 2\ntapworld 8 2\nclick ranged\n" + scroll + "click " + item + "\n";
    for (const char* at : drops)
        script += std::string("tapworld ") + at + "\n";
    return script +
           "wait 3\n"
           "dump\n"
           "click Btn_Battle\n"
           "waitfor panelGreenWin active 60\n"
           "dump\n";
}

TEST_F(GunsRunTest, ARiflemanBeatsAnUnarmedFighter) {
    ProgramResult r = Play(OneOnOne(kScrollToRifles, "rifle", {"-5 1"}));
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0].at("sandbox").at("placed_Left"), 2);  // the fighter and its rifle
    EXPECT_EQ(dumps[1].at("sandbox").at("winPanel"), "green");
    EXPECT_EQ(dumps[1].at("fighters").at("left"), 1);
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
}

// Fifteen riflemen against fifteen machine-gunners: two close lines that fit between the
// interface, each fighter's gun dropped on it.
std::string FifteenGunnersASide() {
    auto at = [](int k, bool left) {
        const float x = (2.0f + 1.1f * static_cast<float>(k)) * (left ? -1.0f : 1.0f);
        return std::to_string(x);
    };
    std::string script = "wait 0.1\n";
    for (int k = 0; k < 15; ++k)
        script += "tapworld " + at(k, true) + " 3\ntapworld " + at(k, false) + " 3\n";
    script += "click ranged\n" + std::string(kScrollToRifles) + "click rifle\n";
    for (int k = 0; k < 15; ++k)
        script += "tapworld " + at(k, true) + " 3\n";
    script += "click machineGun\n";
    for (int k = 0; k < 15; ++k)
        script += "tapworld " + at(k, false) + " 3\n";
    return script;
}

TEST_F(GunsRunTest, FifteenGunnersASideFightForAMinute) {
    std::string script = FifteenGunnersASide();
    script += kMinuteOfBattle;
    ProgramResult r = Play(script);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    EXPECT_EQ(dumps[0].at("fighters"), (nlohmann::json{{"left", 15}, {"right", 15}}));
    EXPECT_EQ(dumps[0].at("sandbox").at("placed_Left"), 30);
    // Shots flew and fighters fell; a minute later the shots are gone with the battle.
    EXPECT_GT(dumps[1].at("projectiles").get<int>(), 0);
    const auto& mid = dumps[1].at("fighters");
    EXPECT_LT(mid.at("left").get<int>() + mid.at("right").get<int>(), 30);
    EXPECT_GT(dumps[2].at("time").get<double>(), 64.0);
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
}

TEST_F(GunsRunTest, AGunBattleLeavesNoShotBehindAfterItsWinPanel) {
    // With the program's default seed the machine guns win this battle within half a minute;
    // every shot ends by its lifetime at the latest, so a few seconds later none is left.
    ProgramResult r = Play(FifteenGunnersASide() +
                           "wait 4\n"
                           "click Btn_Battle\n"
                           "waitfor panelRedWin active 90\n"
                           "dump\n"
                           "wait 6\n"
                           "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0].at("fighters").at("left"), 0);
    EXPECT_EQ(dumps[1].at("projectiles"), 0);
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
}

// Two fighters with the same pistol, one a side, placed through the drawer: they shoot at each
// other and the battle ends with a win panel (green's, with the program's default seed).
TEST_F(GunsRunTest, APistolDuelEndsWithAWinner) {
    ProgramResult r =
        Play(OneOnOne("drag 1100 80 800 80 0.5\nwait 0.5\n", "pistol", {"-6 1", "6 1"}));
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0].at("sandbox").at("placed_Left"), 2);  // the fighter and its pistol
    EXPECT_EQ(dumps[0].at("sandbox").at("placed_Right"), 2);
    EXPECT_EQ(dumps[1].at("sandbox").at("winPanel"), "green");
    EXPECT_EQ(dumps[1].at("sandbox").at("value_Left"), 1);
    EXPECT_EQ(dumps[1].at("sandbox").at("value_Right"), 0);
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
}

TEST_F(GunsRunTest, TheShowcaseIsDrawnMidFight) {
    DrawsAtBothSizes("guns-showcase", "6", "guns");
}

}  // namespace
}  // namespace rf::test
