#pragma once
// A flash of the whole screen: a colour laid over everything drawn (world and interface), its
// alpha falling from `color.a` to 0 over `duration` seconds of scaled time, after which the
// object destroys itself. For the big moments: an explosion, a lightning strike.
//
//   GameObject* go = GameObject::Create("Flash");
//   go->AddComponent<ScreenFlash>()->color = Color(1, 0.95f, 0.8f, 0.6f);

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/ScreenLayer.h"

namespace rf {

class ScreenFlash : public Behaviour, public ScreenLayer {
  public:
    Color color = Color(1.0f, 1.0f, 1.0f, 0.6f);
    float duration = 0.25f;
    // Over every canvas.
    int order = 2000;

    float age() const { return age_; }
    // The alpha drawn now.
    float alpha() const;

    int screenOrder() const override { return order; }
    void DrawScreen(DrawList& out, int width, int height) override;

  protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;
    void Update() override;

  private:
    float age_ = 0.0f;
};

}  // namespace rf
