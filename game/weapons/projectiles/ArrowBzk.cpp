/*
 * Each frame turns the object along its rigid body's velocity; without a body the rotation is left
 * alone.
 */
#include "game/weapons/projectiles/ArrowBzk.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {

void ArrowBzk::Awake() {
    rb = GetComponent<Rigidbody2D>();
}

void ArrowBzk::Update() {
    if (isHit || !rb) return;
    transform()->SetRotation(ProjectileHit::Facing(rb->velocity()));
}

}  // namespace rf
