/*
 * Reuses the base arrow's stop and stick steps and adds pets, which are caught by solid contacts
 * and trigger overlaps alike.
 */
#include "game/weapons/projectiles/ArrowHawa.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/pets/IPetDamage.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {

void ArrowHawa::StickToPet(GameObject* pet) {
    StopArrow();
    Stick(ProjectileHit::PetAnchor(pet));
}

void ArrowHawa::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* touched = collision.gameObject();
    const DamageReceivers r = DamageReceivers::Of(touched);
    if (r.pet) StickToPet(touched);
    // After a pet hit this repeats a stop already made, and for other contacts it is the only one.
    StopArrow();
    if (r.bodyPart) Stick(touched->transform());
}

void ArrowHawa::OnTriggerEnter2D(Collider2D* other) {
    GameObject* o = other ? other->gameObject() : nullptr;
    // Other triggers are ignored without a stop, so the arrow flies on through them.
    if (o && o->GetComponent<IPetDamage>()) StickToPet(o);
}

}  // namespace rf
