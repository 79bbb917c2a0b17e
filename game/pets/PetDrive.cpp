// The mounts' drive steps: look ahead, carry the rider toward what is there, stop on contact,
// turn to a new enemy when nothing is ahead.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/fighter/CharacterController.h"
#include "game/pets/PetManager.h"

namespace rf {
namespace {

// Drives a ridden mount one timed step at a time. DriveStep reads the distance to what is ahead
// and then moves, halts, or searches for an enemy when nothing is there. The Action_ methods are
// its entry points and differ in stopping distance and in the elephant's handling of its rigid
// body. A step that moves starts the step mover and leaves it running; a later step that halts or
// searches stops it.
constexpr float kNear = PetManager::kDriveNear;
constexpr float kNearElephant = PetManager::kDriveNearElephant;
constexpr float kFar = 600.0f;

}  // namespace

void PetManager::AddRider() {
    index += 1;
    if (GameObject* mark = foeMark.get()) mark->SetActive(false);
}

void PetManager::SetDriveAnimation(const char* name) {
    if (itemTypePet == PetType::Ducati || itemTypePet == PetType::Car) {
        PlayClip(animDutica.get(), name);
    } else {
        SetAnimation(anim.get(), name, true);
    }
}

void PetManager::DriveStep(float nearDistance, bool elephant) {
    const bool car = itemTypePet == PetType::Car;
    const bool wheeled = car || itemTypePet == PetType::Ducati;
    // A car counts as taken once exactly one fighter is seated; nothing in this step clears the
    // flag when more climb in.
    if (car && index == 1) isPicked = true;
    if (!isPicked) return;
    if (wheeled && isAttackDucati) return;

    CharacterController* rider = player.get();
    float d = DriveDistance();
    if (d >= 0.0f) {
        // Both bounds are strict. With nearDistance 4, a distance of 5 drives on, while 4 or 600
        // halts.
        if (d > nearDistance && d < kFar) {
            StartMove();
            if (rider) rider->CharacterCuoiThu();
            // AudioPanMove plays at index 0 and then sets it to 10, so without this reset the move
            // sound would not start again on the next driving step.
            IndexAudio = 0;
            if (!wheeled) AudioPanMove();
            if (elephant && parentRb2d) parentRb2d->SetConstraints(None);
            SetDriveAnimation(kRun);
            if (car && effectSmoke) effectSmoke->SetActive(true);
        } else {
            if (rider) rider->CharacterEndCuoiThu();
            // The elephant's body is freed for moving and frozen for halting and searching, so
            // physics cannot shift it between drives.
            if (elephant && parentRb2d) parentRb2d->SetConstraints(FreezeAll);
            SetDriveAnimation(kStand);
            if (car && effectSmoke) effectSmoke->SetActive(false);
            StopMoving();
        }
        if (Closest() && rider) {
            if (isLeft) {
                rider->Back_Horse_Green();
            } else {
                rider->Back_Horse_Red();
            }
        }
    } else {
        if (elephant && parentRb2d) parentRb2d->SetConstraints(FreezeAll);
        if (elephant) {
            FindEnemyGame_Elephan();
        } else {
            FindEnemyGame_Horse();
        }
        SetDriveAnimation(kSearch);
        StopMoving();
    }
    // A mount whose rider has gone goes too.
    if (!player.get()) DestroyMachine();
}

void PetManager::Action_Horse() {
    DriveStep(kNear, false);
}

void PetManager::Action_Elephan() {
    DriveStep(kNearElephant, true);
}

void PetManager::Action_Ducati() {
    DriveStep(kNear, false);
}

void PetManager::Action_Car() {
    DriveStep(kNear, false);
}

}  // namespace rf
