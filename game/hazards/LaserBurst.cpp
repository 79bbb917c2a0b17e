/*
 * Deals its one blast in Start and afterwards only turns the drawing.
 */
#include "game/hazards/LaserBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "game/hazards/Blast.h"

namespace rf {

void LaserBurst::Start() {
    reached_ = Blast::Push(transform()->position(), radius, targets, force, damage);
}

void LaserBurst::Update() {
    Transform* t = transform();
    // Scaled by frame time: 360 degrees a second over a 0.02 second frame turns it 7.2 degrees.
    t->SetLocalRotation(t->localRotation() * Quaternion::Euler(0, 0, spin * Time::deltaTime));
}

}  // namespace rf
