#include "game/weapons/projectiles/StoneObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {

void StoneObj::Start() {
    rb = GetComponent<Rigidbody2D>();
    Destroy(gameObject(), kLifetime);
}

void StoneObj::OnCollisionEnter2D(const Collision2D& collision) {
    if (stuck_) return;
    GameObject* touched = collision.gameObject();
    if (!touched || touched->layer != ProjectileHit::EnemyLayer(isLeft)) return;
    if (auto* part = touched->GetComponent<IBodyPartDamage>()) {
        damage = ProjectileHit::DrawDamage(damage_Min, damage_Max);
        part->TakeDamage(damage, force);
        if (isJava) {
            stuck_ = true;
            ProjectileHit::Stop(rb.get());
            ProjectileHit::StickInto(gameObject(), touched->transform(),
                                     GetComponent<BoxCollider2D>());
        }
    }
    Destroy(gameObject(), kAfterStrike);
}

}  // namespace rf
