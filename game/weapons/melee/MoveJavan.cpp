/*
 * Aligns the object with its rigid body's velocity each frame until a collision raises the flag
 * that ends the turning.
 */
#include "game/weapons/melee/MoveJavan.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace rf {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

void MoveJavan::Start() {
    rb = GetComponent<Rigidbody2D>();
}

void MoveJavan::Update() {
    if (isHit || !rb) return;
    Vector2 v = rb->velocity();
    // Velocity (3, 3) gives about 45 degrees, (0, -2) about -90.
    float angle = std::atan2(v.y, v.x) * kDegreesPerRadian;
    transform()->SetRotation(Quaternion::AngleAxis(angle, {0, 0, 1}));
}

void MoveJavan::OnCollisionEnter2D(const Collision2D&) {
    if (rb) rb->SetVelocity({0, 0});
    isHit = true;
}

}  // namespace rf
