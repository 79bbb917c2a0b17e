// The start-up check of the kinds: the shipped game passes it with names pending only for
// subsystems still to come, every registered field item is of its own kind, and bad rows or a
// misspelt data name are errors that name the kind.

#include "game/sandbox/CatalogCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/Application.h"
#include "game/GameSetup.h"
#include "game/core/DataAssets.h"
#include "game/items/RangedManager.h"
#include "game/items/ShieldManager.h"
#include "game/items/StabbingManager.h"
#include "game/sandbox/ItemCatalog.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace rf::test {
namespace {

class CatalogCheckTest : public TestWorld {
  protected:
    TempDir dir;
    std::string savedPath;
    void SetUp() override {
        TestWorld::SetUp();
        savedPath = Application::dataPath;
        Application::dataPath = dir.path();
        Log::SetLevel(LogLevel::Error);
        ASSERT_FALSE(RegisterGame(world).empty());
        Log::SetLevel(LogLevel::Info);
    }
    void TearDown() override {
        TestWorld::TearDown();
        Application::dataPath = savedPath;
    }
    static std::string All(const CatalogReport& r) {
        std::string s;
        for (const std::string& e : r.errors)
            s += e + "\n";
        return s;
    }
    // The kind a registered field template carries, or -1 without the family's manager.
    int KindOf(const char* name) {
        GameObject* go = Instantiate(world.templates().Find(name), {}, {});
        int kind = -1;
        if (auto* m = go->GetComponent<RangedManager>()) kind = static_cast<int>(m->itemTypeRanged);
        if (auto* m = go->GetComponent<StabbingManager>())
            kind = static_cast<int>(m->itemTypeStabbing);
        if (auto* m = go->GetComponent<ShieldManager>()) kind = static_cast<int>(m->item);
        Destroy(go);
        return kind;
    }
    // Both field templates of a kind's catalogue row carry that kind; false when none exists.
    template <class E>
    bool FieldItemsAreOfTheirKind(E type) {
        const ItemRow* row = FindItemRow(Kind(type).item);
        if (!row || !world.templates().Has(row->leftName)) return false;
        EXPECT_EQ(KindOf(row->leftName), static_cast<int>(type)) << row->leftName;
        EXPECT_EQ(KindOf(row->rightName), static_cast<int>(type)) << row->rightName;
        return true;
    }
};

TEST_F(CatalogCheckTest, TheShippedGamePassesAndWaitsOnlyForSubsystemsStillToCome) {
    CatalogReport report = CatalogCheck::Run(DataAssets::Current(), world.templates());
    EXPECT_TRUE(report.errors.empty()) << All(report);
    for (const char* built : {"fighters", "worn pieces", "maps", "campaign levels", "other"})
        EXPECT_EQ(report.pending.count(built), 0u) << built;

    // Every name of the catalogue is a template or waits for its subsystem, and every field item
    // registered is of the kind whose row it was registered from.
    int pending = 0;
    for (const ItemRow& row : ItemRows())
        for (const char* name : {row.leftName, row.rightName})
            if (!world.templates().Has(name)) ++pending;
    int counted = 0;
    for (const auto& [subsystem, count] : report.pending)
        if (subsystem != "fighter looks") counted += count;
    EXPECT_EQ(counted, pending);

    int fieldKinds = 0;
    for (int k = 0; k < static_cast<int>(RangedType::Count); ++k)
        fieldKinds += FieldItemsAreOfTheirKind(static_cast<RangedType>(k));
    for (int k = 0; k < static_cast<int>(StabbingType::Count); ++k)
        fieldKinds += FieldItemsAreOfTheirKind(static_cast<StabbingType>(k));
    for (int k = 0; k < static_cast<int>(ShieldType::Count); ++k)
        fieldKinds += FieldItemsAreOfTheirKind(static_cast<ShieldType>(k));
    EXPECT_GE(fieldKinds, 3);  // the sword, the rifle and the wooden shield at least
}

// The check of one shipped row after `edit`.
template <class Row, class Edit>
CatalogReport Edited(Row row, Edit edit, const TemplateRegistry& templates) {
    edit(row);
    CatalogReport report;
    CatalogCheck::Row(row, templates, report);
    return report;
}

TEST_F(CatalogCheckTest, BadRowsAreErrorsNamingTheKind) {
    struct Case {
        const char* what;
        CatalogReport report;
        const char* expected;
    };
    const TemplateRegistry& t = world.templates();
    const Case cases[] = {
        {"a damage range upside down",
         Edited(
             Kind(StabbingType::Sword),
             [](auto& r) {
                 r.damage = {100, 60};
             },
             t),
         "melee kind 17 (Sword): damage range 100..60"},
        {"an empty damage range",
         Edited(
             Kind(RangedType::CandyGun),
             [](auto& r) {
                 r.damage = {20, 20};
             },
             t),
         "ranged kind 27 (CandyGun): damage range 20..20"},
        {"an empty name",
         Edited(
             Kind(PetType::Horse), [](auto& r) { r.name = ""; }, t),
         "pet kind 1 (no name): empty name"},
        {"a catalogue row that does not exist",
         Edited(
             Kind(MachineType::Canon), [](auto& r) { r.item = "MC_Cannon"; }, t),
         "machine kind 4 (Canon): no catalogue row named 'MC_Cannon'"},
        {"a field melee item without damage",
         Edited(
             Kind(StabbingType::Sword), [](auto& r) { r.damage = {}; }, t),
         "melee kind 17 (Sword): field item without a damage range"},
        {"a field gun without a fire time",
         Edited(
             Kind(RangedType::Rifle), [](auto& r) { r.fireTime = 0; }, t),
         "ranged kind 8 (Rifle): field item without a fire time"},
        {"a field shield without health",
         Edited(
             Kind(ShieldType::Shield_Wooden), [](auto& r) { r.health = 0; }, t),
         "shield kind 5 (Shield_Wooden): field item without a health"},
    };
    for (const Case& c : cases) {
        const CatalogReport& r = c.report;
        ASSERT_EQ(r.errors.size(), 1u) << c.what << "\n" << All(r);
        EXPECT_NE(r.errors[0].find(c.expected), std::string::npos) << c.what << ": " << All(r);
    }
    // The rows as shipped pass.
    CatalogReport clean;
    CatalogCheck::Row(Kind(StabbingType::Sword), world.templates(), clean);
    CatalogCheck::Row(Kind(RangedType::Rifle), world.templates(), clean);
    EXPECT_TRUE(clean.errors.empty()) << All(clean);
}

// A misspelt name of a kind whose template is there is an error naming the kind; a name of a
// kind not built yet only waits.
TEST_F(CatalogCheckTest, AMisspeltDataNameIsAnErrorNamingTheKind) {
    std::string text;
    ASSERT_TRUE(DataAssets::ReadFile(GameAssetsPath() + "/data/equids.json", text));
    const std::string good = "\"Rifle_L\": \"Rifle_L\"";
    ASSERT_NE(text.find(good), std::string::npos);
    text.replace(text.find(good), good.size(), "\"Rifle_L\": \"Rilfe_L\"");
    DataAssets& data = DataAssets::Current();
    int unresolved = 0;
    ASSERT_TRUE(
        DataAssets::Parse("equids.json", text, world.templates(), data.dataEquids, unresolved));
    const int rangedBefore = CatalogCheck::Run(data, world.templates()).pending["ranged"];

    CatalogReport report = CatalogCheck::Run(data, world.templates());
    ASSERT_EQ(report.errors.size(), 1u) << All(report);
    EXPECT_NE(report.errors[0].find("equids.json Rifle_L (Rang_Rifle)"), std::string::npos)
        << report.errors[0];
    EXPECT_EQ(report.pending["ranged"], rangedBefore);
    EXPECT_FALSE(CatalogCheck::Report(report, "data"));
}

// Every map and campaign level is built, so a name that finds no template is an error naming
// the file and the key (it only warned that its subsystem was not built yet).
TEST_F(CatalogCheckTest, AMapOrLevelNamingNoTemplateIsAnErrorNamingFileAndKey) {
    DataAssets& data = DataAssets::Current();
    int unresolved = 0;
    std::string maps;
    ASSERT_TRUE(DataAssets::ReadFile(GameAssetsPath() + "/data/maps.json", maps));
    ASSERT_NE(maps.find("\"Map_3\""), std::string::npos);
    maps.replace(maps.find("\"Map_3\""), 7, "\"Map_99\"");
    ASSERT_TRUE(DataAssets::Parse("maps.json", maps, world.templates(), data.dataMap, unresolved));
    std::string levels;
    ASSERT_TRUE(DataAssets::ReadFile(GameAssetsPath() + "/data/levels.json", levels));
    ASSERT_NE(levels.find("\"Level_5\""), std::string::npos);
    levels.replace(levels.find("\"Level_5\""), 9, "\"Level_55\"");
    ASSERT_TRUE(
        DataAssets::Parse("levels.json", levels, world.templates(), data.dataLevel, unresolved));

    CatalogReport report = CatalogCheck::Run(data, world.templates());
    ASSERT_EQ(report.errors.size(), 2u) << All(report);
    EXPECT_EQ(report.errors[0], "maps.json map3: names no registered template");
    EXPECT_EQ(report.errors[1], "levels.json entitys[4]: names no registered template");
    EXPECT_EQ(report.pending.count("maps"), 0u);
    EXPECT_FALSE(CatalogCheck::Report(report, "data"));
}

}  // namespace
}  // namespace rf::test
