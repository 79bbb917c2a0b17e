// The endless shop's table: the authored file sells every item but the trap and the throwing
// stone, each through its own selection, green template and video lock; a faulty row is refused
// naming the file and the key.

#include "game/modes/endless/ShopTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "game/sandbox/ItemCatalog.h"
#include "game/sandbox/ItemLocks.h"
#include "support/AssetFile.h"
#include "support/TestWorld.h"

namespace rf::test {
namespace {

// These tests load the authored shop.json and check it from three sides. The first compares the
// loaded rows with the item catalogue and the locks, through counts and a few spot checks. The
// second compares them with kShop, a copy of the shop kept by hand, using Where() to turn each
// row's enums into the words of that copy. The third edits the JSON one fault at a time and
// expects the parser to refuse it. A change to what the shop sells therefore has to be made in the
// asset file, in kShop and in the counts of the first test.
const std::string kAssetFile = AssetDataPath("shop.json");

// Adds nothing to TestWorld; it exists because TEST_F takes the suite's name from the fixture
// class.
class ShopTableTest : public TestWorld {};

// The check runs in both directions: first each shop row must point to an item that agrees with
// it, then each catalogue item must be found in the shop unless it is one of the two left out. The
// first pass alone would miss an item that nobody sells.
TEST_F(ShopTableTest, AuthoredFileSellsEveryItemButTheTrapAndTheStone) {
    ShopTable& shop = ShopTable::Current();
    // A failed load ends the test here, since the counts and lookups below would only repeat that
    // failure in less clear terms.
    ASSERT_TRUE(shop.Load(kAssetFile));
    // The total is the sum of the three shape counts checked further down: 29 + 94 + 9 = 132.
    ASSERT_EQ(shop.rows.size(), 132u);
    int shapes[3] = {};
    int locked = 0;
    for (const ShopRow& row : shop.rows) {
        // The enum's value is the index, so the array needs one slot for each shape: 0 is Unit, 1
        // is Equipment and 2 is Drop. A fourth shape would need a longer array.
        ++shapes[static_cast<int>(row.shape)];
        // The lines below read through the item pointer, so a null has to stop the test rather
        // than merely be recorded.
        ASSERT_NE(row.item, nullptr) << row.button;
        EXPECT_EQ(row.field, row.item->left) << row.button;
        // A row keeps its own copy of the lock index, which has to agree with the item's; a
        // disagreement would tie the same item to two different locks.
        EXPECT_EQ(row.lock, row.item->lock) << row.button;
        // The comparison yields 0 or 1, so this counts the rows with a lock. Index 0 is a real
        // lock; only a negative value means none.
        locked += row.lock >= 0;
    }
    EXPECT_EQ(shapes[0], 29);
    EXPECT_EQ(shapes[1], 94);
    EXPECT_EQ(shapes[2], 9);
    // There must be as many locked rows as there are locks. Together with the item comparison in
    // the loop, this catches a new lock that no shop row carries.
    EXPECT_EQ(locked, kLockCount);
    for (const ItemRow& item : ItemRows()) {
        // The names are wrapped in std::string so that == compares their text; on plain C strings
        // it would compare addresses.
        const bool unsold =
            std::string(item.method) == "MC_Trap" || std::string(item.method) == "Rang_Stone";
        // Comparing two booleans checks both cases in one line: the two items left out must have
        // no row, and every other item must have one.
        EXPECT_EQ(shop.ForItem(item) == nullptr, unsold) << item.method;
    }

    // One row to look up by its button, with the shape and the item method it must lead to.
    struct Spot {
        const char* button;
        ShopShape shape;
        const char* item;
    };
    // The samples cover all three shapes and favour buttons whose names do not give the item away:
    // A_Stab_Pan selects Stab_PowerPan, and D_Bom_Magic selects A_Tele. An item therefore cannot
    // be worked out from its button; the row has to be read.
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
    // From here on, each shape's own detail is sampled: the place for units, the rule for
    // equipment and the placement for drops.
    EXPECT_EQ(shop.Find("A_Titan_Xam")->place, ShopPlace::PointBoss);
    EXPECT_EQ(shop.Find("A_Ragdoll_Xam")->place, ShopPlace::PointLeft);
    EXPECT_EQ(shop.Find("C_Shield_Power")->rule, ShopRule::ShieldOrPistol);
    EXPECT_EQ(shop.Find("D_Pet_Car")->rule, ShopRule::Mount);
    // Both of these are drops, yet only the drone counts as a unit. The difference lies in the
    // placement: the drone has "unit, up 1 to 2" in kShop, while the land mine has "torso".
    EXPECT_TRUE(shop.Find("D_Bom_Drone")->DropIsUnit());
    EXPECT_FALSE(shop.Find("D_Bom_Land")->DropIsUnit());
}

// The shop as written: button, green template, where it goes (a unit's place, the rule of
// equipment, a drop's placement), video lock (empty for none) and the item chosen first.
struct ShopLine {
    // All five are C strings. The text in `where` must match a result of Where() letter for
    // letter, and `select` is the method name of the item.
    const char *button, *templateName, *where, *lock, *select;
};
// The lines are grouped as units, then equipment, then drops, but the order is only for the
// reader, because the test looks each row up by its button. Each button may appear once only: the
// test compares the number of lines with the number of rows, so a repeated line could hide a row
// that is not listed.
const ShopLine kShop[] = {
    {"A_Android_Xam", "Android_Xanh_L", "pointLeft", "", "Android_Xam"},
    {"A_Bambo_Xam", "Bambo_Xanh_L", "pointLeft", "", "Bambo_Xam"},
    {"A_BonCau_Android", "boncauAndroid_L", "pointLeft", "isRewardBonCauAndroid",
     "Pet_BonCauAndroid"},
    {"A_BonCau_Ragdoll", "boncauRagdoll_L", "pointLeft", "", "Pet_BonCauRagdoll"},
    {"A_Bone_Xam", "Bone_Xanh_L", "pointLeft", "", "Bone_Xam"},
    {"A_ChanSaw_Xam", "ChainSaw_Xanh_L", "pointBoss", "isRewardChanSaw", "ChainSaw_Xam"},
    {"A_Mutan_Blue", "Mutan_Xanh_L", "pointBoss", "", "Mutan_Xam"},
    {"A_Mutan_Green", "MutanGreen_Xanh_L", "pointBoss", "", "MutanGreen_Xam"},
    {"A_Ragdoll_Xam", "Ragdoll_Xanh_L", "pointLeft", "", "Ragdoll_Xam"},
    {"A_ThungRac_Android", "thungracAndroid_L", "pointLeft", "", "Pet_ThungRacAndroid"},
    {"A_ThungRac_Ragdoll", "thungracRagdoll_L", "pointLeft", "", "Pet_ThungRacRagdoll"},
    {"A_Titan_Xam", "Titan_Xanh_L", "pointBoss", "", "Titan_Xam"},
    {"A_Toilet3", "toilet_3Ragdoll_L", "pointLeft", "isRewardToiletThreeHead",
     "Pet_Toile_3Ragdoll"},
    {"A_Toilet_Android", "toiletAndroid_L", "pointLeft", "isRewardToiletAndroid",
     "Pet_ToiletAndroid"},
    {"A_Toilet_Ragdoll", "toiletRagdoll_L", "pointLeft", "", "Pet_ToiletRagdoll"},
    {"D_Machine_Balisa", "mcBallisa_L", "pointLeft", "isRewardBalista", "MC_Ballisa"},
    {"D_Machine_Canon", "canon_L", "pointLeft", "", "MC_Canon"},
    {"D_Machine_Hwacha", "hwacha_L", "pointLeft", "isRewardHwacha", "MC_Hwacha"},
    {"D_Machine_Panzer", "panzer_L", "pointLeft", "", "MC_Paner"},
    {"D_Machine_Terminator", "terminator_L", "pointLeft", "isRewardTerminator", "MC_Terminator"},
    {"D_Machine_Tre", "trebuchet_L", "pointLeft", "", "MC_Trebuechet"},
    {"D_Pet_Bee", "bee_L", "pointLeft", "", "Pet_Bee"},
    {"D_Pet_Dragon", "dragon_L", "pointLeft", "isRewardDragon", "Pet_Dragon"},
    {"D_Pet_Eagle", "eagle_L", "pointLeft", "", "Pet_Eagle"},
    {"D_Pet_Fish", "fish_L", "pointLeft", "", "Pet_Fish"},
    {"D_Pet_Kamikaze", "kamikaze_L", "pointLeft", "", "Pet_Kamakize"},
    {"D_Pet_KingKong", "kingkong_L", "pointLeft", "isRewardKingKong", "Pet_KingKong"},
    {"D_Pet_Saber", "saber_L", "pointLeft", "isRewardSaber", "Pet_Saber"},
    {"D_Pet_Woft", "wolf_L", "pointLeft", "", "Pet_Wolf"},
    {"A_Axe", "axe_L", "melee", "", "Stab_Axe"},
    {"A_Stab_Arbiter", "arbiter_L", "melee", "", "Stab_Arbiter"},
    {"A_Stab_Blade", "blade_L", "melee", "isRewardBlade", "Stab_Blade"},
    {"A_Stab_Cerber", "cerberus_L", "melee", "", "Stab_Cerberus"},
    {"A_Stab_ChainSaw", "chainSaw_L", "melee", "isRewardChainSaw", "Stab_ChainSaw"},
    {"A_Stab_ChainSword", "chainSword_L", "melee", "", "Stab_ChainSword"},
    {"A_Stab_DualSword", "dual_sword_L", "melee", "", "Stab_Dual_Sword"},
    {"A_Stab_Gloves", "gloves_L", "melee", "", "Stab_Gloves"},
    {"A_Stab_Guitar", "guitar_L", "melee", "", "Stab_Guitar"},
    {"A_Stab_Hammer", "hammer_L", "melee", "isRewardHammer", "Stab_Hammer"},
    {"A_Stab_ICE", "ice_L", "melee", "", "Stab_ICE"},
    {"A_Stab_Knife", "knife_L", "melee", "", "Stab_Knife"},
    {"A_Stab_LightBlue", "lightBlue_L", "melee", "isReward_LightBlue", "Stab_LightBlue"},
    {"A_Stab_LightRed", "lightRed_L", "melee", "isReward_LightRed", "Stab_LightRed"},
    {"A_Stab_Mace", "mace_L", "melee", "", "Stab_Mace"},
    {"A_Stab_Pan", "powerPan_L", "melee", "", "Stab_PowerPan"},
    {"A_Stab_Pike", "pike_L", "melee", "isRewardPike", "Stab_Pike"},
    {"A_Stab_Pollaxe", "pollase_L", "melee", "", "Stab_Pollaxe"},
    {"A_Stab_RedCrown", "redCrown_L", "melee", "isRewardRedCrown", "Stab_RedCrown"},
    {"A_Stab_Ruyi", "ruyi_L", "melee", "isRewardRuyi", "Stab_Ruyi"},
    {"A_Stab_Sciss", "scissors_L", "melee", "", "Stab_Scissors"},
    {"A_Stab_Shovel", "shovel_L", "melee", "", "Stab_Shovel"},
    {"A_Stab_Stormbraker", "stormbreaker_L", "melee", "isRewardStorm", "Stab_Stormbreaker"},
    {"A_Stab_Sword", "sword_L", "melee", "", "Stab_Sword"},
    {"A_Stab_Woon", "woon_L", "melee", "", "Stab_Woon"},
    {"A_Stab_Yamato", "yamato_L", "melee", "", "Stab_Yamato"},
    {"B_Ranger_1911", "m1911_L", "two-handed", "", "Rang_M1911"},
    {"B_Ranger_249", "m249_L", "two-handed", "", "Rang_M249"},
    {"B_Ranger_BookMagic", "bookMagic_L", "one-handed", "isRewardBookMagic", "Rang_BookMagic"},
    {"B_Ranger_Bow", "Bow_L", "two-handed", "", "Rang_Bow"},
    {"B_Ranger_Bzk", "Bzk_L", "two-handed", "", "Rang_BZK"},
    {"B_Ranger_Camera", "cameraBlast_L", "head", "", "A_CameraBlast"},
    {"B_Ranger_Candy", "candy_L", "one-handed", "", "Rang_CandyGun"},
    {"B_Ranger_Click", "click_L", "two-handed", "", "Rang_Click"},
    {"B_Ranger_Cross", "cross_L", "two-handed", "", "Rang_Cross"},
    {"B_Ranger_Firework", "firework_L", "two-handed", "", "Rang_Firework"},
    {"B_Ranger_Flame", "Flame_L", "two-handed", "isRewardFlame", "Rang_Flame"},
    {"B_Ranger_Grenade", "Grenade_L", "one-handed", "", "A_Grenade"},
    {"B_Ranger_Hatchet", "Hatchet_L", "one-handed", "", "Rang_Hatchet"},
    {"B_Ranger_Javalin", "Java_L", "one-handed", "", "Rang_Javalin"},
    {"B_Ranger_Laze", "xmenBlast_L", "head", "isRewardLaze", "A_XmenBlast"},
    {"B_Ranger_Machine", "Machine_L", "two-handed", "", "Rang_Machine"},
    {"B_Ranger_Magic", "Magic_L", "one-handed", "isRewardMagic", "Rang_Magic"},
    {"B_Ranger_Milkor", "Milkor_L", "two-handed", "isRewardMilkor", "Rang_Milkor"},
    {"B_Ranger_Molotov", "Moloto_L", "one-handed", "isRewardMolotov", "A_Moloto"},
    {"B_Ranger_Ninja", "Ninja_L", "one-handed", "isRewardNinja", "Rang_Ninja"},
    {"B_Ranger_Pistol", "Pistol_L", "one-handed", "", "Rang_Pistol"},
    {"B_Ranger_Predator", "Predator_L", "head", "", "A_Predator"},
    {"B_Ranger_Prisma", "prisma_L", "one-handed", "isRewardPrisma", "Rang_Prisma"},
    {"B_Ranger_Pumkin", "pumpkin_L", "head", "", "A_Pumpkin"},
    {"B_Ranger_Revoler", "Revoler_L", "one-handed", "", "Rang_Revoler"},
    {"B_Ranger_Rifle", "Rifle_L", "two-handed", "", "Rang_Rifle"},
    {"B_Ranger_Rocket", "Rocket_L", "two-handed", "", "Rang_Rocket"},
    {"B_Ranger_Shotgun", "Shotgun_L", "two-handed", "", "Rang_Shotgun"},
    {"B_Ranger_ShotgunAuto", "ShotgunAuto_L", "two-handed", "isRewardAuto12", "Rang_ShotgunAuto"},
    {"B_Ranger_Sniper", "Sniper_L", "two-handed", "", "Rang_Sniper"},
    {"B_Ranger_Sonic", "Sonic_L", "two-handed", "", "Rang_Sonic"},
    {"B_Ranger_Speaker", "speakerBlast_L", "head", "isRewardSeaker", "A_SpeakerBlast"},
    {"B_Ranger_Tesla", "tesla_L", "two-handed", "isRewardTesla", "Rang_Tesla"},
    {"B_Ranger_Teslahe", "teslaBlast_L", "head", "isRewardTeslahelmet", "A_TeslaBlast"},
    {"B_Ranger_Tv", "tvBlast_L", "head", "", "A_TVBlast"},
    {"B_Ranger_Xm25", "xm25_L", "two-handed", "", "Rang_XM25"},
    {"C_Armor_Broom", "armor_Broom_L", "armour", "isRewardBroom", "Armor_Broom"},
    {"C_Armor_China", "armor_China_L", "armour", "isRewardChina", "Armor_China"},
    {"C_Armor_Docter", "armor_Docter_L", "armour", "", "Armor_Docter"},
    {"C_Armor_Dracula", "armor_Dracula_L", "armour", "", "Armor_Dracula"},
    {"C_Armor_Iron", "armor_Iron_L", "armour", "", "Armor_Iron"},
    {"C_Armor_Leather", "armor_Leather_L", "armour", "", "Armor_Leather"},
    {"C_Armor_Mili", "armor_Miliki_L", "armour", "", "Armor_Miliki"},
    {"C_Armor_Musk", "armor_Musk_L", "armour", "", "Armor_Musk"},
    {"C_Armor_Persian", "armor_Persion_L", "armour", "", "Armor_Persian"},
    {"C_Armor_Roman", "armor_Roman_L", "armour", "isRewardRoman", "Armor_Roman"},
    {"C_Armor_Samurai", "armor_Samurai_L", "armour", "isRewardSamurai", "Armor_Samurai"},
    {"C_Armor_Satan", "armor_Satan_L", "armour", "", "Armor_Satan"},
    {"C_Armor_Star", "armor_Star_L", "armour", "isRewardStar", "Armor_Star"},
    {"C_Armor_Suit", "armor_Suit_L", "armour", "isRewardSuit", "Armor_Suit"},
    {"C_Armor_Swat", "armor_Swat_L", "armour", "", "Armor_Swat"},
    {"C_Armor_WW", "armor_WW_L", "armour", "", "Armor_ww"},
    {"C_Shield_Iron", "shield_Iron_L", "shield", "", "Shield_Iron"},
    {"C_Shield_Magic", "shield_Magic_L", "shield", "isRewardSMagic", "Shield_Magic"},
    {"C_Shield_Police", "shield_Police_L", "shield", "", "Shield_Police"},
    {"C_Shield_Power", "shield_Power_L", "shield or pistol", "isRewardPower", "Shield_Power"},
    {"C_Shield_Roman", "shield_Roman_L", "shield", "", "Shield_Roman"},
    {"C_Shield_Tactical", "shield_Tactical_L", "shield", "", "Shield_Tactical"},
    {"C_Shield_Wooden", "shield_Wooden_L", "shield", "", "Shield_Wooden"},
    {"D_Bom_Bomb", "bomb_L", "bomb", "", "A_Bomb"},
    {"D_Machine_JetPack", "armor_JetPack_L", "jet pack", "", "Armor_JetPack"},
    {"D_Pet_Camel", "camel_L", "mount", "", "Pet_Camel"},
    {"D_Pet_Car", "car_L", "mount", "isRewardCar", "Pet_Car"},
    {"D_Pet_Ducati", "ducati_L", "mount", "", "Pet_Ducati"},
    {"D_Pet_Elephan", "ele_L", "mount", "", "Pet_Elephants"},
    {"D_Pet_Horse", "horse_L", "mount", "", "Pet_Horse"},
    {"D_Pet_Reindeer", "reindeer_L", "mount", "", "Pet_Reindeer"},
    {"D_Pet_Tiger", "tiger_L", "mount", "", "Pet_Tiger"},
    {"D_Bom_Bomlaze", "bomLaze_L", "unit, up 1 to 2", "isRewardLazebomb", "A_BomLaze"},
    {"D_Bom_Chemical", "chemicalBom_L", "left 1 to 3", "", "A_ChemicalBomb"},
    {"D_Bom_Clay", "clay_L", "left 1 to 3", "", "MC_Clay"},
    {"D_Bom_Drone", "drone_L", "unit, up 1 to 2", "isRewardDrone", "MC_Drone"},
    {"D_Bom_Land", "landmine_L", "torso", "", "MC_Landmine"},
    {"D_Bom_Magic", "Teleport_L", "right 1 to 3", "isRewardTeleport", "A_Tele"},
    {"D_Bom_PetroGas", "pertro_L", "left up to 0.5", "", "A_PertroGas"},
    {"D_Bom_Rainbow", "rainbow_L", "unit, up 1 to 2", "isRewardRainbow", "A_Rainbow"},
    {"D_Bom_Robot", "robot_L", "unit", "", "MC_RobotBom"},
};

// Puts a row's position into the words used by kShop. The shape decides which member is read:
// place for a unit, rule for equipment, placement for a drop; the other two are ignored. For
// example, a Drop with LeftHalf gives "left up to 0.5". The results are string literals, so the
// pointer stays valid after the call.
const char* Where(const ShopRow& row) {
    // None of the switches has a default, which lets compilers that check enum switches warn when
    // a new enumerator is not handled here.
    switch (row.shape) {
        case ShopShape::Unit:
            // Only PointBoss is tested for; any other place reads as pointLeft.
            return row.place == ShopPlace::PointBoss ? "pointBoss" : "pointLeft";
        case ShopShape::Equipment:
            switch (row.rule) {
                case ShopRule::Melee:
                    return "melee";
                case ShopRule::TwoHanded:
                    return "two-handed";
                case ShopRule::OneHanded:
                    return "one-handed";
                case ShopRule::Head:
                    return "head";
                case ShopRule::Armour:
                    return "armour";
                case ShopRule::Shield:
                    return "shield";
                case ShopRule::ShieldOrPistol:
                    return "shield or pistol";
                case ShopRule::Mount:
                    return "mount";
                case ShopRule::JetPack:
                    return "jet pack";
                case ShopRule::Bomb:
                    return "bomb";
            }
            // Reached only when the rule matches no case above. It leaves the outer switch, so
            // that equipment never goes on into the drop cases.
            break;
        case ShopShape::Drop:
            switch (row.placement) {
                case DropPlacement::Torso:
                    return "torso";
                case DropPlacement::Left1To3:
                    return "left 1 to 3";
                case DropPlacement::LeftHalf:
                    return "left up to 0.5";
                case DropPlacement::Right1To3:
                    return "right 1 to 3";
                case DropPlacement::UnitUp:
                    return "unit, up 1 to 2";
                case DropPlacement::Unit:
                    return "unit";
            }
            break;
    }
    // No line of kShop uses this text, so a value without a case fails the comparison instead of
    // passing as some other position.
    return "?";
}

// Equal sizes, together with a successful lookup for each distinct button, mean that the table
// holds no row beyond those listed, so no search in the other direction is needed.
TEST_F(ShopTableTest, AuthoredFileHoldsEveryRowAsWritten) {
    ShopTable& shop = ShopTable::Current();
    ASSERT_TRUE(shop.Load(kAssetFile));
    ASSERT_EQ(std::size(kShop), shop.rows.size());
    for (const ShopLine& line : kShop) {
        // Adds the button to every failure message in this pass, which is why the checks below do
        // not print it themselves.
        SCOPED_TRACE(line.button);
        const ShopRow* row = shop.Find(line.button);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->templateName, line.templateName);
        EXPECT_STREQ(Where(*row), line.where);
        // The lock is an index into LockRows(), so it is tested before use: a negative one would
        // read outside the rows. A row without a lock is compared as an empty name, the way kShop
        // writes it.
        EXPECT_STREQ(row->lock >= 0 ? LockRows()[row->lock].lockName : "", line.lock);
        ASSERT_NE(row->item, nullptr);
        EXPECT_STREQ(row->item->method, line.select);
    }
}

// Each case makes one edit to otherwise good JSON and states the key that the refusal should name.
// List positions count from 0, and "(file)" stands for a fault that belongs to no single key, such
// as a missing row.
TEST_F(ShopTableTest, FaultsNameTheFileAndTheKeyAndLeaveTheTableAlone) {
    using nlohmann::json;
    // The edits lean on the contents of shop.json. drops[0] must have a lock, or setting it to
    // null would change nothing; equipment[0] must not be the item that owns sword_L or
    // isRewardBlade. With 29 units, the copied row lands at units[29]; with nine drops, erase(8)
    // removes the last, and a shorter list would make it throw. The A_Axe case puts an equipment
    // button on a drop, so buttons must be unique across the lists, not just within one.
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
    // The callback parses the edited text and hands back whether it was accepted. It works on a
    // table of its own, so the shared one from Current() is not touched by these cases.
    ExpectEachFaultRefused("shop.json", faults, [](const std::string& text, const AssetFault& c) {
        ShopTable shop;
        // One marked row stands in for an earlier load. If parsing cleared or filled the table
        // before it found the fault, the size or the marker would show it.
        shop.rows.resize(1);
        shop.rows[0].button = "kept";
        // Parse takes the text itself, along with a file name, so the edited JSON need not be
        // written to disk here.
        const bool loaded = ShopTable::Parse("file.json", text, shop);
        EXPECT_EQ(shop.rows.size(), 1u) << c.what;
        // The ASSERT macros return without a value and so cannot be used in a lambda that returns
        // bool. This condition takes their place and keeps rows[0] from being read when the table
        // is empty.
        if (shop.rows.size() == 1u) {
            EXPECT_EQ(shop.rows[0].button, "kept") << c.what;
        }
        return loaded;
    });
}

}  // namespace
}  // namespace rf::test
