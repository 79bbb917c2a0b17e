#pragma once
// A wheel that rolls with its vehicle: each frame it turns by the distance `body` moved along
// x over the wheel's `radius`, forward for the way the wheel looks.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace rf {

class Transform;

class RollingWheel : public Behaviour {
  public:
    float radius = 1.0f;  // world units
    Ref<Transform> body;  // what carries the wheel

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    float lastX_ = 0.0f;
};

}  // namespace rf
