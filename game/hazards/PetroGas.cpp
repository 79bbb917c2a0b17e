/*
 * Filters contacts by layer and lets the first match set off one blast. The layer of the touching
 * object alone decides; its components are not looked at. Blast, effect and sound run before the
 * removal, in the same contact call.
 */
#include "game/hazards/PetroGas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "game/core/GameLayers.h"
#include "game/hazards/Blast.h"
#include "game/hazards/HazardSounds.h"

namespace rf {

const std::array<std::string, 2>& PetroGas::TriggerLayers() {
    static const std::array<std::string, 2> names = {GameLayers::Projectile_L,
                                                     GameLayers::Projectile_R};
    return names;
}

void PetroGas::OnCollisionEnter2D(const Collision2D& collision) {
    // One blast per can, even when two shots land in the same step.
    if (fired_) return;
    GameObject* other = collision.gameObject();
    if (!other) return;
    bool named = false;
    // Layers are compared by number, so each name is looked up first; either match is enough.
    for (const std::string& name : TriggerLayers())
        named = named || other->layer == LayerMask::NameToLayer(name);
    // Leaves `fired_` false, so the can still answers a later shot.
    if (!named) return;
    fired_ = true;
    Explode();
    Spawn_Topping(effect);
    HazardSounds::Blast(true);
    Destroy(gameObject());
}

void PetroGas::Explode() {
    // One pass over one mask, so bodies outside `layerPoint` are neither pushed nor hurt.
    Blast::Push(transform()->position(), fieldoImpact, layerPoint, force, kBlastDamage);
}

void PetroGas::Spawn_Topping(const Template* t) {
    Blast::SpawnEffect(t, transform()->position());
}

}  // namespace rf
