// The shield pick-up (what fits with the weapon in hand, the worn copy on the raised forearm,
// the walk-clip speed by kind) and the facing and pose operations: turning with a jet pack or
// a magic book, the pose reset by what is held, refitting a weapon, the tower guard.

#include "engine/render/Animation.h"
#include "tests/game/fighter/BattleWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;
using CC = CharacterController;
using RT = RangedType;
using ST = StabbingType;

class ShieldAndPose : public BattleWorld {
  protected:
    CC* Fresh(bool left = true) {
        CC* f = Place(FighterKind::Ragdoll, left, 0.0f);
        Seconds(1.2f);
        return f;
    }
    static GameObject* Shield(ShieldType kind, bool left) {
        GameObject* go = Loose(left ? GameTags::ShieldItem_L : GameTags::ShieldItem_R, {0, 30, 0});
        go->AddComponent<ShieldManager>()->item = kind;
        return go;
    }
    void Clear(CC* f) {
        Destroy(f->gameObject());
        Frame();
    }
};

// Which weapons in hand leave room for a shield.
TEST_F(ShieldAndPose, AShieldFitsOnlyBesideCertainWeapons) {
    struct Case {
        const char* name;
        std::function<void(CC*)> hold;
        bool takes;
    };
    auto blade = [](ST k) { return [k](CC* f) { f->Pick_Stabbing(Blade(k, true, {0, 20, 0})); }; };
    auto gun = [](RT k) { return [k](CC* f) { f->Pick_Ranged(Gun(k, true, {0, 20, 0})); }; };
    const Case cases[] = {
        {"bare hands", [](CC*) {}, true},
        {"a sword", blade(ST::Sword), true},
        {"a blade pair", blade(ST::Blade), false},
        {"dual swords", blade(ST::Dual_Sword), false},
        {"a chain saw", blade(ST::ChainSaw), false},
        {"a pistol", gun(RT::Piston), true},
        {"a javelin", gun(RT::Javalin), true},
        {"a bow", gun(RT::Bow), false},
        {"a rifle", gun(RT::Rifle), false},
        {"a shield already", [](CC* f) { f->isShield = true; }, false},
        {"a boss", [](CC* f) { f->isBoss = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CC* f = Fresh();
        c.hold(f);
        bool had = f->isShield;
        GameObject* shield = Shield(ShieldType::Shield_Wooden, true);
        Ref<GameObject> item = shield;
        f->Pick_Shield(shield);
        EXPECT_EQ(shield->GetComponent<ShieldManager>()->isPicked, c.takes);
        EXPECT_EQ(f->isShield, c.takes || had);
        Frame();
        EXPECT_EQ(!item, c.takes);  // a taken shield is removed
        Clear(f);
        if (item) Destroy(item.get());
    }
}

// The worn copy hangs below the left forearm, which is raised to the facing; the forearm is
// lightened; the walk-clip speed changes by kind.
TEST_F(ShieldAndPose, TheWornShieldByFacingAndKind) {
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "facing left" : "facing right");
        CC* f = Fresh();
        f->FaceCharacter(left);
        f->StopMove();
        Vector3 arm = f->LowerHandLeft->transform()->position();
        f->Pick_Shield(Shield(ShieldType::Shield_Wooden, true));
        EXPECT_FLOAT_EQ(Target(f, BP::LowerHandLeft), left ? -90.0f : 90.0f);
        EXPECT_FLOAT_EQ(f->LowerHandLeft->mass(), 0.2f);
        EXPECT_FLOAT_EQ(f->speedAnim, 0.35f);  // the wooden shield keeps the speed
        Transform* worn = f->LowerHandLeft->transform()->Find(ItemTemplates::kWornWoodenShield);
        ASSERT_NE(worn, nullptr);
        EXPECT_EQ(worn->gameObject()->layer, GameLayers::kShield_L);
        Vector3 at = worn->position();
        EXPECT_NEAR(at.x, arm.x, 1e-3f);
        EXPECT_NEAR(at.y, arm.y - 1.0f, 1e-3f);
        // Out of battle it stands, and every search is armed again (no gun search with a
        // shield).
        EXPECT_TRUE(f->IsInvoking(&CC::FindWeapon));
        EXPECT_FALSE(f->IsInvoking(&CC::FindGun));
        EXPECT_FALSE(f->Move_L->running() || f->Move_R->running());
        Clear(f);
    }
    struct Speed {
        ShieldType kind;
        float ragdoll;
    };
    for (Speed s : {Speed{ShieldType::Shield_Iron, 0.30f}, Speed{ShieldType::Shield_Police, 0.31f},
                    Speed{ShieldType::Shield_Roman, 0.32f}, Speed{ShieldType::Shield_Magic, 0.35f},
                    Speed{ShieldType::Shield_Tactical, 0.35f}}) {
        CC* f = Fresh();
        f->Pick_Shield(Shield(s.kind, true));
        EXPECT_FLOAT_EQ(f->speedAnim, s.ragdoll) << static_cast<int>(s.kind);
        EXPECT_TRUE(f->isShield);
        Clear(f);
    }
}

// Turning: by the body's scale, the jet pack or broom keeps it, the magic book does not walk;
// turning right plays the walk clip a little faster.
TEST_F(ShieldAndPose, FaceCharacterByWhatIsWorn) {
    CC* f = Fresh();
    f->FaceCharacter(true);
    EXPECT_FALSE(f->isFaceR);
    EXPECT_FLOAT_EQ(f->body[0]->transform()->localScale().x, -10.0f);
    EXPECT_FLOAT_EQ(f->jetPack->transform()->localScale().x, -1.0f);
    EXPECT_TRUE(f->Move_L->running());
    EXPECT_FLOAT_EQ(f->anim->GetState(CC::kWalkClip)->speed, f->speedAnim);
    f->FaceCharacter(false);
    EXPECT_TRUE(f->Move_R->running());
    EXPECT_TRUE(f->Move_L->running());  // the other walk is not stopped
    EXPECT_FLOAT_EQ(f->anim->GetState(CC::kWalkClip)->speed, f->speedAnim + 0.02f);
    f->StopMove();

    f->isJetPack = true;
    f->FaceCharacter(true);
    EXPECT_FLOAT_EQ(f->body[0]->transform()->localScale().x, 10.0f);
    EXPECT_FLOAT_EQ(f->jetPack->transform()->localScale().x, -1.0f);
    EXPECT_FALSE(f->isFaceR);
    f->isJetPack = false;
    f->StopMove();

    f->isBookMagic = true;
    f->FaceCharacter(true);
    EXPECT_FLOAT_EQ(f->body[0]->transform()->localScale().x, -10.0f);
    EXPECT_FALSE(f->Move_L->running() || f->Move_R->running());
}

// Turning around flips the whole body even under a jet pack, with the shield arm and the gun,
// and starts no walk.
TEST_F(ShieldAndPose, TurnAroundTakesShieldArmAndGun) {
    CC* f = Fresh();
    f->isJetPack = true;
    f->isShield = true;
    GameObject* gun = GameObject::Create("gun");
    gun->AddComponent<RangedManager>()->itemTypeRanged = RT::Rifle;
    f->ranged = gun;
    ASSERT_TRUE(f->isFaceR);
    f->TurnAround();
    EXPECT_FALSE(f->isFaceR);
    for (const Ref<GameObject>& part : f->body)
        EXPECT_FLOAT_EQ(part->transform()->localScale().x, -10.0f);
    EXPECT_FLOAT_EQ(Part(f, BP::LowerHandLeft)->targetRotation, -90.0f);
    EXPECT_FLOAT_EQ(gun->transform()->localScale().x, -1.0f);
    f->TurnAround();
    EXPECT_TRUE(f->isFaceR);
    EXPECT_FLOAT_EQ(f->body[0]->transform()->localScale().x, 10.0f);
    EXPECT_FLOAT_EQ(Part(f, BP::LowerHandLeft)->targetRotation, 90.0f);
    EXPECT_FLOAT_EQ(gun->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(f->Move_L->running() || f->Move_R->running());
}

// The pose reset by what the fighter holds and rides.
TEST_F(ShieldAndPose, ResetAllBodyByWhatIsHeld) {
    struct Case {
        const char* name;
        bool weapon, shield, mounted, bossGun;
        bool arms, shieldArm, legs;
    };
    const Case cases[] = {
        {"bare", false, false, false, false, true, true, true},
        {"armed", true, false, false, false, false, false, true},
        {"shield", false, true, false, false, true, false, true},
        {"mounted", false, false, true, false, true, true, false},
        {"boss gunner", false, false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CC* f = Fresh();
        f->isWeapon = c.weapon;
        f->isShield = c.shield;
        f->isPetMounts = c.mounted;
        f->isBoss_Gun = c.bossGun;
        f->anim->SetEnabled(false);  // the clips would write the legs
        f->PoseArms(5, 5, 5, 5);
        f->PoseLegs(5, 5, 5, 5);
        f->ResetAllBody();
        EXPECT_FLOAT_EQ(Target(f, BP::UpHandRight), c.arms ? 0.0f : 5.0f);
        EXPECT_FLOAT_EQ(Target(f, BP::LowerHandLeft), c.shieldArm ? 0.0f : 5.0f);
        EXPECT_FLOAT_EQ(Target(f, BP::LowerLegRight), c.legs ? 0.0f : 5.0f);
        Clear(f);
    }
}

// Refitting after a turn: the hand joints go and the grip starts again; a chain saw is gripped
// with both hands; the idle blade and the pair of guns are not gripped again.
TEST_F(ShieldAndPose, RefittingTheWeaponAfterATurn) {
    CC* f = Fresh();
    GameObject* sword = Blade(ST::Sword, true, {0, 20, 0});
    f->Pick_Stabbing(sword);
    Seconds(0.2f);
    ASSERT_EQ(JointsTo(sword, f->LowerHandRight), 1);
    f->FaceCharacter(true);
    EXPECT_EQ(JointsTo(sword, f->LowerHandRight), 0);
    Seconds(0.2f);
    EXPECT_EQ(JointsTo(sword, f->LowerHandRight), 1);
    EXPECT_FLOAT_EQ(sword->transform()->localScale().x, -1.0f);
    Clear(f);

    f = Fresh();
    GameObject* idle = Blade(ST::Point_2, true, {0, 20, 0});
    f->Pick_Stabbing(idle);
    f->ResetFace_Weapon();
    Seconds(0.2f);
    EXPECT_EQ(JointsTo(idle, f->LowerHandRight), 0);
    EXPECT_EQ(idle->transform()->parent(), nullptr);
    Clear(f);

    f = Fresh();
    GameObject* pair = Gun(RT::M1911, true, {0, 20, 0});
    f->Pick_Ranged(pair);
    f->ResetFace_Weapon();
    Seconds(0.2f);
    EXPECT_EQ(JointsTo(pair, f->LowerHandRight), 0);
    EXPECT_FALSE(pair->activeSelf());
}

// A tower guard: no walk, a long reach aimed low, legs fixed; the walk clip speed by kind.
TEST_F(ShieldAndPose, TowerGuardAndClipSpeeds) {
    CC* f = Fresh();
    f->StopMovePlayer();
    EXPECT_TRUE(f->isTower);
    EXPECT_FALSE(f->anim->enabled());
    EXPECT_FLOAT_EQ(f->speed, 0.0f);
    EXPECT_FLOAT_EQ(f->limitX2, 100.0f);
    EXPECT_FLOAT_EQ(f->limitY, -30.0f);
    EXPECT_TRUE(f->LowerLegRight->isKinematic());
    struct Case {
        FighterKind kind;
        float expect;
    };
    for (Case c : {Case{FighterKind::Android, 0.24f}, Case{FighterKind::Bambo, 0.28f},
                   Case{FighterKind::Ragdoll, 0.25f}}) {
        CC* k = Place(c.kind, true, 10.0f);
        Frame();
        k->ChangeSpeed(0.1f);
        EXPECT_FLOAT_EQ(k->speedAnim, c.expect);
        Clear(k);
    }
}

}  // namespace
}  // namespace rf::test
