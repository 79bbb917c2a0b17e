#pragma once
// What one arena is made of, in world units: the pieces of ground, walls and platforms that
// fighters stand and fight on, each a closed outline with a look, and the name of the sky that
// goes behind them. Solid pieces collide; decorations are only drawn.
//
// Every arena spans the same world rectangle (ArenaExtent), so one camera range serves all of
// them; its ground top lies near y = 0.

#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace rf {

// How a piece is drawn: the body's colours and pattern, and what lies on its upper edges.
enum class GroundStyle {
    Meadow,     // brown earth under a band of grass
    Sand,       // desert sand with darker strata
    Canyon,     // red rock with a dusty crust
    Wood,       // planks (bridges, posts)
    Rope,       // a thin rope
    SnowStone,  // grey stone under snow
    SkyIsle,    // grass on a rock that floats
    Basalt,     // dark volcanic rock with glowing cracks
    Concrete,   // a rooftop floor with a ledge
    Metal,      // crates and containers
};

struct MapPiece {
    std::string name;
    std::vector<Vector2> outline;  // closed polygon, world units, either winding
    GroundStyle style = GroundStyle::Meadow;
    bool solid = true;
    // Drawn over pieces with a lower number (a bridge over its posts).
    int drawOrder = 0;
    // Surface friction of a solid piece: slopes that fighters stand on get more grip.
    float friction = 0.4f;
};

struct MapLayout {
    std::string name;  // shown as the map object's name
    std::vector<MapPiece> pieces;
};

// The world rectangle every arena fits in, and where the world limits stand around it.
struct ArenaExtent {
    static constexpr float kMinX = -100.0f;
    static constexpr float kMaxX = 100.0f;
    static constexpr float kMinY = -25.0f;
    static constexpr float kMaxY = 75.0f;
    // Limit objects: beyond both sides and under the bottom, out of the camera's range.
    static constexpr float kLimitMargin = 5.0f;
    static constexpr float kLimitThickness = 20.0f;
    static constexpr float kBottomLimitY = -45.0f;
};

}  // namespace rf
