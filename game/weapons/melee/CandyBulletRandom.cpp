#include "game/weapons/melee/CandyBulletRandom.h"

#include "engine/core/GameObject.h"
#include "engine/time/Random.h"

namespace rf {

void CandyBulletRandom::ShowRandom() {
    for (Ref<GameObject>& o : obj)
        if (o) o->SetActive(false);
    // A look, not a rule: drawn from the effects' generator so a volley never shifts a battle.
    int k = EffectRandom::Range(0, kLooks);
    if (k < static_cast<int>(obj.size()) && obj[k]) obj[k]->SetActive(true);
}

}  // namespace rf
