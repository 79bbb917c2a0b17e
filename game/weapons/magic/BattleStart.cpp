/*
 * Files a callback under its owner, so that Leave can clear both lists without knowing which were
 * joined.
 */
#include "game/weapons/magic/BattleStart.h"

#include "game/sandbox/GameManager.h"

namespace rf {

void BattleStart::Join(const Object* owner, Lists lists, const std::function<void()>& battle) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    // Each test rules out only the opposite list, so Both passes the two.
    if (lists != Lists::Right) gm->m_StartAction_L.Add(owner, battle);
    if (lists != Lists::Left) gm->m_StartAction_R.Add(owner, battle);
    if (gm->isBattle) battle();
}

void BattleStart::Leave(const Object* owner) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->m_StartAction_L.Remove(owner);
    gm->m_StartAction_R.Remove(owner);
}

}  // namespace rf
