#include "game/weapons/projectiles/ShotBlast.h"

#include "engine/core/Transform.h"
#include "game/hazards/Blast.h"

namespace rf {

void ShotBlast::Start() {
    reached_ = Blast::Push(transform()->position(), radius, mask, force, damage);
}

}  // namespace rf
