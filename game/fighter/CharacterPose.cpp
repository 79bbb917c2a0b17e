// Facing and pose: turning, the pose resets, refitting the held weapon, standing still.

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "game/core/Kinds.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"
#include "game/items/RangedManager.h"
#include "game/items/StabbingManager.h"

namespace rf {
namespace {

// Mirrors the fighter's body to face left or right, sets target angles on its limbs and regrips
// the held weapon after a turn. Limbs are posed through SetTarget, which writes an angle into the
// part's Blance component. FaceCharacter is the full turn: it flips the body, records isFaceR,
// refits the weapon, then starts the walk clip and the movement for that side. StandStill and
// StopMove end that walk, while ResetAllBody returns to zero the limbs that no equipment is using.
constexpr float kFacingScale = 10.0f;
constexpr float kRightTurnClipBonus = 0.02f;
constexpr float kEffectSeconds = 1.0f;

// Sets the scale outright instead of negating it, so facing the same way twice leaves the body
// unchanged. Only the sign of sx mirrors a part.
void ScaleBody(const std::vector<Ref<GameObject>>& body, float sx) {
    for (const Ref<GameObject>& part : body)
        if (part) part->transform()->SetLocalScale({sx, kFacingScale, kFacingScale});
}

// Destroys the weapon's fixed joints to either forearm (off at once, gone at the frame's end).
void ReleaseFromHands(GameObject* weapon, Rigidbody2D* left, Rigidbody2D* right) {
    for (Rigidbody2D* hand : {left, right}) {
        if (!hand) continue;
        for (FixedJoint2D* j : Joint2D::ConnectedTo<FixedJoint2D>(weapon, hand)) {
            j->SetEnabled(false);
            Destroy(j);
        }
    }
}

// The grip mode a ranged kind is refitted with: 1 two hands, 2 one hand, 0 none.
int GripMode(RangedType kind) {
    switch (Kind(kind).hold) {
        case RangedHold::TwoHands:
            return 1;
        case RangedHold::OneHand:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

// ---- helpers ----

void CharacterController::SetTarget(Rigidbody2D* part, float degrees) {
    // A part without a Blance is skipped, so callers need not check first.
    if (Blance* b = PartOf(part)) b->targetRotation = degrees;
}

// Angles are in degrees, the upper pair before the lower pair and left before right in each.
void CharacterController::PoseArms(float upLeft, float upRight, float lowLeft, float lowRight) {
    SetTarget(UpHandLeft, upLeft);
    SetTarget(UpHandRight, upRight);
    SetTarget(LowerHandLeft, lowLeft);
    SetTarget(LowerHandRight, lowRight);
}

void CharacterController::PoseLegs(float upLeft, float upRight, float lowLeft, float lowRight) {
    SetTarget(UpLegLeft, upLeft);
    SetTarget(UpLegRight, upRight);
    SetTarget(LowerLegRight, lowRight);
    SetTarget(LowerLegLeft, lowLeft);
}

// Freezes the clip named by zeroClip, which may differ from the stand clip being played: StopMove
// passes the stand clip itself, the equipment watches pass the walk clip. A walk clip frozen here
// moves again once FaceCharacter writes its speed.
void CharacterController::StandStill(const char* zeroClip) {
    Animation* a = anim.get();
    if (!a) return;
    a->Rewind();
    if (a->HasClip(kStandClip)) a->Play(kStandClip);
    if (AnimationState* st = a->GetState(zeroClip)) st->speed = 0.0f;
}

// Null means either that no gun is held or that the held object has no RangedManager, so one test
// covers both.
RangedManager* CharacterController::HeldRanged() const {
    return ranged ? ranged->GetComponent<RangedManager>() : nullptr;
}

StabbingManager* CharacterController::HeldStabbing() const {
    return stabbing ? stabbing->GetComponent<StabbingManager>() : nullptr;
}

// ---- facing ----

void CharacterController::FaceCharacter(bool left) {
    // With a jet pack or broom the body keeps its scale, though isFaceR and the weapon grip below
    // still change.
    if (!isJetPack && !isBroom) ScaleBody(body, left ? -kFacingScale : kFacingScale);
    if (jetPack) jetPack->transform()->SetLocalScale({left ? -1.0f : 1.0f, 1.0f, 1.0f});
    // Updated before the refit, so that code reading isFaceR during the regrip sees the new side.
    isFaceR = !left;
    ResetFace_Weapon();
    if (isBookMagic) return;
    if (Animation* a = anim.get(); a && a->HasClip(kWalkClip)) {
        // With speedAnim at 0.5 the clip runs at 0.5 to the left and 0.52 to the right.
        a->GetState(kWalkClip)->speed = left ? speedAnim : speedAnim + kRightTurnClipBonus;
        a->Play(kWalkClip);
    }
    if (left) {
        if (Move_L) Move_L->Start();
    } else {
        if (Move_R) Move_R->Start();
    }
}

// Flips relative to the current facing, unlike FaceCharacter, which is told the side. The gun is
// mirrored by its scale and keeps its joints, and no walk is started.
void CharacterController::TurnAround() {
    bool toLeft = isFaceR;
    ScaleBody(body, toLeft ? -kFacingScale : kFacingScale);
    if (isShield) SetTarget(LowerHandLeft, toLeft ? -90.0f : 90.0f);
    if (ranged) ranged->transform()->SetLocalScale({toLeft ? -1.0f : 1.0f, 1.0f, 1.0f});
    isFaceR = !toLeft;
    // The follow-up a turn once scheduled has no target yet: nothing is scheduled.
}

// ---- pose resets ----

void CharacterController::ResetAllBody() {
    // Equipment decides which limbs are left alone: a weapon keeps both arms, a shield alone keeps
    // the left forearm raised, and a mount keeps the legs.
    if (isBoss_Gun || isBroom) return;
    if (!isWeapon) {
        if (!isShield) SetTarget(LowerHandLeft, 0);
        SetTarget(UpHandLeft, 0);
        SetTarget(UpHandRight, 0);
        SetTarget(LowerHandRight, 0);
    }
    if (isPetMounts) return;
    SetTarget(UpLegLeft, 0);
    SetTarget(UpLegRight, 0);
    SetTarget(LowerLegRight, 0);
    SetTarget(LowerLegLeft, 0);
}

// Old joints are released before the new grip is made, otherwise the weapon would stay tied to the
// forearms in its former position. The isStabbing branch returns on its own, so a ranged weapon is
// refitted only when that flag is off.
void CharacterController::ResetFace_Weapon() {
    if (isStabbing) {
        SetTarget(UpHandLeft, 0);
        SetTarget(UpHandRight, 0);
        if (!isShield) SetTarget(LowerHandLeft, 0);
        SetTarget(LowerHandRight, 0);
        GameObject* weapon = stabbing.get();
        if (!weapon) return;
        ReleaseFromHands(weapon, LowerHandLeft.get(), LowerHandRight.get());
        StabbingManager* m = weapon->GetComponent<StabbingManager>();
        if (!m) return;
        const MeleeHold hold = Kind(m->itemTypeStabbing).hold;
        if (hold == MeleeHold::TwoHands) {
            GrapStabbing_Point(false, weapon);
        } else if (hold != MeleeHold::None) {
            GrapStabbing_Point(true, weapon);
        }
        return;
    }
    GameObject* weapon = ranged.get();
    if (!weapon) return;
    ReleaseFromHands(weapon, LowerHandLeft.get(), LowerHandRight.get());
    RangedManager* m = weapon->GetComponent<RangedManager>();
    if (!m) return;
    // Mode 0 counts as false, so a kind with no hold is released and not gripped again.
    if (int mode = GripMode(m->itemTypeRanged)) GrapRanged_Point(mode, weapon);
}

// ---- standing, towers, speeds, effects ----

void CharacterController::StopMove() {
    StandStill(kStandClip);
    if (Move_L) Move_L->Stop();
    if (Move_R) Move_R->Stop();
}

void CharacterController::StopMovePlayer() {
    isTower = true;
    if (Animation* a = anim.get()) a->SetEnabled(false);
    speed = 0;
    legWait = 0;
    speedAnim = 0;
    limitX2 = 100;
    limitY = -30;
    // Kinematic legs no longer respond to forces or gravity, which holds the fighter in place.
    for (Rigidbody2D* leg :
         {UpLegLeft.get(), UpLegRight.get(), LowerLegLeft.get(), LowerLegRight.get()})
        if (leg) leg->SetIsKinematic(true);
}

void CharacterController::ChangeSpeed(float n) {
    if (auto family = Family()) speedAnim = ForFamily(kBaseWalkClip, *family) - n;
}

void CharacterController::Spawn_Effect() {
    if (!Effect2 || !Body2) return;
    Transform* at = Body2->transform();
    if (GameObject* burst = Instantiate(Effect2, at->position(), at->rotation()))
        Destroy(burst, kEffectSeconds);
}

}  // namespace rf
