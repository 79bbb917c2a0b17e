#pragma once
// A spring between the anchors with rest length `distance`, oscillating at `frequency` (Hz) with
// `dampingRatio`; a frequency of 0 makes it a rod.

#include "engine/physics/DistanceJointBase2D.h"

namespace rf {

class SpringJoint2D : public DistanceJointBase2D {
  public:
    float frequency() const { return frequency_; }
    void SetFrequency(float hz);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

  protected:
    b2Joint* CreateJoint(b2World& world, const Frame& frame) override;

  private:
    float frequency_ = 1.0f;
    float dampingRatio_ = 0.0f;
};

}  // namespace rf
