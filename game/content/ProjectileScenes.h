#pragma once
// The shots' own scene:
//
//   projectiles-showcase  a launcher on each side fires every kind of shot in turn at three
//                         fighters of the other side (a ragdoll, an android, a bamboo),
//                         who stand as targets; a side shot down is placed again
//
// Its launcher is also what tests and the benchmark use to fire a kind the way a gun would.

#include "engine/math/Vector3.h"
#include "game/weapons/projectiles/ProjectileKind.h"

namespace rf {

class GameObject;
class World;

class ProjectileScenes {
  public:
    static constexpr const char* kShowcase = "projectiles-showcase";

    static void Register(World& world);
    // Fires the side's shot of `kind` from `from` at `target` (an aim point) at the kind's
    // launch speed, lifted for the kinds that fall so they reach it; the ballista's bolt gets
    // its anchors instead. Returns the shot.
    static GameObject* Fire(ProjectileKind kind, bool left, Vector3 from, GameObject* target,
                            GameObject* shooter);
};

}  // namespace rf
