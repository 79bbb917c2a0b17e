#pragma once
// The seven sandbox arenas, each shaped for a different fight:
//   0 Meadow       a flat field between two rocks: a straight fight
//   1 Valley       sand slopes that slide everyone toward the middle
//   2 Canyon       two cliffs and a rope bridge over a deep gap: falls are final
//   3 Snow Steps   terraces rising to both sides: each side fights downhill
//   4 Sky Isles    a floating island with two ledges above and two islets beside it
//   5 Volcano      a hill in the middle to fight over
//   6 Rooftop      a city roof with two containers for cover
// and the campaign levels, fought on them in groups (levels 1-3 on the Meadow ... 26-30 on the
// Rooftop).

#include "game/content/MapLayout.h"

namespace rf {

class MapLayouts {
  public:
    static constexpr int kCount = 7;

    // The arena of sandbox map index 0..6 (another index gives the Meadow).
    static const MapLayout& Get(int index);
    // The arena index used by campaign level `level` (0-based; below 0 the first arena, above
    // the last level the last).
    static int ForLevel(int level);
    // Height of the highest solid surface of arena `index` at x, or `none` where no solid
    // piece lies under x (a gap).
    static float SurfaceY(int index, float x, float none = -1e9f);
};

}  // namespace rf
