/*
 * Passes a hit on a pet's root to its pet, or drops it when none is set; PetOf finds the pet from
 * either object.
 */
#include "game/pets/PetRoot.h"

#include "engine/core/GameObject.h"
#include "game/pets/PetManager.h"

namespace rf {

void PetRoot::TakeDamage(int damage) {
    if (PetManager* p = pet.get()) p->TakeDamage(damage);
}

PetManager* PetRoot::PetOf(GameObject* go) {
    if (!go) return nullptr;
    if (auto* p = go->GetComponent<PetManager>()) return p;
    auto* root = go->GetComponent<PetRoot>();
    return root ? root->pet.get() : nullptr;
}

}  // namespace rf
