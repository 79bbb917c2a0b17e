// A fighter's set-up and lifecycle: counts, kind values, gravity, mirroring, the side lists,
// the walk routines, the masses and the strike recovery.

#include "engine/render/Animation.h"
#include "tests/game/fighter/FighterWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;

class FighterSetUp : public FighterWorld {};

// Per kind: walk-clip speed, gravity 6 on every part, facing and mirroring by side, the green
// count, and the boss gunner's arm pose.
TEST_F(FighterSetUp, InitByKindAndSide) {
    struct Case {
        FighterKind kind;
        float speedAnim;
        bool gunPose;
    };
    const Case cases[] = {
        {FighterKind::Ragdoll, 0.35f, false}, {FighterKind::Android, 0.34f, false},
        {FighterKind::Bambo, 0.38f, false},   {FighterKind::Bone, 0.35f, false},
        {FighterKind::Titan, 0.35f, false},   {FighterKind::Mutan, 0.35f, true}};
    int greens = 0;
    float x = -30.0f;
    for (const Case& c : cases)
        for (bool left : {true, false}) {
            SCOPED_TRACE(FighterKinds::TemplateName(c.kind, left));
            CharacterController* f = Place(c.kind, left, x);
            x += 5.0f;
            Frame();
            greens += left ? 1 : 0;
            EXPECT_EQ(gc().numCharacter, greens);
            EXPECT_FLOAT_EQ(f->speedAnim, c.speedAnim);
            EXPECT_TRUE(f->isBattle);
            EXPECT_FALSE(f->isHit);
            EXPECT_EQ(f->isFaceR, left);
            for (const Ref<GameObject>& part : f->body) {
                EXPECT_FLOAT_EQ(part->GetComponent<Rigidbody2D>()->gravityScale(), 6.0f);
                EXPECT_FLOAT_EQ(part->transform()->localScale().x, left ? 10.0f : -10.0f);
            }
            float s = left ? 1.0f : -1.0f;
            if (c.gunPose) {
                EXPECT_FLOAT_EQ(Part(f, BP::UpHandLeft)->targetRotation, 40 * s);
                EXPECT_FLOAT_EQ(Part(f, BP::UpHandRight)->targetRotation, -20 * s);
                EXPECT_FLOAT_EQ(Part(f, BP::LowerHandLeft)->targetRotation, 40 * s);
                EXPECT_FLOAT_EQ(Part(f, BP::LowerHandRight)->targetRotation, 40 * s);
            } else {
                EXPECT_FLOAT_EQ(Part(f, BP::UpHandRight)->targetRotation, 0.0f);
            }
            ASSERT_TRUE(f->anim);
            EXPECT_TRUE(f->anim->IsPlaying("stand"));
            EXPECT_FLOAT_EQ(f->anim->GetState("walk")->speed, 0.0f);
        }
}

// A fighter of no body kind keeps the template's walk-clip speed and makes no walk sound.
TEST_F(FighterSetUp, NoKindKeepsItsClipSpeedAndIsSilent) {
    GameObject* go = Instantiate(FighterKinds::TemplateName(FighterKind::Ragdoll, true));
    auto* f = go->GetComponent<CharacterController>();
    f->isRagdoll = false;
    f->speedAnim = 0.5f;
    Frame();
    EXPECT_FLOAT_EQ(f->speedAnim, 0.5f);
    f->OnActionSound();
    Frame();
    EXPECT_EQ(audio->Count(sounds().walkRagdoll), 0);
}

// The walk sound of the kind starts unless mounted.
TEST_F(FighterSetUp, WalkSoundByKind) {
    CharacterController* bambo = Place(FighterKind::Bambo, true, -4.0f);
    CharacterController* rider = Place(FighterKind::Android, true, 4.0f);
    Frame();
    rider->isPetMounts = true;
    bambo->OnActionSound();
    rider->OnActionSound();
    Frame();
    EXPECT_EQ(audio->Count(sounds().walkBambo), 1);
    EXPECT_EQ(audio->Count(sounds().walkAndroid), 0);
    EXPECT_TRUE(sounds().wBambo->isPlaying());
    bambo->OffActionSound();
    Frame();
    EXPECT_FALSE(sounds().wBambo->isPlaying());
}

// A fighter placed while a battle runs starts its own battle at the end of its set-up: the
// green start list and the green search lists are emptied by it.
TEST_F(FighterSetUp, PlacedDuringABattleStartsItsBattle) {
    Place(FighterKind::Ragdoll, true, -4.0f);
    Frame();
    EXPECT_EQ(gm().m_StartAction_L.size(), 1u);
    gm().isBattle = true;
    Place(FighterKind::Ragdoll, true, 4.0f);
    Frame();
    EXPECT_EQ(gm().m_StartAction_L.size(), 0u);
    EXPECT_EQ(gm().m_FindStab_L.size(), 0u);
    EXPECT_EQ(gm().m_FindStab_R.size(), 2u);
}

// The walk: one shift of speed x the frame time per period, along x, by direction; the first
// one period after the start; a walk never ends by itself.
TEST_F(FighterSetUp, WalkRoutinesShiftTheRootOncePerPeriod) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
    // A slow walk of long steps (the templates walk a little every frame).
    f->speed = 2.0f;
    f->legWait = 0.5f;
    Frame();
    ASSERT_TRUE(f->Move_L && f->Move_R);
    EXPECT_FALSE(f->Move_R->running());
    float x0 = f->transform()->position().x;
    f->Move_R->Start();
    f->Move_R->Start();  // starting a running walk changes nothing
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(f->transform()->position().x, x0);
    Seconds(0.1f);
    EXPECT_NEAR(f->transform()->position().x, x0 + 2.0f / 60.0f, 1e-4f);
    Seconds(2.0f);
    EXPECT_NEAR(f->transform()->position().x, x0 + 5 * 2.0f / 60.0f, 1e-4f);
    EXPECT_TRUE(f->Move_R->running());
    f->Move_R->Stop();
    f->Move_L->Start();
    Seconds(0.55f);
    EXPECT_NEAR(f->transform()->position().x, x0 + 4 * 2.0f / 60.0f, 1e-4f);
}

// ResetVatLy: the masses of the kind; a motorbike rider's arms frozen, a car rider frozen
// whole; without a mount only the masses.
TEST_F(FighterSetUp, MassResetByKindAndMount) {
    CharacterController* android = Place(FighterKind::Android, true, -8.0f);
    CharacterController* bambo = Place(FighterKind::Bambo, true, -2.0f);
    CharacterController* bone = Place(FighterKind::Bone, false, 4.0f);
    GameObject* mount = GameObject::Create("mount");
    Frame();
    for (Rigidbody2D* rb : android->Parts())
        rb->SetMass(1.0f);
    android->ResetVatLy();
    EXPECT_FLOAT_EQ(android->Head->mass(), 14);
    EXPECT_FLOAT_EQ(android->UpHandLeft->mass(), 17);
    EXPECT_FLOAT_EQ(android->LowerHandRight->mass(), 14);
    EXPECT_FLOAT_EQ(android->Body1->mass(), 35);
    EXPECT_FLOAT_EQ(android->Body2->mass(), 52);
    EXPECT_FLOAT_EQ(android->Body3->mass(), 1);  // not in the table
    EXPECT_EQ(android->UpHandLeft->constraints(), None);

    bambo->petMounts = mount;
    bambo->isDucati = true;
    bambo->ResetVatLy();
    EXPECT_FLOAT_EQ(bambo->Body2->mass(), 7);
    EXPECT_EQ(bambo->LowerHandLeft->constraints(), FreezeAll);
    EXPECT_EQ(bambo->Head->constraints(), None);

    bone->petMounts = mount;
    bone->isCar = true;
    bone->UpHandRight->SetConstraints(FreezeRotation);
    bone->ResetVatLy();
    EXPECT_FLOAT_EQ(bone->Body1->mass(), 10);
    for (Rigidbody2D* p : {bone->Head.get(), bone->UpHandRight.get(), bone->LowerLegLeft.get()})
        EXPECT_EQ(p->constraints(), FreezeAll);
    EXPECT_EQ(bone->Body1->constraints(), None);
}

// Strike recovery: normal legs, the animation back on, arms down (the left one kept for a
// shield), and the next attempt speed_Stabbing later.
TEST_F(FighterSetUp, StrikeRecovery) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
    Frame();
    f->UpLegLeft->SetMass(1.0f);
    f->anim->SetEnabled(false);
    f->isShield = true;
    Part(f, BP::LowerHandLeft)->targetRotation = 90.0f;
    f->speed_Stabbing = 0.6f;
    f->StrikeRecoveryPositive();
    EXPECT_FLOAT_EQ(f->UpLegLeft->mass(), 8);
    EXPECT_FLOAT_EQ(f->LowerLegRight->mass(), 6);
    EXPECT_TRUE(f->anim->enabled());
    EXPECT_FLOAT_EQ(Part(f, BP::UpHandRight)->targetRotation, 10);
    EXPECT_FLOAT_EQ(Part(f, BP::LowerHandRight)->targetRotation, 10);
    EXPECT_FLOAT_EQ(Part(f, BP::LowerHandLeft)->targetRotation, 90);
    EXPECT_TRUE(f->IsInvoking(&CharacterController::OnEnemyInReach));
    Seconds(0.65f);
    EXPECT_FALSE(f->IsInvoking(&CharacterController::OnEnemyInReach));

    // Each kind keeps its own leg masses: the android's heavier legs.
    CharacterController* a = Place(FighterKind::Android, true, 8.0f);
    Frame();
    a->UpLegRight->SetMass(0.6f);
    a->StrikeRecoveryPositive();
    EXPECT_FLOAT_EQ(a->UpLegRight->mass(), 40);
    EXPECT_FLOAT_EQ(a->LowerLegLeft->mass(), 30);
}

// Death cancels the fighter's pending calls, so a corpse does nothing in its last 4 s.
TEST_F(FighterSetUp, DeathEndsPendingCalls) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
    Frame();
    f->StrikeRecoveryPositive();
    f->Move_R->Start();
    f->Die();
    EXPECT_FALSE(f->IsInvoking());
    EXPECT_FALSE(f->Move_R->running());
}

}  // namespace
}  // namespace rf::test
