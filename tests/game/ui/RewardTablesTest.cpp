// The coin amounts of the rewarded videos: the authored file holds the tables as given, and a
// faulty file is refused naming the file and the key, leaving the tables as they were.

#include "game/ui/RewardTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "support/AssetFile.h"
#include "support/TestWorld.h"

namespace rf::test {
namespace {

const std::string kAssetFile = AssetDataPath("rewards.json");

class RewardTablesTest : public TestWorld {};

TEST_F(RewardTablesTest, AuthoredFileHoldsEveryLevelRowAndTheEndlessAmounts) {
    RewardTables& tables = RewardTables::Current();
    ASSERT_TRUE(tables.Load(kAssetFile));
    ASSERT_EQ(tables.levels.size(), 30u);
    // Spot rows, the third one's 999 among them (data, not a formula).
    EXPECT_EQ(tables.levels[0], (RewardTables::Amounts{600, 1000, 1500}));
    EXPECT_EQ(tables.levels[2], (RewardTables::Amounts{999, 1664, 2500}));
    EXPECT_EQ(tables.levels[15], (RewardTables::Amounts{6766, 11277, 16915}));
    EXPECT_EQ(tables.levels[29], (RewardTables::Amounts{21000, 35000, 52500}));
    for (std::size_t i = 1; i < tables.levels.size(); ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(tables.levels[i][k], tables.levels[i - 1][k]) << i;
    EXPECT_EQ(tables.endless, (RewardTables::Amounts{1000, 3000, 9000}));
    for (const std::string& offer : tables.offers)
        EXPECT_FALSE(offer.empty());
}

TEST_F(RewardTablesTest, FaultsNameTheFileAndTheKeyAndLeaveTheTablesAlone) {
    using nlohmann::json;
    const std::vector<AssetFault> faults = {
        {"a level short", [](json& j) { j["coinReward"]["levels"].erase(29); },
         "coinReward.levels"},
        {"a row of two",
         [](json& j) {
             j["coinReward"]["levels"][4] = {1, 2};
         },
         "coinReward.levels[4]"},
        {"a zero amount", [](json& j) { j["coinReward"]["levels"][7][1] = 0; },
         "coinReward.levels[7][1]"},
        {"an amount as text", [](json& j) { j["endlessCoinReward"][2] = "9000"; },
         "endlessCoinReward[2]"},
        {"an amount too big", [](json& j) { j["endlessCoinReward"][0] = 3000000000LL; },
         "endlessCoinReward[0]"},
        {"an empty offer", [](json& j) { j["coinReward"]["offers"][1] = ""; },
         "coinReward.offers[1]"},
        {"no endless amounts", [](json& j) { j.erase("endlessCoinReward"); }, "endlessCoinReward"},
        {"unknown field", [](json& j) { j["coinReward"]["bonus"] = 1; }, "coinReward.bonus"},
    };
    ExpectEachFaultRefused(
        "rewards.json", faults, [](const std::string& text, const AssetFault& c) {
            RewardTables tables;
            tables.endless = {1, 2, 3};
            const bool loaded = RewardTables::Parse("file.json", text, tables);
            EXPECT_EQ(tables.endless, (RewardTables::Amounts{1, 2, 3})) << c.what;
            EXPECT_TRUE(tables.levels.empty()) << c.what;
            return loaded;
        });
}

}  // namespace
}  // namespace rf::test
