/*
 * Stateless lookups for weapons that seek a target: one gathers the objects with a tag, another
 * picks from such a list by the distance to each object's aim point.
 */
#include "game/weapons/melee/EnemyAim.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace rf {

Transform* EnemyAim::AimPoint(GameObject* enemy) {
    if (!enemy) return nullptr;
    Transform* t = enemy->transform();
    return t->childCount() > 1 ? t->GetChild(1) : nullptr;
}

int EnemyAim::Nearest(Vector3 from, const std::vector<Ref<GameObject>>& enemies, float* best) {
    float nearest = std::numeric_limits<float>::max();
    int index = -1;
    for (std::size_t k = 0; k < enemies.size(); ++k) {
        Transform* aim = AimPoint(enemies[k].get());
        if (!aim) continue;
        float d = Vector3::Distance(from, aim->position());
        // For distances 5, 3, 3 the result is index 1: the third entry is not strictly nearer.
        if (d < nearest) {
            nearest = d;
            index = static_cast<int>(k);
        }
    }
    // With no aim point found this is the largest float, so a "within range" test on it fails.
    if (best) *best = nearest;
    return index;
}

std::vector<Ref<GameObject>> EnemyAim::Tagged(const std::string& tag) {
    std::vector<Ref<GameObject>> list;
    for (GameObject* go : GameObject::FindGameObjectsWithTag(tag))
        list.emplace_back(go);
    return list;
}

}  // namespace rf
