#pragma once
// A thrown hatchet's spin: it turns about its own z axis at `speed` degrees a second from its
// creation until it strikes a body part on the enemy side's body layer, and goes 2 s after its
// creation whatever it struck. Its thrower gives it its flight; the rest of its template hurts.

#include "engine/core/Behaviour.h"

namespace rf {

class MoveHatche : public Behaviour {
  public:
    static constexpr float kLifetime = 2.0f;

    float speed = 0;      // template
    bool isLeft = false;  // template
    bool isMove = false;

  protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace rf
