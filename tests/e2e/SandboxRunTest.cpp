// Whole-program runs of the sandbox: a player selects items from the drawer, taps both halves
// of the field, presses battle and resets, and `dump` shows what happened.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/GameData.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

// Drives the battle scene with scripts of clicks and world taps, then compares the sandbox part of
// each printed dump with what the taps should have left. Expect lines inside a script check labels
// and visibility while the run is still going; the dumps are checked after it has ended. Dumps are
// matched by position, so adding or moving a dump line in a script means renumbering the checks
// below it.
class SandboxRunTest : public ProgramFixture {
  protected:
    // Straight into the battle scene; runs start at the boot screen.
    ProgramResult Play(const std::string& script) {
        return PlayScript(script, {"--scene", "battle"});
    }
    // The sandbox part of each dump.
    static std::vector<nlohmann::json> Sandbox(const std::string& out) {
        std::vector<nlohmann::json> lines;
        // at() throws when a dump has no sandbox entry, so such a run fails the test instead of
        // yielding nulls.
        for (const nlohmann::json& d : Dumps(out))
            lines.push_back(d.at("sandbox"));
        return lines;
    }
};

TEST_F(SandboxRunTest, TheFirstRunPlaysTheTutorialFromTheRagdollToTheBattle) {
    ProgramResult r = Play(
        "wait 0.1\n"
        "expect hint1 active\n"
        "click ragdoll\n"
        "tapworld -4 2\n"
        "tapworld 4 2\n"
        "click stabbing\n"
        "click sword\n"
        "tapworld -3 2\n"
        "click ranged\n"
        "click pistol\n"
        "tapworld 3 2\n"
        "expect hint6 active\n"
        "dump\n"
        "click Btn_Battle\n"
        "expect hint6 inactive\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Sandbox(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0].at("isBattle"), false);
    EXPECT_EQ(dumps[0].at("selected"), "Rang_Pistol");
    EXPECT_EQ(dumps[1].at("isBattle"), true);
    // Each half was tapped twice, once with a fighter and once with a weapon, yet counts 1:
    // weapons do not add to the number.
    EXPECT_EQ(dumps[1].at("value_Left"), 1);
    EXPECT_EQ(dumps[1].at("value_Right"), 1);
    EXPECT_EQ(dumps[1].at("selected"), nullptr);
}

TEST_F(SandboxRunTest, APlayerSelectsPlacesOnBothHalvesStartsAndResetsABattle) {
    EarlierRun([] { GameData::TutorialDone(1); });
    ProgramResult r = Play(
        "wait 0.1\n"
        "dump\n"
        "click android\n"
        "tapworld -5 2\n"
        "tapworld -3 2\n"
        "tapworld 4 2\n"
        "expect txtNumberObj_Left text=2\n"
        "dump\n"
        "click Btn_Battle\n"
        "expect Btn_Battle inactive\n"
        "dump\n"
        "click Btn_Reset\n"
        "wait 0.5\n"
        "expect Btn_Battle active\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Sandbox(r.out);
    ASSERT_EQ(dumps.size(), 4u) << r.out;
    EXPECT_EQ(dumps[0].at("selected"), "Ragdoll_Xam");  // the start-up selection
    EXPECT_EQ(dumps[1].at("selected"), "Android_Xam");
    // The taps at x -5 and -3 land on the left half and the one at 4 on the right, hence 2 and 1.
    EXPECT_EQ(dumps[1].at("value_Left"), 2);
    EXPECT_EQ(dumps[1].at("value_Right"), 1);
    EXPECT_EQ(dumps[2].at("isBattle"), true);
    // Dumped right after the press on battle, before either side could have won.
    EXPECT_EQ(dumps[2].at("winPanel"), nullptr);
    EXPECT_EQ(dumps[3].at("isBattle"), false);
    EXPECT_EQ(dumps[3].at("value_Left"), 0);
    EXPECT_EQ(dumps[3].at("value_Right"), 0);
    EXPECT_EQ(dumps[3].at("placed_Left"), 0);
}

}  // namespace
}  // namespace rf::test
