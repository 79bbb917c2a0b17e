/*
 * Offers each object that enters the trigger to every kind of receiver in turn: body part, tower
 * and pet part through BladeHit::Strike, then whole pets and machines, which must carry the enemy
 * tag.
 */
#include "game/weapons/melee/DragonDame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameTags.h"
#include "game/items/BladeHit.h"
#include "game/pets/IMachineDamage.h"
#include "game/pets/PetManager.h"

namespace rf {

void DragonDame::OnTriggerEnter2D(Collider2D* other) {
    GameObject* touched = other ? other->gameObject() : nullptr;
    if (!touched) return;
    const BladeHit::Damage d{damage, damage, force, false};
    BladeHit::Strike(touched, BladeHit::BodyPart, d, last_);
    BladeHit::Strike(touched, BladeHit::Tower, d, last_);
    BladeHit::Strike(touched, BladeHit::PetPart, d, last_);
    const std::string& enemy = isLeft ? GameTags::Team_R : GameTags::Team_L;
    // A free pet bears its side's tag on its root, above the object its box is on.
    if (auto* pet = touched->GetComponent<PetManager>()) {
        Transform* root = pet->parent.get();
        // A pet with no parent set is judged by the tag on the touched object itself.
        if ((root ? root->gameObject() : touched)->CompareTag(enemy)) pet->TakeDamage(damage);
    }
    // This has to stay below the pet branch: a pet's box object may lack the tag its root bears,
    // and an earlier return would spare that pet.
    if (!touched->CompareTag(enemy)) return;
    if (auto* machine = touched->GetComponent<IMachineDamage>()) machine->TakeDamage(damage);
}

}  // namespace rf
