#pragma once
// The pictures of the held guns, bows and throwers: each painted from its drawer icon's
// silhouette (so the field and the drawer show one weapon), at the fighters' pixel density (10
// pixels a unit), point filtered, pointing along +x from where the hand holds it, with a band
// of its side's colour round the body just ahead of the grip. Also the muzzle flash.

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace rf {

class GameObject;
class Sprite;

class GunArt {
  public:
    static constexpr float kPixelsPerUnit = 10.0f;

    // How a weapon is cut from its icon (the icon's 100 x 100 grid): the icon turned by `turn`
    // degrees, the point the hand holds and the muzzle in the turned grid, and the world length
    // of the whole grid.
    struct Look {
        Vector2 grip;
        Vector2 muzzle;
        float size = 4.0f;
        float turn = 0.0f;
    };
    // What the builder needs of a picture: the sprite (pivot at the grip), the box over its
    // painted pixels and the muzzle, both from the grip in units.
    struct Held {
        std::shared_ptr<Sprite> sprite;
        Vector2 box, centre, muzzle;
    };

    // The picture of the tile `buttonName` for the side `left`, painted once and shared.
    static const Held& Picture(const std::string& buttonName, const Look& look, bool left);
    // The muzzle flash: a bright star along +x from its left edge.
    static std::shared_ptr<Sprite> Flash();
    // A hidden flash child of `gun` at `muzzle` (local units), drawn at `order`.
    static GameObject* AddFlash(GameObject* gun, Vector3 muzzle, int order);
};

}  // namespace rf
