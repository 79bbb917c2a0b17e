#pragma once
// The pictures of the hazards and bombs, painted in code once per side at first use: flat shapes
// with the dark outline, the side colour on every piece that has a side (the bomb's band, the
// mine's ring, the trap's pan, the can's body, the canister's band, the laser bomb's lens), and
// the effects' pieces (the fireball disc, the debris chip, the laser beam). Drawn at
// kPixelsPerUnit, filtered smoothly.

#include <memory>

namespace rf {

class Sprite;

class HazardArt {
  public:
    static constexpr float kPixelsPerUnit = 32.0f;

    static std::shared_ptr<Sprite> Bomb(bool left);       // round bomb with a lit fuse
    static std::shared_ptr<Sprite> LaserBomb(bool left);  // metal capsule with a glowing lens
    static std::shared_ptr<Sprite> LandMine(bool left);   // flat domed disc
    static std::shared_ptr<Sprite> TrapBase(bool left);   // the spring plate and pan
    static std::shared_ptr<Sprite> TrapJaw();             // one toothed jaw, hinge at the pivot
    static std::shared_ptr<Sprite> PetrolCan(bool left);  // jerry can in the side colour
    static std::shared_ptr<Sprite> Chemical(bool left);   // canister with a hazard band
    static std::shared_ptr<Sprite> Fireball();            // soft white-yellow-orange disc
    static std::shared_ptr<Sprite> GasCloud();            // soft toxic-green disc
    static std::shared_ptr<Sprite> LaserBeam(bool left);  // a long glowing bar
};

}  // namespace rf
