// What stops a fighter: an ice blade's freeze and the thaw, a broken forearm that drops the
// blade, and death, also in the saddle.

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/render/Animation.h"
#include "engine/time/Scheduler.h"
#include "game/content/PetTemplates.h"
#include "game/core/GameTags.h"
#include "game/items/RangedManager.h"
#include "game/items/ShieldManager.h"
#include "game/items/StabbingManager.h"
#include "game/pets/PetManager.h"
#include "game/weapons/guns/Gun2D.h"
#include "tests/game/fighter/EquipmentWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;

class FreezeAndDeath : public EquipmentWorld {
  protected:
    // One green and one red fighter far apart, in a running battle.
    CharacterController* InBattle() {
        CharacterController* f = Place(FighterKind::Ragdoll, true, -20.0f);
        Place(FighterKind::Ragdoll, false, 20.0f);
        Frame();
        gm().Btn_Battle();
        Seconds(0.5f);
        return f;
    }
    static int Routines(CharacterController* f) { return Scheduler::Current().routineCount(f); }
};

// Frozen at 0: everything stops, the ice clip plays; thawed at 1.2 s: the battle start runs
// again; immune until 4.2 s; frozen again after that.
TEST_F(FreezeAndDeath, FreezeThawAndFreezeAgain) {
    CharacterController* f = InBattle();
    GameObject* gun = GameObject::Create("gun");
    auto* rm = gun->AddComponent<RangedManager>();
    gun->AddComponent<Gun2D>()->RangGun = rm;
    f->ranged = gun;
    ASSERT_TRUE(f->IsInvoking(&CharacterController::FindEnemyRayCastXanh));
    ASSERT_GT(Routines(f), 0);  // walking

    f->ICE_Attack();
    EXPECT_TRUE(f->isIce);
    EXPECT_TRUE(f->anim->IsPlaying("ice"));
    EXPECT_TRUE(rm->isStop);
    EXPECT_FALSE(f->IsInvoking(&CharacterController::FindEnemyRayCastXanh));
    EXPECT_TRUE(f->IsInvoking(&CharacterController::ThawIce));
    EXPECT_EQ(Routines(f), 0);

    Seconds(1.1f);
    f->ICE_Attack();  // frozen already: nothing new
    EXPECT_FALSE(f->IsInvoking(&CharacterController::FindEnemyRayCastXanh));
    Seconds(0.15f);
    // Thawed: fighting again with its gun, still immune.
    EXPECT_TRUE(f->IsInvoking(&CharacterController::FindEnemyRayCastXanh));
    EXPECT_FALSE(rm->isStop);
    EXPECT_TRUE(f->isIce);
    f->ICE_Attack();
    EXPECT_TRUE(f->IsInvoking(&CharacterController::FindEnemyRayCastXanh));

    Seconds(3.0f);  // 4.25 s after the freeze
    EXPECT_FALSE(f->isIce);
    f->ICE_Attack();
    EXPECT_TRUE(f->isIce);
    EXPECT_FALSE(f->IsInvoking(&CharacterController::FindEnemyRayCastXanh));
}

// A fighter that lost an arm while frozen thaws with its gun stopped for good.
TEST_F(FreezeAndDeath, AnArmLostWhileFrozenKeepsTheGunStopped) {
    CharacterController* f = InBattle();
    GameObject* gun = GameObject::Create("gun");
    auto* rm = gun->AddComponent<RangedManager>();
    gun->AddComponent<Gun2D>()->RangGun = rm;
    f->ranged = gun;
    f->ICE_Attack();
    f->Break_LowHand_L();
    Seconds(1.3f);
    EXPECT_TRUE(f->IsInvoking(&CharacterController::FindEnemyRayCastXanh));  // thawed
    EXPECT_TRUE(rm->isStop);
}

// A battle restart in the 3 s after a thaw cancels the call that ends the immunity; the fighter
// still freezes again once those 3 s are over.
TEST_F(FreezeAndDeath, ALostThawLeavesNoLastingImmunity) {
    CharacterController* f = InBattle();
    f->ICE_Attack();
    Seconds(1.3f);
    f->Battle_L();  // a pick-up during the battle, say
    EXPECT_FALSE(f->IsInvoking(&CharacterController::ClearIce));
    Seconds(2.0f);  // 3.3 s after the freeze
    f->ICE_Attack();
    EXPECT_TRUE(f->IsInvoking(&CharacterController::FindEnemyRayCastXanh));  // still immune
    Seconds(1.0f);                                                           // 4.3 s after it
    f->ICE_Attack();
    EXPECT_FALSE(f->IsInvoking(&CharacterController::FindEnemyRayCastXanh));
    EXPECT_TRUE(f->IsInvoking(&CharacterController::ThawIce));
}

// A right forearm that breaks while it holds a sword drops the sword: the blade turns solid and
// silent, the forearm comes loose with it and both fall; the fighter takes nothing in hand
// any more.
TEST_F(FreezeAndDeath, ABrokenSwordArmDropsTheSword) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
    Frame();
    Rigidbody2D* forearm = Body(f, BP::LowerHandRight);
    GameObject* sword = GameObject::Create("sword");
    sword->transform()->SetPosition(forearm->transform()->position() + Vector3(0.8f, -0.8f, 0));
    sword->AddComponent<Rigidbody2D>()->SetMass(1.0f);
    auto* box = sword->AddComponent<BoxCollider2D>();
    box->SetSize({2.0f, 0.3f});
    box->SetIsTrigger(true);
    auto* blade = sword->AddComponent<StabbingManager>();
    blade->itemTypeStabbing = StabbingType::Sword;
    auto* joint = sword->AddComponent<FixedJoint2D>();
    joint->SetConnectedBody(forearm);
    f->stabbing = sword;
    f->isStabbing = f->isWeapon = true;
    Seconds(0.3f);
    blade->isSound = true;
    float heldAt = sword->transform()->position().y;
    ASSERT_GT(heldAt, 1.0f);

    Part(f, BP::LowerHandRight)->Break_Body(false);
    EXPECT_FALSE(box->isTrigger());
    EXPECT_FALSE(blade->isSound);
    EXPECT_TRUE(f->breakHand);
    EXPECT_FALSE(forearm->GetComponent<HingeJoint2D>()->enabled());
    Seconds(1.5f);
    EXPECT_LT(sword->transform()->position().y, heldAt - 0.5f);  // it fell

    // Whole-handed pick-ups end with the hand.
    GameObject* shield = GameObject::Create("shield");
    shield->SetTag(GameTags::ShieldItem_L);
    shield->AddComponent<ShieldManager>();
    shield->transform()->SetPosition(Body(f, BP::Body1)->transform()->position());
    shield->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    Seconds(0.2f);
    EXPECT_FALSE(f->isShield);
}

// Death, in its order: joint limits on, routines and timed calls stopped, the held gun stopped,
// the torso hinged and free, the object gone 4 s later; a rider dies in its saddle with its arms
// as riding left them, and the mount notices its rider gone.
TEST_F(FreezeAndDeath, DeathInTheSaddle) {
    GameObject* horse = Instantiate("horse_L", {-8.0f, PetTemplates::SaddleHeight() + 0.05f, 0.0f});
    gc().Addpeople_Left(horse, 1);
    CharacterController* f = Place(FighterKind::Ragdoll, true, -11.0f);
    CharacterController* red = Place(FighterKind::Ragdoll, false, 14.0f);
    Seconds(0.5f);
    ASSERT_TRUE(f->isPetMounts);
    gm().Btn_Battle();
    Seconds(1.5f);
    Body(f, BP::UpHandLeft)->SetConstraints(FreezeAll);  // as a motorbike leaves it
    GameObject* gun = GameObject::Create("gun");
    auto* rm = gun->AddComponent<RangedManager>();
    gun->AddComponent<Gun2D>()->RangGun = rm;
    f->ranged = gun;
    ASSERT_TRUE(f->IsInvoking());

    Part(f, BP::Head)->Dead();
    EXPECT_TRUE(f->isDie);
    for (Rigidbody2D* part : f->Parts()) {
        auto* h = part->GetComponent<HingeJoint2D>();
        EXPECT_TRUE(!h || h->useLimits());
    }
    EXPECT_EQ(Routines(f), 0);
    EXPECT_FALSE(f->IsInvoking());
    EXPECT_TRUE(rm->isStop);
    for (BP p : {BP::Body2, BP::Body3}) {
        EXPECT_FALSE(Body(f, p)->GetComponent<FixedJoint2D>()->enabled());
        EXPECT_TRUE(Body(f, p)->GetComponent<HingeJoint2D>()->enabled());
    }
    EXPECT_FALSE(Body(f, BP::Body3)->isKinematic());
    for (BP p : {BP::Body1, BP::Body3, BP::Head, BP::UpLegLeft, BP::LowerLegRight})
        EXPECT_EQ(Body(f, p)->constraints(), None);
    EXPECT_EQ(Body(f, BP::UpHandLeft)->constraints(), FreezeAll);
    EXPECT_NE(f->transform()->parent(), nullptr);  // still in the saddle

    f->Die();  // a second death changes nothing
    Ref<GameObject> body = f->gameObject();
    Ref<GameObject> mount = horse;
    Seconds(3.9f);
    EXPECT_TRUE(body);
    Seconds(0.3f);
    EXPECT_FALSE(body);
    // The mount's next drive step finds its rider gone; it dies and goes a second later.
    Seconds(1.6f);
    EXPECT_FALSE(mount);
    (void)red;
}

// A fighter that dies before the battle takes only its own entries out of the side lists: its
// side still starts when the battle button fires, and the others still search for what is
// dropped on their side.
TEST_F(FreezeAndDeath, ADeathBeforeTheBattleLeavesTheOthersTheirLists) {
    CharacterController* dead = Place(FighterKind::Ragdoll, true, -10.0f);
    CharacterController* alive = Place(FighterKind::Ragdoll, true, -5.0f);
    Place(FighterKind::Ragdoll, false, 10.0f);
    Frame();
    Part(dead, BP::Body2)->Dead();
    EXPECT_EQ(gm().m_StartAction_L.size(), 2u);  // the living green's and the red's
    for (bool left : {true, false})
        for (int k = 0; k < GameManager::kFindListCount; ++k)
            EXPECT_EQ(gm().FindLists(left, k)->size(), 2u);
    gm().m_FindArmor_L.Fire();
    EXPECT_TRUE(alive->IsInvoking(&CharacterController::FindArmor));
    gm().Btn_Battle();
    EXPECT_TRUE(alive->isAttack);
    EXPECT_TRUE(alive->IsInvoking(&CharacterController::FindEnemyRayCastXanh));
}

}  // namespace
}  // namespace rf::test
