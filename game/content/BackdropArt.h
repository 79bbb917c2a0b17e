#pragma once
// The pictures behind the arenas: a sky gradient, one or two layers of distant shapes in muted
// colours and the odd sun, moon, cloud or star, each arena in its own colour mood; the looping
// sky that drifts behind the scrolling backgrounds; and the four extra backdrops the player can
// pick (City, Arena, Space, Wild West).
//
// Every picture is kWidth x kHeight (16:9), painted once per run on first use. The looping
// texture repeats sideways without a seam.

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace rf {

class BackdropArt {
  public:
    static constexpr int kWidth = 1600;
    static constexpr int kHeight = 900;

    enum class Extra { City, Arena, Space, WildWest };

    // The sky of sandbox arena 0..6 (another index gives the first).
    static std::shared_ptr<Sprite> MapSky(int mapIndex);
    // Starts painting that sky on a thread of its own, so that MapSky, asked later, finds it
    // painted or waits only for the rest. Nothing when it is painted or under way already.
    static void PaintSkyAhead(int mapIndex);
    // One of the backdrops of the chooser.
    static std::shared_ptr<Sprite> ExtraSky(Extra which);
    // The sideways-repeating sky of the scrolling backgrounds (wrap Repeat), the size of every
    // backdrop so it lays over their sprites' rectangles exactly.
    static std::shared_ptr<Texture2D> LoopingSky();
    // The colour the tinted backgrounds are multiplied by: a soft evening glow.
    static constexpr Color kTint = Color(1.0f, 0.9f, 0.84f, 1.0f);
};

}  // namespace rf
