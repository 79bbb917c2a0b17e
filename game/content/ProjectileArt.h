#pragma once
// The pictures of the shots, painted in code at 20 pixels a unit, point filtered, each drawn
// along +x (the way it flies) with its pivot where the body's centre is. Every picture carries
// its side's colour: the tracer of a bullet, the fletching of an arrow or bolt, the band of a
// rocket, the glow of a laser or magic shot, the mark on a stone, the rag of a bottle.

#include <memory>

#include "game/weapons/projectiles/ProjectileKind.h"

namespace rf {

class Sprite;

class ProjectileArt {
  public:
    static constexpr float kPixelsPerUnit = 20.0f;
    // The picture of `kind` for the side `left`, painted once and shared.
    static std::shared_ptr<Sprite> Picture(ProjectileKind kind, bool left);
};

}  // namespace rf
