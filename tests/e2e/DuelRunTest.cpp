// Whole-program duels through the drawer: each pet, mount and machine against the same kind on
// the other side, to its end within 60 s of battle. The mounts ride into it with a
// ragdoll each, as they fight; the kinds that by their design cannot end such a duel say why.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/ui/ItemDrawer.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

struct Duel {
    const char* button;             // the drawer tile
    const char* tab;                // the drawer tab it is on
    const char* lock;               // its video lock mark, or none
    bool ridden;                    // a ragdoll rides it into the duel
    float y;                        // where it is placed (the flyers hover where they are put)
    const char* endless = nullptr;  // why such a duel cannot end, for the kinds that cannot
    const char* open = nullptr;     // a known fault that still keeps it from ending
};

// clang-format off
const Duel kDuels[] = {
    {"p_Horse",            "pet",     nullptr,                 true,  4},
    {"p_Camel",            "pet",     nullptr,                 true,  4},
    {"p_Reindeer",         "pet",     nullptr,                 true,  4},
    {"p_Elephants",        "pet",     nullptr,                 true,  4},
    {"p_Ducati",           "pet",     nullptr,                 true,  4},
    {"p_car",              "pet",     "lockCar",               true,  4},
    {"p_Woft",             "pet",     nullptr,                 false, 2},
    {"p_Tiger",            "pet",     nullptr,                 false, 2},
    {"p_Saber",            "pet",     "lockSaber",             false, 2},
    {"p_Eagle",            "pet",     nullptr,                 false, 6},
    {"p_fish",             "pet",     nullptr,                 false, 2},
    {"p_bee",              "pet",     nullptr,                 false, 6},
    {"m_Kamikaze",         "pet",     nullptr,                 false, 2,
     "its one harm is its charge, which goes off at its own death, and nothing of it hurts the other"},
    {"m_dragon",           "pet",     "lockDragon",            false, 2},
    {"m_kingkong",         "pet",     "lockKingKong",          false, 2,
     "its boulder is a thrown stone, which hurts fighters' body parts only: two apes never harm each other"},
    {"m_toiletRagdoll",    "pet",     nullptr,                 false, 2},
    {"m_toilet_3Ragdoll",  "pet",     "lockToiletThreeHead",   false, 2},
    {"m_toiletAndroid",    "pet",     "lockToiletAndroid",     false, 2},
    {"m_boncauRagdoll",    "pet",     nullptr,                 false, 2},
    {"m_boncauAndroid",    "pet",     "lockBonCauAndroid",     false, 2},
    {"m_thungracRagdoll",  "pet",     nullptr,                 false, 2},
    {"m_thungracAndroid",  "pet",     nullptr,                 false, 2},
    {"m_ballista",         "machine", "lockBalista",           false, 3,
     "its bolt sticks in what it strikes and deals no damage of its own: it harms nothing"},
    {"m_trebuchet",        "machine", nullptr,                 false, 3,
     "its stone hurts fighters' body parts only: two trebuchets never harm each other"},
    {"m_canon",            "machine", nullptr,                 false, 3},
    {"m_hwacha",           "machine", "lockHwacha",            false, 3},
    {"m_panzer",           "machine", nullptr,                 false, 3},
    {"m_terminator",       "machine", "lockTerminator",        false, 3},
    {"m_drone",            "machine", "lockDrone",             false, 3},
    {"m_robot",            "machine", nullptr,                 false, 3},
    {"m_trap",             "machine", nullptr,                 false, 2,
     "a trap waits where it lies for an enemy to step in; neither ever moves"},
    {"m_landmine",         "machine", nullptr,                 false, 2,
     "a mine waits where it lies for an enemy to step on it; neither ever moves"},
    {"m_clay",             "machine", nullptr,                 false, 2,
     "a claymore fires at what walks into its sight; neither ever moves"},
};
// clang-format on

void PrintTo(const Duel& d, std::ostream* os) {
    *os << d.button;
}

class DuelRunTest : public ProgramFixture, public ::testing::WithParamInterface<Duel> {
  protected:
    void SetUp() override {
        EarlierRun([] { GameData::TutorialDone(1); });
    }
};

TEST_P(DuelRunTest, OneAgainstTheSameKindEndsWithinAMinute) {
    const Duel& d = GetParam();
    if (d.endless) GTEST_SKIP() << d.endless;
    if (d.open) GTEST_SKIP() << "open: " << d.open;
    std::string script = "wait 0.1\n";
    if (d.ridden) script += "click character\nclick ragdoll\ntapworld -12 2\ntapworld 12 2\n";
    // The tile: the row is dragged left until it shows (a drag moves it about seven tiles,
    // eleven show at once); a video lock opens after its stand-in video, as a player opens it.
    const bool machine = std::string(d.tab) == "machine";
    const std::vector<std::string>& row = ItemDrawer::Pages()[machine ? 4 : 5];
    const int index = static_cast<int>(std::find(row.begin(), row.end(), d.button) - row.begin());
    script += "click " + std::string(d.tab) + "\nwait 0.2\n";
    for (int shown = 9; shown < index; shown += 7)
        script += "drag 1000 60 200 60 0.3\nwait 0.5\n";
    // A locked tile plays its video first (the stand-in's runs 5 s), then selects.
    if (d.lock) script += "click " + std::string(d.button) + "\nwait 8\n";
    script += "click " + std::string(d.button) + "\nwait 4\n";
    const std::string y = std::to_string(d.y);
    script +=
        "tapworld -9 " + y + "\ntapworld 9 " + y + "\nwait 2\ndump\nclick Btn_Battle\n" + Watch(60);
    ProgramResult r = PlayScript(script, {"--scene", "battle", "--ads", d.lock ? "on" : "off"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_FALSE(dumps.empty()) << r.out;
    SCOPED_TRACE(dumps[0].dump());
    const int people = d.ridden ? 2 : 1;
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Left"), people);
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Right"), people);
    // The battle ends with a side's win panel, or with both sides' last ones falling together,
    // which opens no panel: two of a kind mirrored across the field often strike each other
    // down in the same moment.
    const nlohmann::json* ended = nullptr;
    for (const nlohmann::json& dump : dumps) {
        const nlohmann::json& sandbox = dump.at("sandbox");
        if (!sandbox.at("winPanel").is_null() ||
            (sandbox.at("value_Left") == 0 && sandbox.at("value_Right") == 0)) {
            ended = &dump;
            break;
        }
    }
    ASSERT_NE(ended, nullptr) << "the battle did not end within 60 s: "
                              << dumps.back().at("sandbox").dump();
    const nlohmann::json& sandbox = ended->at("sandbox");
    if (sandbox.at("winPanel").is_null()) {
        EXPECT_EQ(sandbox.at("value_Left"), 0);
        EXPECT_EQ(sandbox.at("value_Right"), 0);
    } else {
        const std::string side = sandbox.at("winPanel");
        EXPECT_EQ(sandbox.at(side == "green" ? "value_Right" : "value_Left"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPetMountAndMachine, DuelRunTest, ::testing::ValuesIn(kDuels),
                         [](const ::testing::TestParamInfo<Duel>& p) {
                             return std::string(p.param.button);
                         });

}  // namespace
}  // namespace rf::test
