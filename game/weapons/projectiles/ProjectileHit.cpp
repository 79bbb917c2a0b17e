#include "game/weapons/projectiles/ProjectileHit.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Random.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/modes/endless/ITowerDamage.h"
#include "game/pets/IMachineDamage.h"
#include "game/pets/IPetDamage.h"
#include "game/pets/IPetPartDamage.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetRoot.h"

namespace rf {

DamageReceivers DamageReceivers::Of(GameObject* touched) {
    DamageReceivers r;
    if (!touched) return r;
    r.tower = touched->GetComponent<ITowerDamage>();
    r.bodyPart = touched->GetComponent<IBodyPartDamage>();
    r.machine = touched->GetComponent<IMachineDamage>();
    r.pet = touched->GetComponent<IPetDamage>();
    r.petPart = touched->GetComponent<IPetPartDamage>();
    return r;
}

int ProjectileHit::DrawDamage(int min, int max) {
    if (max <= min) return min;
    return Random::Range(min, max);
}

float ProjectileHit::FacingDegrees(Vector2 motion) {
    if (motion.x == 0.0f && motion.y == 0.0f) return 0.0f;
    return std::atan2(motion.y, motion.x) * kDegreesPerRadian;
}

Quaternion ProjectileHit::Facing(Vector2 motion) {
    return Quaternion::Euler(0.0f, 0.0f, FacingDegrees(motion));
}

void ProjectileHit::Stop(Rigidbody2D* rb) {
    if (!rb) return;
    rb->SetVelocity({});
    rb->SetIsKinematic(true);
}

void ProjectileHit::StickInto(GameObject* projectile, Transform* into, Collider2D* box) {
    if (box) box->SetIsTrigger(true);
    if (projectile && into) projectile->transform()->SetParent(into, true);
}

Transform* ProjectileHit::PetAnchor(GameObject* pet) {
    PetManager* m = PetRoot::PetOf(pet);
    return m ? m->bone2.get() : nullptr;
}

GameObject* ProjectileHit::SpawnEffect(const Template* effect, Vector3 position, float lifetime) {
    GameObject* copy = Instantiate(effect, position);
    if (copy && lifetime > 0.0f) Destroy(copy, lifetime);
    return copy;
}

int ProjectileHit::EnemyLayer(bool left) {
    return LayerMask::NameToLayer(left ? GameLayers::Fighter_R : GameLayers::Fighter_L);
}

Vector2 ProjectileHit::ThrowToward(Vector3 from, Vector3 to, float speed, float gravityScale) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float g = -Physics2D::gravity().y * gravityScale;
    if (g <= 1e-4f) return Vector2(dx, dy).normalized() * speed;
    const float side = dx < 0.0f ? -1.0f : 1.0f;
    const float across = std::fabs(dx);
    const float v2 = speed * speed;
    const float disc = v2 * v2 - g * (g * across * across + 2.0f * dy * v2);
    const float angle = disc < 0.0f || across < 1e-4f
                            ? 0.7853982f
                            : std::atan((v2 - std::sqrt(disc)) / (g * across));
    return {side * speed * std::cos(angle), speed * std::sin(angle)};
}

Transform* ProjectileHit::NearestEnemyAim(Vector3 from, bool left) {
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (GameObject* enemy :
         GameObject::FindGameObjectsWithTag(left ? GameTags::Team_R : GameTags::Team_L)) {
        Transform* t = enemy->transform();
        if (t->childCount() < 2) continue;
        Transform* aim = t->GetChild(1);
        float d = Vector3::Distance(from, aim->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = aim;
        }
    }
    return best;
}

}  // namespace rf
