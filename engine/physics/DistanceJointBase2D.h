#pragma once
// Base of the joints built on a Box2D distance joint: they keep the anchors `distance` apart
// (as a rod, a rope or the rest length of a spring). With `autoConfigureDistance` the distance
// is taken from the poses when the joint is configured; setting a distance switches that off.
// The connected anchor is not configured automatically unless asked: by default it is the
// connected object's origin.

#include "engine/physics/Joint2D.h"

struct b2DistanceJointDef;

namespace rf {

class DistanceJointBase2D : public Joint2D {
  public:
    float distance() const { return distance_; }
    void SetDistance(float distance);
    bool autoConfigureDistance() const { return autoDistance_; }
    void SetAutoConfigureDistance(bool on);

  protected:
    DistanceJointBase2D() : Joint2D(false) {}
    void Configure() override;
    // Fills the bodies, anchors and length (never below Box2D's linear slop) for `frame`; the
    // kind sets the length bounds and the softness.
    void FillDefinition(b2DistanceJointDef& d, const Frame& frame) const;

  private:
    float distance_ = 1.0f;
    bool autoDistance_ = true;
};

}  // namespace rf
