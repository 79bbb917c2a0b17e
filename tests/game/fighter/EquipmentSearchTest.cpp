// The equipment searches: the search 1 s after arming, the choice and walk radii measured from
// the right lower leg, the walk to a sword and its pick-up (joined to the hand, tagged picked,
// also in a battle), the watch that stands a fighter whose item someone else took, and the
// sound forms of the faults: a search that finds nothing forgets its choice, the shield rule
// without a gun, a watch during a battle.

#include <cmath>

#include "engine/render/Animation.h"
#include "game/pets/PetManager.h"
#include "tests/game/fighter/BattleWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;
using CC = CharacterController;

class EquipmentSearch : public BattleWorld {
  protected:
    CC* Fighter(float x, bool left = true) {
        CC* f = Place(FighterKind::Ragdoll, left, x);
        Seconds(1.2f);  // standing, the searches of its set-up done
        return f;
    }
    static Vector3 Leg(CC* f) { return f->LowerLegRight->transform()->position(); }
    // An item held `distance` to the right of the fighter's right lower leg, at its height.
    static GameObject* AtDistance(GameObject* item, CC* f, float distance) {
        Vector3 leg = Leg(f);
        item->transform()->SetPosition({leg.x + distance, leg.y, leg.z});
        Hold(item);
        return item;
    }
    static bool Walking(CC* f) { return f->Move_L->running() || f->Move_R->running(); }
    static float X(CC* f) { return f->transform()->position().x; }
};

// A sword just inside the melee radius is walked to; one at the radius or past it is not.
// The search runs 1 s after arming.
TEST_F(EquipmentSearch, SwordInsideAtAndPastTheRadius) {
    struct Case {
        float distance;
        bool walks;
    };
    for (Case c : {Case{9.9f, true}, Case{10.0f, false}, Case{10.1f, false}}) {
        SCOPED_TRACE(c.distance);
        CC* f = Fighter(0.0f);
        // Fixed in place, so the distance is exact.
        f->LowerLegRight->SetConstraints(FreezeAll);
        Frame();
        GameObject* sword = AtDistance(Instantiate("sword_L"), f, c.distance);
        if (c.distance == 10.0f) {
            // Nudged until the measured distance is the radius itself.
            Vector3 p = sword->transform()->position();
            while (Vector3::Distance(Leg(f), p) < 10.0f)
                p.x = std::nextafter(p.x, 100.0f);
            while (Vector3::Distance(Leg(f), p) > 10.0f)
                p.x = std::nextafter(p.x, -100.0f);
            sword->transform()->SetPosition(p);
            ASSERT_EQ(Vector3::Distance(Leg(f), p), 10.0f);
        }
        Frame();
        f->WaitStab_L();
        EXPECT_TRUE(f->IsInvoking(&CC::FindWeapon));
        EXPECT_TRUE(f->IsInvoking(&CC::CheckWeapon_Stabb));
        Seconds(0.95f);
        EXPECT_TRUE(f->listStabbing.empty());
        Seconds(0.1f);
        ASSERT_EQ(f->listStabbing.size(), 1u);
        EXPECT_EQ(Walking(f), c.walks);
        EXPECT_EQ(f->isBattle, !c.walks);
        EXPECT_EQ(f->closestStabbIndex, c.walks ? 0 : -1);
        if (c.walks) {
            EXPECT_TRUE(f->isFaceR);
            EXPECT_TRUE(f->anim->IsPlaying(CC::kWalkClip));
        }
        Destroy(f->gameObject());
        Destroy(sword);
        Frame();
    }
}

// A fighter walks to a sword dropped near it, takes it on touch and holds it in its hand.
TEST_F(EquipmentSearch, WalksToADroppedSwordAndHoldsIt) {
    CC* f = Fighter(-4.0f);
    GameObject* sword = Instantiate("sword_L", {2.0f, 0.5f, 0.0f});
    Frames(30);                // lying
    gm().m_FindStab_L.Fire();  // as placing it does
    ASSERT_TRUE(RunUntil([&] { return f->isWeapon; }, 8.0f));
    EXPECT_EQ(f->stabbing.get(), sword);
    EXPECT_TRUE(sword->CompareTag(GameTags::Picked));
    EXPECT_TRUE(sword->GetComponent<StabbingManager>()->isPicked);
    EXPECT_FALSE(Walking(f));
    Seconds(0.2f);
    EXPECT_EQ(JointsTo(sword, f->LowerHandRight), 1);
    EXPECT_TRUE(sword->GetComponent<BoxCollider2D>()->isTrigger());
    EXPECT_EQ(sword->layer, GameLayers::kWeapon_L);
    // Held: it goes where the hand goes.
    Seconds(1.0f);
    float gap =
        Vector3::Distance(sword->transform()->position(), f->pointStabb_1->transform()->position());
    EXPECT_LT(gap, 0.3f);
}

// During a battle a sword in the fighter's path is taken on touch; the restart of the battle
// does not leave it unjoined.
TEST_F(EquipmentSearch, ASwordTakenInBattleIsJoinedAndTagged) {
    CC* f = Fighter(-20.0f);
    CC* enemy = Fighter(20.0f, false);
    GameObject* sword = Instantiate("sword_L", {-14.0f, 0.5f, 0.0f});
    Frames(30);
    gm().Btn_Battle();
    ASSERT_TRUE(RunUntil([&] { return f->isWeapon; }, 10.0f));
    EXPECT_TRUE(sword->CompareTag(GameTags::Picked));
    Seconds(0.2f);
    EXPECT_EQ(JointsTo(sword, f->LowerHandRight), 1);
    EXPECT_TRUE(f->IsInvoking(&CC::FindEnemyRayCastXanh));
    EXPECT_TRUE(enemy->isBattle);
}

// Two green fighters go for one sword; the one that does not get it stands still, drops every
// pending call and searches melee weapons again one second later.
TEST_F(EquipmentSearch, TheWatchStandsAFighterWhoseSwordWasTaken) {
    CC* far = Fighter(-8.0f);
    CC* near = Fighter(6.0f);
    GameObject* sword = AtDistance(Instantiate("sword_L"), far, 8.0f);
    Frame();
    far->WaitStab_L();
    Seconds(1.05f);
    ASSERT_TRUE(Walking(far));
    far->WaitBomb_L();  // something else pending
    near->Pick_Stabbing(sword);
    Seconds(0.15f);
    EXPECT_FALSE(Walking(far));
    EXPECT_TRUE(far->listStabbing.empty());
    EXPECT_FALSE(far->IsInvoking(&CC::FindBomb));
    EXPECT_TRUE(far->IsInvoking(&CC::FindWeapon));
    EXPECT_TRUE(far->anim->IsPlaying(CC::kStandClip));
    EXPECT_FLOAT_EQ(far->anim->GetState(CC::kWalkClip)->speed, 0.0f);
}

// The radii by kind: shields are chosen only below 7, pets recorded up to 80 but walked to only
// below 15, a jet pack is not walked to by a fighter that wears one.
TEST_F(EquipmentSearch, ChoiceAndWalkRadiiByKind) {
    struct Case {
        const char* name;
        float distance;
        int index;  // chosen, -1 none
        bool walks;
    };
    const Case cases[] = {
        {"shield 6.5", 6.5f, 0, true},      {"shield 8", 8.0f, -1, false},
        {"gun 14", 14.0f, 0, true},         {"armour 14", 14.0f, 0, true},
        {"pet 12", 12.0f, 0, true},         {"pet 40", 40.0f, 0, false},
        {"jet pack, worn", 5.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CC* f = Fighter(-30.0f);
        std::string name = c.name;
        GameObject* item = nullptr;
        if (name.starts_with("shield")) {
            item = Loose(GameTags::ShieldItem_L, {});
            item->AddComponent<ShieldManager>();
            AtDistance(item, f, c.distance);
            f->FindShiled();
            EXPECT_EQ(f->closestShiledIndex, c.index);
        } else if (name.starts_with("gun")) {
            item = AtDistance(Gun(RangedType::Rifle, true, {}), f, c.distance);
            f->FindGun();
            EXPECT_EQ(f->closestGunIndex, c.index);
        } else if (name.starts_with("pet")) {
            item = Loose(GameTags::PetItem_L, {});
            item->AddComponent<PetManager>();
            AtDistance(item, f, c.distance);
            f->FindPet();
            EXPECT_EQ(f->closestPetIndex, c.index);
        } else {
            bool jet = name.starts_with("jet");
            f->isJetPack = jet;
            item = AtDistance(Armour(jet ? ArmorType::JetPack : ArmorType::IronArmor, true, {}), f,
                              c.distance);
            f->FindArmor();
            EXPECT_EQ(f->closestArmorIndex, c.index);
        }
        EXPECT_EQ(Walking(f), c.walks);
        Destroy(f->gameObject());
        Destroy(item);
        Frame();
    }
}

// Only the own side's items count, and a boss never searches.
TEST_F(EquipmentSearch, OwnSideOnlyAndNoBoss) {
    CC* red = Fighter(-30.0f, false);
    GameObject* greenSword = AtDistance(Blade(StabbingType::Sword, true, {}), red, 5.0f);
    red->FindWeapon();
    EXPECT_TRUE(red->listStabbing.empty());
    EXPECT_FALSE(Walking(red));
    red->WaitStab_L();
    EXPECT_FALSE(red->IsInvoking(&CC::FindWeapon));
    CC* boss = Place(FighterKind::Titan, true, 10.0f);
    Seconds(1.2f);
    AtDistance(greenSword, boss, 5.0f);
    boss->WaitStab_L();
    boss->FindWeapon();
    EXPECT_FALSE(boss->IsInvoking(&CC::FindWeapon));
    EXPECT_FALSE(Walking(boss));
}

// A search that finds nothing forgets its earlier choice: the watch then has nothing to watch,
// and an unrelated item that goes does not stop the fighter.
TEST_F(EquipmentSearch, ASearchThatFindsNothingForgetsItsChoice) {
    CC* f = Fighter(-20.0f);
    GameObject* first = AtDistance(Armour(ArmorType::IronArmor, true, {}), f, 5.0f);
    f->FindArmor();
    ASSERT_EQ(f->closestArmorIndex, 0);
    f->StopMove();
    // The item moves away; a later search lists it again, now out of reach.
    first->transform()->SetPosition({30.0f, 3.0f, 0.0f});
    Frame();
    f->FindArmor();
    ASSERT_EQ(f->listArmor.size(), 1u);
    EXPECT_EQ(f->closestArmorIndex, -1);
    f->WaitBomb_L();
    Destroy(first);
    Frame();
    f->CheckArmor();
    EXPECT_TRUE(f->IsInvoking(&CC::FindBomb));
    EXPECT_EQ(f->listArmor.size(), 1u);
}

// The shield search by what the fighter holds; a fighter that was offered a gun while armed
// counts as a ranger (and so searches no shield) though it holds no gun.
TEST_F(EquipmentSearch, ShieldRuleByWhatIsHeld) {
    struct Case {
        const char* name;
        std::function<void(CC*)> hold;
        bool arms;
    };
    auto blade = [](StabbingType k) {
        return [k](CC* f) { f->Pick_Stabbing(Blade(k, true, {0, 20, 0})); };
    };
    auto gun = [](RangedType k) {
        return [k](CC* f) { f->Pick_Ranged(Gun(k, true, {0, 20, 0})); };
    };
    const Case cases[] = {
        {"nothing", [](CC*) {}, true},
        {"a sword", blade(StabbingType::Sword), true},
        {"a blade pair", blade(StabbingType::Blade), false},
        {"a chain saw", blade(StabbingType::ChainSaw), false},
        {"a pistol", gun(RangedType::Piston), true},
        {"a rifle", gun(RangedType::Rifle), false},
        {"a pistol, mounted",
         [gun](CC* f) {
             gun(RangedType::Piston)(f);
             f->isPetMounts = true;
         },
         true},
        {"mounted, unarmed", [](CC* f) { f->isPetMounts = true; }, false},
        {"a sword, then offered a rifle",
         [blade, gun](CC* f) {
             blade(StabbingType::Sword)(f);
             gun(RangedType::Rifle)(f);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CC* f = Fighter(0.0f);
        c.hold(f);
        f->CancelInvoke();
        f->WaitShiled_R();  // the other side's timer does nothing
        EXPECT_FALSE(f->IsInvoking(&CC::FindShiled));
        f->WaitShiled_L();
        EXPECT_EQ(f->IsInvoking(&CC::FindShiled), c.arms);
        Destroy(f->gameObject());
        Frame();
    }
}

// A watch that reacts during a battle leaves the fighter fighting.
TEST_F(EquipmentSearch, AWatchInABattleKeepsTheFighterInIt) {
    CC* f = Fighter(-20.0f);
    Fighter(25.0f, false);
    gm().Btn_Battle();
    Seconds(0.5f);
    GameObject* armour = AtDistance(Armour(ArmorType::IronArmor, true, {}), f, 5.0f);
    f->WaitArmor_L();
    Seconds(1.05f);
    ASSERT_FALSE(f->isBattle);  // walking to it
    Destroy(armour);
    Seconds(0.15f);
    EXPECT_TRUE(f->IsInvoking(&CC::FindEnemyRayCastXanh));
    EXPECT_TRUE(f->IsInvoking(&CC::FindArmor));
    EXPECT_TRUE(f->isBattle);
    float x = X(f);
    Seconds(0.5f);
    EXPECT_GT(X(f), x);
}

}  // namespace
}  // namespace rf::test
