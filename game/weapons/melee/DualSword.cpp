/*
 * Turns a trigger entry into one BladeHit strike that carries the damage range, the knock-back and
 * the field for the latest draw.
 */
#include "game/weapons/melee/DualSword.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameLayers.h"
#include "game/items/BladeHit.h"

namespace rf {

void DualSword::OnTriggerEnter2D(Collider2D* other) {
    int layer = gameObject()->layer;
    // Read at each entry, so changing the blade's layer arms or disarms it at once.
    if (layer != GameLayers::kWeapon_L && layer != GameLayers::kWeapon_R) return;
    if (!other) return;
    BladeHit::Strike(other->gameObject(),
                     BladeHit::BodyPart | BladeHit::Machine | BladeHit::Pet | BladeHit::PetPart,
                     {damge_Min, damge_Max, force}, damge);
}

}  // namespace rf
