#include "engine/core/PositionFollower.h"

#include "engine/core/Transform.h"

namespace rf {

void PositionFollower::Start() {
    if (Transform* t = target.get()) offset_ = transform()->position() - t->position();
}

void PositionFollower::LateUpdate() {
    if (Transform* t = target.get()) transform()->SetPosition(t->position() + offset_);
}

}  // namespace rf
