#include "engine/physics/DistanceJoint2D.h"

#include <box2d/box2d.h>

namespace rf {

void DistanceJoint2D::SetMaxDistanceOnly(bool on) {
    maxDistanceOnly_ = on;
    DefinitionChanged();
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, const Frame& f) {
    b2DistanceJointDef d;
    FillDefinition(d, f);
    d.minLength = maxDistanceOnly_ ? 0.0f : d.length;
    d.maxLength = d.length;
    d.stiffness = 0.0f;
    d.damping = 0.0f;
    return world.CreateJoint(&d);
}

}  // namespace rf
