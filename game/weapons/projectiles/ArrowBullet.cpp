/*
 * Turns the arrow along its velocity until a collision, then halts it and attaches it to a body
 * part if it struck one. Stopping and sticking are separate steps so that a derived arrow can
 * combine them differently.
 */
#include "game/weapons/projectiles/ArrowBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {

void ArrowBullet::Awake() {
    rb = GetComponent<Rigidbody2D>();
}

void ArrowBullet::Update() {
    // A stopped arrow has no direction of motion, so it keeps its last angle.
    if (isHit || !rb) return;
    transform()->SetRotation(ProjectileHit::Facing(rb->velocity()));
}

void ArrowBullet::StopArrow() {
    isHit = true;
    ProjectileHit::Stop(rb.get());
}

void ArrowBullet::Stick(Transform* into) {
    ProjectileHit::StickInto(gameObject(), into, GetComponent<BoxCollider2D>());
}

void ArrowBullet::OnCollisionEnter2D(const Collision2D& collision) {
    // Comes before the part test, so the ground stops the arrow too.
    StopArrow();
    GameObject* touched = collision.gameObject();
    if (touched && touched->GetComponent<IBodyPartDamage>()) Stick(touched->transform());
}

}  // namespace rf
