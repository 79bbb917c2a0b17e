// The campaign's level table: the loader's checks on a small well-formed file and one fault at
// a time, the shipped file's budgets, and every level's spawn points standing on the red half
// of its own map.

#include "game/modes/campaign/CampaignLevels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/content/FighterBuilder.h"
#include "game/content/FighterKinds.h"
#include "game/content/MapLayout.h"
#include "game/content/MapLayouts.h"
#include "game/core/GameTags.h"
#include "game/modes/campaign/CampainManager.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/ui/DataText.h"
#include "support/SandboxFixture.h"

namespace rf::test {
namespace {

using nlohmann::json;

json Level(int number) {
    return json{{"level", number},
                {"coin", 100},
                {"points", json::array({json::array({12.0, 2.0}), json::array({15.0, 2.0})})},
                {"equipment", json::array({json::array({0, "sword_R"})})},
                {"people", json::array({json::array({0, "Ragdoll_Do_R"}),
                                        json::array({1, "Android_Do_R"})})}};
}

json File() {
    json levels = json::array();
    for (int i = 1; i <= CampaignLevels::kLevelCount; ++i)
        levels.push_back(Level(i));
    return json{{"levels", levels}};
}

TEST(CampaignLevelsParseTest, AWellFormedFileLoadsAndEachFaultIsRefused) {
    std::vector<CampaignLevelData> out;
    ASSERT_TRUE(CampaignLevels::Parse("t.json", File().dump(), out));
    ASSERT_EQ(out.size(), 30u);
    EXPECT_EQ(out[4].coin, 100);
    ASSERT_EQ(out[4].people.size(), 2u);
    EXPECT_EQ(out[4].people[1].point, 1);
    EXPECT_EQ(out[4].people[1].member, &Equids::Android_Do_R);
    EXPECT_EQ(out[4].points[1].x, 15.0f);

    struct Fault {
        const char* what;
        void (*spoil)(json&);
    } faults[] = {
        {"29 levels", [](json& f) { f["levels"].erase(29); }},
        {"levels out of order", [](json& f) { f["levels"][3]["level"] = 5; }},
        {"negative budget", [](json& f) { f["levels"][0]["coin"] = -1; }},
        {"budget not whole", [](json& f) { f["levels"][0]["coin"] = 1.5; }},
        {"no budget", [](json& f) { f["levels"][0].erase("coin"); }},
        {"unknown key", [](json& f) { f["levels"][0]["map"] = 1; }},
        {"no points", [](json& f) { f["levels"][0]["points"] = json::array(); }},
        {"point not a pair", [](json& f) { f["levels"][0]["points"][0] = json::array({1}); }},
        {"point beyond any arena",
         [](json& f) {
             f["levels"][0]["points"][0] = json::array({1e39, 2.0});
         }},
        {"point beyond the level's", [](json& f) { f["levels"][2]["people"][0][0] = 2; }},
        {"a green template", [](json& f) { f["levels"][2]["equipment"][0][1] = "sword_L"; }},
        {"no such field", [](json& f) { f["levels"][2]["people"][1][1] = "Dragon_R"; }},
        {"empty people", [](json& f) { f["levels"][2]["people"] = json::array(); }},
        {"another top field", [](json& f) { f["extra"] = 1; }},
    };
    for (const Fault& fault : faults) {
        json f = File();
        fault.spoil(f);
        std::vector<CampaignLevelData> kept(1);
        EXPECT_FALSE(CampaignLevels::Parse("t.json", f.dump(), kept)) << fault.what;
        EXPECT_EQ(kept.size(), 1u) << fault.what;  // left as it was
    }
    EXPECT_FALSE(CampaignLevels::Parse("t.json", "{\"levels\": [", out));
}

class CampaignTableTest : public SandboxFixture {};

// What an army of the whole-program campaign runs costs at the drawer's prices.
int Cost(const nlohmann::json& army) {
    const TextManager& text = DataText::Current().text;
    int cost = 0;
    for (const nlohmann::json& row : army)
        for (const ItemRow& item : ItemRows())
            if (row.at(1).get<std::string>() == item.buttonName)
                cost += row.at(2).get<int>() * text.*item.price;
    return cost;
}

TEST_F(CampaignTableTest, EachBudgetBuysTheArmyThatWinsTheLevelAndLittleMore) {
    const CampaignLevels& table = CampaignLevels::Current();
    ASSERT_EQ(table.levels.size(), 30u);
    std::ifstream in(std::string(RAGFIELD_SOURCE_DIR) + "/tests/e2e/campaign_armies.json");
    ASSERT_TRUE(in);
    const nlohmann::json armies = nlohmann::json::parse(in).at("levels");
    ASSERT_EQ(armies.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const int budget = table.Find(i)->coin;
        const int cost = Cost(armies[i].at("army"));
        ASSERT_GT(cost, 0);
        EXPECT_LE(cost, budget);
        // Set from the winning run: a tenth over the army, to the next ten coins.
        if (!armies[i].contains("blocked")) {
            EXPECT_LE(budget, cost * 1.1 + 10);
        }
    }
}

TEST_F(CampaignTableTest, EveryLevelsPointsStandOnTheRedHalfOfItsOwnMap) {
    // A fighter's root stands this high above its soles; the tallest kind the levels spawn.
    float tallest = 0.0f;
    for (FighterKind kind :
         {FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bambo, FighterKind::Bone})
        tallest = std::max(tallest, FighterBuilder::RootHeight(kind));
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        GameObject* level = Instantiate(std::string("Level_" + std::to_string(i + 1)));
        ASSERT_NE(level, nullptr);
        Frame();
        auto* manager = level->GetComponent<CampainManager>();
        ASSERT_NE(manager, nullptr);
        const CampaignLevelData& table = *CampaignLevels::Current().Find(i);
        ASSERT_EQ(manager->pointSpawn.size(), table.points.size());
        ASSERT_GE(manager->pointSpawn.size(), 16u);
        EXPECT_EQ(manager->coin, table.coin);
        EXPECT_EQ(manager->level, static_cast<CampainLevel>(i));
        EXPECT_NE(manager->effect_Spawn, nullptr);
        for (std::size_t p = 0; p < manager->pointSpawn.size(); ++p) {
            const Vector3 at = manager->pointSpawn[p]->position();
            const Vector2 point{at.x, at.y};
            EXPECT_GT(point.x, 4.0f) << p;  // the red half, clear of the middle
            EXPECT_LT(point.x, ArenaExtent::kMaxX - 10.0f) << p;
            EXPECT_LT(point.y, ArenaExtent::kMaxY) << p;
            EXPECT_EQ(Physics2D::OverlapPoint(point, 1u << 0, QueryTriggers::Ignore), nullptr)
                << "point " << p << " lies inside the ground";
            RaycastHit2D below =
                Physics2D::Raycast(point, {0, -1}, 10.0f, 1u << 0, QueryTriggers::Ignore);
            ASSERT_TRUE(below) << "no ground under point " << p;
            EXPECT_TRUE(GameTags::IsGround(*below.collider->gameObject())) << p;
            // High enough for the tallest fighter to stand, low enough not to fall far.
            EXPECT_GE(point.y - below.point.y, tallest) << p;
            EXPECT_LE(point.y - below.point.y, tallest + 1.0f) << p;
        }
        Destroy(level);
        Frame();
    }
}

TEST_F(CampaignTableTest, EveryTemplateTheLevelsNameExists) {
    const Equids& items = DataAssets::Current().dataEquids.data;
    for (int i = 0; i < 30; ++i) {
        const CampaignLevelData& level = *CampaignLevels::Current().Find(i);
        for (const auto* list : {&level.equipment, &level.people})
            for (const LevelSpawn& s : *list)
                EXPECT_NE(items.*s.member, nullptr) << "level " << i + 1 << ": " << s.field;
    }
}

// The real red side of every level: fighters, machines and pets each counted once, every
// spawn on the red side's list; a few levels then stand for two seconds with nobody lost.
TEST_F(CampaignTableTest, RealRedSidesCountEachPersonOnce) {
    for (int level = 0; level < 30; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        LoadCampaignLevel(level);
        Seconds(0.6f);
        const CampaignLevelData& table = *CampaignLevels::Current().Find(level);
        EXPECT_EQ(gc().value_Right, static_cast<int>(table.people.size()));
        EXPECT_EQ(gc().listObject_Right.size(), table.equipment.size() + table.people.size());
        if (level != 0 && level != 12 && level != 25) continue;
        Seconds(2.0f);
        // Standing where they were put: nobody fell off the field or was removed.
        EXPECT_EQ(gc().value_Right, static_cast<int>(table.people.size()));
    }
}

}  // namespace
}  // namespace rf::test
