// Whole-program fights of a flyer (the eagle, the bee, the drone) against a walker, a wolf and
// a lone camel, each way round: the flyer's strikes hurt its prey, but its body neither shoves
// the prey across the field nor lifts it into the air, and the fight ends.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/core/MachineType.h"
#include "game/core/PetType.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

// How far the prey may go back toward its own end of the field. It may walk after the flyer
// toward the other end (a bee's retreat draws a wolf after it), but a flyer that shoves it
// drives it back to its own end, against the end rock there.
constexpr float kPreyPushedBack = 10.0f;
constexpr float kArenaSide = 100.0f, kArenaTop = 75.0f;
// A flyer keeps this far inside the arena's sides and above the ground (its top at 0).
constexpr float kFlyerMargin = 5.0f, kFlyerClearance = 1.5f;

struct Fight {
    const char* flyer;  // the flyer's drawer tile: "p_Eagle", "p_bee" or "m_drone"
    const char* prey;   // the prey's tile ("ragdoll" is on the fighters' tab)
    bool flyerLeft;
};

void PrintTo(const Fight& f, std::ostream* os) {
    *os << (f.flyerLeft ? "green " : "red ") << f.flyer << " against " << f.prey;
}

// The pets' kind numbers in the dump, and the drone's among the machines.
constexpr int kCamel = static_cast<int>(PetType::Camel), kWolf = static_cast<int>(PetType::Wolf),
              kEagle = static_cast<int>(PetType::Eagle), kBee = static_cast<int>(PetType::Bee),
              kDrone = static_cast<int>(MachineType::Drone);

class FlyerRunTest : public ProgramFixture, public ::testing::WithParamInterface<Fight> {
  protected:
    void SetUp() override {
        EarlierRun([] { GameData::TutorialDone(1); });
    }
};

// The one living thing of `side` in a dump: a pet (or a machine) of `kind`, or a fighter
// (kind < 0).
const nlohmann::json* Find(const nlohmann::json& dump, int kind, const std::string& side,
                           bool machine = false) {
    const nlohmann::json& list = kind < 0  ? dump.at("fighterPlaces")
                                 : machine ? dump.at("machines")
                                           : dump.at("pets");
    for (const nlohmann::json& o : list)
        if (o.at("side") == side && (kind < 0 || o.at("kind") == kind)) return &o;
    return nullptr;
}

TEST_P(FlyerRunTest, StrikesItsPreyWithoutCarryingItOffTheField) {
    const Fight& f = GetParam();
    const std::string prey = f.prey;
    const std::string flyer = f.flyer;
    const bool drone = flyer == "m_drone";
    const int flyerKind = drone ? kDrone : flyer == "p_Eagle" ? kEagle : kBee;
    const int preyKind = prey == "ragdoll" ? -1 : prey == "p_Woft" ? kWolf : kCamel;
    const std::string flyerX = f.flyerLeft ? "-9" : "9", preyX = f.flyerLeft ? "9" : "-9";
    // The prey first: the bee's and the drone's tiles lie past their row's first screen,
    // which a drag leaves; the drone's opens after its stand-in video (5 s).
    std::string script = "wait 0.1\n";
    if (prey == "ragdoll") script += "tapworld " + preyX + " 2\n";
    script += "click pet\n";
    if (prey != "ragdoll")
        script += "click " + prey + "\ntapworld " + preyX + (prey == "p_Camel" ? " 4\n" : " 2\n");
    if (drone) script += "click machine\nwait 0.2\n";
    if (flyerKind != kEagle) script += "drag 1000 60 200 60 0.3\nwait 0.5\n";
    if (drone) script += "click m_drone\nwait 8\n";
    script += "click " + flyer + "\nwait 1\ntapworld " + flyerX + " 6\n";
    script += "wait 1\ndump\nclick Btn_Battle\n" + Watch(60);
    ProgramResult r = PlayScript(script, {"--scene", "battle", "--ads", drone ? "on" : "off"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_FALSE(dumps.empty()) << r.out;
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Left"), 1);
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Right"), 1);
    const std::string flyerSide = f.flyerLeft ? "green" : "red";
    const std::string preySide = f.flyerLeft ? "red" : "green";
    const nlohmann::json* start = Find(dumps[0], preyKind, preySide);
    ASSERT_NE(start, nullptr) << dumps[0].dump();
    const double full = start->at("health");
    const double home = start->at("x"), ground = start->at("y");  // before the fight
    bool hurt = false;
    const nlohmann::json* ended = nullptr;
    for (const nlohmann::json& d : dumps) {
        SCOPED_TRACE(d.at("time").dump() + " s");
        if (const nlohmann::json* p = Find(d, preyKind, preySide)) {
            const double x = p->at("x"), y = p->at("y");
            const double back = (f.flyerLeft ? 1.0 : -1.0) * (x - home);
            EXPECT_LT(back, kPreyPushedBack) << "the prey was shoved back across the field";
            EXPECT_LT(y, ground + 3.0) << "the prey was lifted off the ground";
            hurt = hurt || p->at("health").get<double>() < full;
        } else {
            hurt = true;  // it fell
        }
        // The pets that fly keep a margin inside the arena and above its ground; the drone
        // goes where its prey is.
        if (const nlohmann::json* p = Find(d, flyerKind, flyerSide, drone)) {
            const double x = p->at("x"), y = p->at("y");
            const double margin = drone ? 0.0 : kFlyerMargin;
            EXPECT_LE(std::fabs(x), kArenaSide - margin + 0.01);
            EXPECT_GE(y, drone ? 0.0 : kFlyerClearance - 0.01);
            EXPECT_LE(y, kArenaTop - margin + 0.01);
        }
        const nlohmann::json& sandbox = d.at("sandbox");
        if (!ended && (!sandbox.at("winPanel").is_null() ||
                       (sandbox.at("value_Left") == 0 && sandbox.at("value_Right") == 0)))
            ended = &d;
    }
    EXPECT_TRUE(hurt) << "the flyer never hurt its prey";
    ASSERT_NE(ended, nullptr) << "the fight did not end within 60 s: " << dumps.back().dump();
}

std::vector<Fight> Fights() {
    std::vector<Fight> out;
    for (const char* flyer : {"p_Eagle", "p_bee", "m_drone"})
        for (const char* prey : {"ragdoll", "p_Woft", "p_Camel"})
            for (bool left : {true, false})
                out.push_back({flyer, prey, left});
    return out;
}

INSTANTIATE_TEST_SUITE_P(FlyersAgainstWalkersWolvesAndCamels, FlyerRunTest,
                         ::testing::ValuesIn(Fights()),
                         [](const ::testing::TestParamInfo<Fight>& p) {
                             return std::string(p.param.flyerLeft ? "Green" : "Red") +
                                    p.param.flyer + "Against_" + p.param.prey;
                         });

}  // namespace
}  // namespace rf::test
