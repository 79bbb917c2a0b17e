#pragma once
// A staff that spins about its own z axis at `speed` degrees a second from the battle start
// (either side's) on, for as long as it exists.

#include "engine/core/Behaviour.h"

namespace rf {

class RuyiRotation : public Behaviour {
  public:
    bool isRot = false;
    float speed = 0;  // template: degrees per second, positive counter-clockwise

    void Battle() { isRot = true; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace rf
