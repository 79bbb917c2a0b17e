/*
 * Waits for its side's battle start, then polls for an enemy until it strikes once. OnEnable
 * registers Battle, Battle arms the repeating CheckEnemy, and CheckEnemy runs the damage, the
 * effect and the removal in that order. OnDisable clears armed_, so a later battle start can arm
 * the check again, but struck_ is never cleared, which makes the strike final.
 */
#include "game/weapons/magic/RainBow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/weapons/magic/BattleStart.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {

void RainBow::OnEnable() {
    BattleStart::Join(this, isLeft ? BattleStart::Lists::Left : BattleStart::Lists::Right,
                      [this] { Battle(); });
}

void RainBow::OnDisable() {
    BattleStart::Leave(this);
    CancelInvoke(&RainBow::CheckEnemy);
    armed_ = false;
}

void RainBow::Battle() {
    // One watch: a battle restarted while it waits does not add a second.
    if (armed_ || struck_) return;
    armed_ = true;
    InvokeRepeating(&RainBow::CheckEnemy, kFirstCheck, kCheckPeriod);
}

bool RainBow::HasTarget_L() const {
    Vector3 p = transform()->position();
    return !Physics2D::OverlapCircleAll({p.x, p.y}, kDetection, layerPoint_L).empty();
}

bool RainBow::HasTarget_R() const {
    Vector3 p = transform()->position();
    return !Physics2D::OverlapCircleAll({p.x, p.y}, kDetection, layerPoint_R).empty();
}

void RainBow::CheckEnemy() {
    if (struck_ || !(isLeft ? HasTarget_R() : HasTarget_L())) return;
    // Set before the damage goes out, so a Battle() call during the strike cannot arm another
    // check.
    struck_ = true;
    CancelInvoke(&RainBow::CheckEnemy);
    AreaHit();
    Spawn_Topping(effect);
    Destroy(gameObject());
}

void RainBow::AreaHit() {
    Vector3 p = transform()->position();
    // The circle here is fieldoImpact, not the 20 units that set off the strike, so with a smaller
    // fieldoImpact the enemy that was detected can lie outside it. Damage goes out per collider:
    // three body parts in range take 1000 each.
    for (Collider2D* c : Physics2D::OverlapCircleAll({p.x, p.y}, fieldoImpact,
                                                     isLeft ? layerPoint_R : layerPoint_L))
        if (IBodyPartDamage* part = DamageReceivers::Of(c->gameObject()).bodyPart)
            part->TakeDamage(kDamage, 0);
}

void RainBow::Spawn_Topping(const Template* t) {
    ProjectileHit::SpawnEffect(t, transform()->position(), kEffectLifetime);
}

}  // namespace rf
