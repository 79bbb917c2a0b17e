/*
 * Polls for the other side from creation and turns the first find into one blast. CheckEnemy only
 * decides; Detonate does the work and can also be called directly. Both test `fired_`, so
 * whichever comes first wins.
 */
#include "game/hazards/BombAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/hazards/Blast.h"
#include "game/hazards/HazardSounds.h"

namespace rf {

void BombAttack::Awake() {
    InvokeRepeating(&BombAttack::CheckEnemy, kFirstCheck, kCheckPeriod);
}

bool BombAttack::HasTarget_L() const {
    return Blast::AreaTest(transform()->position(), kTriggerRadius, layerPoint);
}

bool BombAttack::HasTarget_R() const {
    return Blast::AreaTest(transform()->position(), kTriggerRadius, layerPoint_R);
}

void BombAttack::CheckEnemy() {
    // One blast per bomb, even when the check runs again before the removal takes effect.
    if (fired_) return;
    if (isLeft ? HasTarget_R() : HasTarget_L()) Detonate();
}

void BombAttack::Detonate() {
    if (fired_) return;
    // Set before the blast, so a call to Detonate from within the damage handling returns at once.
    fired_ = true;
    CancelInvoke(&BombAttack::CheckEnemy);
    Explode();
    Spawn_Topping(effect);
    Destroy(gameObject());
}

void BombAttack::Explode() {
    Vector2 centre = transform()->position();
    Blast::Push(centre, fieldoImpact, layerPoint, force, kBlastDamage);
    // Two separate passes: a collider whose layer is in both masks would be pushed twice and take
    // 2000.
    Blast::Push(centre, fieldoImpact, layerPoint_R, force, kBlastDamage);
    HazardSounds::Blast(true);
}

void BombAttack::Spawn_Topping(const Template* t) {
    Blast::SpawnEffect(t, transform()->position());
}

}  // namespace rf
