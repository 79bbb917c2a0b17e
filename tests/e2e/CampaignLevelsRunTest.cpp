// Every campaign level can be won within its budget: one run of the program per level, as a
// player who has reached it plays it. Home, the campaign tab, the level's button, play; the
// army of tests/e2e/campaign_armies.json bought through the drawer at its prices and placed on
// the green half; the battle to the green win panel.
//
// The armies are the one place to tune: each level's entry lists what is bought, in order, as
// [tab, drawer tile, count, first x, step of x, drags] (taps 1 unit over the ground, the first at
// the first x, each next one a step further; drags, when given, is how many times the drawer's
// row is dragged 800 pixels to the left before the tile is pressed, for tiles past its right
// edge). Fighters come first at a spot, then the weapons and gear tapped onto them. A side holds
// at most 15 people; machines and pets come on top. The budgets (assets/data/campaign_levels.json)
// are set from these runs: each covers its winning army. A level marked "blocked" is skipped with
// the reason given (the army there is the one to try first).

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/core/GameData.h"
#include "game/sandbox/ItemCatalog.h"
#include "support/AssetFile.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

constexpr int kLevels = 30;

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

const nlohmann::json& Armies() {
    static const nlohmann::json armies =
        ReadJson(std::string(RAGFIELD_SOURCE_DIR) + "/tests/e2e/campaign_armies.json");
    return armies.at("levels");
}

const nlohmann::json& Texts() {
    static const nlohmann::json texts = ReadJson(AssetDataPath("text.json")).at("text");
    return texts;
}

int Budget(int level) {
    static const nlohmann::json levels = ReadJson(AssetDataPath("campaign_levels.json"));
    return levels.at("levels").at(level - 1).at("coin").get<int>();
}

struct Army {
    std::string buy;  // the script's lines
    int cost = 0;
    int fighters = 0;  // the green people it places
};

const ItemRow* TileRow(const std::string& tile) {
    for (const ItemRow& row : ItemRows())
        if (tile == row.buttonName) return &row;
    return nullptr;
}

Army ArmyOf(const nlohmann::json& entry) {
    Army army;
    std::string tab, selected;
    for (const nlohmann::json& row : entry.at("army")) {
        const std::string rowTab = row.at(0), item = row.at(1);
        const int count = row.at(2);
        const double from = row.at(3), step = row.at(4);
        // A tab clears the choice; a tile pressed again would clear it too, so a tile is
        // pressed only when it is not the one chosen.
        if (rowTab != tab) {
            army.buy += "click " + rowTab + "\n";
            selected.clear();
        }
        tab = rowTab;
        if (item != selected) {
            // Tiles past the right edge are reached by dragging the row to the left first.
            const int drags = row.size() > 5 ? row.at(5).get<int>() : 0;
            for (int d = 0; d < drags; ++d)
                army.buy += "drag 1100 80 300 80 0.5\nwait 0.5\n";
            army.buy += "click " + item + "\n";
        }
        selected = item;
        for (int i = 0; i < count; ++i) {
            std::ostringstream x;
            x << from + step * i;
            army.buy += "tapworld " + x.str() + " 1\n";
        }
        army.cost += count * Texts().at(item + "_coin").get<int>();
        const ItemRow* itemRow = TileRow(item);
        EXPECT_NE(itemRow, nullptr) << item;
        if (itemRow && itemRow->person()) army.fighters += count;
    }
    return army;
}

class CampaignLevelsRunTest : public ProgramFixture, public ::testing::WithParamInterface<int> {};

TEST_P(CampaignLevelsRunTest, TheLevelIsWonWithinItsBudget) {
    const int level = GetParam();
    const nlohmann::json& entry = Armies().at(level - 1);
    ASSERT_EQ(entry.at("level").get<int>(), level);
    const Army army = ArmyOf(entry);
    const int budget = Budget(level);
    ASSERT_LE(army.cost, budget) << "the army costs more than the level gives";
    // A level no army can win yet says why; its entry is the army to try once that is mended.
    if (entry.contains("blocked")) GTEST_SKIP() << entry.at("blocked").get<std::string>();

    // A player who has reached this level: it is the highest one open.
    EarlierRun([level] { GameData::UnlockedLevel(level - 1); });
    const std::string script =
        "wait 5.5\nclick BtnCampains\nclick BtnLevel_" + std::to_string(level) +
        "\nclick BtnPlay\nwait 4\ndump\n" + army.buy + "wait 1\ndump\nclick Btn_Battle\n" +
        "waitfor panelGreenWin active " + std::to_string(entry.value("seconds", 150)) + "\ndump\n";
    ProgramResult r = PlayScript(script, {"--size", "1280x720", "--ads", "off"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    const nlohmann::json &start = dumps[0], &bought = dumps[1], &won = dumps[2];
    EXPECT_EQ(start.at("campaign").at("level"), level);
    EXPECT_EQ(start.at("campaign").at("coin"), budget);
    // Everything bought at the drawer's prices, nothing refused for want of coins.
    EXPECT_EQ(bought.at("sandbox").at("coins").get<int>(), budget - army.cost);
    EXPECT_EQ(bought.at("sandbox").at("value_Left").get<int>(), army.fighters);
    EXPECT_EQ(won.at("sandbox").at("winPanel"), "green");
    EXPECT_EQ(won.at("sandbox").at("value_Right"), 0);
    // The win opens the next level; after the last one the stored mark is the number of levels.
    EXPECT_EQ(won.at("stored").at("UnlockedLevel"), level);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CampaignLevelsRunTest, ::testing::Range(1, kLevels + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Level" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace rf::test
