// Whole-program battles with machines placed through the drawer as a player does it: a tank
// and a cannon against three ragdolls fought to the green win panel, and fifteen fighters a
// side with three machines each running a minute of battle. `dump` shows the counts.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/GameData.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

class MachineRunTest : public ProgramFixture {
  protected:
    // A player who has done the tutorial: every tab is open and placement is free.
    void SetUp() override {
        EarlierRun([] { GameData::TutorialDone(1); });
    }
    // Without ads, so that an interstitial between two picks covers nothing.
    ProgramResult Play(const std::string& script) {
        return PlayScript(script, {"--scene", "battle", "--ads", "off"});
    }
    // Taps on one side at x = from, from + step, ... `count` times.
    static std::string Taps(int count, float from, float step, float y = 2.0f) {
        std::string s;
        for (int k = 0; k < count; ++k)
            s += "tapworld " + std::to_string(from + step * static_cast<float>(k)) + " " +
                 std::to_string(y) + "\n";
        return s;
    }
};

TEST_F(MachineRunTest, ATankAndACannonBeatThreeRagdolls) {
    ProgramResult r = Play(
        "wait 0.1\n"
        "click machine\n"
        "click m_panzer\n"
        "tapworld -14 3\n"
        "click m_canon\n"
        "tapworld -7 3\n"
        "click character\n"
        "click ragdoll\n" +
        Taps(3, 6.0f, 3.0f) +
        "wait 1\n"
        "dump\n"
        "click Btn_Battle\n"
        "waitfor panelGreenWin active 120\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Left"), 2);
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Right"), 3);
    EXPECT_EQ(dumps[1].at("sandbox").at("winPanel"), "green");
    EXPECT_EQ(dumps[1].at("sandbox").at("value_Right"), 0);
    EXPECT_GE(dumps[1].at("sandbox").at("value_Left"), 1);
}

TEST_F(MachineRunTest, FifteenFightersASideWithThreeMachinesEachRunAMinute) {
    ProgramResult r = Play("wait 0.1\n" + Taps(15, -20.0f, 1.0f) + Taps(15, 6.0f, 1.0f) +
                           "click machine\n"
                           "click m_trebuchet\n"
                           "tapworld -27 9\n"
                           "tapworld 27 9\n"
                           "click m_canon\n"
                           "tapworld -22 9\n"
                           "tapworld 22 9\n"
                           "click m_robot\n"
                           "tapworld -3 3\n"
                           "tapworld 3 3\n"
                           "wait 1\n"
                           "dump\n"
                           "click Btn_Battle\n"
                           "wait 60\n"
                           "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Left"), 18);
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Right"), 18);
    EXPECT_GE(dumps[1].at("time").get<double>(), 61.0);
}

}  // namespace
}  // namespace rf::test
