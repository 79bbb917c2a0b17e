#pragma once
// The drawer's item icons, painted in code: a recognisable silhouette per item (a sword is a
// blade with a cross guard, a tank has tracks and a turret), in two or three colours with the
// house outline. Items of a family share a painter and differ in its parameters.

#include <memory>
#include <string>

namespace rf {

class Sprite;
class Texture2D;
struct ItemRow;

class ItemIcons {
  public:
    // The icon of a catalogue row, `size` canvas units square.
    static std::shared_ptr<Sprite> For(const ItemRow& row, float size);
    // Paints the icon of the tile `buttonName` over the whole of `texture` (a 100 x 100 grid,
    // origin lower left, scaled to its width); false for a name without an icon. The held
    // weapons' pictures are painted from the same silhouettes.
    static bool Paint(const std::string& buttonName, Texture2D& texture);
};

}  // namespace rf
