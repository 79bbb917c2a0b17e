#pragma once
// The cerberus blade's solid edge: a contact that begins with a body part on the other side's
// fighter layer deals a stab of fixed damage with a knock-back of 1000. Nothing else is hurt.

#include "engine/core/Behaviour.h"

namespace rf {

class Cerberus_Col : public Behaviour {
  public:
    static constexpr int kForce = 1000;

    int Damage = 0;       // template
    bool isLeft = false;  // template: the side whose enemies it hurts is the other one

  protected:
    void OnCollisionEnter2D(const Collision2D& collision) override;

  private:
    int last_ = 0;
};

}  // namespace rf
