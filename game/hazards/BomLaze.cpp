/*
 * Signs up for one side's battle start and then polls for the other side until the first find.
 * That find puts two timed effects on the carrier and removes the bomb. `fired_` joins the two
 * stages: once it is set, neither a late start nor a late check does anything.
 */
#include "game/hazards/BomLaze.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/hazards/Blast.h"
#include "game/hazards/HazardSounds.h"
#include "game/sandbox/GameManager.h"

namespace rf {

void BomLaze::Awake() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    // The start list skips a bomb already gone, so a bomb removed before the battle does
    // nothing when it starts.
    (isLeft ? gm->m_StartAction_L : gm->m_StartAction_R).Add(this, [this] { Battle(); });
    // A bomb made in mid-battle gets no start call for that battle, so it begins its watch here.
    if (gm->isBattle) Battle();
}

void BomLaze::Battle() {
    if (fired_) return;
    // A second start while armed keeps one watch.
    CancelInvoke(&BomLaze::Detonate);
    // Checks fall about 1.0, 1.2, 1.4 seconds after the start, until Detonate cancels them.
    InvokeRepeating(&BomLaze::Detonate, kFirstCheck, kCheckPeriod);
}

bool BomLaze::HasTarget_L() const {
    return Blast::AreaTest(transform()->position(), fieldoImpact, layerPoint_L);
}

bool BomLaze::HasTarget_R() const {
    return Blast::AreaTest(transform()->position(), fieldoImpact, layerPoint_R);
}

void BomLaze::Detonate() {
    if (fired_) return;
    // With nobody in range the repeat stays alive and `fired_` stays false.
    if (!(isLeft ? HasTarget_R() : HasTarget_L())) return;
    fired_ = true;
    CancelInvoke(&BomLaze::Detonate);
    // A bomb without a carrier fires where it is.
    Transform* parent = transform()->parent();
    // The effects hang on the carrier, not on the bomb, because children of the bomb would go with
    // it below.
    GameObject* carrier = parent ? parent->gameObject() : gameObject();
    SpawnEffEx(effectEx, carrier);
    SpawnEffect(effectLaze, carrier);
    HazardSounds::Blast(false);
    Destroy(gameObject());
}

GameObject* BomLaze::SpawnEffEx(const Template* t, GameObject* parent) {
    if (!t || !*t || !parent) return nullptr;
    GameObject* copy = Instantiate(t, parent->transform()->position());
    if (!copy) return nullptr;
    copy->transform()->SetParent(parent->transform(), true);
    // Must follow SetParent, which rewrites the local scale to keep the world size. Under a
    // carrier of scale 2, a copy of scale 1 gets 0.5 there; setting 1 here makes it 2 in the
    // world.
    copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    Destroy(copy, kEffectSeconds);
    return copy;
}

GameObject* BomLaze::SpawnEffect(const Template* t, GameObject* parent) {
    if (!t || !*t || !parent) return nullptr;
    GameObject* copy = Instantiate(t, parent->transform()->position(), Quaternion::identity());
    if (!copy) return nullptr;
    copy->transform()->SetParent(parent->transform(), true);
    Destroy(copy, kEffectSeconds);
    return copy;
}

}  // namespace rf
