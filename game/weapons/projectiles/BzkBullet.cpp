#include "game/weapons/projectiles/BzkBullet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {
namespace {

struct Band {
    float from, to;  // both strict
    Vector2 offset;
};
constexpr Band kBands[] = {
    {1.0f, 4.0f, {25.0f, 3.0f}},
    {4.0f, 8.0f, {20.0f, 7.0f}},
    {8.0f, 12.0f, {15.0f, 9.0f}},
    {12.0f, 16.0f, {10.0f, 12.0f}},
};

}  // namespace

bool BzkBullet::WaypointOffset(float clock, Vector2& offset) {
    for (const Band& b : kBands) {
        if (clock > b.from && clock < b.to) {
            offset = b.offset;
            return true;
        }
    }
    return false;
}

void BzkBullet::Start() {
    rb = GetComponent<Rigidbody2D>();
    Invoke(&BzkBullet::StartAttack, kArmDelay);
}

void BzkBullet::StartAttack() {
    Attack = true;
    if (!target) target = ProjectileHit::NearestEnemyAim(transform()->position(), isLeft);
    if (target) tar = target->position();
}

void BzkBullet::FixedUpdate() {
    Transform* aim = target.get();
    if (!Attack || !aim) return;
    const float step = Time::deltaTime;
    const Vector3 here = transform()->position();
    Vector3 d;
    if (isActive) {
        d = aim->position() - here;
    } else {
        time += kClockRate * step;
        Vector2 offset;
        if (WaypointOffset(time, offset)) {
            const Vector3 t = aim->position();
            tar = {t.x + offset.x, t.y + offset.y, t.z};
        }
        if (time > kDirectAfter) isActive = true;
        d = tar - here;
    }
    const Vector3 n = d.normalized();
    direction = {n.x, n.y};
    const float heading = std::atan2(n.y, n.x);
    rot = Quaternion::Euler(0.0f, 0.0f, heading * ProjectileHit::kDegreesPerRadian);
    const float share = std::min(step * speed, 1.0f);
    transform()->SetRotation(Quaternion::Slerp(transform()->rotation(), rot, share));
    if (rb) rb->SetVelocity({speed2 * direction.x, speed2 * direction.y});
}

}  // namespace rf
