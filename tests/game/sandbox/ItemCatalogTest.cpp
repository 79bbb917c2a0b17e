// The catalogue of the 134 items, against the rules as written: each row's button selects its
// flag, logs its event and takes its price, and a tap on each half places that side's
// template, counts it as a person or lists it as an object, and fires exactly the find list
// of its kind on that side.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/sandbox/ItemLocks.h"
#include "game/ui/DataText.h"
#include "mobile/analytics/AnalyticsNameRules.h"
#include "support/SandboxFixture.h"

namespace rf::test {
namespace {

struct Expected {
    const char* method;
    const char* flag;
    const char* left;   // Equids field placed on the green half
    const char* right;  // and on the red half
    const char* list;   // find list fired on the tapped side ("" for none)
    bool person;
    const char* lock;  // video lock flag ("" for none)
};

// clang-format off
const Expected kRows[] = {
        {"Ragdoll_Xam", "isRagdoll_Xam", "Ragdoll_Xanh_L", "Ragdoll_Do_R", "", true, ""},
        {"Titan_Xam", "isTitan_Xam", "Titan_Xanh_L", "Titan_Do_R", "", true, ""},
        {"ChainSaw_Xam", "isChainSawMan_Xam", "ChainSaw_Xanh_L", "ChainSaw_Do_R", "", true, "isRewardChanSaw"},
        {"Mutan_Xam", "isMutan_Xam", "Mutan_Xanh_L", "Mutan_Do_R", "", true, ""},
        {"MutanGreen_Xam", "isMutanGreen_Xam", "MutanGreen_Xanh_L", "MutanGreen_Do_R", "", true, ""},
        {"Android_Xam", "isAndroid_Xam", "Android_Xanh_L", "Android_Do_R", "", true, ""},
        {"Bambo_Xam", "isBambo_Xam", "Bambo_Xanh_L", "Bambo_Do_R", "", true, ""},
        {"Bone_Xam", "isBone_Xam", "Bone_Xanh_L", "Bone_Do_R", "", true, ""},
        {"Stab_Woon", "isWoon", "woon_L", "woon_R", "m_FindStab", false, ""},
        {"Stab_Arbiter", "isArbiter", "arbiter_L", "arbiter_R", "m_FindStab", false, ""},
        {"Stab_Axe", "isAxe", "axe_L", "axe_R", "m_FindStab", false, ""},
        {"Stab_Cerberus", "isCerberus", "cerberus_L", "cerberus_R", "m_FindStab", false, ""},
        {"Stab_ChainSword", "isChainSword", "chainSword_L", "chainSword_R", "m_FindStab", false, ""},
        {"Stab_ChainSaw", "isChainSaw", "chainSaw_L", "chainSaw_R", "m_FindStab", false, "isRewardChainSaw"},
        {"Stab_Hammer", "isHammer", "hammer_L", "hammer_R", "m_FindStab", false, "isRewardHammer"},
        {"Stab_Knife", "isKnife", "knife_L", "knife_R", "m_FindStab", false, ""},
        {"Stab_LightBlue", "isLightBlue", "lightBlue_L", "lightBlue_R", "m_FindStab", false, "isReward_LightBlue"},
        {"Stab_LightRed", "isLightRed", "lightRed_L", "lightRed_R", "m_FindStab", false, "isReward_LightRed"},
        {"Stab_Mace", "isMace", "mace_L", "mace_R", "m_FindStab", false, ""},
        {"Stab_Pike", "isPike", "pike_L", "pike_R", "m_FindStab", false, "isRewardPike"},
        {"Stab_PowerPan", "isPowerPan", "powerPan_L", "powerPan_R", "m_FindStab", false, ""},
        {"Stab_Scissors", "isScissors", "scissors_L", "scissors_R", "m_FindStab", false, ""},
        {"Stab_Shovel", "isShovel", "shovel_L", "shovel_R", "m_FindStab", false, ""},
        {"Stab_Stormbreaker", "isStormbreaker", "stormbreaker_L", "stormbreake_R", "m_FindStab", false, "isRewardStorm"},
        {"Stab_Sword", "isSword", "sword_L", "sword_R", "m_FindStab", false, ""},
        {"Stab_Dual_Sword", "isDual_Sword", "dual_sword_L", "dual_sword_R", "m_FindStab", false, ""},
        {"Stab_Ruyi", "isRuyi", "ruyi_L", "ruyi_R", "m_FindStab", false, "isRewardRuyi"},
        {"Stab_Pollaxe", "isPollaxe", "pollase_L", "pollase_R", "m_FindStab", false, ""},
        {"Stab_ICE", "isICE", "ice_L", "ice_R", "m_FindStab", false, ""},
        {"Stab_RedCrown", "isRedCrown", "redCrown_L", "redCrown_R", "m_FindStab", false, "isRewardRedCrown"},
        {"Stab_Guitar", "isGuitar", "guitar_L", "guitar_R", "m_FindStab", false, ""},
        {"Stab_Gloves", "isGloves", "gloves_L", "gloves_R", "m_FindStab", false, ""},
        {"Stab_Blade", "isBlade", "blade_L", "blade_R", "m_FindStab", false, "isRewardBlade"},
        {"Stab_Yamato", "isYamato", "yamato_L", "yamato_R", "m_FindStab", false, ""},
        {"Rang_Bow", "isBow", "Bow_L", "Bow_R", "m_FindGun", false, ""},
        {"Rang_Cross", "isCross", "cross_L", "cross_R", "m_FindGun", false, ""},
        {"Rang_Flame", "isFlame", "Flame_L", "Flame_R", "m_FindGun", false, "isRewardFlame"},
        {"Rang_Javalin", "isJavalin", "Java_L", "Java_R", "m_FindGun", false, ""},
        {"Rang_Machine", "isMachine", "Machine_L", "Machine_R", "m_FindGun", false, ""},
        {"Rang_Magic", "isMagic", "Magic_L", "Magic_R", "m_FindGun", false, "isRewardMagic"},
        {"Rang_Ninja", "isNinja", "Ninja_L", "Ninja_R", "m_FindGun", false, "isRewardNinja"},
        {"Rang_Pistol", "isPistol", "Pistol_L", "Pistol_R", "m_FindGun", false, ""},
        {"Rang_Rifle", "isRifle", "Rifle_L", "Rifle_R", "m_FindGun", false, ""},
        {"Rang_Rocket", "isRocket", "Rocket_L", "Rocket_R", "m_FindGun", false, ""},
        {"Rang_Shotgun", "isShotGun", "Shotgun_L", "Shotgun_R", "m_FindGun", false, ""},
        {"Rang_Sniper", "isSniper", "Sniper_L", "Sniper_R", "m_FindGun", false, ""},
        {"Rang_Sonic", "isSonic", "Sonic_L", "Sonic_R", "m_FindGun", false, ""},
        {"Rang_Stone", "isStone", "stone_L", "stone_R", "m_FindGun", false, ""},
        {"Rang_Tesla", "isTesla", "tesla_L", "tesla_R", "m_FindGun", false, "isRewardTesla"},
        {"Rang_XM25", "isXm25", "xm25_L", "xm25_R", "m_FindGun", false, ""},
        {"Rang_ShotgunAuto", "isShotGunAuto", "ShotgunAuto_L", "ShotgunAuto_R", "m_FindGun", false, "isRewardAuto12"},
        {"Rang_BZK", "isBzk", "Bzk_L", "Bzk_R", "m_FindGun", false, ""},
        {"Rang_Hatchet", "isHatchet", "Hatchet_L", "Hatchet_R", "m_FindGun", false, ""},
        {"Rang_Revoler", "isRevoler", "Revoler_L", "Revoler_R", "m_FindGun", false, ""},
        {"Rang_Milkor", "isMilkor", "Milkor_L", "Milkor_R", "m_FindGun", false, "isRewardMilkor"},
        {"Rang_Prisma", "isPrisma", "prisma_L", "prisma_R", "m_FindGun", false, "isRewardPrisma"},
        {"Rang_CandyGun", "isCandyGun", "candy_L", "candy_R", "m_FindGun", false, ""},
        {"Rang_Click", "isClick", "click_L", "click_R", "m_FindGun", false, ""},
        {"Rang_Firework", "isFirework", "firework_L", "firework_R", "m_FindGun", false, ""},
        {"Rang_BookMagic", "isBookMagic", "bookMagic_L", "bookMagic_R", "m_FindGun", false, "isRewardBookMagic"},
        {"Rang_M1911", "isM1911", "m1911_L", "m1911_R", "m_FindGun", false, ""},
        {"Rang_M249", "isM249", "m249_L", "m249_R", "m_FindGun", false, ""},
        {"Armor_Miliki", "isArmor_Military", "armor_Miliki_L", "armor_Miliki_R", "m_FindArmor", false, ""},
        {"Armor_Iron", "isArmor_Iron", "armor_Iron_L", "armor_Iron_R", "m_FindArmor", false, ""},
        {"Armor_Samurai", "isArmor_Samurai", "armor_Samurai_L", "armor_Samurai_R", "m_FindArmor", false, "isRewardSamurai"},
        {"Armor_Persian", "isArmor_Persian", "armor_Persion_L", "armor_Persion_R", "m_FindArmor", false, ""},
        {"Armor_Star", "isArmor_Star", "armor_Star_L", "armor_Star_R", "m_FindArmor", false, "isRewardStar"},
        {"Armor_Roman", "isArmor_Roman", "armor_Roman_L", "armor_Roman_R", "m_FindArmor", false, "isRewardRoman"},
        {"Armor_Leather", "isArmor_Leather", "armor_Leather_L", "armor_Leather_R", "m_FindArmor", false, ""},
        {"Armor_China", "isArmor_China", "armor_China_L", "armor_China_R", "m_FindArmor", false, "isRewardChina"},
        {"Armor_Musk", "isArmor_Musk", "armor_Musk_L", "armor_Musk_R", "m_FindArmor", false, ""},
        {"Armor_ww", "isArmor_WW", "armor_WW_L", "armor_WW_R", "m_FindArmor", false, ""},
        {"Armor_Suit", "isArmor_Suit", "armor_Suit_L", "armor_Suit_R", "m_FindArmor", false, "isRewardSuit"},
        {"Armor_Dracula", "isArmor_Dracula", "armor_Dracula_L", "armor_Dracual_R", "m_FindArmor", false, ""},
        {"Armor_Swat", "isArmor_Swat", "armor_Swat_L", "armor_Swat_R", "m_FindArmor", false, ""},
        {"Armor_JetPack", "isJetPack", "armor_JetPack_L", "armor_JetPack_R", "m_FindArmor", false, ""},
        {"Armor_Broom", "isArmor_Broom", "armor_Broom_L", "armor_Broom_R", "m_FindArmor", false, "isRewardBroom"},
        {"Armor_Docter", "isArmor_Docter", "armor_Docter_L", "armor_Docter_R", "m_FindArmor", false, ""},
        {"Armor_Satan", "isArmor_Satan", "armor_Satan_L", "armor_Satan_R", "m_FindArmor", false, ""},
        {"Shield_Iron", "isShield_Iron", "shield_Iron_L", "shield_Iron_R", "m_FindShile", false, ""},
        {"Shield_Magic", "isShield_Magic", "shield_Magic_L", "shield_Magic_R", "m_FindShile", false, "isRewardSMagic"},
        {"Shield_Police", "isShield_Police", "shield_Police_L", "shield_Police_R", "m_FindShile", false, ""},
        {"Shield_Power", "isShield_Power", "shield_Power_L", "shield_Power_R", "m_FindShile", false, "isRewardPower"},
        {"Shield_Roman", "isShield_Roman", "shield_Roman_L", "shield_Roman_R", "m_FindShile", false, ""},
        {"Shield_Wooden", "isShield_Wooden", "shield_Wooden_L", "shield_Wooden_R", "m_FindShile", false, ""},
        {"Shield_Tactical", "isShield_Tactical", "shield_Tactical_L", "shield_Tactical_R", "m_FindShile", false, ""},
        {"MC_Trap", "isTrap", "trap_L", "trap_R", "", false, ""},
        {"MC_Landmine", "isLandMine", "landmine_L", "landmine_R", "", false, ""},
        {"MC_Ballisa", "isBallista", "mcBallisa_L", "mcBallisa_R", "", true, "isRewardBalista"},
        {"MC_Trebuechet", "isTrebuche", "trebuchet_L", "trebuchet_R", "", true, ""},
        {"MC_Canon", "isCanon", "canon_L", "canon_R", "", true, ""},
        {"MC_Hwacha", "isHwacha", "hwacha_L", "hwacha_R", "", true, "isRewardHwacha"},
        {"MC_Paner", "isPanzer", "panzer_L", "panzer_R", "", true, ""},
        {"MC_Terminator", "isTerminator", "terminator_L", "terminator_R", "", true, "isRewardTerminator"},
        {"MC_Drone", "isDrone", "drone_L", "drone_R", "", true, "isRewardDrone"},
        {"MC_RobotBom", "isRobotBom", "robot_L", "robot_R", "", true, ""},
        {"MC_Clay", "isClay", "clay_L", "clay_R", "", false, ""},
        {"Pet_Dragon", "isDragon", "dragon_L", "dragon_R", "", true, "isRewardDragon"},
        {"Pet_Horse", "isHorse", "horse_L", "horse_R", "m_FindPet", true, ""},
        {"Pet_Camel", "isCamel", "camel_L", "camel_R", "m_FindPet", true, ""},
        {"Pet_Reindeer", "isReindeer", "reindeer_L", "reindeer_R", "m_FindPet", true, ""},
        {"Pet_Wolf", "isWolf", "wolf_L", "wolf_R", "", true, ""},
        {"Pet_Elephants", "isElephants", "ele_L", "ele_R", "m_FindPet", true, ""},
        {"Pet_Saber", "isSaber", "saber_L", "saber_R", "", true, "isRewardSaber"},
        {"Pet_Eagle", "isEagle", "eagle_L", "eagle_R", "", true, ""},
        {"Pet_KingKong", "isKingKong", "kingkong_L", "kingkong_R", "", true, "isRewardKingKong"},
        {"Pet_ToiletRagdoll", "isToiletRagdoll", "toiletRagdoll_L", "toiletRagdoll_R", "", true, ""},
        {"Pet_ToiletAndroid", "isToiletAndroid", "toiletAndroid_L", "toiletAndroid_R", "", true, "isRewardToiletAndroid"},
        {"Pet_Toile_3Ragdoll", "isToilet_3Ragdoll", "toilet_3Ragdoll_L", "toilet_3Ragdoll_R", "", true, "isRewardToiletThreeHead"},
        {"Pet_BonCauRagdoll", "isBonCauRagdoll", "boncauRagdoll_L", "boncauRagdoll_R", "", true, ""},
        {"Pet_BonCauAndroid", "isBonCauAndroid", "boncauAndroid_L", "boncauAndroid_R", "", true, "isRewardBonCauAndroid"},
        {"Pet_ThungRacRagdoll", "isThungRacRagdoll", "thungracRagdoll_L", "thungracRagdoll_R", "", true, ""},
        {"Pet_ThungRacAndroid", "isThungRacAndroid", "thungracAndroid_L", "thungracAndroid_R", "", true, ""},
        {"Pet_Tiger", "isTiger", "tiger_L", "tiger_R", "", true, ""},
        {"Pet_Kamakize", "isKamikaze", "kamikaze_L", "kamikaze_R", "", true, ""},
        {"Pet_Fish", "isFish", "fish_L", "fish_R", "", true, ""},
        {"Pet_Bee", "isBee", "bee_L", "bee_R", "", true, ""},
        {"Pet_Ducati", "isDucati", "ducati_L", "ducati_R", "m_FindPet", true, ""},
        {"Pet_Car", "isCar", "car_L", "car_R", "m_FindPet", true, "isRewardCar"},
        {"A_XmenBlast", "isBlast", "xmenBlast_L", "xmenBlast_R", "m_FindXmen", false, "isRewardLaze"},
        {"A_Grenade", "isGrenade", "Grenade_L", "Grenade_R", "m_FindGun", false, ""},
        {"A_PertroGas", "isPetroGas", "pertro_L", "pertro_R", "", false, ""},
        {"A_Bomb", "isBomb", "bomb_L", "bomb_R", "m_FindBomb", false, ""},
        {"A_CameraBlast", "isCameraBlast", "cameraBlast_L", "cameraBlast_R", "m_FindXmen", false, ""},
        {"A_SpeakerBlast", "isSpeakerBlast", "speakerBlast_L", "speakerBlast_R", "m_FindXmen", false, "isRewardSeaker"},
        {"A_TVBlast", "isTvBlast", "tvBlast_L", "tvBlast_R", "m_FindXmen", false, ""},
        {"A_Moloto", "isMoloto", "Moloto_L", "Moloto_R", "m_FindGun", false, "isRewardMolotov"},
        {"A_Tele", "isTeleport", "Teleport_L", "Teleport_R", "", false, "isRewardTeleport"},
        {"A_TeslaBlast", "isTeslaBlast", "teslaBlast_L", "teslaBlast_R", "m_FindXmen", false, "isRewardTeslahelmet"},
        {"A_Pumpkin", "isPumpkin", "pumpkin_L", "pumpkin_R", "m_FindXmen", false, ""},
        {"A_Rainbow", "isRainbow", "rainbow_L", "rainbow_R", "", false, "isRewardRainbow"},
        {"A_BomLaze", "isBomLaze", "bomLaze_L", "bomLaze_R", "", false, "isRewardLazebomb"},
        {"A_ChemicalBomb", "isChemicalBomb", "chemicalBom_L", "chemicalBom_R", "", false, ""},
        {"A_Predator", "isPredator", "Predator_L", "Predator_R", "m_FindXmen", false, ""},
};
// clang-format on

// The analytics prefix of a row, by its method's family.
std::string PrefixOf(const std::string& method) {
    if (method.ends_with("_Xam")) return "select_item_character_";
    if (method.starts_with("Stab_")) return "select_item_stabbing_";
    if (method.starts_with("Rang_")) return "select_item_ranged_";
    if (method.starts_with("Armor_")) return "select_item_equipment_";
    if (method.starts_with("Shield_")) return "select_item_shield_";
    if (method.starts_with("MC_")) return "select_item_machine_";
    if (method.starts_with("Pet_")) return "select_item_PET_";
    return "select_item_special_";
}

class ItemCatalogTest : public SandboxFixture {};

TEST_F(ItemCatalogTest, EveryRowSelectsPlacesCountsAndFiresItsKindsList) {
    ProvideAll();
    LoadSandbox();
    for (const LockRow& lock : LockRows())
        gc().*lock.lock = false;
    ListSpy spy;
    spy.Attach(gm());
    ASSERT_EQ(std::size(kRows), 134u);
    std::set<std::string> flags, methods;

    for (const Expected& e : kRows) {
        SCOPED_TRACE(e.method);
        const ItemRow* row = FindItemRow(e.method);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::string(row->flagName), e.flag);
        EXPECT_EQ(std::string(row->lock >= 0 ? LockRows()[row->lock].lockName : ""), e.lock);
        flags.insert(row->flagName);
        methods.insert(row->method);

        gm().ResetData();
        PressItem(*row);
        EXPECT_EQ(gm().Selected(), row);
        EXPECT_EQ(gm().coinCurrent, DataText::Current().text.*row->price);
        const std::string event = analytics->EventNames().back();
        EXPECT_TRUE(AnalyticsNameRules::IsValidEventName(event)) << event;
        EXPECT_TRUE(event.starts_with(PrefixOf(e.method))) << event;

        for (bool left : {true, false}) {
            auto& list = left ? gc().listObject_Left : gc().listObject_Right;
            int& count = left ? gc().value_Left : gc().value_Right;
            const std::size_t listed = list.size();
            const int people = count;
            TapWorld(left ? LeftPoint() : RightPoint());
            ASSERT_EQ(list.size(), listed + 1) << (left ? "left" : "right");
            ASSERT_TRUE(list.back());
            EXPECT_EQ(list.back()->name, left ? e.left : e.right);
            EXPECT_NEAR(list.back()->transform()->position().x, left ? -4.0f : 4.0f, 0.01f);
            EXPECT_NEAR(list.back()->transform()->position().y, 2.0f, 0.01f);
            EXPECT_EQ(count, people + (e.person ? 1 : 0));
            std::vector<std::string> want;
            if (*e.list) want.push_back(std::string(e.list) + (left ? "_L" : "_R"));
            EXPECT_EQ(spy.Take(), want);
        }
    }
    EXPECT_EQ(flags.size(), 134u);
    EXPECT_EQ(methods.size(), 134u);
}

TEST_F(ItemCatalogTest, EventNamesAreThePrefixAndTheDisplayNameOrAFixedNameForFighters) {
    LoadSandbox();
    struct Case {
        const char* method;
        const char* event;
    };
    const Case cases[] = {
        {"Ragdoll_Xam", "select_item_character_ragdoll"},
        {"ChainSaw_Xam", "select_item_character_chainSaw_Xam"},
        {"Stab_ChainSaw", "select_item_stabbing_Chain_Saw"},
        {"Shield_Iron", "select_item_shield_Iron_Shield"},
        {"Pet_Horse", "select_item_PET_Horse"},
        {"MC_Paner", "select_item_machine_Tank"},
        // The laser bomb reads the bomb's texts.
        {"A_BomLaze", "select_item_special_Bomb"},
        {"Rang_M249", "select_item_ranged_Light_Machine_Gun"},
        {"Pet_Toile_3Ragdoll", "select_item_PET_Three_Head_Toilet"},
    };
    for (const LockRow& lock : LockRows())
        gc().*lock.lock = false;
    for (const Case& c : cases) {
        gm().ResetData();
        PressItem(c.method);
        EXPECT_EQ(analytics->EventNames().back(), c.event);
        // The laser bomb also takes the bomb's price.
        if (std::string(c.method) == "A_BomLaze") {
            EXPECT_EQ(gm().coinCurrent, DataText::Current().text.x_Bomb_coin);
        }
    }
}

}  // namespace
}  // namespace rf::test
