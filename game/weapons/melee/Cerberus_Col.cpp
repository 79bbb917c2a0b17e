/*
 * Lets a contact through only if the touched object itself is on the opposing fighter layer, then
 * hands it to BladeHit::Strike, restricted to body parts.
 */
#include "game/weapons/melee/Cerberus_Col.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/physics/Collision2D.h"
#include "game/core/GameLayers.h"
#include "game/items/BladeHit.h"

namespace rf {

void Cerberus_Col::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* touched = collision.gameObject();
    if (!touched) return;
    // A left blade looks for Fighter_R, a right one for Fighter_L.
    int enemy = LayerMask::NameToLayer(isLeft ? GameLayers::Fighter_R : GameLayers::Fighter_L);
    if (touched->layer != enemy) return;
    BladeHit::Strike(touched, BladeHit::BodyPart, {Damage, Damage, kForce}, last_);
}

}  // namespace rf
