// The endless shop's table: the authored file sells every item but the trap and the throwing
// stone, each through its own selection, green template and video lock; a faulty row is refused
// naming the file and the key.

#include "game/modes/endless/ShopTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "game/sandbox/ItemCatalog.h"
#include "game/sandbox/ItemLocks.h"
#include "support/AssetFile.h"
#include "support/TestWorld.h"

namespace rf::test {
namespace {

const std::string kAssetFile = AssetDataPath("shop.json");

class ShopTableTest : public TestWorld {};

TEST_F(ShopTableTest, AuthoredFileSellsEveryItemButTheTrapAndTheStone) {
    ShopTable& shop = ShopTable::Current();
    ASSERT_TRUE(shop.Load(kAssetFile));
    ASSERT_EQ(shop.rows.size(), 132u);
    int shapes[3] = {};
    int locked = 0;
    for (const ShopRow& row : shop.rows) {
        ++shapes[static_cast<int>(row.shape)];
        ASSERT_NE(row.item, nullptr) << row.button;
        EXPECT_EQ(row.field, row.item->left) << row.button;
        EXPECT_EQ(row.lock, row.item->lock) << row.button;
        locked += row.lock >= 0;
    }
    EXPECT_EQ(shapes[0], 29);
    EXPECT_EQ(shapes[1], 94);
    EXPECT_EQ(shapes[2], 9);
    EXPECT_EQ(locked, kLockCount);
    for (const ItemRow& item : ItemRows()) {
        const bool unsold =
            std::string(item.method) == "MC_Trap" || std::string(item.method) == "Rang_Stone";
        EXPECT_EQ(shop.ForItem(item) == nullptr, unsold) << item.method;
    }

    struct Spot {
        const char* button;
        ShopShape shape;
        const char* item;
    };
    const Spot spots[] = {
        {"A_Titan_Xam", ShopShape::Unit, "Titan_Xam"},
        {"A_Stab_Pan", ShopShape::Equipment, "Stab_PowerPan"},
        {"B_Ranger_Camera", ShopShape::Equipment, "A_CameraBlast"},
        {"D_Bom_Magic", ShopShape::Drop, "A_Tele"},
    };
    for (const Spot& s : spots) {
        const ShopRow* row = shop.Find(s.button);
        ASSERT_NE(row, nullptr) << s.button;
        EXPECT_EQ(row->shape, s.shape) << s.button;
        EXPECT_STREQ(row->item->method, s.item);
    }
    EXPECT_EQ(shop.Find("A_Titan_Xam")->place, ShopPlace::PointBoss);
    EXPECT_EQ(shop.Find("A_Ragdoll_Xam")->place, ShopPlace::PointLeft);
    EXPECT_EQ(shop.Find("C_Shield_Power")->rule, ShopRule::ShieldOrPistol);
    EXPECT_EQ(shop.Find("D_Pet_Car")->rule, ShopRule::Mount);
    EXPECT_TRUE(shop.Find("D_Bom_Drone")->DropIsUnit());
    EXPECT_FALSE(shop.Find("D_Bom_Land")->DropIsUnit());
}

TEST_F(ShopTableTest, FaultsNameTheFileAndTheKeyAndLeaveTheTableAlone) {
    using nlohmann::json;
    const std::vector<AssetFault> faults = {
        {"an unknown item", [](json& j) { j["units"][0]["select"] = "Android_Zap"; },
         "units[0].select"},
        {"another item's template", [](json& j) { j["equipment"][0]["template"] = "sword_L"; },
         "equipment[0].template"},
        {"no such template", [](json& j) { j["equipment"][0]["template"] = "sword_X"; },
         "equipment[0].template"},
        {"a lock the item lacks", [](json& j) { j["equipment"][0]["lock"] = "isRewardBlade"; },
         "equipment[0].lock"},
        {"a lost lock", [](json& j) { j["drops"][0]["lock"] = nullptr; }, "drops[0].lock"},
        {"an unknown rule", [](json& j) { j["equipment"][3]["rule"] = "any"; },
         "equipment[3].rule"},
        {"a unit with a rule", [](json& j) { j["units"][1]["rule"] = "melee"; }, "units[1].rule"},
        {"a button twice", [](json& j) { j["drops"][1]["button"] = "A_Axe"; }, "drops[1].button"},
        {"an item twice", [](json& j) { j["units"].push_back(j["units"][0]); }, "units[29].select"},
        {"a row short", [](json& j) { j["drops"].erase(8); }, "(file)"},
        {"no drops", [](json& j) { j.erase("drops"); }, "drops"},
    };
    ExpectEachFaultRefused("shop.json", faults, [](const std::string& text, const AssetFault& c) {
        ShopTable shop;
        shop.rows.resize(1);
        shop.rows[0].button = "kept";
        const bool loaded = ShopTable::Parse("file.json", text, shop);
        EXPECT_EQ(shop.rows.size(), 1u) << c.what;
        if (shop.rows.size() == 1u) {
            EXPECT_EQ(shop.rows[0].button, "kept") << c.what;
        }
        return loaded;
    });
}

}  // namespace
}  // namespace rf::test
