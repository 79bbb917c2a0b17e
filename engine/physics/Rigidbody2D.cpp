#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace rf {

Rigidbody2D::Rigidbody2D() {
    ListenToTransform();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    physics_->BodyShapeChanged(this);
    physics_->BodyKindChanged(this);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    if (body_) physics_->BodyShapeChanged(this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    body_->SetAwake(true);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2& v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    if (!body_) return angularVelocity_;
    return body_->GetAngularVelocity() * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
    constraints_ = c;
    if (!body_) return;
    physics_->BodyKindChanged(this);
    bool fixed = freezeRotation();
    if (body_->IsFixedRotation() != fixed) {
        body_->SetFixedRotation(fixed);  // resets the mass data
        physics_->BodyShapeChanged(this);
    }
    if (c & FreezePosition) {
        b2Vec2 v = body_->GetLinearVelocity();
        if (c & FreezePositionX) v.x = 0.0f;
        if (c & FreezePositionY) v.y = 0.0f;
        body_->SetLinearVelocity(v);
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    int c = freeze ? (constraints_ | FreezeRotation) : (constraints_ & ~FreezeRotation);
    SetConstraints(static_cast<RigidbodyConstraints2D>(c));
}

void Rigidbody2D::SetCollisionGroup(int group) {
    if (group == collisionGroup_) return;
    collisionGroup_ = group;
    if (physics_) physics_->BodyGroupChanged(this);
}

void Rigidbody2D::SetCrowdRole(CrowdRole2D role) {
    if (role == crowdRole_) return;
    crowdRole_ = role;
    if (physics_) physics_->BodyGroupChanged(this);
}

int Rigidbody2D::NewCollisionGroup() {
    static int last = 0;
    return ++last;
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    sleepMode_ = mode;
    if (body_) body_->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    detectionMode_ = mode;
    if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

bool Rigidbody2D::IsAwake() const {
    return body_ ? body_->IsAwake() : type_ != RigidbodyType2D::Static;
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

Vector2 Rigidbody2D::position() const {
    if (body_ && !queuedTeleport_) {
        const b2Vec2& p = body_->GetPosition();
        return {p.x, p.y};
    }
    return Affine2D::FromMatrix(transform()->localToWorldMatrix()).t;
}

float Rigidbody2D::rotation() const {
    if (body_ && !queuedTeleport_) return body_->GetAngle() * Mathf::Rad2Deg;
    float a = Affine2D::FromMatrix(transform()->localToWorldMatrix()).Angle();
    if (body_) a = body_->GetAngle() + std::remainder(a - body_->GetAngle(), 2.0f * Mathf::PI);
    return a * Mathf::Rad2Deg;
}

void Rigidbody2D::SetPosition(Vector2 p) {
    Transform* t = transform();
    t->SetPosition(Vector3(p.x, p.y, t->position().z));
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform* t = transform();
    Affine2D m = Affine2D::FromMatrix(t->localToWorldMatrix());
    WritePose(t, m.t, degrees * Mathf::Deg2Rad, m.Angle());
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (!body_) return position();
    const b2Vec2& c = body_->GetWorldCenter();
    return {c.x, c.y};
}

void Rigidbody2D::MovePosition(Vector2 target) {
    hasMovePosition_ = true;
    movePosition_ = target;
    if (body_) physics_->BodyMoveAsked(this);
}

void Rigidbody2D::MoveRotation(float degrees) {
    hasMoveRotation_ = true;
    moveRotation_ = degrees * Mathf::Deg2Rad;
    if (body_) physics_->BodyMoveAsked(this);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (type_ != RigidbodyType2D::Dynamic) return;
    if (!body_) {
        if (mode == ForceMode2D::Force) {
            pendingForce_ += force;
        } else {
            velocity_ += force / std::max(mass_, kMinimumMass);
        }
        return;
    }
    if (mode == ForceMode2D::Force) {
        body_->ApplyForceToCenter(ToB2(force), true);
    } else {
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 point, ForceMode2D mode) {
    if (type_ != RigidbodyType2D::Dynamic) return;
    if (!body_) {
        float torque = Vector2::Cross(point - position(), force);
        AddForce(force, mode);
        AddTorque(torque, mode);
        return;
    }
    if (mode == ForceMode2D::Force) {
        body_->ApplyForce(ToB2(force), ToB2(point), true);
    } else {
        body_->ApplyLinearImpulse(ToB2(force), ToB2(point), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (type_ != RigidbodyType2D::Dynamic) return;
    if (!body_) {
        if (mode == ForceMode2D::Force) pendingTorque_ += torque;
        return;  // an angular impulse needs the inertia, which exists once the body does
    }
    if (mode == ForceMode2D::Force) {
        body_->ApplyTorque(torque, true);
    } else {
        body_->ApplyAngularImpulse(torque, true);
    }
}

bool Rigidbody2D::followsAncestors() const {
    return type_ != RigidbodyType2D::Dynamic || constraints_ != None;
}

void Rigidbody2D::CaptureState() {
    if (!body_) return;
    const b2Vec2& v = body_->GetLinearVelocity();
    velocity_ = {v.x, v.y};
    angularVelocity_ = body_->GetAngularVelocity() * Mathf::Rad2Deg;
}

const std::vector<Behaviour*>& Rigidbody2D::receivers() const {
    std::uint64_t version = World::Current().componentsVersion();
    if (version != receiversVersion_) {
        receivers_ = gameObject()->GetComponents<Behaviour>();
        receiversVersion_ = version;
    }
    return receivers_;
}

void Rigidbody2D::WritePose(Transform* t, Vector2 p, float radians, float currentRadians) {
    Vector3 lp = t->localPosition();
    Quaternion lq = t->localRotation();
    float mirror = 1.0f;
    if (Transform* parent = t->parent()) {
        // Solve parent * (x, y, z_local) = (p.x, p.y, .) for x and y.
        const Matrix4x4& m = parent->localToWorldMatrix();
        float a = m.at(0, 0), b = m.at(0, 1), c = m.at(1, 0), d = m.at(1, 1);
        float det = a * d - b * c;
        if (std::fabs(det) > 1e-12f) {
            float rx = p.x - m.at(0, 2) * lp.z - m.at(0, 3);
            float ry = p.y - m.at(1, 2) * lp.z - m.at(1, 3);
            lp.x = (d * rx - b * ry) / det;
            lp.y = (a * ry - c * rx) / det;
        }
        if (det < 0.0f) mirror = -1.0f;
    } else {
        lp.x = p.x;
        lp.y = p.y;
    }
    float delta = radians - currentRadians;
    if (delta > Mathf::PI || delta < -Mathf::PI) delta = std::remainder(delta, 2.0f * Mathf::PI);
    if (delta != 0.0f) {
        // A turn about z. Steps turn bodies by small angles, where a short series is exact to
        // float precision and much cheaper than sin and cos.
        float h = 0.5f * mirror * delta;
        float s, c;
        if (std::fabs(h) < 0.05f) {
            float h2 = h * h;
            s = h * (1.0f - h2 * (1.0f / 6.0f) * (1.0f - h2 * 0.05f));
            c = 1.0f - h2 * 0.5f * (1.0f - h2 * (1.0f / 12.0f));
        } else {
            s = std::sin(h);
            c = std::cos(h);
        }
        lq = Quaternion(0.0f, 0.0f, s, c) * lq;
    }
    t->SetLocalPositionAndRotation(lp, lq);
}

void Rigidbody2D::OnEngineEnable() {
    physics_ = &World::Current().System<PhysicsWorld>();
    physics_->BodyEnabled(this);
}

void Rigidbody2D::OnEngineDisable() {
    if (physics_) physics_->BodyRemoved(this, false);
}

void Rigidbody2D::OnEngineDestroy() {
    if (physics_) physics_->BodyRemoved(this, true);
}

void Rigidbody2D::OnTransformChanged() {
    if (!physics_) return;
    if (physics_->writingBack()) {
        carried_ = true;  // an ancestor's pose was just written
        return;
    }
    if (body_ || queuedCreate_) physics_->BodyMoved(this);
}

void Rigidbody2D::OnHierarchyChanged() {
    if (physics_ && body_) physics_->BodyReparented(this);
}

}  // namespace rf
