#pragma once
// Keeps the anchors `distance` apart, as a rod, or at most that far with `maxDistanceOnly`.

#include "engine/physics/DistanceJointBase2D.h"

namespace rf {

class DistanceJoint2D : public DistanceJointBase2D {
  public:
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool on);

  protected:
    b2Joint* CreateJoint(b2World& world, const Frame& frame) override;

  private:
    bool maxDistanceOnly_ = false;
};

}  // namespace rf
