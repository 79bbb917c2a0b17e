// Whole-program battles with pets and mounts placed through the drawer: a wolf against an
// unarmed ragdoll, a ragdoll riding a horse into an unarmed one, a battle of pets only, and
// fifteen a side of fighters and pets for a minute (under the sanitizers in the test build).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/GameData.h"
#include "game/core/PetType.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

class PetRunTest : public ProgramFixture {
  protected:
    void SetUp() override {
        EarlierRun([] { GameData::TutorialDone(1); });
    }
    ProgramResult Play(const std::string& script) {
        return PlayScript(script, {"--scene", "battle", "--ads", "off"});
    }
};

// The wolf bites and the ragdoll's bare hands hurt the wolf: one of them wins.
TEST_F(PetRunTest, AWolfAndAnUnarmedRagdollFightToAWinPanel) {
    ProgramResult r = Play(
        "wait 0.1\n"
        "tapworld 8 2\n"
        "click pet\n"
        "click p_Woft\n"
        "tapworld -8 2\n"
        "wait 1\n"
        "dump\n"
        "click Btn_Battle\n" +
        Watch(90));
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_FALSE(dumps.empty()) << r.out;
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Left"), 1);
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Right"), 1);
    const nlohmann::json* won = Winner(dumps);
    ASSERT_NE(won, nullptr) << "no winner within 90 s";
    const nlohmann::json& sandbox = won->at("sandbox");
    std::string side = sandbox.at("winPanel");
    EXPECT_EQ(sandbox.at(side == "green" ? "value_Right" : "value_Left"), 0);
}

TEST_F(PetRunTest, ARagdollRidesAHorseIntoTheEnemy) {
    ProgramResult r = Play(
        "wait 0.1\n"
        "tapworld 10 2\n"
        "tapworld -12 2\n"  // the rider, at the horse's flank
        "click pet\n"
        "click p_Horse\n"
        "tapworld -9 4\n"
        "wait 2\n"
        "dump\n"
        "click Btn_Battle\n"
        "wait 3\n"
        "dump\n"
        "waitfor panelGreenWin active 120\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Left"), 2);  // the rider and its horse
    EXPECT_EQ(dumps[2].at("sandbox").at("winPanel"), "green");
}

TEST_F(PetRunTest, ABattleOfPetsOnlyEndsWithTheWinPanelOfTheSideLeft) {
    ProgramResult r = Play(
        "wait 0.1\n"
        "click pet\n"
        "click p_Tiger\n"
        "tapworld -8 2\n"
        "click p_Woft\n"
        "tapworld 8 2\n"
        "tapworld 11 2\n"
        "wait 1\n"
        "dump\n"
        "click Btn_Battle\n" +
        Watch(90));
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_FALSE(dumps.empty()) << r.out;
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Left"), 1);
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Right"), 2);
    const nlohmann::json* won = Winner(dumps);
    ASSERT_NE(won, nullptr) << "no winner within 90 s";
    const nlohmann::json& sandbox = won->at("sandbox");
    std::string side = sandbox.at("winPanel");
    EXPECT_EQ(sandbox.at(side == "green" ? "value_Right" : "value_Left"), 0);
    ASSERT_GT(won, &dumps.front());
    EXPECT_GE((won - 1)->at("sandbox").at(side == "green" ? "value_Left" : "value_Right"), 1);
}

// A mount nobody rides still counts among its side's people, so its enemies must seek it out:
// a lone camel is fought down by an unarmed ragdoll (its fists) and by a toilet creature (its
// shots), on either side, and the win panel goes to the camel's enemy.
struct LoneMount {
    bool camelLeft;
    const char* enemy;  // the enemy's drawer tile (the ragdoll is selected on entry)
};

void PrintTo(const LoneMount& c, std::ostream* os) {
    *os << (c.camelLeft ? "green" : "red") << " camel against " << c.enemy;
}

class LoneMountRunTest : public PetRunTest, public ::testing::WithParamInterface<LoneMount> {};

TEST_P(LoneMountRunTest, IsFoughtDownByItsEnemy) {
    const LoneMount& c = GetParam();
    const std::string camelX = c.camelLeft ? "-8" : "8";
    const std::string enemyX = c.camelLeft ? "8" : "-8";
    const bool ragdoll = std::string(c.enemy) == "ragdoll";
    std::string script = "wait 0.1\n";
    if (ragdoll) script += "tapworld " + enemyX + " 2\n";
    script += "click pet\nclick p_Camel\ntapworld " + camelX + " 4\n";
    // The toilet creature's tile lies past the row's first screen.
    if (!ragdoll)
        script += std::string("drag 1000 60 200 60 0.3\nwait 0.5\nclick ") + c.enemy +
                  "\ntapworld " + enemyX + " 2\n";
    script += "wait 1\ndump\nclick Btn_Battle\n" + Watch(60);
    ProgramResult r = Play(script);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_FALSE(dumps.empty()) << r.out;
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Left"), 1);
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Right"), 1);
    ASSERT_EQ(dumps[0].at("pets").size(), ragdoll ? 1u : 2u);
    const nlohmann::json* won = Winner(dumps);
    ASSERT_NE(won, nullptr) << "the lone camel stood for a minute: " << dumps.back().dump();
    EXPECT_EQ(won->at("sandbox").at("winPanel"), c.camelLeft ? "red" : "green");
    for (const nlohmann::json& pet : won->at("pets"))
        EXPECT_NE(pet.at("kind"), static_cast<int>(PetType::Camel)) << "the camel is gone";
}

INSTANTIATE_TEST_SUITE_P(BothSides, LoneMountRunTest,
                         ::testing::Values(LoneMount{true, "ragdoll"}, LoneMount{false, "ragdoll"},
                                           LoneMount{true, "m_toiletRagdoll"},
                                           LoneMount{false, "m_toiletRagdoll"}),
                         [](const ::testing::TestParamInfo<LoneMount>& p) {
                             return std::string(p.param.camelLeft ? "GreenCamel" : "RedCamel") +
                                    "Against_" + p.param.enemy;
                         });

TEST_F(PetRunTest, FifteenASideWithPetsForAMinute) {
    // Per side: five ragdolls and ten pets and mounts from the drawer's first screen.
    const char* pets[] = {"p_Woft",  "p_Tiger",    "p_fish",   "p_Eagle", "p_Camel",
                          "p_Horse", "p_Reindeer", "p_Ducati", "p_Woft",  "p_Elephants"};
    std::string script = "wait 0.1\n";
    for (int k = 0; k < 5; ++k) {
        std::string x = std::to_string(4 + 3 * k);
        script += "tapworld -" + x + " 2\ntapworld " + x + " 2\n";
    }
    // In three rows, wide enough apart that no tap lands on a pet placed before.
    const float spots[10][2] = {{3, 7},      {8, 7},      {13, 7}, {18, 7}, {5.5f, 12},
                                {10.5f, 12}, {15.5f, 12}, {3, 16}, {8, 16}, {13, 16}};
    script += "click pet\n";
    for (int k = 0; k < 10; ++k) {
        std::string x = std::to_string(spots[k][0]), y = std::to_string(spots[k][1]);
        script += std::string("click ") + pets[k] + "\ntapworld -" + x + " " + y + "\ntapworld " +
                  x + " " + y + "\n";
    }
    script += "wait 1\ndump\nclick Btn_Battle\n";
    for (int k = 0; k < 6; ++k)
        script += "wait 10\ndump\n";
    ProgramResult r = Play(script);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 7u) << r.out;
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Left"), 15);
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Right"), 15);
    for (const nlohmann::json& d : dumps)
        for (const char* side : {"value_Left", "value_Right"})
            EXPECT_GE(d.at("sandbox").at(side), 0);  // no count below zero
}

}  // namespace
}  // namespace rf::test
