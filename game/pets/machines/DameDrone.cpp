#include "game/pets/machines/DameDrone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/time/Random.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/modes/endless/ITowerDamage.h"
#include "game/pets/IMachineDamage.h"
#include "game/pets/IPetDamage.h"
#include "game/pets/IPetPartDamage.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {

int DameDrone::Draw() {
    damage = ProjectileHit::DrawDamage(damage_Min, damage_Max);
    return damage;
}

void DameDrone::SpawnEffect(const Template* effect, Vector3 point) {
    ProjectileHit::SpawnEffect(effect, {point.x, point.y, 0.0f}, kEffectLifetime);
}

void DameDrone::Elictric() {
    if (edgeCollider) edgeCollider->SetEnabled(true);
}

void DameDrone::OnCollisionEnter2D(const Collision2D& collision) {
    // The object of the other collider: a mount's body part, a free pet's own object.
    GameObject* touched = collision.colliderObject();
    if (!touched) return;
    const bool hasPoint = collision.contactCount() > 0;
    const Vector3 point = hasPoint ? Vector3(collision.GetContact(0).point) : Vector3{};
    auto blast = [&] {
        if (isRocket && hasPoint) SpawnEffect(effectRock, point);
    };
    // Looked up once: a hit removes things only at the end of the frame.
    const DamageReceivers r = DamageReceivers::Of(touched);
    if (r.tower) r.tower->TakeDamage(Draw());
    if (r.bodyPart) {
        Draw();
        Blance* part = touched->GetComponent<Blance>();
        CharacterController* fighter = part ? part->player.get() : nullptr;
        // An armoured fighter takes less push, down to none (never a pull).
        if (fighter && fighter->isArmor) force = std::max(0, force - kArmourPushLoss);
        const int k = Random::Range(0, 4);
        r.bodyPart->TakeDamage(damage, k == 0 || k == 2 ? force : 0);
        blast();
        Destroy(gameObject());
    }
    // The machine, the pet and the pet part: the shot goes, then the hit.
    if (r.machine) {
        Destroy(gameObject());
        r.machine->TakeDamage(Draw());
        blast();
    }
    if (r.pet) {
        Destroy(gameObject());
        r.pet->TakeDamage(Draw());
        blast();
    }
    if (r.petPart) {
        Destroy(gameObject());
        r.petPart->TakeDamage(Draw());
        blast();
    }
}

}  // namespace rf
