#pragma once
// The health bar over a tower: a fill scaled to the tower's health over its starting health,
// green above half, orange above a quarter and red below. Each hit also flashes the keep's
// picture for a moment, so a tower under attack is seen to be.

#include "engine/core/Behaviour.h"

namespace rf {

class SpriteRenderer;
class TowerManager;

class TowerHealthBar : public Behaviour {
  public:
    Ref<TowerManager> tower;
    Ref<SpriteRenderer> fill;
    // The keep's picture, flashed by each hit.
    Ref<SpriteRenderer> keep;
    static constexpr float kFlashSeconds = 0.12f;
    // The fill's length in world units when full.
    float length = 5.0f;

    // The share of `full` that `health` is, within 0..1 (0 for a `full` of 0 or less).
    static float Share(int health, int full);

  protected:
    void LateUpdate() override;

  private:
    int lastHealth_ = 0;
    bool seen_ = false;
    float flash_ = 0.0f;
};

}  // namespace rf
