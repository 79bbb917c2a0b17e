#pragma once
// The pictures of the equipment that is not an armour set: the seven shields, the head gadgets
// and bombs of each side, the gun parts of the two-gun items and the held blade parts, painted
// in code in the palette of the art notes. Painted on first use and shared by every copy.
//
// Shields are drawn upright: the copy is made a quarter turn clockwise on the hanging left
// forearm, which then rises a quarter turn, so the shield stands in front of the raised arm.
// Gadgets and bombs are drawn over the head and the chest as the armour is (piece coordinates of
// PiecePainter); the side's colour is trim. Gun and blade parts point along +x from the hand.

#include <string>

#include "engine/math/Vector2.h"
#include "game/content/PiecePainter.h"
#include "game/core/BombType.h"
#include "game/core/ShieldType.h"
#include "game/core/XMenType.h"

namespace rf {

class GearArt {
  public:
    static PieceLook Shield(ShieldType kind);
    // `left`: the left side's template. `pivot`: the piece's offset from its part, sheet pixels.
    static PieceLook Gadget(XMenType kind, bool left, Vector2 pivot);
    static PieceLook Bomb(BombType kind, bool left, Vector2 pivot);
    // A gun of the pair items by its field (`m1911_L`, ..., `m249_R2`).
    static PieceLook GunPart(const std::string& field);
    // A blade part held in the hand by its field (`stab_Woon`, ..., `stab_Gloves_R`).
    static PieceLook HeldPart(const std::string& field);
    // The fighter's own jet pack (on its back, the nozzles down) and broom (under its seat,
    // the bristles behind), facing right; pivots at the points the fighter holds them.
    static PieceLook JetPack();
    static PieceLook Broom();
};

}  // namespace rf
