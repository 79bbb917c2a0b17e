#pragma once
// What the carried weapons aim at: an enemy object's aim point is its child 1 (a fighter's
// torso); the nearest of a list is the first one at the least distance.

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace rf {

class GameObject;
class Transform;

class EnemyAim {
  public:
    // Child 1 of `enemy`; none for none, a removed object or one with fewer children.
    static Transform* AimPoint(GameObject* enemy);
    // The index of the enemy whose aim point is nearest `from` (strictly nearer wins, so the
    // earlier of two at one distance), or -1 when no entry has an aim point. `best` gets the
    // distance.
    static int Nearest(Vector3 from, const std::vector<Ref<GameObject>>& enemies, float* best);
    // The active objects with `tag`, in the tag lookup's order.
    static std::vector<Ref<GameObject>> Tagged(const std::string& tag);
};

}  // namespace rf
