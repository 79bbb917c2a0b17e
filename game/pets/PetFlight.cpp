// The Eagle's and the Bee's approach, flight and the Bee's retreat.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "game/pets/PetManager.h"

namespace rf {
namespace {

constexpr float kSense = 100.0f;  // radius of the approach's circle
constexpr float kSenseRun = 10.0f;
constexpr float kStrikeDistance = 65.0f;
constexpr float kApproachFar = 10000.0f;
constexpr float kPeriod = 2.0f;
constexpr float kFirst = 0.1f;
constexpr float kEagleSteps = 600.0f;
constexpr float kBeeSteps = 220.0f;
constexpr float kRetreatSteps = 80.0f;
constexpr float kEagleRate = 2.0f;
constexpr float kBeeRate = 5.0f;
constexpr float kRetreatBack = 10.0f;
constexpr float kRetreatDown = 2.0f;
constexpr float kStep = 0.01f;

float Fraction(float rate) {
    return std::clamp(Time::deltaTime * rate, 0.0f, 1.0f);
}

}  // namespace

void PetManager::ApproachStep(bool bee) {
    Transform* eye = Child(1);
    if (!eye) return;
    Vector3 o = eye->position();
    // The circle sweeps a short way along the facing.
    RaycastHit2D hit =
        Physics2D::CircleCast({o.x, o.y}, kSense, {static_cast<float>(a), 0.0f}, kSenseRun, layer);
    if (hit) {
        float d = (hit.point - Vector2{o.x, o.y}).magnitude();
        if (d > kStrikeDistance && d < kApproachFar) {
            ShowEffect(false);
            StartMove();
            SetAnimation(anim.get(), kWalk, true);
            IndexAudio = 0;
            AudioPanMove();
        } else if (d < kStrikeDistance) {
            ShowEffect(false);
            if (bee) {
                BeeAttack();
            } else {
                EgleAttack();
            }
        }
        return;
    }
    ShowEffect(false);
    FindEnemyGame();
    SetAnimation(anim.get(), kSearch, true);
    StopMoving();
}

void PetManager::Action_Eagle() {
    ApproachStep(false);
}

void PetManager::Action_Bee() {
    ApproachStep(true);
}

void PetManager::EgleAttack() {
    StartRoutine(EagleFlight(1.0f));
}

void PetManager::BeeAttack() {
    StartRoutine(BeeFlight(1.0f));
    CancelInvoke();
}

void PetManager::StopActionBee() {
    StopMoving();
}

void PetManager::BackToApproach(Step approach) {
    FindEnemyGame();
    Arm(approach, kFirst, kPeriod);
    StopMoving();  // every routine, the calling one too
}

void PetManager::MoveTowardEnemy(float f) {
    GameObject* enemy = Closest();
    if (!enemy || !parent) {
        FindEnemyGame();
        return;
    }
    Vector3 p = parent->position();
    Vector3 e = AimOf(enemy)->position();
    parent->SetPosition({p.x + (e.x - p.x) * f, p.y + (e.y - p.y) * f, 0.0f});
}

Routine PetManager::EagleFlight(float start) {
    SetAnimation(anim.get(), kFlight, false);
    CancelInvoke();
    float counter = start;
    Wait wait(kStep);
    while (counter < kEagleSteps) {
        MoveTowardEnemy(Fraction(kEagleRate));
        counter += 1.0f;
        if (counter >= kEagleSteps) {
            BackToApproach(&PetManager::Action_Eagle);
            co_return;
        }
        co_await wait;
    }
}

Routine PetManager::BeeFlight(float start) {
    SetAnimation(anim.get(), kFlight, false);
    CancelInvoke();
    float counter = start;
    Wait wait(kStep);
    while (counter < kBeeSteps) {
        if (Closest()) {
            ShowEffect(true);
            MoveTowardEnemy(Fraction(kBeeRate));
        } else {
            FindEnemyGame();
        }
        // The flight ends by the clock too, so a Bee whose strike never comes flies again.
        counter += 1.0f;
        if (counter >= kBeeSteps) {
            ShowEffect(false);
            BackToApproach(&PetManager::Action_Bee);
            co_return;
        }
        co_await wait;
    }
}

Routine PetManager::BeeRetreat(float start) {
    SetAnimation(anim.get(), kRetreat, true);
    CancelInvoke();
    float counter = start;
    Wait wait(kStep);
    while (counter < kRetreatSteps) {
        if (Closest() && parent) {
            float f = Fraction(kBeeRate);
            Vector3 p = parent->position();
            float dx = isLeft ? -kRetreatBack : kRetreatBack;
            parent->SetPosition({p.x + dx * f, p.y - kRetreatDown * f, 0.0f});
        }
        counter += 1.0f;
        if (counter >= kRetreatSteps) {
            BackToApproach(&PetManager::Action_Bee);
            co_return;
        }
        co_await wait;
    }
}

}  // namespace rf
