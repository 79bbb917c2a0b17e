/*
 * Turns the object about z by frame time, -10 degrees in 0.02 s.
 */
#include "game/weapons/melee/RotationWheel.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace rf {

void RotationWheel::Update() {
    transform()->Rotate({0, 0, kDegreesPerSecond * Time::deltaTime});
}

}  // namespace rf
