#include "game/pets/RollingWheel.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace rf {

void RollingWheel::Start() {
    if (Transform* b = body.get()) lastX_ = b->position().x;
}

void RollingWheel::LateUpdate() {
    Transform* b = body.get();
    if (!b || radius <= 0.0f) return;
    float x = b->position().x;
    float moved = x - lastX_;
    lastX_ = x;
    // Seen mirrored, a wheel turns the other way round for the same travel.
    float facing =
        (transform()->right().x < 0.0f) != (transform()->lossyScale().x < 0.0f) ? -1.0f : 1.0f;
    Transform* t = transform();
    float z = t->localEulerAngles().z - facing * moved / radius * Mathf::Rad2Deg;
    t->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, z));
}

}  // namespace rf
