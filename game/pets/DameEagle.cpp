#include "game/pets/DameEagle.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/pets/PetManager.h"

namespace rf {

void DameEagle::TakeDamage(int damage) {
    Healthy -= damage;
    if (Healthy >= 0) return;
    if (BoxCollider2D* b = box.get()) b->SetEnabled(true);
    if (Rigidbody2D* body = rb.get()) {
        body->SetIsKinematic(false);
        body->SetConstraints(None);
    }
    if (PetManager* owner = pet.get()) owner->DestroyEale();
}

}  // namespace rf
