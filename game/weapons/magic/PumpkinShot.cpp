/*
 * Works out one throw when the shot starts: it detaches the pumpkin, picks a flight time from the
 * horizontal distance, and solves for the velocity that brings it to the aim point at that time.
 */
#include "game/weapons/magic/PumpkinShot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/weapons/projectiles/Projectile.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {

void PumpkinShot::Start() {
    auto* rb = GetComponent<Rigidbody2D>();
    auto* shot = GetComponent<Projectile>();
    if (!rb || !shot) return;
    // A thrown pumpkin flies on its own: the head that threw it keeps nodding.
    transform()->SetParent(nullptr, true);
    const Vector3 from = transform()->position();
    Transform* aim = ProjectileHit::NearestEnemyAim(from, shot->isLeft);
    const float side = shot->isLeft ? 1.0f : -1.0f;
    Vector2 d = aim ? Vector2{aim->position().x - from.x, aim->position().y - from.y}
                    : Vector2{side * 6.0f, 0.0f};
    // std::clamp needs flightTime to be at least 0.35. At speed 14, a target 7 units away gives
    // 0.5 s, while one 2.8 units away is raised from 0.2 to 0.35 s.
    const float t = std::clamp(std::abs(d.x) / speed, 0.35f, flightTime);
    const float g = -Physics2D::gravity().y * rb->gravityScale();
    // Gravity costs 0.5 * g * t * t of height over the flight, so that amount, divided by t, is
    // added to the upward speed.
    rb->SetVelocity({d.x / t, d.y / t + 0.5f * g * t});
    rb->SetAngularVelocity(-side * spin);
}

}  // namespace rf
