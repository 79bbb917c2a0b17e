#include "game/weapons/magic/Pumpkin.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "game/core/GameLayers.h"
#include "game/weapons/magic/BattleStart.h"

namespace rf {

void Pumpkin::OnEnable() {
    BattleStart::Join(this, BattleStart::Lists::Both, [this] { Battle(); });
    if (!finding_ && gameObject()->activeInHierarchy()) {
        finding_ = true;
        InvokeRepeating(&Pumpkin::FindEnemyTag, kFirstFind, kFindPeriod);
    }
}

void Pumpkin::OnDisable() {
    BattleStart::Leave(this);
    CancelInvoke();
    finding_ = false;
}

void Pumpkin::Battle() {
    if (item != PumpkinType::pumpkin) return;
    // Both sides' start lists name it: a thrower there at the battle start runs two throw
    // timers side by side, two pumpkins a tick.
    InvokeRepeating(&Pumpkin::ThrowAtNearest, kFirstThrow, kThrowPeriod);
}

void Pumpkin::FindEnemyTag() {
    if (Enemy) return;
    std::vector<GameObject*> found = GameObject::FindGameObjectsWithTag(str);
    if (!found.empty()) Enemy = found.front();
}

void Pumpkin::ThrowAtNearest() {
    if (!Enemy) return;
    enemyList.clear();
    for (GameObject* go : GameObject::FindGameObjectsWithTag(str))
        enemyList.emplace_back(go);
    if (enemyList.empty()) return;
    // The index of this tick only: an index left from an earlier, longer list must not stand.
    closestStabbIndex = -1;
    float smallest = std::numeric_limits<float>::max();
    const Vector3 self = transform()->position();
    for (std::size_t k = 0; k < enemyList.size(); ++k) {
        Transform* t = enemyList[k]->transform();
        // The aim point is the second child; an object without one is aimed at itself.
        Transform* aim = t->childCount() > 1 ? t->GetChild(1) : t;
        const float d = Vector3::Distance(self, aim->position());
        if (d < smallest) {
            smallest = d;
            closestStabbIndex = static_cast<int>(k);
        }
    }
    if (closestStabbIndex < 0 || !(smallest < farValue)) return;
    const int layer = gameObject()->layer;
    const Template* shot = layer == GameLayers::kFighter_L   ? bulletPrefab_L
                           : layer == GameLayers::kFighter_R ? bulletPrefab_R
                                                             : nullptr;
    Transform* at = bulletSpawnPoint.get();
    if (!shot || !at) return;
    GameObject* copy = Instantiate(shot, at->position(), Quaternion::identity(), nullptr);
    if (!copy) return;
    copy->transform()->SetParent(at, true);
    Destroy(copy, kShotLifetime);
}

}  // namespace rf
