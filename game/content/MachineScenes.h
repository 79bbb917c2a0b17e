#pragma once
// The machines' own scene, and the placement that tests and the benchmark share:
//
//   machines-showcase  the ballista, trebuchet, canon and hwacha of the green side with two
//                      fighters, against the tank, the Terminator, the drone and the robot
//                      bomb of the red side with two fighters; the battle starts after 1 s
//                      and runs to its win panel

#include "game/core/MachineType.h"

namespace rf {

class GameObject;
class World;

class MachineScenes {
  public:
    static constexpr const char* kShowcase = "machines-showcase";

    static void Register(World& world);
    // Places the side's machine of `type` at x, dropped onto the ground (the drone hovers),
    // and counts it on its side as placement does.
    static GameObject* Place(MachineType type, bool left, float x);
};

}  // namespace rf
