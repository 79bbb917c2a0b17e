#include "game/hazards/LimitDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"
#include "game/pets/PetManager.h"

namespace rf {

void LimitDestroy::OnCollisionEnter2D(const Collision2D& collision) {
    Remove(collision.gameObject());
}

void LimitDestroy::OnTriggerEnter2D(Collider2D* other) {
    if (other) Remove(other->gameObject());
}

void LimitDestroy::Remove(GameObject* go) {
    if (!go) return;
    // A foot is a child of its leg: it takes the fighter too. A limb cut off a living fighter
    // (its balance switched off by the cut) is no longer the fighter: it goes alone.
    if (auto* part = go->GetComponentInParent<Blance>()) {
        CharacterController* fighter = part->player.get();
        const bool severed = fighter && !fighter->isDie && !part->enabled();
        if (fighter && !severed) {
            fighter->Die();
            Destroy(fighter->gameObject());
            return;
        }
    }
    if (auto* pet = go->GetComponentInParent<PetManager>()) {
        Destroy(pet->gameObject());
        return;
    }
    Destroy(go);
}

}  // namespace rf
