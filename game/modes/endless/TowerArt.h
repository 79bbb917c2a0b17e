#pragma once
// The pictures of the endless mode's towers, painted in code: a stone keep with battlements,
// a timber door, arrow slits, a roof and a banner in the side's colour; the health bar's frame
// and fill; the burst of rubble and dust shown where a tower falls.

#include <memory>

namespace rf {

class Sprite;

class TowerArt {
  public:
    // Pixels per world unit of the tower pictures.
    static constexpr float kPixelsPerUnit = 32.0f;
    // The keep's size in world units (its pivot is the middle of its base).
    static constexpr float kWidth = 6.0f;
    static constexpr float kHeight = 13.0f;

    static std::shared_ptr<Sprite> Keep(bool left);
    // A white bar of 1 x 1 world unit pivoted at its left end (tinted and scaled by the bar).
    static std::shared_ptr<Sprite> BarFill();
    // The bar's dark frame, `width` x `height` world units, pivoted at its centre.
    static std::shared_ptr<Sprite> BarFrame(float width, float height);
    static std::shared_ptr<Sprite> Rubble();
};

}  // namespace rf
