// The machine's movement, its after-shot counters, its damage and its death.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/pets/machines/MachineManager.h"

namespace rf {
namespace {

constexpr float kDriveCheck = 0.5f;
// A wreck's pictures go dark.
constexpr Color kCharred = Color::Hex(0x4A4440);

}  // namespace

// ---- drives ----

void MachineManager::ApplyMotor(Wheels wheels) {
    // Each joint gets its own copy, so the flip for a mirrored wheel never reaches the shared
    // jointMotor: +kDriveSpeed becomes -kDriveSpeed there and stays + for the next wheel.
    auto apply = [this](WheelJoint2D* w) {
        if (!w) return;
        // Our joints turn in their own sense, which a mirrored machine reverses.
        JointMotor2D own = jointMotor;
        if (w->transform()->lossyScale().x < 0.0f) own.motorSpeed = -own.motorSpeed;
        w->SetMotor(own);
    };
    switch (wheels) {
        case Wheels::Front:
            apply(wheelL.get());
            break;
        case Wheels::Pair:
            apply(wheelL.get());
            apply(wheelR.get());
            break;
        case Wheels::Tracks:
            for (const Ref<WheelJoint2D>& w : wheel_Panzer)
                apply(w.get());
            break;
    }
}

// Starts the motors, then checks every half second whether Enemy is within farValue, and brakes
// when it is. It measures to Enemy, not to the nearest one that NearestEnemy picks.
Routine MachineManager::Drive(Wheels wheels, bool engineSound) {
    if (engineSound) AudioPanMove();
    jointMotor.motorSpeed = isLeft ? kDriveSpeed : -kDriveSpeed;
    jointMotor.maxMotorTorque = kDriveTorque;
    ApplyMotor(wheels);
    const Vector3 here = transform()->position();
    distCheckGun = Enemy ? (AimOf(Enemy.get()) - here).magnitude() : 0.0f;
    Wait wait(kDriveCheck);
    for (;;) {
        // Braking below doesn't end the routine at once: it waits 0.5 s more, then this test lets
        // it finish.
        if (distCheckGun <= farValue) {
            co_await NextFrame{};
            co_return;
        }
        if (Enemy) {
            distCheckGun = (AimOf(Enemy.get()) - transform()->position()).magnitude();
            if (distCheckGun <= farValue) {
                jointMotor.motorSpeed = 0.0f;
                jointMotor.maxMotorTorque = kDriveTorque;
                ApplyMotor(wheels);
            }
        } else {
            // Nobody left to drive at: every machine stops where it is.
            jointMotor.motorSpeed = 0.0f;
            ApplyMotor(wheels);
            StopAllRoutines();
            co_return;
        }
        co_await wait;
    }
}

Routine MachineManager::DriveCanon() {
    return Drive(Wheels::Front, false);
}
Routine MachineManager::DriveHwacha() {
    return Drive(Wheels::Front, false);
}
Routine MachineManager::DriveWheels() {
    return Drive(Wheels::Pair, false);
}
Routine MachineManager::DrivePanzer() {
    return Drive(Wheels::Tracks, true);
}

// ---- after-shot counters ----

Routine MachineManager::StopAnimator(float vaTimer) {
    // Counts passes, not seconds: from 0 the count reaches 1, 2 and 3 at 0, 0.5 and 1 s, so the
    // animator goes off after 1 s. A start of 3 or more switches nothing off.
    float counter = vaTimer;
    Wait wait(0.5f);
    while (counter < 3.0f) {
        counter += 1.0f;
        if (counter >= 3.0f && anim) anim->SetEnabled(false);
        co_await wait;
    }
    co_await NextFrame{};
}

// Counts as StopAnimator does, so bulletTre shows again 1 s after the throw begins, ready for
// ActionAnim to hide at the next shot.
Routine MachineManager::ReloadTrebuchet(float vaTimer) {
    float counter = vaTimer;
    Wait wait(0.5f);
    while (counter < 3.0f) {
        counter += 1.0f;
        if (counter >= 3.0f) {
            if (bulletTre) bulletTre->SetActive(true);
            if (anim) anim->SetEnabled(false);
        }
        co_await wait;
    }
    co_await NextFrame{};
}

// From 0 the count is 1 at once and 2 after 0.1 s, when the effect hides.
Routine MachineManager::HideEffect(float vaTimer) {
    float counter = vaTimer;
    Wait wait(0.1f);
    while (counter < 2.0f) {
        counter += 1.0f;
        if (counter >= 2.0f && effect) effect->SetActive(false);
        co_await wait;
    }
    co_await NextFrame{};
}

// ---- the self-moving machines ----

bool MachineManager::IsEnemyNear() const {
    const Vector3 p = transform()->position();
    return Physics2D::OverlapCircle({p.x, p.y}, kNearRadius, layerPoint) != nullptr;
}

// Needs a NearestEnemy call that has just returned true, since it reads enemyList at
// closestStabbIndex without a bounds check.
void MachineManager::MoveToward(float dt) {
    GameObject* nearest = enemyList[closestStabbIndex].get();
    if (!nearest) return;
    const Vector3 here = transform()->position();
    const Vector3 aim = AimOf(nearest);
    Vector3 next = here;
    if (itemTypeMachine == MachineType::Drone) {
        // Covers a share of the remaining way, so the drone slows as it closes in: dt 0.02 gives
        // 0.04, or 0.4 of 10 units. The clamp keeps a frame longer than 0.5 s from overshooting.
        const float f = std::clamp(2.0f * dt, 0.0f, 1.0f);
        next = here + (aim - here) * f;
    } else {
        const Vector3 to = aim - here;
        const float d = to.magnitude();
        const float step = 8.0f * dt;
        // A step is 0.16 units at dt 0.02, and the last one lands on the aim itself. That branch
        // also takes d = 0, which would otherwise divide by zero.
        next = d <= step ? aim : here + to * (step / d);
    }
    next.z = here.z;
    transform()->SetPosition(next);
}

// Battle repeats this every `time` seconds and each call moves by one frame's share, so `time`
// sets the pace too.
void MachineManager::Action_Drone() {
    if (!IsEnemyNear()) return;
    // This draw, 30 to 49, is the speed of the shot ActionAnim fires; MoveToward doesn't use it.
    speed = static_cast<float>(Random::Range(30, 50));
    if (!Enemy) return;
    if (!NearestEnemy()) return;
    MoveToward(Time::deltaTime);
}

void MachineManager::Action_RobotBom() {
    if (!IsEnemyNear()) return;
    speed = static_cast<float>(Random::Range(30, 50));
    if (!Enemy) return;
    if (animRobot) {
        if (AnimationState* walk = (*animRobot)[kWalkClip]) walk->speed = 1.0f;
        if (!animRobot->IsPlaying(kWalkClip)) animRobot->Play(kWalkClip);
    }
    if (!NearestEnemy()) return;
    MoveToward(Time::deltaTime);
}

// ---- damage and death ----

void MachineManager::TakeDamage(int damage) {
    if (isDie) return;
    Healthy -= static_cast<float>(damage);
    // Health of exactly 0 still stands: 50 less a hit of 50 survives, and the next hit of 1 brings
    // the machine down. From then on isDie turns hits on the wreck away.
    if (Healthy < 0.0f) {
        DestroyMachine();
        isDie = true;
    }
}

void MachineManager::DestroyMachine() {
    // Comes first so that no timer fires or drives the wreck. It also ends the counters that would
    // switch off the animator and the effect, so both are switched off by hand below.
    CancelInvoke();
    StopAllRoutines();
    auto off = [](const Ref<WheelJoint2D>& w) {
        if (w) w->SetEnabled(false);
    };
    switch (itemTypeMachine) {
        case MachineType::Ballista:
            off(wheelL);
            off(wheelR);
            if (arow) arow->SetActive(false);
            break;
        case MachineType::Hwacha:
        case MachineType::Canon:
            off(wheelL);
            break;
        case MachineType::Trebuchet:
            off(wheelL);
            off(wheelR);
            break;
        case MachineType::Terminator:
        case MachineType::Panzer:
            for (const Ref<WheelJoint2D>& w : wheel_Panzer)
                off(w);
            break;
        default:
            break;
    }
    // The wreck: its animations stop, its pictures go dark, and what hovered or walked by
    // itself falls.
    if (anim) anim->SetEnabled(false);
    if (animRobot) animRobot->Stop();
    if (effect) effect->SetActive(false);
    for (SpriteRenderer* sr : GetComponentsInChildren<SpriteRenderer>(true))
        sr->color = kCharred;
    if (Rigidbody2D* rb = GetComponent<Rigidbody2D>()) {
        if (rb->bodyType() != RigidbodyType2D::Dynamic) {
            rb->SetBodyType(RigidbodyType2D::Dynamic);
            rb->SetGravityScale(1.0f);
        }
    }
    // Comes after the darkening, since the effect becomes a child of the machine and would be
    // charred with it.
    Spawn_Topping(Effect);
    Destroy(gameObject(), kWreckSeconds);
}

void MachineManager::Spawn_Topping(const Template* effectTemplate) {
    if (!effectTemplate) return;
    const Vector3 p = transform()->position();
    GameObject* copy = Instantiate(effectTemplate, {p.x, p.y - 1.0f, p.z});
    if (!copy) return;
    // Setting the scale after the parent makes it relative to the machine, so the effect follows
    // the machine's size and mirroring. As a child it also goes when the wreck does.
    copy->transform()->SetParent(transform(), true);
    copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace rf
