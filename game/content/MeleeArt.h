#pragma once
// The pictures of the melee weapons and carried weapons, painted in code with the piece
// painter at the body's density: each weapon lying on the field and in the hand (grip at the
// origin, pointing along +x), the flying sword, the claymore mine, the mutant's flame, the
// thrown hatchet and the three candy looks. Grips and wraps are trim, so a weapon carries the
// colour of the side that holds it.

#include "game/content/PiecePainter.h"
#include "game/core/StabbingType.h"

namespace rf {

class MeleeArt {
  public:
    static PieceLook Weapon(StabbingType kind);
    static PieceLook FlyingSword();
    static PieceLook Claymore();
    static PieceLook Flame();
    static PieceLook Hatchet();
    static PieceLook Candy(int look);
};

}  // namespace rf
