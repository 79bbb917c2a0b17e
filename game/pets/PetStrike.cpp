/*
 * Turns trigger contacts and blasts into damage. Both trigger callbacks go through Hit, which
 * holds each receiver to its interval; Blast skips that timer, and both paths end in Deal.
 */
#include "game/pets/PetStrike.h"

#include <set>
#include "engine/core/GameObject.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/modes/endless/ITowerDamage.h"
#include "game/pets/IMachineDamage.h"
#include "game/pets/IPetDamage.h"
#include "game/pets/IPetPartDamage.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {

void PetStrike::OnTriggerEnter2D(Collider2D* other) {
    Hit(other);
}

void PetStrike::OnTriggerStay2D(Collider2D* other) {
    Hit(other);
}

void PetStrike::Hit(Collider2D* other) {
    GameObject* go = other ? other->gameObject() : nullptr;
    if (!go || !enemies.Contains(go->layer)) return;
    if (!DamageReceivers::Of(go).any()) return;
    // A receiver met for the first time starts at 0, so it is hit at once. With interval 0.5, a
    // hit at 2.0 s bars the next until 2.5 s.
    double& next = next_[go->GetInstanceID()];
    if (Time::time < next) return;
    next = Time::time + interval;
    Deal(go);
}

void PetStrike::Blast(Vector3 centre) {
    if (blastRadius <= 0.0f) return;
    // An object with several colliders in the circle is still hurt once.
    std::set<GameObject*> done;
    for (Collider2D* c : Physics2D::OverlapCircleAll({centre.x, centre.y}, blastRadius, enemies))
        if (GameObject* go = c ? c->gameObject() : nullptr)
            if (done.insert(go).second) Deal(go);
}

void PetStrike::Deal(GameObject* go) {
    DamageReceivers r = DamageReceivers::Of(go);
    // One draw serves all the receivers found on the object.
    int damage = ProjectileHit::DrawDamage(damageMin, damageMax);
    if (r.bodyPart) r.bodyPart->TakeDamage(damage, force);
    if (r.pet) r.pet->TakeDamage(damage);
    if (r.petPart) r.petPart->TakeDamage(damage);
    if (r.machine) r.machine->TakeDamage(damage);
    if (r.tower) r.tower->TakeDamage(damage);
}

}  // namespace rf
