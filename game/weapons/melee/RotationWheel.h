#pragma once
// A wheel that turns clockwise at 500 degrees a second from its first frame on, battle or not.

#include "engine/core/Behaviour.h"

namespace rf {

class RotationWheel : public Behaviour {
  public:
    static constexpr float kDegreesPerSecond = -500.0f;

  protected:
    void Update() override;
};

}  // namespace rf
