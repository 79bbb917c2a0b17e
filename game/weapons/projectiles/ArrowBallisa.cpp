/*
 * Computes each position from x alone: Update steps x toward the target, derives the straight
 * line's height and the arc above it, then turns and moves the bolt. A collision with a pet, body
 * part, machine or pet part attaches the bolt and raises the flag that ends this.
 */
#include "game/weapons/projectiles/ArrowBallisa.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {

Quaternion ArrowBallisa::LookAtTarget(Vector2 direction) {
    return ProjectileHit::Facing(direction);
}

void ArrowBallisa::Awake() {
    launchHeight = static_cast<float>(Random::Range(2, 25));
    isRun = false;
}

void ArrowBallisa::Update() {
    // Tested before the target, so a stuck bolt stays when its target is gone.
    if (isRun) return;
    GameObject* aim = target.get();
    if (!aim) {
        Destroy(gameObject());
        return;
    }
    GameObject* from = player.get();
    if (!from) return;
    const Vector3 p = from->transform()->position();
    const Vector3 t = aim->transform()->position();
    const Vector3 here = transform()->position();
    playerX = p.x;
    targetX = t.x;
    dist = targetX - playerX;
    nextX = Mathf::MoveTowards(here.x, targetX, speed * Time::deltaTime);
    if (dist == 0.0f) {
        baseY = t.y;
        height = 0.0f;
    } else {
        // The share of the way covered, clamped so a bolt outside the anchors' span keeps a base
        // height between theirs.
        const float f = Mathf::Clamp01((nextX - playerX) / dist);
        baseY = p.y + (t.y - p.y) * f;
        // Anchors at x 0 and 10, launchHeight 8, nextX 5: 8 x 5 x -5 / (10 x -2.5) = 8. Squaring
        // dist makes a leftward shot work alike.
        height = launchHeight * (nextX - playerX) * (nextX - targetX) / (dist * (dist * -0.25f));
    }
    movePosition = {nextX, baseY + height, here.z};
    transform()->SetRotation(LookAtTarget(Vector2(movePosition - here)));
    transform()->SetPosition(movePosition);
}

void ArrowBallisa::StickInto(Transform* into) {
    // Without this Update would go on placing the bolt and pull it away from its new parent.
    isRun = true;
    ProjectileHit::StickInto(gameObject(), into, GetComponent<BoxCollider2D>());
}

void ArrowBallisa::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* touched = collision.gameObject();
    const DamageReceivers r = DamageReceivers::Of(touched);
    if (r.pet) StickInto(ProjectileHit::PetAnchor(touched));
    if (r.bodyPart) StickInto(touched->transform());
    if (r.machine) StickInto(touched->transform());
    if (r.petPart) StickInto(touched->transform());
}

}  // namespace rf
