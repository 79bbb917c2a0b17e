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
    // A foot is a child of its leg: it takes the fighter too.
    if (auto* part = go->GetComponentInParent<Blance>()) {
        if (CharacterController* fighter = part->player.get()) {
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
