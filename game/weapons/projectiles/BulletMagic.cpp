/*
 * Answers a collision in two steps: a struck body part gets a copy of the effect, then the bullet
 * is removed.
 */
#include "game/weapons/projectiles/BulletMagic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "game/fighter/IBodyPartDamage.h"

namespace rf {

void BulletMagic::Spawn_Topping(const Template* effect, Transform* place) {
    if (!effect || !effect->build || !place) return;
    // The callback below captures this local and `effect` by reference, so it has to run before
    // this method returns.
    const Vector3 at = place->position();
    // Only the position is placed: the rotation stays the one the template's builder gave.
    BuildDeferred([&] {
        if (GameObject* copy = effect->build()) copy->transform()->SetPosition(at);
    });
}

void BulletMagic::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* touched = collision.gameObject();
    if (touched && touched->GetComponent<IBodyPartDamage>())
        Spawn_Topping(Effect, touched->transform());
    // Outside the test, so the ground or a wall ends the bullet too, without an effect.
    Destroy(gameObject());
}

}  // namespace rf
