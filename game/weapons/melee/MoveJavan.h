#pragma once
// A thrown javelin's flight: while it flies it points along its velocity; its first contact
// with anything solid takes all its velocity away and it stops facing its motion for good (the
// body stays dynamic). Every later contact stops it again. It neither hurts nor removes itself.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace rf {

class Rigidbody2D;

class MoveJavan : public Behaviour {
  public:
    bool isHit = false;  // template value kept

  protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

  private:
    Ref<Rigidbody2D> rb;
};

}  // namespace rf
