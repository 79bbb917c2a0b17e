/*
 * Starts a watch at its side's battle start and releases a gas cloud on a find. The watch is not
 * cancelled by a find, so it goes on until the delayed removal. Each effect of a find therefore
 * has its own guard against repeats.
 */
#include "game/hazards/ChemicalBomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/hazards/Blast.h"
#include "game/hazards/HazardSounds.h"
#include "game/sandbox/GameManager.h"

namespace rf {

void ChemicalBomb::Awake() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    (isLeft ? gm->m_StartAction_L : gm->m_StartAction_R).Add(this, [this] { Battle(); });
    if (gm->isBattle) Battle();
}

void ChemicalBomb::Battle() {
    // A second start keeps one watch.
    CancelInvoke(&ChemicalBomb::CheckEnemy);
    InvokeRepeating(&ChemicalBomb::CheckEnemy, kFirstCheck, kCheckPeriod);
}

bool ChemicalBomb::HasTarget_L() const {
    return Blast::AreaTest(transform()->position(), kWatchRadius, layerPoint_L);
}

bool ChemicalBomb::HasTarget_R() const {
    return Blast::AreaTest(transform()->position(), kWatchRadius, layerPoint_R);
}

void ChemicalBomb::CheckEnemy() {
    if (!(isLeft ? HasTarget_R() : HasTarget_L())) return;
    // The hiss is tied to the switch-on, so finds while the cloud is already active stay silent.
    if (GameObject* cloud = smokeEffect.get(); cloud && !cloud->activeSelf()) {
        cloud->SetActive(true);
        HazardSounds::Hiss();
    }
    // Keeps the removal scheduled once, 5 seconds from the first find; a missing cloud does not
    // hold it up.
    if (!isDestroy) {
        DestroyObj();
        isDestroy = true;
    }
}

void ChemicalBomb::DestroyObj() {
    Destroy(gameObject(), kRemoveAfter);
}

}  // namespace rf
