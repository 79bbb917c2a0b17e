/*
 * Runs a mine through waiting, watching and one blast. Start holds the animation still and
 * registers Battle, which starts the animation and the repeating CheckEnemy. The first check that
 * finds an enemy deals the damage, spawns the effects and removes the mine. Detection and blast
 * share the centre given by PointAhead but use different radii.
 */
#include "game/weapons/melee/Claymore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/sandbox/GameManager.h"

namespace rf {

void Claymore::Start() {
    if (anim) anim->SetEnabled(false);
    GameManager::JoinBattleStart(this, isLeft, [this] { Battle(); });
}

void Claymore::OnDestroy() {
    GameManager::LeaveBattleStart(this);
}

void Claymore::Battle() {
    if (anim) anim->SetEnabled(true);
    InvokeRepeating(&Claymore::CheckEnemy, 1.0f, 0.2f);
}

Vector2 Claymore::PointAhead() const {
    Vector3 p = transform()->position();
    Vector2 offset{far.x, far.y};
    // Both axes are mirrored, not just x: with far at (2, 1), a mine at (10, 0) gets (12, 1) on
    // the left side and (8, -1) on the right.
    return isLeft ? Vector2{p.x, p.y} + offset : Vector2{p.x, p.y} - offset;
}

bool Claymore::HasTarget_R() const {
    return Physics2D::OverlapCircle(PointAhead(), kTestRadius, layerPoint_R) != nullptr;
}

bool Claymore::HasTarget_L() const {
    return Physics2D::OverlapCircle(PointAhead(), kTestRadius, layerPoint_L) != nullptr;
}

void Claymore::CheckEnemy() {
    if (!(isLeft ? HasTarget_R() : HasTarget_L())) return;
    AreaHit();
    Spawn_Topping(effect);
    if (isLeft) {
        Spawn_EffectL();
    } else {
        Spawn_EffectR();
    }
    // Stops the 0.2 s check at once, so it cannot set off a second blast while the removal is
    // pending.
    CancelInvoke();
    Destroy(gameObject());
}

void Claymore::AreaHit() {
    Vector3 mine = transform()->position();
    // The loop runs once per collider, so an object with two colliders in the circle is pushed
    // twice and takes the damage twice.
    for (Collider2D* c : Physics2D::OverlapCircleAll(PointAhead(), fieldoImpact,
                                                     isLeft ? layerPoint_R : layerPoint_L)) {
        GameObject* go = c ? c->gameObject() : nullptr;
        if (!go) continue;
        Vector3 at = go->transform()->position();
        Vector2 offset{at.x - mine.x, at.y - mine.y};
        // The body and the damage receiver are looked up separately on the collider's own object,
        // so either one may be absent and the other still takes effect.
        if (auto* rb = go->GetComponent<Rigidbody2D>())
            rb->AddForce(offset * static_cast<float>(force));
        if (auto* part = go->GetComponent<IBodyPartDamage>()) part->TakeDamage(kDamage, force);
    }
}

void Claymore::SpawnFor(const Template* t, float seconds) {
    if (!t) return;
    // Each copy gets its own removal time, because the mine is destroyed right after spawning it.
    if (GameObject* copy = Instantiate(t, transform()->position())) Destroy(copy, seconds);
}

void Claymore::Spawn_Topping(const Template* t) {
    SpawnFor(t, 1.0f);
}

void Claymore::Spawn_EffectL() {
    SpawnFor(effectL, 2.0f);
}

void Claymore::Spawn_EffectR() {
    SpawnFor(effectR, 2.0f);
}

}  // namespace rf
