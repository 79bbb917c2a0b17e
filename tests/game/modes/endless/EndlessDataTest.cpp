// The endless data: the shipped table and the checks that keep a mistyped row out.

#include "game/modes/endless/EndlessData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "game/GameSetup.h"
#include "game/core/DataAssets.h"
#include "support/SandboxFixture.h"

namespace rf::test {
namespace {

EndlessTable Shipped() {
    EndlessData data;
    EXPECT_TRUE(data.Load(GameAssetsPath() + "/data/endless.json"));
    return data.table;
}

// The entries of a wave at one point, in order.
std::string At(const EndlessWave& wave, int point) {
    std::string out;
    for (const EndlessWaveEntry& e : wave.entries)
        if (e.point == point) out += (out.empty() ? "" : " + ") + e.name;
    return out;
}

TEST(EndlessDataTest, TheShippedTableHasThirtyWavesOverSixteenPointsAndTheSixStepLadder) {
    const EndlessTable t = Shipped();
    ASSERT_EQ(t.waves.size(), 30u);
    EXPECT_GE(t.pointRightX.size(), 16u);
    EXPECT_GE(t.pointLeftRewardX.size(), 6u);
    EXPECT_GT(t.towerHealth, 0);
    // Rows as the table gives them: ranges expand, the order at a point is kept.
    EXPECT_EQ(At(t.waves[0], 0), "woon_R + Ragdoll_Do_R");
    EXPECT_EQ(At(t.waves[3], 1), "sword_R + armor_Leather_R + Ragdoll_Do_R");
    EXPECT_EQ(At(t.waves[7], 11),
              "arbiter_R + armor_Miliki_R + shield_Police_R + arbiter_R + armor_Miliki_R + "
              "shield_Police_R + Android_Do_R + Android_Do_R");
    // Wave 23 leaves point 13 empty.
    EXPECT_EQ(At(t.waves[22], 12), "armor_Musk_R + Magic_R + Android_Do_R");
    EXPECT_EQ(At(t.waves[22], 13), "");
    EXPECT_EQ(At(t.waves[22], 15), "panzer_R");
    // Counts per wave, people being the fighters, pets and machines.
    const int people[30] = {3,  5, 6,  9, 10, 12, 12, 13, 13, 15, 9,  12, 10, 11, 9,
                            10, 9, 10, 9, 11, 16, 14, 15, 16, 15, 15, 17, 18, 19, 22};
    for (int i = 0; i < 30; ++i) {
        int n = 0;
        for (const EndlessWaveEntry& e : t.waves[i].entries)
            n += e.person ? 1 : 0;
        EXPECT_EQ(n, people[i]) << "wave " << i + 1;
    }
    const int prices[6] = {1500, 3500, 7000, 10000, 14000, 20000};
    ASSERT_EQ(t.ladder.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t.ladder[i].price, prices[i]);
    EXPECT_EQ(t.ladder[0].spawns[0].name, "Ragdoll_Xanh_L");
    EXPECT_EQ(t.ladder[0].spawns[0].role, EndlessLadderSpawn::Role::Guard);
    EXPECT_EQ(t.ladder[0].spawns[1].role, EndlessLadderSpawn::Role::Item);
    EXPECT_EQ(t.ladder[4].spawns[0].role, EndlessLadderSpawn::Role::Machine);
}

TEST(EndlessDataTest, AFaultyFileIsRefusedNamingTheKey) {
    std::string text;
    {
        std::ifstream in(GameAssetsPath() + "/data/endless.json");
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto replaced = [&text](const std::string& from, const std::string& to) {
        std::string s = text;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"an unknown template", replaced("\"woon_R\"", "\"spoon_R\"")},
        {"a green template in a red wave", replaced("\"woon_R\"", "\"woon_L\"")},
        {"a red template on the ladder", replaced("\"Bow_L\"", "\"Bow_R\"")},
        {"a count that the row does not match", replaced("\"equipment\": 3", "\"equipment\": 4")},
        {"a point beyond the list", replaced("[2, \"sword_R\"", "[16, \"sword_R\"")},
        {"an unknown role", replaced("\"guard\"]", "\"boss\"]")},
        {"a tower without health", replaced("\"towerHealth\": 12000", "\"towerHealth\": 0")},
        {"not JSON", "{"},
    };
    for (const Case& c : cases) {
        EndlessTable out;
        EXPECT_FALSE(EndlessData::Parse("endless.json", c.text, out)) << c.what;
    }
    EndlessTable out;
    EXPECT_TRUE(EndlessData::Parse("endless.json", text, out));
}

}  // namespace
}  // namespace rf::test

namespace rf::test {
namespace {

class EndlessTemplatesTest : public SandboxFixture {};

// Every template a wave or the ladder names is registered in the game: nothing the endless run
// sends or sells is an empty reference.
TEST_F(EndlessTemplatesTest, EveryWaveAndLadderTemplateExists) {
    const EndlessTable& t = EndlessData::Current().table;
    const Equids& e = DataAssets::Current().dataEquids.data;
    for (std::size_t w = 0; w < t.waves.size(); ++w)
        for (const EndlessWaveEntry& entry : t.waves[w].entries)
            EXPECT_NE(e.*entry.field, nullptr) << "wave " << w + 1 << ": " << entry.name;
    for (const EndlessLadderStep& step : t.ladder)
        for (const EndlessLadderSpawn& spawn : step.spawns)
            EXPECT_NE(e.*spawn.field, nullptr) << spawn.name;
}

}  // namespace
}  // namespace rf::test
