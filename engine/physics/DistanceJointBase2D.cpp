#include "engine/physics/DistanceJointBase2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace rf {

void DistanceJointBase2D::SetDistance(float distance) {
    distance_ = distance;
    autoDistance_ = false;
    DefinitionChanged();
}

void DistanceJointBase2D::SetAutoConfigureDistance(bool on) {
    autoDistance_ = on;
    if (on) {
        Configure();
        DefinitionChanged();
    }
}

void DistanceJointBase2D::Configure() {
    if (autoDistance_ && gameObject())
        distance_ = Vector2::Distance(WorldAnchor(), WorldConnectedAnchor());
}

void DistanceJointBase2D::FillDefinition(b2DistanceJointDef& d, const Frame& f) const {
    d.bodyA = f.connected;
    d.bodyB = f.own;
    d.localAnchorA.Set(f.connectedAnchor.x, f.connectedAnchor.y);
    d.localAnchorB.Set(f.ownAnchor.x, f.ownAnchor.y);
    d.length = std::max(distance_, b2_linearSlop);
}

}  // namespace rf
