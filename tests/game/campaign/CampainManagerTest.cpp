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

// Each test loads a level with StartLevel, lets simulated time pass with Seconds or Frame, and
// then compares the red list, the head counts, the coins and the Instance pointer with the tables
// from CampaignLevels. The spawn comes half a second after the load, so a test that alters the
// level value, a template, a spawn point or a count does it between StartLevel and the first
// Seconds. Level numbers passed to StartLevel and Table start at zero, while trace messages and
// kWritten count from one. RedNames and Fields turn both sides of a comparison into plain lists of
// names, so order and duplicates count too.
class CampainManagerTest : public SandboxFixture {
  protected:
    // The battle scene in the campaign at `level`, stand-in templates for every item; the
    // level object is placed on the first frame.
    void StartLevel(int level) {
        if (!provided_) ProvideAll();
        provided_ = true;
        LoadCampaignLevel(level);
    }
    // The result of Find is dereferenced unchecked, so the level must be one the tables hold, 0 to
    // 29.
    const CampaignLevelData& Table(int level) { return *CampaignLevels::Current().Find(level); }
    std::vector<std::string> RedNames() {
        std::vector<std::string> names;
        // An entry whose object has been destroyed still takes its place in the list as "(gone)",
        // so a comparison fails readably instead of shifting the later names.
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
    // The two together give the length of the red list, while people alone gives value_Right:
    // level 2 has 8 and 5, so 13 objects and a count of 5.
    int equipment, people;
};
// Indexed by the zero-based level. The name comparison below builds its expectation from the same
// table it checks, so a row lost from a table would show only here, as a wrong count.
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
        // Just past the half-second delay, yet early enough that the spawn effects counted further
        // down still exist.
        Seconds(0.6f);
        std::vector<std::string> expected = Fields(table.equipment);
        for (const std::string& f : Fields(table.people))
            expected.push_back(f);
        EXPECT_EQ(RedNames(), expected);
        // Equipment joins the list but not the head count.
        EXPECT_EQ(gc().value_Right, kCounts[level].people);
        EXPECT_EQ(gc().value_Left, 0);
        // Every spawn stands at its point, with one spawn effect each.
        const std::size_t equipment = table.equipment.size();
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Indexes below the equipment count are equipment, the rest are people: in level 1,
            // with 3 pieces of equipment, i = 4 is people[1].
            const LevelSpawn& s = i < equipment ? table.equipment[i] : table.people[i - equipment];
            const Ref<GameObject>& go = gc().listObject_Right[i];
            // A failed ASSERT leaves the whole test, not just this round, which keeps the
            // dereferences below from running on an empty reference.
            ASSERT_TRUE(go);
            // Spawned objects stand at the scene root rather than under the level object or a
            // spawn point.
            EXPECT_EQ(go->transform()->parent(), nullptr);
            EXPECT_NEAR(go->transform()->position().x, table.points[s.point].x, 1e-4f) << i;
            EXPECT_NEAR(go->transform()->position().y, table.points[s.point].y, 1e-4f) << i;
        }
        EXPECT_EQ(CountNamed(BattleScene::kSpawnEffect), static_cast<int>(expected.size()));
        // About 1.2 seconds after the spawn the effects must have removed themselves.
        Seconds(1.1f);
        EXPECT_EQ(CountNamed(BattleScene::kSpawnEffect), 0);
        // Set once the people have been spawned; a level stopped by the limit check leaves it
        // false.
        EXPECT_TRUE(gm().isRagdoll_Level);
    }
}

// A few levels as written: the equipment, then the people in the order they are spawned, each
// "point template".
struct LevelRows {
    // Counted from one, so the table lookup subtracts one.
    int level;
    std::vector<std::string> equipment, people;
};
// A point may occur several times or be skipped: level 20 puts three items on point 5 and no
// equipment on point 8. The people are not sorted by point either, as the hwachas of level 28
// show, so keep the rows in spawn order when editing.
const LevelRows kWritten[] = {
    {1,
     {"0 woon_R", "1 knife_R", "2 sword_R"},
     {"0 Ragdoll_Do_R", "1 Ragdoll_Do_R", "2 Ragdoll_Do_R"}},
    {20,
     {"0 stormbreake_R",  "0 armor_Iron_R",   "1 stormbreake_R", "1 armor_Iron_R",
      "2 arbiter_R",      "2 armor_China_R",  "3 arbiter_R",     "3 armor_China_R",
      "4 ruyi_R",         "4 armor_Musk_R",   "5 arbiter_R",     "5 armor_China_R",
      "5 shield_Magic_R", "6 hammer_R",       "6 armor_Musk_R",  "6 shield_Power_R",
      "7 Rifle_R",        "7 armor_Miliki_R", "9 tesla_R",       "9 armor_Miliki_R",
      "10 xm25_R",        "10 armor_Star_R"},
     {"0 Ragdoll_Do_R", "1 Ragdoll_Do_R", "2 Android_Do_R", "3 Android_Do_R", "4 Android_Do_R",
      "5 Android_Do_R", "6 Android_Do_R", "7 Android_Do_R", "8 Android_Do_R", "9 Android_Do_R",
      "10 Android_Do_R"}},
    {24,
     {"0 arbiter_R",        "0 armor_China_R",   "1 arbiter_R",       "1 armor_China_R",
      "2 arbiter_R",        "2 armor_Miliki_R",  "2 shield_Police_R", "3 arbiter_R",
      "3 armor_Miliki_R",   "3 shield_Police_R", "4 arbiter_R",       "4 armor_Miliki_R",
      "4 shield_Police_R",  "5 ruyi_R",          "5 armor_Musk_R",    "6 ruyi_R",
      "6 armor_Musk_R",     "6 shield_Power_R",  "7 ruyi_R",          "7 armor_Musk_R",
      "7 shield_Power_R",   "8 Shotgun_R",       "8 armor_Musk_R",    "9 arbiter_R",
      "9 armor_Miliki_R",   "9 shield_Police_R", "10 arbiter_R",      "10 armor_Miliki_R",
      "10 shield_Police_R", "11 Magic_R",        "11 armor_Star_R",   "12 Rocket_R",
      "12 armor_Star_R",    "13 Rocket_R",       "13 armor_Star_R"},
     {"0 Bone_Do_R", "1 Bone_Do_R", "2 Bone_Do_R", "3 Bone_Do_R", "4 Bone_Do_R", "5 Android_Do_R",
      "6 Android_Do_R", "7 Android_Do_R", "8 Android_Do_R", "9 Android_Do_R", "10 Android_Do_R",
      "11 Android_Do_R", "12 Android_Do_R", "13 Android_Do_R", "14 panzer_R", "15 panzer_R"}},
    {28,
     {"0 lightBlue_R",    "0 armor_Miliki_R",  "0 shield_Police_R", "1 lightBlue_R",
      "1 armor_Miliki_R", "1 shield_Police_R", "2 arbiter_R",       "2 armor_China_R",
      "3 arbiter_R",      "3 armor_China_R",   "4 arbiter_R",       "4 armor_China_R",
      "5 Magic_R",        "5 armor_Star_R",    "6 Magic_R",         "6 armor_Star_R",
      "13 Magic_R",       "13 armor_Musk_R",   "14 Magic_R",        "14 armor_Musk_R"},
     {"0 Android_Do_R", "1 Android_Do_R", "2 Ragdoll_Do_R", "3 Ragdoll_Do_R", "4 Ragdoll_Do_R",
      "5 Android_Do_R", "6 Android_Do_R", "7 trebuchet_R", "8 trebuchet_R", "9 terminator_R",
      "10 terminator_R", "10 dragon_R", "11 saber_R", "12 saber_R", "10 hwacha_R", "12 hwacha_R",
      "13 Android_Do_R", "14 Android_Do_R"}},
    {30,
     {"0 lightBlue_R",     "0 armor_Miliki_R",  "0 shield_Police_R", "1 lightBlue_R",
      "1 armor_Miliki_R",  "1 shield_Police_R", "2 lightBlue_R",     "2 armor_Miliki_R",
      "2 shield_Police_R", "3 arbiter_R",       "3 armor_Star_R",    "4 arbiter_R",
      "4 armor_Star_R",    "5 arbiter_R",       "5 armor_Star_R",    "6 ruyi_R",
      "6 armor_China_R",   "6 shield_Magic_R",  "7 ruyi_R",          "7 armor_China_R",
      "7 shield_Magic_R",  "8 ruyi_R",          "8 armor_China_R",   "8 shield_Magic_R",
      "13 Magic_R",        "13 armor_Star_R",   "14 Magic_R",        "14 armor_Star_R"},
     {"0 Android_Do_R",  "1 Android_Do_R", "2 Android_Do_R", "3 Android_Do_R", "4 Android_Do_R",
      "5 Android_Do_R",  "6 Android_Do_R", "7 Android_Do_R", "8 Android_Do_R", "9 trebuchet_R",
      "10 trebuchet_R",  "11 trebuchet_R", "9 dragon_R",     "10 dragon_R",    "12 kingkong_R",
      "13 kingkong_R",   "11 saber_R",     "12 saber_R",     "10 hwacha_R",    "12 hwacha_R",
      "13 Android_Do_R", "14 Android_Do_R"}},
};

TEST_F(CampainManagerTest, TheTableHoldsTheLevelsAsWritten) {
    // Writes a spawn at point 0 with field woon_R as "0 woon_R", so one comparison covers point,
    // template and order.
    auto rows = [](const std::vector<LevelSpawn>& spawns) {
        std::vector<std::string> out;
        for (const LevelSpawn& s : spawns)
            out.push_back(std::to_string(s.point) + " " + s.field);
        return out;
    };
    for (const LevelRows& written : kWritten) {
        SCOPED_TRACE("level " + std::to_string(written.level));
        const CampaignLevelData& table = Table(written.level - 1);
        EXPECT_EQ(rows(table.equipment), written.equipment);
        EXPECT_EQ(rows(table.people), written.people);
    }
    // And the field gets them in that order, not point by point: level 30's two androids at
    // points 13 and 14 come last, after the king kong at point 13.
    StartLevel(29);
    Seconds(0.6f);
    const std::vector<std::string> names = RedNames();
    // 28 pieces of equipment and 22 people. The check must stop the test on a mismatch, because a
    // shorter list could make names.end() - 8 invalid.
    ASSERT_EQ(names.size(), 50u);
    const std::vector<std::string> tail(names.end() - 8, names.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"kingkong_R", "kingkong_R", "saber_R", "saber_R",
                                        "hwacha_R", "hwacha_R", "Android_Do_R", "Android_Do_R"}));
}

TEST_F(CampainManagerTest, TheBudgetShowsAtOnceAndTheRedSideComesHalfASecondLater) {
    // A balance left from before the load, so that adding the budget to it would give a different
    // sum.
    GameData::Coins(5000);
    StartLevel(1);
    EXPECT_EQ(GameData::Coins(), Table(1).coin);  // replaced, not added to
    EXPECT_EQ(gc().txt_Coin->text, std::to_string(Table(1).coin));
    // The checks at 0.45 and 0.55 seconds bracket the half-second delay.
    Seconds(0.45f);
    EXPECT_TRUE(gc().listObject_Right.empty());
    Seconds(0.1f);
    EXPECT_EQ(gc().listObject_Right.size(), 13u);
}

TEST_F(CampainManagerTest, TheLimitCheckStopsTheLevelBeforeItsPeopleAtTenRedPeople) {
    // The two sides of the limit. The check runs once, between equipment and people, and not per
    // person: starting from 9, all three people still come and the count ends at 12.
    for (int already : {9, 10}) {
        SCOPED_TRACE(already);
        StartLevel(0);
        gc().value_Right = already;
        Seconds(0.6f);
        const bool stopped = already == 10;
        // Stopped, the level leaves only its three pieces of equipment; otherwise the three people
        // follow.
        EXPECT_EQ(gc().listObject_Right.size(), stopped ? 3u : 6u);
        EXPECT_EQ(gc().value_Right, stopped ? 10 : 12);
        EXPECT_EQ(Shown(gc().panelLimitHumanRed), stopped);
        EXPECT_EQ(gm().isRagdoll_Level, !stopped);
    }
}

TEST_F(CampainManagerTest, ASelectionFlagLeftSetDoesNotTurnTheEquipmentIntoPeople) {
    StartLevel(0);
    // These flags mark a person as the current selection. Were they still set while equipment is
    // spawned, the count would rise above the level's three ragdolls.
    gm().isRagdoll_Xam = true;
    gm().isDragon = true;
    Seconds(0.6f);
    EXPECT_EQ(gc().value_Right, 3);
    EXPECT_FALSE(gm().isRagdoll_Xam);
    EXPECT_FALSE(gm().isDragon);
}

TEST_F(CampainManagerTest, ALevelValueOutsideTheThirtySpawnsNothingButStillSetsTheBudget) {
    // The values just below and just above the valid range of 0 to 29.
    for (int value : {-1, 30}) {
        SCOPED_TRACE(value);
        StartLevel(0);
        CampainManager& manager = *CampainManager::Instance;
        // Changed after the load, when the budget of level 1 has already been given, so the coins
        // below are still that level's.
        manager.level = static_cast<CampainLevel>(value);
        Seconds(0.6f);
        EXPECT_TRUE(gc().listObject_Right.empty());
        EXPECT_EQ(GameData::Coins(), Table(0).coin);
    }
}

TEST_F(CampainManagerTest, AnEmptyTemplateOrAMissingPointSpawnsNothingAndTheRestGoesOn) {
    StartLevel(0);
    // Has to follow StartLevel, whose first call provides the templates and would fill this one in
    // again.
    DataAssets::Current().dataEquids.data.knife_R = nullptr;
    CampainManager::Instance->pointSpawn[2] = nullptr;
    Seconds(0.6f);
    // Point 2 held the sword and the third ragdoll; the knife had no template.
    EXPECT_EQ(RedNames(), (std::vector<std::string>{"woon_R", "Ragdoll_Do_R", "Ragdoll_Do_R"}));
    // A skipped person is not counted: two of the three ragdolls were spawned.
    EXPECT_EQ(gc().value_Right, 2);
}

TEST_F(CampainManagerTest, ALevelReplacedWithinOneFrameHandsItsInstanceToTheNewObject) {
    StartLevel(0);
    Ref<CampainManager> old = CampainManager::Instance;
    SpawnManager& spawner = *SpawnManager::Instance;
    // Removal and replacement happen with no frame between them, so the old object's teardown
    // overlaps with the new one's start and must not clear the Instance the new one has taken.
    // That is why Instance is checked both before and after the frame.
    spawner.RemoveToppingPrefabs();
    spawner.SpawnEntities(0);
    ASSERT_TRUE(CampainManager::Instance);
    EXPECT_NE(CampainManager::Instance.get(), old.get());
    Frame();
    EXPECT_FALSE(old);
    ASSERT_TRUE(CampainManager::Instance);
    Seconds(0.6f);
    // Twelve here would mean that both level objects had spawned their six.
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
    // Half a second until the reset places the new level object, then 0.6 for that object's own
    // spawn delay.
    Seconds(0.5f + 0.6f);
    ASSERT_TRUE(CampainManager::Instance);
    // (The stand-ins are not people that lower the count when removed: the list tells.)
    EXPECT_EQ(gc().listObject_Right.size(), 6u);

    // NextLevel loads the stored level and does not advance it, so the test sets it first; index 1
    // is level2.
    GameData::CurrentLevel(1);
    panel->NextLevel();
    Seconds(0.2f + 0.6f);
    EXPECT_EQ(CampainManager::Instance->level, CampainLevel::level2);
    // Level 2's 8 and 5 alone; the six objects of level 1 are gone from the list.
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

    // With the level object removed, the button has to get the budget without going through
    // Instance.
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
