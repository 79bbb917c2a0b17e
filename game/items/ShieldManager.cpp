#include "game/items/ShieldManager.h"

#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "game/fighter/IBodyPartDamage.h"

namespace rf {

void ShieldManager::Start() {
    RemoveUnpickedAfter(kUnpickedLifetime);
}

void ShieldManager::OnCollisionEnter2D(const Collision2D& collision) {
    if (i != 0) return;
    GameObject* touched = collision.gameObject();
    auto* part = touched ? touched->GetComponent<IBodyPartDamage>() : nullptr;
    if (!part) return;
    i = 1;
    part->TakeDamage_Shield(healthy);
}

}  // namespace rf
