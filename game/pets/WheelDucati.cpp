/*
 * Adds speed times the frame's time to the current z angle, so the spin doesn't depend on frame
 * rate.
 */
#include "game/pets/WheelDucati.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace rf {

void WheelDucati::Update() {
    Transform* t = transform();
    float z = t->localEulerAngles().z + static_cast<float>(speed) * Time::deltaTime;
    t->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, z));
}

}  // namespace rf
