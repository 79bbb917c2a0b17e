#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/Box2DConvert.h"

namespace rf {
namespace {

// World-sense lower and upper limits in radians for an object whose sense is `sign`.
void WorldLimits(JointAngleLimits2D l, float sign, float& lower, float& upper) {
    float lo = std::min(l.min, l.max) * Mathf::Deg2Rad;
    float hi = std::max(l.min, l.max) * Mathf::Deg2Rad;
    lower = sign > 0.0f ? lo : -hi;
    upper = sign > 0.0f ? hi : -lo;
}

}  // namespace

void HingeJoint2D::SetUseLimits(bool on) {
    useLimits_ = on;
    ApplyLimits();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    limits_ = limits;
    ApplyLimits();
}

void HingeJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    ApplyMotor();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    motor_ = motor;
    useMotor_ = true;
    ApplyMotor();
}

float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? ToOwnDegrees(j->GetJointAngle()) : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    return j ? ToOwnDegrees(j->GetJointSpeed()) : 0.0f;
}

void HingeJoint2D::ApplyLimits() {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    if (!j) return;
    float lower, upper;
    WorldLimits(limits_, frame().sign, lower, upper);
    j->SetLimits(lower, upper);
    j->EnableLimit(useLimits_);
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void HingeJoint2D::ApplyMotor() {
    auto* j = static_cast<b2RevoluteJoint*>(joint());
    if (!j) return;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(ToWorldRadians(motor_.motorSpeed));
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, const Frame& f) {
    // Body A is the connected end, so Box2D's joint angle is own minus connected.
    b2RevoluteJointDef d;
    d.bodyA = f.connected;
    d.bodyB = f.own;
    d.localAnchorA = ToB2(f.connectedAnchor);
    d.localAnchorB = ToB2(f.ownAnchor);
    d.referenceAngle = f.referenceAngle;
    d.enableLimit = useLimits_;
    WorldLimits(limits_, f.sign, d.lowerAngle, d.upperAngle);
    d.enableMotor = useMotor_;
    d.motorSpeed = f.sign * motor_.motorSpeed * Mathf::Deg2Rad;
    d.maxMotorTorque = motor_.maxMotorTorque;
    return world.CreateJoint(&d);
}

}  // namespace rf
