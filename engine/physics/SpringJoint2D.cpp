#include "engine/physics/SpringJoint2D.h"

#include <box2d/box2d.h>

namespace rf {

void SpringJoint2D::SetFrequency(float hz) {
    frequency_ = hz;
    DefinitionChanged();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    DefinitionChanged();
}

b2Joint* SpringJoint2D::CreateJoint(b2World& world, const Frame& f) {
    b2DistanceJointDef d;
    FillDefinition(d, f);
    if (frequency_ > 0.0f) {
        d.minLength = 0.0f;
        d.maxLength = b2_maxFloat;
        b2LinearStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, d.bodyA, d.bodyB);
    } else {
        d.minLength = d.maxLength = d.length;  // a rod
    }
    return world.CreateJoint(&d);
}

}  // namespace rf
