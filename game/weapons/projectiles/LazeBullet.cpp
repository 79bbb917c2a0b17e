#include "game/weapons/projectiles/LazeBullet.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace rf {

void LazeBullet::Update() {
    transform()->Rotate({0.0f, 0.0f, -speed * Time::deltaTime});
}

}  // namespace rf
