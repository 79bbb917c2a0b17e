// Whole-program battles in the sandbox from a script: three unarmed ragdolls a side fought to a
// winner, and a ragdoll that takes a sword dropped beside it and beats an unarmed one. `dump`
// shows the fighters alive on each side.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/GameData.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

class BattleRunTest : public ProgramFixture {
  protected:
    // A player who has done the tutorial: placement is free.
    void SetUp() override {
        EarlierRun([] { GameData::TutorialDone(1); });
    }
    // Straight into the battle scene; runs start at the boot screen.
    ProgramResult Play(const std::string& script) {
        return PlayScript(script, {"--scene", "battle"});
    }
};

TEST_F(BattleRunTest, ThreeAgainstThreeUnarmedRagdollsEndWithAWinner) {
    // The ragdoll is selected at start-up.
    ProgramResult r = Play(
        "wait 0.1\n"
        "tapworld -9 2\n"
        "tapworld -6 2\n"
        "tapworld -3 2\n"
        "tapworld 3 2\n"
        "tapworld 6 2\n"
        "tapworld 9 2\n"
        "wait 1\n"
        "dump\n"
        "click Btn_Battle\n" +
        Watch(120));
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 121u) << r.out;
    EXPECT_EQ(dumps[0].at("fighters"), (nlohmann::json{{"left", 3}, {"right", 3}}));
    const nlohmann::json* won = Winner(dumps);
    ASSERT_NE(won, nullptr) << "no winner within 120 s";
    const nlohmann::json& sandbox = won->at("sandbox");
    std::string side = sandbox.at("winPanel");
    const char* winnerCount = side == "green" ? "value_Left" : "value_Right";
    // The losing side has nobody left; the winning one still counted someone when the loser's
    // count ran out. Its own last fighter may fall in the same second, so that is read in the
    // dump before the panel (counts only go down).
    EXPECT_EQ(sandbox.at(side == "green" ? "value_Right" : "value_Left"), 0);
    ASSERT_GT(won, &dumps.front());
    EXPECT_GE((won - 1)->at("sandbox").at(winnerCount), 1);
    EXPECT_LE(won->at("time").get<double>(), 122.0);
    // The fighters alive only ever go down.
    for (std::size_t k = 1; k < dumps.size(); ++k)
        for (const char* s : {"left", "right"})
            EXPECT_LE(dumps[k].at("fighters").at(s), dumps[k - 1].at("fighters").at(s));
}

TEST_F(BattleRunTest, ARagdollTakesADroppedSwordAndWins) {
    ProgramResult r = Play(
        "wait 0.1\n"
        "tapworld -8 2\n"
        "tapworld 8 2\n"
        "click stabbing\n"
        "click sword\n"
        "tapworld -3 1\n"
        "wait 3\n"
        "screenshot " +
        dir / "armed.png" +
        "\n"
        "dump\n"
        "click Btn_Battle\n" +
        Watch(40));
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_FALSE(dumps.empty()) << r.out;
    EXPECT_EQ(dumps[0].at("sandbox").at("placed_Left"), 2);  // the fighter and its sword
    const nlohmann::json* won = Winner(dumps);
    ASSERT_NE(won, nullptr) << "no winner within 40 s";
    // Bare hands do not hurt an armed fighter: the sword wins.
    EXPECT_EQ(won->at("sandbox").at("winPanel"), "green");
    EXPECT_EQ(won->at("fighters").at("left"), 1);
}

}  // namespace
}  // namespace rf::test
