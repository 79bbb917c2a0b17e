// The Eagle's and the Bee's approach, flight and the Bee's retreat.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "game/content/MapLayout.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/pets/PetManager.h"

namespace rf {
namespace {

// Steers the flyers through a cycle of approach, timed flight and return to the approach.
// ApproachStep senses with a swept circle, then walks nearer, launches a flight or, finding
// nothing, searches again. A flight cancels the repeating approach, and BackToApproach arms it
// again when the flight's or retreat's count runs out. Flights and retreat move the root through
// FlyTo, which enforces the arena's limits.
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
// A flyer keeps this far inside the arena's sides and top, and above the ground beneath it.
constexpr float kSideMargin = 5.0f;
constexpr float kClearance = 1.5f;

// Clamping at 1 keeps a long frame from overshooting the target: 0.02 s at rate 5 gives 0.1, and
// 0.5 s gives 1 rather than 2.5.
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
        // The distance runs from the eye to the contact point: 80 walks nearer, 40 attacks.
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
    // StopMoving ends routines but leaves timers alone, so the approach armed here survives it,
    // running after 0.1 s and then every 2 s. The calling routine must return right after this.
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
    // Covers a share of the remaining gap, so the flight slows as it closes in: with f 0.1 and an
    // enemy 100 away, the first step is 10 and the next 9.
    FlyTo({p.x + (e.x - p.x) * f, p.y + (e.y - p.y) * f, 0.0f});
}

// Uses parent without a test, so callers check it first. The limits apply in order, sides, ground,
// then top, so the top wins where they conflict.
void PetManager::FlyTo(Vector3 to) {
    const Vector3 from = parent->position();
    to.x = std::clamp(to.x, ArenaExtent::kMinX + kSideMargin, ArenaExtent::kMaxX - kSideMargin);
    // The ground under where it goes, seen from no lower than where it is.
    const float top = std::max(from.y, to.y) + kClearance;
    // Starting above the higher of the two heights lets a dive find ground in between: from y 10
    // to y 4 the ray starts at 11.5, and ground at 5 lifts the target to 6.5.
    const RaycastHit2D ground =
        Physics2D::Raycast({to.x, top}, {0.0f, -1.0f}, top - ArenaExtent::kMinY,
                           LayerMask(GameLayers::kGroundMask), QueryTriggers::Ignore);
    // A hit without the ground tag counts as no ground, so the flyer keeps its height or rises.
    if (ground && GameTags::IsGround(*ground.collider->gameObject())) {
        to.y = std::max(to.y, ground.point.y + kClearance);
    } else {
        to.y = std::max(to.y, from.y);  // nothing to fly over: it sinks no further
    }
    // Nor does it follow its prey out over the top.
    to.y = std::min(to.y, ArenaExtent::kMaxY - kSideMargin);
    parent->SetPosition(to);
}

Routine PetManager::EagleFlight(float start) {
    SetAnimation(anim.get(), kFlight, false);
    CancelInvoke();
    float counter = start;
    Wait wait(kStep);
    // Counting starts at 1, so a full flight makes 599 passes. A pass without a living enemy goes
    // to a new search instead of a move.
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
        // Without an enemy the Bee holds its place, but the count goes on, so the retreat still
        // ends after 79 passes.
        if (Closest() && parent) {
            float f = Fraction(kBeeRate);
            Vector3 p = parent->position();
            // A left Bee backs off toward -x, a right one toward +x: at f 0.1 the shift is 1 unit
            // sideways and 0.2 down.
            float dx = isLeft ? -kRetreatBack : kRetreatBack;
            FlyTo({p.x + dx * f, p.y - kRetreatDown * f, 0.0f});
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
