/*
 * Update leaves the object still until the battle-start callback raises a flag. OnDestroy
 * withdraws that callback, which captures `this` and must not outlive it.
 */
#include "game/weapons/melee/RuyiRotation.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/sandbox/GameManager.h"

namespace rf {

void RuyiRotation::Start() {
    GameManager::JoinBattleStart(
        this, true, [this] { Battle(); }, true);
}

void RuyiRotation::OnDestroy() {
    GameManager::LeaveBattleStart(this);
}

void RuyiRotation::Update() {
    if (isRot) transform()->Rotate({0, 0, speed * Time::deltaTime});
}

}  // namespace rf
