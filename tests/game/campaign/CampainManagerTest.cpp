// The campaign's spawner in the battle scene as the game builds it: the level budget at
// creation, the red side filled half a second later (equipment, the limit check, people), the
// thirty levels against their tables, the level replaced at the next level and at a reset, and
// the budget given back by the clear-left button. Item templates are stand-ins named after
// their item-table field, so the red side's list shows what was spawned, in order.

#include "game/modes/campaign/CampainManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/arena/SpawnManager.h"
#include "game/modes/campaign/CampaignLevels.h"
#include "game/sandbox/BattleScene.h"
#include "game/ui/PanelGameplay.h"
#include "support/SandboxFixture.h"

namespace rf::test {
namespace {

class CampainManagerTest : public SandboxFixture {
  protected:
    // The battle scene in the campaign at `level`, stand-in templates for every item; the
    // level object is placed on the first frame.
    void StartLevel(int level) {
        if (!provided_) ProvideAll();
        provided_ = true;
        LoadCampaignLevel(level);
    }
    const CampaignLevelData& Table(int level) { return *CampaignLevels::Current().Find(level); }
    std::vector<std::string> RedNames() {
        std::vector<std::string> names;
        for (const Ref<GameObject>& go : gc().listObject_Right)
            names.push_back(go ? go->name : "(gone)");
        return names;
    }
    static std::vector<std::string> Fields(const std::vector<LevelSpawn>& spawns) {
        std::vector<std::string> out;
        for (const LevelSpawn& s : spawns)
            out.push_back(s.field);
        return out;
    }

  private:
    bool provided_ = false;
};

// What each level spawns, as the level tables count it: equipment, then people.
struct LevelCount {
    int equipment, people;
};
constexpr LevelCount kCounts[30] = {{3, 3},   {8, 5},   {12, 6},  {18, 9},  {17, 10}, {19, 12},
                                    {23, 12}, {24, 13}, {24, 13}, {31, 15}, {19, 9},  {23, 12},
                                    {19, 10}, {21, 11}, {17, 9},  {19, 10}, {18, 9},  {21, 10},
                                    {18, 9},  {22, 11}, {28, 16}, {28, 14}, {28, 15}, {35, 16},
                                    {32, 15}, {18, 15}, {20, 17}, {20, 18}, {20, 19}, {28, 22}};

TEST_F(CampainManagerTest, EveryLevelFillsTheRedSideWithItsTableInOrder) {
    for (int level = 0; level < 30; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        StartLevel(level);
        ASSERT_TRUE(CampainManager::Instance);
        const CampaignLevelData& table = Table(level);
        EXPECT_EQ(static_cast<int>(table.equipment.size()), kCounts[level].equipment);
        EXPECT_EQ(static_cast<int>(table.people.size()), kCounts[level].people);
        EXPECT_EQ(GameData::Coins(), table.coin);
        Seconds(0.6f);
        std::vector<std::string> expected = Fields(table.equipment);
        for (const std::string& f : Fields(table.people))
            expected.push_back(f);
        EXPECT_EQ(RedNames(), expected);
        EXPECT_EQ(gc().value_Right, kCounts[level].people);
        EXPECT_EQ(gc().value_Left, 0);
        // Every spawn stands at its point, with one spawn effect each.
        const std::size_t equipment = table.equipment.size();
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const LevelSpawn& s = i < equipment ? table.equipment[i] : table.people[i - equipment];
            const Ref<GameObject>& go = gc().listObject_Right[i];
            ASSERT_TRUE(go);
            EXPECT_EQ(go->transform()->parent(), nullptr);
            EXPECT_NEAR(go->transform()->position().x, table.points[s.point].x, 1e-4f) << i;
            EXPECT_NEAR(go->transform()->position().y, table.points[s.point].y, 1e-4f) << i;
        }
        EXPECT_EQ(CountNamed(BattleScene::kSpawnEffect), static_cast<int>(expected.size()));
        Seconds(1.1f);
        EXPECT_EQ(CountNamed(BattleScene::kSpawnEffect), 0);
        EXPECT_TRUE(gm().isRagdoll_Level);
    }
}

TEST_F(CampainManagerTest, TheBudgetShowsAtOnceAndTheRedSideComesHalfASecondLater) {
    GameData::Coins(5000);
    StartLevel(1);
    EXPECT_EQ(GameData::Coins(), Table(1).coin);  // replaced, not added to
    EXPECT_EQ(gc().txt_Coin->text, std::to_string(Table(1).coin));
    Seconds(0.45f);
    EXPECT_TRUE(gc().listObject_Right.empty());
    Seconds(0.1f);
    EXPECT_EQ(gc().listObject_Right.size(), 13u);
}

TEST_F(CampainManagerTest, TheLimitCheckStopsTheLevelBeforeItsPeopleAtTenRedPeople) {
    for (int already : {9, 10}) {
        SCOPED_TRACE(already);
        StartLevel(0);
        gc().value_Right = already;
        Seconds(0.6f);
        const bool stopped = already == 10;
        EXPECT_EQ(gc().listObject_Right.size(), stopped ? 3u : 6u);
        EXPECT_EQ(gc().value_Right, stopped ? 10 : 12);
        EXPECT_EQ(Shown(gc().panelLimitHumanRed), stopped);
        EXPECT_EQ(gm().isRagdoll_Level, !stopped);
    }
}

TEST_F(CampainManagerTest, ASelectionFlagLeftSetDoesNotTurnTheEquipmentIntoPeople) {
    StartLevel(0);
    gm().isRagdoll_Xam = true;
    gm().isDragon = true;
    Seconds(0.6f);
    EXPECT_EQ(gc().value_Right, 3);
    EXPECT_FALSE(gm().isRagdoll_Xam);
    EXPECT_FALSE(gm().isDragon);
}

TEST_F(CampainManagerTest, ALevelValueOutsideTheThirtySpawnsNothingButStillSetsTheBudget) {
    for (int value : {-1, 30}) {
        SCOPED_TRACE(value);
        StartLevel(0);
        CampainManager& manager = *CampainManager::Instance;
        manager.level = static_cast<CampainLevel>(value);
        Seconds(0.6f);
        EXPECT_TRUE(gc().listObject_Right.empty());
        EXPECT_EQ(GameData::Coins(), Table(0).coin);
    }
}

TEST_F(CampainManagerTest, AnEmptyTemplateOrAMissingPointSpawnsNothingAndTheRestGoesOn) {
    StartLevel(0);
    DataAssets::Current().dataEquids.data.knife_R = nullptr;
    CampainManager::Instance->pointSpawn[2] = nullptr;
    Seconds(0.6f);
    // Point 2 held the sword and the third ragdoll; the knife had no template.
    EXPECT_EQ(RedNames(), (std::vector<std::string>{"woon_R", "Ragdoll_Do_R", "Ragdoll_Do_R"}));
    EXPECT_EQ(gc().value_Right, 2);
}

TEST_F(CampainManagerTest, ALevelReplacedWithinOneFrameHandsItsInstanceToTheNewObject) {
    StartLevel(0);
    Ref<CampainManager> old = CampainManager::Instance;
    SpawnManager& spawner = *SpawnManager::Instance;
    spawner.RemoveToppingPrefabs();
    spawner.SpawnEntities(0);
    ASSERT_TRUE(CampainManager::Instance);
    EXPECT_NE(CampainManager::Instance.get(), old.get());
    Frame();
    EXPECT_FALSE(old);
    ASSERT_TRUE(CampainManager::Instance);
    Seconds(0.6f);
    EXPECT_EQ(gc().listObject_Right.size(), 6u);  // the old one's call died with it
}

TEST_F(CampainManagerTest, ResetAndNextLevelPlaceAFreshLevelObjectThatSpawnsAgain) {
    StartLevel(0);
    Seconds(0.6f);
    PanelGameplay* panel = gm().panelGame.get();
    ASSERT_NE(panel, nullptr);
    panel->Btn_Reset();
    Frame();
    EXPECT_FALSE(CampainManager::Instance);
    EXPECT_TRUE(gc().listObject_Right.empty());
    Seconds(0.5f + 0.6f);
    ASSERT_TRUE(CampainManager::Instance);
    // (The stand-ins are not people that lower the count when removed: the list tells.)
    EXPECT_EQ(gc().listObject_Right.size(), 6u);

    GameData::CurrentLevel(1);
    panel->NextLevel();
    Seconds(0.2f + 0.6f);
    EXPECT_EQ(CampainManager::Instance->level, CampainLevel::level2);
    EXPECT_EQ(gc().listObject_Right.size(), 13u);
    EXPECT_EQ(GameData::Coins(), Table(1).coin);
}

TEST_F(CampainManagerTest, ClearLeftGivesTheWholeBudgetBackEvenWhileNoLevelObjectStands) {
    StartLevel(2);
    Seconds(0.6f);
    GameData::Coins(7);  // most of it spent
    gm().panelGame->Btn_RemoveObject_L();
    EXPECT_EQ(GameData::Coins(), Table(2).coin);
    EXPECT_EQ(gc().txt_Coin->text, std::to_string(Table(2).coin));
    EXPECT_EQ(gc().value_Right, 6);  // the red side stays

    SpawnManager::Instance->RemoveToppingPrefabs();
    Frame();
    ASSERT_FALSE(CampainManager::Instance);
    GameData::Coins(7);
    gm().panelGame->Btn_RemoveObject_L();
    EXPECT_EQ(GameData::Coins(), Table(2).coin);
    // Clearing the red side never touches the coins.
    GameData::Coins(7);
    gm().panelGame->Btn_RemoveObject_R();
    EXPECT_EQ(GameData::Coins(), 7);
}

}  // namespace
}  // namespace rf::test
