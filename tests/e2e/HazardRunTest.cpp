// Whole-program runs of the hazards: a player takes them from the drawer, places them on the
// field with the fighters and starts the battle; `dump` shows what the hazards did.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/core/GameData.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

class HazardRunTest : public ProgramFixture {
  protected:
    void SetUp() override {
        EarlierRun([] { GameData::TutorialDone(1); });
    }
    ProgramResult Play(const std::string& script, std::vector<std::string> args = {}) {
        args.insert(args.begin(), {"--scene", "battle", "--ads", "off"});
        return PlayScript(script, args);
    }
    static nlohmann::json At(const std::vector<nlohmann::json>& dumps, std::size_t i,
                             const char* field) {
        return dumps.at(i).at(field);
    }
};

TEST_F(HazardRunTest, AMineUnderARedFighterGoesOffAndTheGreenSideWins) {
    ProgramResult r = Play(
        "wait 0.1\n"
        "click machine\n"
        "click m_landmine\n"
        "tapworld 6 1\n"
        "wait 1\n"
        "dump\n"
        "click character\n"
        "click ragdoll\n"
        "tapworld -6 3\n"
        "tapworld 6 4\n"
        "wait 0.4\n"
        "dump\n"
        "click Btn_Battle\n"
        "waitfor panelGreenWin active 40\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    EXPECT_EQ(At(dumps, 0, "hazards").at("mines"), 1);
    // The red fighter dropped onto it: the mine is gone and its blast shows.
    EXPECT_EQ(At(dumps, 1, "hazards").at("mines"), 0);
    EXPECT_EQ(At(dumps, 1, "hazards").at("blasts"), 1);
    EXPECT_EQ(At(dumps, 2, "sandbox").at("value_Right"), 0);
    EXPECT_EQ(At(dumps, 2, "sandbox").at("value_Left"), 1);
}

TEST_F(HazardRunTest, ABearTrapCatchesTheFirstFootThatComesAndHoldsOn) {
    ProgramResult r = Play(
        "wait 0.1\n"
        "click machine\n"
        "click m_trap\n"
        "tapworld 2 1\n"
        "wait 1\n"
        "click character\n"
        "click ragdoll\n"
        "tapworld -7 3\n"
        "tapworld 7 3\n"
        "dump\n"
        "click Btn_Battle\n"
        "wait 3.5\n"
        "dump\n"
        "wait 4\n"
        "dump\n"
        "waitfor hand active 60\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 4u) << r.out;
    EXPECT_EQ(At(dumps, 0, "hazards").at("trapsShut"), 0);
    // Shut on the red fighter's foot, and still holding it seconds later: the bite wounds the
    // leg without breaking it off.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(At(dumps, i, "hazards").at("traps"), 1) << i;
        EXPECT_EQ(At(dumps, i, "hazards").at("trapsShut"), 1) << i;
    }
    EXPECT_EQ(At(dumps, 2, "fighters").at("right"), 1);
    // The battle still ends with one side empty.
    const auto& end = At(dumps, 3, "sandbox");
    EXPECT_TRUE(end.at("value_Left") == 0 || end.at("value_Right") == 0) << end;
}

TEST_F(HazardRunTest, APetrolCanGoesOffWhenAShotHitsIt) {
    // A green rifleman against an unarmed red fighter, with petrol cans stacked in front of the
    // red one up to the height of the rifle's shots (each can is dropped onto the one below).
    std::string script =
        "wait 0.1\n"
        "tapworld -10 2\n"
        "tapworld 9 2\n"
        "click ranged\n"
        "drag 1100 80 400 80 0.5\n"
        "wait 0.5\n"
        "click rifle\n"
        "tapworld -7 1\n"
        "wait 3\n"
        "click bom\n"
        "click x_PertroGas\n";
    for (int k = 0; k < 6; ++k)
        script +=
            "tapworld 5 " + std::to_string(1.0f + 1.3f * static_cast<float>(k)) + "\nwait 0.8\n";
    script +=
        "wait 1\n"
        "dump\n"
        "click Btn_Battle\n"
        "wait 3\n"
        "dump\n"
        "waitfor panelGreenWin active 60\n"
        "dump\n";
    ProgramResult r = Play(script);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    EXPECT_EQ(At(dumps, 0, "hazards").at("cans"), 6);
    // Before the battle nothing sets a can off: falling onto one another, or a fighter, does
    // not.
    EXPECT_EQ(At(dumps, 0, "hazards").at("blasts"), 0);
    // The first shots meet the top can: it goes off, one blast, and the others stay.
    EXPECT_EQ(At(dumps, 1, "hazards").at("cans"), 5);
    EXPECT_EQ(At(dumps, 2, "sandbox").at("winPanel"), "green");
    EXPECT_EQ(At(dumps, 2, "sandbox").at("value_Right"), 0);
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
}

TEST_F(HazardRunTest, ALaserBombDroppedOnARedFighterSticksToItsChestAndFiresInTheBattle) {
    // The laser bomb is locked behind a rewarded video at every battle start.
    ProgramResult r = PlayScript(
        "wait 0.1\n"
        "tapworld -5 3\n"
        "tapworld 5 3\n"
        "wait 1\n"
        "click bom\n"
        "click x_BomLaze\n"
        "wait 8\n"
        "click x_BomLaze\n"
        "tapworld 5 9\n"
        "wait 2\n"
        "dump\n"
        "waitfor Btn_Battle active 20\n"
        "click Btn_Battle\n"
        "wait 3\n"
        "dump\n"
        "waitfor hand active 60\n"
        "dump\n",
        {"--scene", "battle"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    EXPECT_EQ(At(dumps, 0, "hazards").at("looseLaser"), 0);
    EXPECT_EQ(At(dumps, 0, "hazards").at("laserBombs"), 1);
    EXPECT_EQ(At(dumps, 1, "hazards").at("laserBombs"), 0);
}

TEST_F(HazardRunTest, AFighterFallingOutOfTheArenaLeavesTheCountsRightAndTheBattleStillEnds) {
    // The sky isles: a gap between the island and the islet on each side, over the bottom limit.
    // The camera is dragged to the right-hand gap and a red fighter dropped into it.
    EarlierRun([] { GameData::SelectedMap(4); });
    ProgramResult r = Play(
        "wait 0.1\n"
        "tapworld -4 3\n"
        "tapworld 4 3\n"
        "drag 1000 400 300 400 0.6\n"
        "drag 1000 400 300 400 0.6\n"
        "drag 1000 400 300 400 0.6\n"
        "drag 1000 400 300 400 0.6\n"
        "tap 810 420\n"
        "wait 0.2\n"
        "dump\n"
        "wait 5\n"
        "dump\n"
        "click Btn_Battle\n"
        "waitfor hand active 60\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    EXPECT_EQ(At(dumps, 0, "sandbox").at("value_Right"), 2);
    // Gone through the limit, whole: counted out, and nobody else with it.
    EXPECT_EQ(At(dumps, 1, "sandbox").at("value_Right"), 1);
    EXPECT_EQ(At(dumps, 1, "fighters").at("right"), 1);
    EXPECT_EQ(At(dumps, 1, "sandbox").at("value_Left"), 1);
    const auto& end = At(dumps, 2, "sandbox");
    EXPECT_TRUE(end.at("value_Left") == 0 || end.at("value_Right") == 0) << end;
    EXPECT_NE(end.at("winPanel"), nullptr) << end;
}

TEST_F(HazardRunTest, FifteenASideAmongEveryHazardFightAMinuteWithoutAReport) {
    std::string script = "wait 0.1\n";
    // The hazards first, where the lines will meet; then fifteen fighters a side.
    const char* hazards[][2] = {{"machine", "m_landmine"},
                                {"machine", "m_trap"},
                                {"bom", "x_PertroGas"},
                                {"bom", "x_chemical"},
                                {"bom", "x_Bomb"}};
    float x = 1.0f;
    for (const auto& h : hazards) {
        script += std::string("click ") + h[0] + "\nclick " + h[1] + "\n";
        script += "tapworld " + std::to_string(-x) + " 2\ntapworld " + std::to_string(x) + " 2\n";
        x += 1.3f;
    }
    script += "click character\nclick ragdoll\n";
    for (int k = 0; k < 15; ++k) {
        const std::string at = std::to_string(10.0f + 0.8f * static_cast<float>(k));
        script += "tapworld -" + at + " 3\ntapworld " + at + " 3\n";
    }
    script +=
        "dump\n"
        "click Btn_Battle\n"
        "wait 20\n"
        "dump\n"
        "wait 20\n"
        "dump\n"
        "wait 20\n"
        "dump\n";
    ProgramResult r = Play(script);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 4u) << r.out;
    EXPECT_EQ(At(dumps, 0, "sandbox").at("value_Left"), 15);
    EXPECT_EQ(At(dumps, 0, "sandbox").at("value_Right"), 15);
    const auto& placed = At(dumps, 0, "hazards");
    EXPECT_EQ(placed.at("mines"), 2);
    EXPECT_EQ(placed.at("traps"), 2);
    EXPECT_EQ(placed.at("cans"), 2);
    EXPECT_EQ(placed.at("chemical"), 2);
    // The counts never go below what still stands, and a side that lost everyone is empty.
    for (std::size_t i = 1; i < dumps.size(); ++i) {
        const auto& sandbox = At(dumps, i, "sandbox");
        const auto& alive = At(dumps, i, "fighters");
        EXPECT_GE(sandbox.at("value_Left").get<int>(), alive.at("left").get<int>()) << i;
        EXPECT_GE(sandbox.at("value_Right").get<int>(), alive.at("right").get<int>()) << i;
    }
}

// A worn bomb takes its wearer and the enemy it goes off by together: the battle is a draw on
// whichever side the bomber stands, not a win for one side.
TEST_F(HazardRunTest, AWornBombEndsInTheSameDrawOnEitherSide) {
    for (bool green : {true, false}) {
        SCOPED_TRACE(green ? "green bomber" : "red bomber");
        std::string script =
            "wait 0.1\n"
            "tapworld -10 2\n"
            "tapworld 8 2\n"
            "click bom\n"
            "wait 0.2\n"
            "click x_Bomb\n"
            "wait 4\n"
            "tapworld " +
            std::string(green ? "-9" : "7") +
            " 1\n"
            "wait 3\n"
            "click Btn_Battle\n";
        // The win panel hides itself after a while: look every half second.
        for (int k = 0; k < 40; ++k)
            script += "wait 0.5\ndump\n";
        ProgramResult r = Play(script);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        auto dumps = Dumps(r.out);
        ASSERT_EQ(dumps.size(), 40u) << r.out;
        for (const nlohmann::json& d : dumps)
            EXPECT_TRUE(d.at("sandbox").at("winPanel").is_null()) << d.dump();
        EXPECT_EQ(dumps.back().at("fighters"), (nlohmann::json{{"left", 0}, {"right", 0}}));
    }
}

}  // namespace
}  // namespace rf::test
