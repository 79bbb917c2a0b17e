// Riding: taking a mount, the seating, the riding poses the mount asks for, and the unseating
// when the mount dies.

#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"
#include "game/fighter/FighterSounds.h"
#include "game/pets/PetManager.h"

namespace rf {
namespace {

constexpr float kReachX1 = 3.0f;  // what riding adds to the strike reach
constexpr float kReachX2 = 4.0f;  // ... and to the fire reach
constexpr float kFacingScale = 10.0f;
// RideMount counts from 78 up to 80 in ones, so the seating takes two passes 0.05 s apart; the
// second one, which brings the count to 80, does the final step.
constexpr float kSeatStart = 78.0f;
constexpr float kSeatEnd = 80.0f;
constexpr float kSeatStep = 0.05f;
constexpr float kSettle = 1.2f;  // seating to the mass reset

void SetMass(Rigidbody2D* part, float mass) {
    if (part) part->SetMass(mass);
}
void SetConstraints(Rigidbody2D* part, RigidbodyConstraints2D c) {
    if (part) part->SetConstraints(c);
}
void SetGravity(Rigidbody2D* part, float scale) {
    if (part) part->SetGravityScale(scale);
}
void SetKinematic(Rigidbody2D* part, bool on) {
    if (part) part->SetIsKinematic(on);
}
HingeJoint2D* HingeOf(Rigidbody2D* part) {
    return part ? part->GetComponent<HingeJoint2D>() : nullptr;
}
void SetHingeLimits(Rigidbody2D* part, bool on) {
    if (HingeJoint2D* h = HingeOf(part)) h->SetUseLimits(on);
}
// The torso made rigid (fixed joints on, hinges off) or hinged again.
void RigidTorso(CharacterController& f, bool rigid) {
    // A part takes whichever of the two joints it has: one with no fixed joint still gets its
    // hinge switched, and a missing part is skipped.
    for (Rigidbody2D* part : {f.Body1.get(), f.Body2.get(), f.Body3.get()}) {
        if (!part) continue;
        if (auto* fixed = part->GetComponent<FixedJoint2D>()) fixed->SetEnabled(rigid);
        if (HingeJoint2D* h = HingeOf(part)) h->SetEnabled(!rigid);
    }
}
bool Rideable(PetType t) {
    return Kind(t).ridden;
}
void MoveTo(Rigidbody2D* part, const Transform* where) {
    if (part && where) part->transform()->SetPosition(where->position());
}

}  // namespace

// ---- taking a mount ----

void CharacterController::Pick_PetMounst(GameObject* item) {
    // A fighter already riding is turned away here, which also protects speedOnFoot_: a second
    // pick during a ride would store the rider's speed of 0 as the speed on foot.
    if (isBoss || isJetPack || isPetMounts || !item) return;
    PetManager* pet = item->GetComponent<PetManager>();
    if (!pet) return;
    // A pet nobody rides is taken without seating, and its taker stays on foot.
    if (!Rideable(pet->itemTypePet)) {
        pet->isPicked = true;
        pet->player = this;
        return;
    }
    // The reach grows once per fighter, not once per mount. The first mount adds 3 and 4; after a
    // dismount and a second mount the total gain is still 3 and 4, because OutThu leaves both the
    // reach and this flag alone.
    if (!rideReachAdded_) {
        limitX1 += kReachX1;
        limitX2 += kReachX2;
        rideReachAdded_ = true;
    }
    // Tells OutThu that a walk speed was stored and has to be given back.
    mountReach_ = true;
    OffActionSound();
    FighterSounds::ItemUser();
    petMounts = item;
    pet->isPicked = true;
    pet->player = this;
    // The kind flags describe this mount only; an earlier mount's stay behind otherwise.
    isDucati = false;
    // Cleared ahead of MomustPet, because the seating routine started there sets isCar for a car
    // seat and a later reset could undo it.
    isCar = false;
    MomustPet(item);
    if (Kind(pet->itemTypePet).seat == PetSeat::Motorbike) isDucati = true;
    isPetMounts = true;
    if (Animation* a = anim.get()) {
        a->Rewind();
        if (a->HasClip(kStandClip)) {
            a->Play(kStandClip);
            a->GetState(kStandClip)->speed = 0.0f;
        }
        // The standing clip keys the legs straight; a rider's legs take the seat's pose
        // instead, so the clip stops once it has set the standing pose.
        a->Stop();
    }
    ResetAllBody();
    // The walk speed comes back when the mount dies.
    speedOnFoot_ = speed;
    // Zeroed only after the copy to speedOnFoot_; the other way round OutThu would give back 0 and
    // leave the fighter standing.
    speed = 0.0f;
    speedAnim = 0.0f;
    if (Move_L) Move_L->Stop();
    if (Move_R) Move_R->Stop();
}

// Seats the rider at once by placing and pinning Body3, hanging the fighter under the seat and
// moving the mount to its new layer, then leaves the limb pose and the last placement to
// RideMount.
void CharacterController::MomustPet(GameObject* item) {
    PetManager* pet = item ? item->GetComponent<PetManager>() : nullptr;
    if (!pet) return;
    // A lighter body for the seating; ResetVatLy gives the masses back.
    if (isRagdoll || isBone || isBambo || isAndroid) {
        // Ragdoll and bone win over bamboo when several kind flags are set. A bamboo body keeps
        // its gravity scales and gets a torso mass of 6 instead of 3; the head and arms weigh 1
        // for every kind.
        bool bamboo = !isRagdoll && !isBone && isBambo;
        if (!bamboo)
            for (Rigidbody2D* p : {Head.get(), Body1.get(), Body2.get(), UpHandLeft.get(),
                                   UpHandRight.get(), LowerHandLeft.get(), LowerHandRight.get()})
                SetGravity(p, 1.0f);
        for (Rigidbody2D* p : {Head.get(), UpHandLeft.get(), UpHandRight.get(), LowerHandLeft.get(),
                               LowerHandRight.get()})
            SetMass(p, 1.0f);
        SetMass(Body1, bamboo ? 6.0f : 3.0f);
        SetMass(Body2, bamboo ? 6.0f : 3.0f);
    }
    // Has to come before the seat choice, which reads pet->index to tell the first rider of a car
    // from the second.
    pet->AddRider();
    // The pelvis end of the body is taken out of the simulation, so forces on the other parts
    // cannot drag the rider off the seat.
    SetKinematic(Body3, true);
    SetConstraints(Body3, FreezePosition);

    bool car = Kind(pet->itemTypePet).seat == PetSeat::Car;
    Transform* seat = nullptr;
    // Pick_PetMounst has already set isPicked to true; this later write wins, so a car with one
    // rider stays open to another until index 2 sets it again.
    if (car && pet->index == 1) {
        // The first rider waits for the second seat's before the car drives.
        pet->isPicked = false;
        MoveTo(Body3, pet->parent2.get());
        seat = pet->parent2.get();
    } else if (car && pet->index == 2) {
        pet->isPicked = true;
        MoveTo(Body3, pet->parent3.get());
        seat = pet->parent3.get();
    } else if (!car) {
        // Other mounts place the body at their own origin but still parent the fighter to parent2.
        // A car with an index other than 1 or 2 reaches neither branch, so seat stays null and the
        // parent is unchanged.
        MoveTo(Body3, item->transform());
        seat = pet->parent2.get();
    }
    RigidTorso(*this, true);
    SetHingeLimits(UpLegLeft, true);
    SetHingeLimits(UpLegRight, true);
    if (seat) transform()->SetParent(seat, true);

    // Null means the mount keeps its layer, which is the case for a car with only its first rider.
    // Any other mount changes layer at once, a car when the second rider sits down.
    const std::string* mountLayer = nullptr;
    if (!car) {
        mountLayer = isPlayer_Left ? &GameLayers::Mount_L : &GameLayers::Mount_R;
    } else if (pet->index == 2) {
        mountLayer = isPlayer_Left ? &GameLayers::CarSeat2_L : &GameLayers::CarSeat2_R;
    }
    if (mountLayer) {
        LayerIgnoreRaycast = LayerMask::NameToLayer(*mountLayer);
        item->layer = LayerIgnoreRaycast;
    }
    StartRoutine(RideMount(kSeatStart, item));
}

// Holds the mount by Ref and looks its PetManager up again on each pass, since the mount can
// disappear during the wait between them.
Routine CharacterController::RideMount(float vaTimer, GameObject* obj) {
    Ref<GameObject> mount(obj);
    float count = vaTimer;
    Wait wait(kSeatStep);
    while (count < kSeatEnd) {
        PetManager* pet = mount ? mount->GetComponent<PetManager>() : nullptr;
        if (!pet) co_return;  // the mount is gone: nothing to sit on
        bool left = isPlayer_Left;
        // Mirrors the pose for the two sides: an arm target of 60 on the left becomes -60 on the
        // right, and the parts' x scale goes from 10 to -10.
        float side = left ? 1.0f : -1.0f;
        for (const Ref<GameObject>& part : body)
            if (part)
                part->transform()->SetLocalScale({side * kFacingScale, kFacingScale, kFacingScale});
        isFaceR = true;
        float a = 60.0f * side;
        switch (Kind(pet->itemTypePet).seat) {
            case PetSeat::Motorbike:
                for (Rigidbody2D* p : {UpHandLeft.get(), UpHandRight.get(), LowerHandLeft.get(),
                                       LowerHandRight.get()})
                    SetTarget(p, a);
                SetTarget(Body3, -20.0f * side);
                break;
            case PetSeat::Car:
                for (Rigidbody2D* p : {UpHandLeft.get(), UpHandRight.get(), LowerHandLeft.get(),
                                       LowerHandRight.get()})
                    SetTarget(p, a);
                // MomustPet has just switched the upper legs' limits on; a car seat lifts them
                // again, along with the lower legs', so the limits do not hold the legs back from
                // targets as wide as 130.
                for (Rigidbody2D* p :
                     {UpLegLeft.get(), UpLegRight.get(), LowerLegLeft.get(), LowerLegRight.get()})
                    SetHingeLimits(p, false);
                SetTarget(UpLegLeft, 130.0f * side);
                SetTarget(UpLegRight, 130.0f * side);
                SetTarget(LowerLegLeft, 40.0f * side);
                SetTarget(LowerLegRight, 40.0f * side);
                isCar = true;
                break;
            case PetSeat::Saddle:
                SetTarget(UpLegLeft, 40.0f * side);
                SetTarget(UpLegRight, 40.0f * side);
                break;
        }
        count += 1.0f;
        // Tested after the increment, so it holds inside the last pass: 79 becomes 80, this block
        // runs, and the loop ends after one more wait.
        if (count >= kSeatEnd) {
            // The final seating step.
            if (Kind(pet->itemTypePet).seat == PetSeat::Car) {
                // The first rider tags the car itself with the side's seat tag; the second tags
                // only the object of its own seat, leaving the car's tag as it was. Both are
                // placed again because the car may have moved since MomustPet.
                if (pet->index == 1) {
                    mount->SetTag(left ? GameTags::CarSeat_L : GameTags::CarSeat_R);
                    MoveTo(Body3, pet->parent2.get());
                } else if (pet->index == 2) {
                    if (Transform* second = pet->parent3.get()) {
                        second->gameObject()->SetTag(GameTags::CarSeat2);
                        MoveTo(Body3, second);
                    }
                }
            } else {
                MoveTo(Body3, mount->transform());
            }
            TurnToEnemySide();
            SetKinematic(Body3, true);
            SetConstraints(Body3, FreezePosition);
            Invoke(&CharacterController::ResetVatLy, kSettle);
        }
        co_await wait;
    }
    co_await NextFrame();
}

// ---- what the mount asks of its rider ----

void CharacterController::CharacterCuoiThu() {
    // Head and torso are locked completely, the legs may turn but not shift, and the arms may
    // shift but not turn. Body3 is left out because the seating already pinned it. The torso goes
    // back to hinges at the end.
    SetConstraints(Head, FreezeAll);
    SetConstraints(UpLegLeft, FreezePosition);
    SetConstraints(UpLegRight, FreezePosition);
    SetConstraints(LowerLegLeft, FreezePosition);
    SetConstraints(LowerLegRight, FreezePosition);
    SetConstraints(Body1, FreezeAll);
    SetConstraints(Body2, FreezeAll);
    SetConstraints(UpHandLeft, FreezeRotation);
    SetConstraints(UpHandRight, FreezeRotation);
    RigidTorso(*this, false);
}

// Frees the arms and legs only. The head, Body1 and Body2 keep their full lock until OutThu
// releases them.
void CharacterController::CharacterEndCuoiThu() {
    for (Rigidbody2D* p : {UpHandLeft.get(), UpHandRight.get(), UpLegLeft.get(), UpLegRight.get(),
                           LowerLegLeft.get(), LowerLegRight.get()})
        SetConstraints(p, None);
}

namespace {

// Flips just the head, lower legs and held weapons. Body parts use a scale of 10 and weapons 1, so
// a side of -1 gives -10 and -1 on x.
void FaceWithMount(CharacterController& f, float side) {
    for (Rigidbody2D* p : {f.Head.get(), f.LowerLegLeft.get(), f.LowerLegRight.get()})
        if (p) p->transform()->SetLocalScale({side * kFacingScale, kFacingScale, kFacingScale});
    for (GameObject* held : {f.ranged.get(), f.stabbing.get()})
        if (held) held->transform()->SetLocalScale({side, 1.0f, 1.0f});
}

}  // namespace

void CharacterController::Back_Horse_Green() {
    FaceWithMount(*this, 1.0f);
}

void CharacterController::Back_Horse_Red() {
    FaceWithMount(*this, -1.0f);
}

// ---- the mount's death ----

void CharacterController::OutThu() {
    // Lets the fighter take another mount, and lets Convert change its side again.
    isPetMounts = false;
    ResetWalkClipSpeed();
    for (Rigidbody2D* p : {Body1.get(), Body2.get()}) {
        SetKinematic(p, false);
        SetConstraints(p, None);
    }
    RigidTorso(*this, false);
    // Includes the upper legs, whose limits MomustPet switched on for the seat.
    for (Rigidbody2D* p : {Body1.get(), Body2.get(), UpLegLeft.get(), UpLegRight.get()})
        SetHingeLimits(p, false);
    SetKinematic(Body3, false);
    // With Body1 and Body2 freed above, this clears the constraints of both the seating and
    // CharacterCuoiThu, whether or not CharacterEndCuoiThu ran first.
    for (Rigidbody2D* p : {Body3.get(), Head.get(), UpLegLeft.get(), UpLegRight.get(),
                           LowerLegLeft.get(), LowerLegRight.get(), UpHandLeft.get(),
                           UpHandRight.get(), LowerHandLeft.get(), LowerHandRight.get()})
        SetConstraints(p, None);
    // Leaves the seat it was hung under in MomustPet, so the fighter no longer follows the mount's
    // transform.
    transform()->SetParent(nullptr, true);
    ResetUpperMasses(false);
    // On foot again: the walk speed of before the mount, so a fighter does not stand still with
    // its walk clip playing. The raised reach stays.
    if (mountReach_) {
        // Guarded by mountReach_, so a call with no stored speed, or a second call for the same
        // mount, does not overwrite the current speed with an old value.
        speed = speedOnFoot_;
        mountReach_ = false;
    }
    BattleOwnSide();
}

}  // namespace rf
