/*
 * Turns the first touch by a body part into one explosion. The touched part is hurt and its torso
 * kicked directly, while the area blast only pushes. The mine is removed last, after its position
 * and up axis have been used.
 */
#include "game/hazards/LandMineCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"
#include "game/hazards/Blast.h"
#include "game/hazards/HazardSounds.h"

namespace rf {

void LandMineCollider::OnCollisionEnter2D(const Collision2D& collision) {
    // One blast per mine: a second part touching in the same step finds it gone off.
    if (fired_) return;
    GameObject* other = collision.gameObject();
    auto* part = other ? other->GetComponent<IBodyPartDamage>() : nullptr;
    // Tested before `fired_` is set, so contact with the ground leaves the mine armed.
    if (!part) return;
    fired_ = true;
    part->TakeDamage(damage, force);
    // A missing link between part and torso skips only the kick; the blast still follows.
    if (auto* b = other->GetComponent<Blance>())
        if (CharacterController* fighter = b->player.get())
            if (Rigidbody2D* torso = fighter->Body2.get())
                torso->AddForce(Vector2(transform()->up()).normalized() * kKick);
    Explode();
    Spawn_Topping(effect);
    HazardSounds::Blast(true);
    Destroy(gameObject());
}

void LandMineCollider::Explode() {
    // No damage is passed, so the default 0 applies and neighbours are only thrown.
    Blast::Push(transform()->position(), fieldoImpact, layerPoint, force);
}

void LandMineCollider::Spawn_Topping(const Template* t) {
    Blast::SpawnEffect(t, transform()->position());
}

}  // namespace rf
