/*
 * Wraps the physics circle queries for the hazards and makes their short-lived effect copies. The
 * functions are static and keep no state, so a hazard that must go off once guards that itself
 * before calling in. A blast and its effect are separate calls, which lets a hazard use either one
 * alone.
 */
#include "game/hazards/Blast.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighter/IBodyPartDamage.h"

namespace rf {

bool Blast::AreaTest(Vector2 centre, float radius, LayerMask mask) {
    return Physics2D::OverlapCircle(centre, radius, mask) != nullptr;
}

int Blast::Push(Vector2 centre, float radius, LayerMask mask, int force, int damage) {
    const std::vector<Collider2D*> found = Physics2D::OverlapCircleAll(centre, radius, mask);
    for (Collider2D* c : found) {
        GameObject* go = c->gameObject();
        // With the centre at (0, 0), `force` 50 and an object at (2, 0), the force is (100, 0).
        if (auto* rb = go->GetComponent<Rigidbody2D>())
            rb->AddForce((Vector2(go->transform()->position()) - centre) *
                         static_cast<float>(force));
        if (damage > 0)
            if (auto* part = go->GetComponent<IBodyPartDamage>()) part->TakeDamage(damage, force);
    }
    // Counts colliders that had neither a rigid body nor a body part too.
    return static_cast<int>(found.size());
}

GameObject* Blast::SpawnEffect(const Template* effect, Vector3 position) {
    if (!effect || !*effect) return nullptr;
    GameObject* copy = Instantiate(effect, position);
    if (copy) Destroy(copy, kEffectSeconds);
    return copy;
}

}  // namespace rf
