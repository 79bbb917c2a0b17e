// Whole-program battles with machines placed through the drawer as a player does it: a tank
// and a cannon against three ragdolls fought to the green win panel, and fifteen fighters a
// side with three machines each running a minute of battle. `dump` shows the counts.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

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

// A tank dropped against a tiger of the other side (or the tiger against the tank) lands beside
// it, on the ground, not on its back: up there the tiger's look-ahead ran level under the tank
// and the tank's gun aimed over the tiger, and the two stood unharmed. On the ground the tiger
// pounces and claws the tank down (the tank's shells fly level over so low a beast).
struct TankAndTiger {
    bool tankLeft;
    bool tankFirst;  // which of the two is dropped into the other
};

void PrintTo(const TankAndTiger& c, std::ostream* os) {
    *os << (c.tankLeft ? "green" : "red") << " tank, " << (c.tankFirst ? "tiger" : "tank")
        << " dropped into the other";
}

class TankAndTigerRunTest : public MachineRunTest,
                            public ::testing::WithParamInterface<TankAndTiger> {};

TEST_P(TankAndTigerRunTest, TheOneDroppedIntoTheOtherLandsBesideItAndTheyFightItOut) {
    const TankAndTiger& c = GetParam();
    const std::string tank = "click machine\nwait 0.2\nclick m_panzer\ntapworld " +
                             std::string(c.tankLeft ? "-2" : "2") + " 3\n";
    const std::string tiger = "click pet\nwait 0.2\nclick p_Tiger\ntapworld " +
                              std::string(c.tankLeft ? "2" : "-2") + " 2\n";
    ProgramResult r = Play("wait 0.1\n" + (c.tankFirst ? tank + tiger : tiger + tank) +
                           "wait 2\ndump\nclick Btn_Battle\n" + Watch(60));
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_FALSE(dumps.empty()) << r.out;
    const nlohmann::json& placed = dumps[0];
    SCOPED_TRACE(placed.dump());
    ASSERT_EQ(placed.at("machines").size(), 1u);
    ASSERT_EQ(placed.at("pets").size(), 1u);
    const nlohmann::json& m = placed.at("machines")[0];
    const nlohmann::json& p = placed.at("pets")[0];
    // Both stand on the ground (their roots rest at about 1.4 and 1.8), side by side, each on
    // its own side of the other.
    EXPECT_LT(m.at("y").get<float>(), 2.0f);
    EXPECT_LT(p.at("y").get<float>(), 2.2f);
    const float tankX = m.at("x"), tigerX = p.at("x");
    EXPECT_GT(std::abs(tankX - tigerX), 6.0f);
    EXPECT_EQ(tankX < tigerX, c.tankLeft);
    // The tiger's side wins, with the tiger alive and the tank gone.
    const nlohmann::json* won = Winner(dumps);
    ASSERT_NE(won, nullptr) << "no winner within 60 s: " << dumps.back().dump();
    EXPECT_EQ(won->at("sandbox").at("winPanel"), c.tankLeft ? "red" : "green");
    EXPECT_TRUE(won->at("machines").empty());
    ASSERT_EQ(won->at("pets").size(), 1u);
    EXPECT_EQ(won->at("pets")[0].at("side"), c.tankLeft ? "red" : "green");
}

INSTANTIATE_TEST_SUITE_P(BothSidesEitherOrder, TankAndTigerRunTest,
                         ::testing::Values(TankAndTiger{true, true}, TankAndTiger{true, false},
                                           TankAndTiger{false, true}, TankAndTiger{false, false}),
                         [](const ::testing::TestParamInfo<TankAndTiger>& p) {
                             return std::string(p.param.tankLeft ? "GreenTank" : "RedTank") +
                                    (p.param.tankFirst ? "TigerDroppedIn" : "TankDroppedIn");
                         });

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
