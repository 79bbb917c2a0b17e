#pragma once
// The effect a flame thrower or a tesla gun holds on its muzzle: while it lives (its gun
// removes it 2 s after making it) it breathes a shot of `shot` along the way the muzzle points
// (its right axis, reversed when it is mirrored) every `interval` seconds, from its first frame.
// The shots hurt through their own behaviour; the effect itself touches nothing.

#include "engine/core/Behaviour.h"

namespace rf {

struct Template;

class MuzzleStream : public Behaviour {
  public:
    const Template* shot = nullptr;  // template
    float speed = 10.0f;             // template: units per second
    float interval = 0.1f;           // template: seconds between shots

  protected:
    void Start() override;

  private:
    void Breathe();
};

}  // namespace rf
