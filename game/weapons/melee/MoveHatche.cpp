/*
 * Turns the object a little each frame while a flag is up; a contact can lower the flag, and the
 * removal is booked at the start.
 */
#include "game/weapons/melee/MoveHatche.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/time/Time.h"
#include "game/core/GameLayers.h"
#include "game/fighter/IBodyPartDamage.h"

namespace rf {

void MoveHatche::Start() {
    isMove = true;
    Destroy(gameObject(), kLifetime);
}

void MoveHatche::Update() {
    // At a speed of 360, a frame of 0.05 s turns it by 18 degrees.
    if (isMove) transform()->Rotate({0, 0, speed * Time::deltaTime});
}

void MoveHatche::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* touched = collision.gameObject();
    if (!touched) return;
    int enemy = LayerMask::NameToLayer(isLeft ? GameLayers::Fighter_R : GameLayers::Fighter_L);
    // Both tests must pass: the ground, or an enemy-layer object without a damage receiver, leaves
    // it spinning.
    if (touched->layer == enemy && touched->GetComponent<IBodyPartDamage>()) isMove = false;
}

}  // namespace rf
