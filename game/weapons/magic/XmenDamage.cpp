/*
 * Filters each entering collider by layer, then passes the damage to whichever receivers its
 * object has.
 */
#include "game/weapons/magic/XmenDamage.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/pets/IMachineDamage.h"
#include "game/pets/IPetDamage.h"
#include "game/pets/IPetPartDamage.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {

void XmenDamage::OnTriggerEnter2D(Collider2D* other) {
    // The mask is read only on entry, so changing targets does not affect a collider that is
    // already inside the box.
    if (!other || !targets.Contains(other->gameObject()->layer)) return;
    DamageReceivers r = DamageReceivers::Of(other->gameObject());
    // These four tests are independent: an object with two of the interfaces takes dame through
    // both.
    if (r.bodyPart) r.bodyPart->TakeDamage(dame, kForce);
    if (r.machine) r.machine->TakeDamage(dame);
    if (r.pet) r.pet->TakeDamage(dame);
    if (r.petPart) r.petPart->TakeDamage(dame);
}

}  // namespace rf
