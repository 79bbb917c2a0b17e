#include "engine/render/ScreenFlash.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"

namespace rf {

float ScreenFlash::alpha() const {
    if (duration <= 0.0f) return 0.0f;
    return color.a * std::clamp(1.0f - age_ / duration, 0.0f, 1.0f);
}

void ScreenFlash::DrawScreen(DrawList& out, int width, int height) {
    float a = alpha();
    if (a <= 0.0f) return;
    out.AddRect(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), nullptr,
                color.WithAlpha(a));
}

void ScreenFlash::OnEngineEnable() {
    RenderSystem::Get().AddScreenLayer(this);
}

void ScreenFlash::OnEngineDisable() {
    RenderSystem::Get().RemoveScreenLayer(this);
}

void ScreenFlash::Update() {
    age_ += Time::deltaTime;
    if (age_ >= duration) Destroy(gameObject());
}

}  // namespace rf
