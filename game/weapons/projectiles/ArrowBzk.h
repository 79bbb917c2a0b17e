#pragma once
// Keeps a rocket arrow's nose along the velocity of its 2D rigid body, every frame. Its hit,
// explosion and end are the template's other components.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace rf {

class Rigidbody2D;

class ArrowBzk : public Behaviour {
  public:
    Ref<Rigidbody2D> rb;  // its own body, set at creation

    void Awake() override;
    void Update() override;

  private:
    bool isHit = false;  // never set: the arrow turns in every frame
};

}  // namespace rf
