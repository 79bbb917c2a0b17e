#pragma once
// Keeps both towers in the opening view of the endless scene: on a screen narrower than the
// towers' span at the battle's zoom, the camera starts further out (once, at the scene's start;
// the player's zoom is free afterwards).

#include "engine/core/Behaviour.h"

namespace rf {

class Camera;

class EndlessView : public Behaviour {
  public:
    Ref<Camera> cam;
    // Half the width, in world units, that the opening view must show.
    float halfWidth = 0.0f;

    // The orthographic size that shows `halfWidth` on a screen of that shape, or `size` when
    // that shows it already (or the screen has no area).
    static float SizeFor(float size, float halfWidth, int screenWidth, int screenHeight);

  protected:
    void Start() override;
};

}  // namespace rf
