#include "game/items/ArmorManager.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/fighter/IBodyPartDamage.h"

namespace rf {

void ArmorManager::Start() {
    RemoveUnpickedAfter(item == ArmorType::JetPack ? kJetPackLifetime : kUnpickedLifetime);
}

void ArmorManager::OnTriggerEnter2D(Collider2D* other) {
    if (i != 0 || !other) return;
    GameObject* touched = other->gameObject();
    auto* part = touched ? touched->GetComponent<IBodyPartDamage>() : nullptr;
    if (!part) return;
    i = 1;
    part->TakeDamage_Armor(healthy);
}

}  // namespace rf
