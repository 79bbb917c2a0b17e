#pragma once
// A wheel that spins by itself at `speed` degrees a second about its own z axis (the
// motorbike's; its attack run sets the rate).

#include "engine/core/Behaviour.h"

namespace rf {

class WheelDucati : public Behaviour {
  public:
    int speed = 0;

  protected:
    void Update() override;
};

}  // namespace rf
