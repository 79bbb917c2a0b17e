#pragma once
// Spins a laser shot about the screen's normal at `speed` degrees a second, clockwise for a
// positive speed, scaled by the frame time. Its damage and end come with its template's other
// components.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace rf {

class Animator;
class CircleCollider2D;

class LazeBullet : public Behaviour {
  public:
    float speed = 0.0f;         // template: degrees per second
    Ref<Animator> anim;         // template: held for the template, not used by the spin
    Ref<CircleCollider2D> box;  // template: held for the template, not used by the spin

    void Update() override;
};

}  // namespace rf
