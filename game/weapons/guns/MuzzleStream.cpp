/*
 * Repeats one launch from its own transform, reading position, rotation and mirror anew for each
 * shot, so the stream follows whatever carries the object.
 */
#include "game/weapons/guns/MuzzleStream.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/weapons/projectiles/Projectile.h"

namespace rf {

void MuzzleStream::Start() {
    InvokeRepeating(&MuzzleStream::Breathe, 0.0f, interval);
}

void MuzzleStream::Breathe() {
    if (!shot) return;
    Transform* t = transform();
    const float mirror = t->lossyScale().x < 0 ? -1.0f : 1.0f;
    Projectile::Launch(shot, t->position(), t->rotation(), Vector2(t->right()) * (speed * mirror));
}

}  // namespace rf
