#include "game/fighter/GripRoutine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Scheduler.h"
#include "game/core/GameTags.h"
#include "game/core/Kinds.h"
#include "game/fighter/CharacterController.h"
#include "game/items/RangedManager.h"
#include "game/items/StabbingManager.h"

namespace rf {
namespace {

constexpr float kJoinAt = 2.0f;
constexpr float kOneHandMelee = 0.01f;
constexpr float kTwoHands = 0.1f;
constexpr float kOneHandRanged = 0.001f;

// The row of the held item's kind; nullptr when nothing of the family is held.
const StabbingKind* HeldMelee(const Ref<GameObject>& held) {
    auto* m = held ? held->GetComponent<StabbingManager>() : nullptr;
    return m ? &Kind(m->itemTypeStabbing) : nullptr;
}

const RangedKind* HeldGun(const Ref<GameObject>& held) {
    auto* m = held ? held->GetComponent<RangedManager>() : nullptr;
    return m ? &Kind(m->itemTypeRanged) : nullptr;
}

void SetTrigger(GameObject& weapon, bool trigger) {
    if (auto* box = weapon.GetComponent<BoxCollider2D>()) box->SetIsTrigger(trigger);
}

void SwitchBoxOff(GameObject& weapon) {
    if (auto* box = weapon.GetComponent<BoxCollider2D>()) box->SetEnabled(false);
}

void FreeAxes(GameObject& weapon) {
    if (auto* rb = weapon.GetComponent<Rigidbody2D>()) rb->SetConstraints(None);
}

}  // namespace

// ---- the common passes ----

GripRoutine::GripRoutine(CharacterController* owner, float start, GameObject* weapon,
                         float interval)
    : vaTimer(start), col(weapon), waitForSeconds(interval), fighter(owner) {}

GripRoutine::~GripRoutine() {
    // The routine's steps refer to this object: it must not outlive it.
    if (CharacterController* f = fighter.get(); f && running()) f->StopRoutine(handle_);
}

void GripRoutine::Start() {
    if (CharacterController* f = fighter.get()) handle_ = f->StartRoutine(Run());
}

bool GripRoutine::running() const {
    return handle_ && fighter && Scheduler::Current().IsRunning(handle_);
}

Quaternion GripRoutine::HeldRotation(const Transform& anchor) const {
    return anchor.rotation();
}

void GripRoutine::PlaceAtStart(Transform* weapon, Transform* anchor) const {
    weapon->SetPositionAndRotation(anchor->position(), HeldRotation(*anchor));
}

FixedJoint2D* GripRoutine::JoinTo(GameObject& weapon, Rigidbody2D* forearm) {
    auto* joint = weapon.AddComponent<FixedJoint2D>();
    joint->SetConnectedBody(forearm);
    joint->SetAutoConfigureConnectedAnchor(false);
    return joint;
}

void GripRoutine::Mirror(CharacterController& f, GameObject& weapon) {
    weapon.transform()->SetLocalScale({f.isFaceR ? 1.0f : -1.0f, 1.0f, 1.0f});
}

Routine GripRoutine::Run() {
    timeWaiting = vaTimer;
    Wait wait(waitForSeconds);
    {
        GameObject* weapon = col.get();
        Transform* anchor = Anchor();
        if (!weapon || !anchor) co_return;
        PlaceAtStart(weapon->transform(), anchor);
    }
    while (true) {
        if (timeWaiting >= kJoinAt) {
            co_await NextFrame();
            co_return;
        }
        CharacterController* f = fighter.get();
        GameObject* weapon = col.get();
        Transform* anchor = Anchor();
        // A weapon, fighter or anchor that is gone ends the grip.
        if (!f || !weapon || !anchor) co_return;
        weapon->transform()->SetPositionAndRotation(anchor->position(), HeldRotation(*anchor));
        timeWaiting += 1.0f;
        if (timeWaiting >= kJoinAt && Joins()) Join(*f, *weapon);
        co_await wait;
    }
}

// ---- melee, one hand ----

GripStabbingOneHandRoutine::GripStabbingOneHandRoutine(CharacterController* owner, float start,
                                                       bool joint, GameObject* weapon)
    : GripRoutine(owner, start, weapon, kOneHandMelee), isPoint1(joint) {}

Transform* GripStabbingOneHandRoutine::Anchor() const {
    CharacterController* f = fighter.get();
    return f && f->pointStabb_1 ? f->pointStabb_1->transform() : nullptr;
}

void GripStabbingOneHandRoutine::Join(CharacterController& f, GameObject& weapon) {
    f.joint1 = JoinTo(weapon, f.LowerHandRight.get());
    if (!f.isShield) f.PoseArms(0, 0, 0, 0);
    if (!f.isPetMounts) f.PoseLegs(0, 0, 0, 0);
    const StabbingKind* row = HeldMelee(f.stabbing);
    const MeleeTurn turn = row ? row->turn : MeleeTurn::None;
    if (turn == MeleeTurn::Mirror) {
        Mirror(f, weapon);
    } else if (turn == MeleeTurn::MirrorFlipped) {
        // Mirrored, then turned over about the horizontal axis: in the plane that is the
        // vertical mirror, kept as the y scale (a body's pose is its angle about the view axis).
        Mirror(f, weapon);
        Transform* t = weapon.transform();
        Vector3 s = t->localScale();
        t->SetLocalScale({s.x, -s.y, s.z});
    }
    if (!row || !row->solidInHand) SetTrigger(weapon, true);
}

// ---- melee, two hands ----

GripStabbingTwoHandRoutine::GripStabbingTwoHandRoutine(CharacterController* owner, float start,
                                                       bool joint, GameObject* weapon)
    : GripRoutine(owner, start, weapon, kTwoHands), isPoint1(joint) {}

Transform* GripStabbingTwoHandRoutine::Anchor() const {
    CharacterController* f = fighter.get();
    return f && f->pointRanged_Type1 ? f->pointRanged_Type1->transform() : nullptr;
}

void GripStabbingTwoHandRoutine::Join(CharacterController& f, GameObject& weapon) {
    f.joint1 = JoinTo(weapon, f.LowerHandRight.get());
    f.joint2 = JoinTo(weapon, f.LowerHandLeft.get());
    weapon.SetActive(true);
    weapon.SetTag(GameTags::HeldStabbing);
    Mirror(f, weapon);
    SetTrigger(weapon, true);
}

// ---- ranged, one hand ----

GripRangedOneHandRoutine::GripRangedOneHandRoutine(CharacterController* owner, float start,
                                                   int joint, GameObject* weapon)
    : GripRoutine(owner, start, weapon, kOneHandRanged), isPoint1(joint) {}

Transform* GripRangedOneHandRoutine::Anchor() const {
    CharacterController* f = fighter.get();
    return f && f->pointStabb_1 ? f->pointStabb_1->transform() : nullptr;
}

Quaternion GripRangedOneHandRoutine::InHand(const CharacterController& f, const GameObject& weapon,
                                            const Transform& anchor) {
    auto* m = weapon.GetComponent<RangedManager>();
    const RangedAim aim = m ? Kind(m->itemTypeRanged).aim : RangedAim::Held;
    if (aim != RangedAim::Pistol && aim != RangedAim::Bow) return anchor.rotation();
    return anchor.rotation() * Quaternion::Euler(0.0f, 0.0f, f.isFaceR ? -90.0f : 90.0f);
}

Quaternion GripRangedOneHandRoutine::HeldRotation(const Transform& anchor) const {
    const CharacterController* f = fighter.get();
    const GameObject* weapon = col.get();
    return f && weapon ? InHand(*f, *weapon, anchor) : anchor.rotation();
}

void GripRangedOneHandRoutine::Join(CharacterController& f, GameObject& weapon) {
    f.joint1 = JoinTo(weapon, f.LowerHandRight.get());
    FreeAxes(weapon);
    const RangedKind* row = HeldGun(f.ranged);
    if (row && row->mirrorInHand) Mirror(f, weapon);
    if (row && row->boxOffInHand) SwitchBoxOff(weapon);
}

// ---- ranged, two hands ----

GripRangedTwoHandRoutine::GripRangedTwoHandRoutine(CharacterController* owner, float start,
                                                   int joint, GameObject* weapon)
    : GripRoutine(owner, start, weapon, kTwoHands), isPoint1(joint) {}

Transform* GripRangedTwoHandRoutine::Anchor() const {
    CharacterController* f = fighter.get();
    return f && f->pointRanged_Type1 ? f->pointRanged_Type1->transform() : nullptr;
}

void GripRangedTwoHandRoutine::PlaceAtStart(Transform* weapon, Transform* anchor) const {
    weapon->SetPositionAndRotation(anchor->position(), Quaternion::Euler(0.0f, 0.0f, 90.0f));
}

void GripRangedTwoHandRoutine::Join(CharacterController& f, GameObject& weapon) {
    f.joint1 = JoinTo(weapon, f.LowerHandRight.get());
    f.joint2 = JoinTo(weapon, f.LowerHandLeft.get());
    FreeAxes(weapon);
    weapon.SetActive(true);
    weapon.SetTag(GameTags::HeldRanged);
    SwitchBoxOff(weapon);
    Mirror(f, weapon);
}

}  // namespace rf
