#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/PhysicsWorld.h"

namespace rf {

Collider2D::Collider2D() {
    ListenToTransform();
}

void Collider2D::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::Current().EnabledChanged(this);
}

bool Collider2D::Pushes(const Collider2D& a, const Collider2D& b) {
    auto bit = [](int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; };
    return (a.pushLayers_ & bit(b.layer_)) != 0 && (b.pushLayers_ & bit(a.layer_)) != 0;
}

void Collider2D::SetFriction(float friction) {
    if (!(friction >= 0.0f)) friction = 0.0f;  // negative or NaN: no friction
    friction_ = friction;
    for (b2Fixture* f : fixtures_)
        f->SetFriction(friction);
}

void Collider2D::SetDensity(float density) {
    if (!(density >= 0.0f)) density = 0.0f;  // negative or NaN: weighs nothing
    if (density == density_) return;
    density_ = density;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    for (b2Fixture* f : fixtures_) {
        f->SetSensor(trigger);
        f->GetBody()->SetAwake(true);
    }
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (physics_ && effective()) physics_->ColliderChanged(this, false, true, false);
}

std::vector<Vector2> Collider2D::Offset(const std::vector<Vector2>& points) const {
    std::vector<Vector2> out;
    out.reserve(points.size());
    for (Vector2 p : points)
        out.push_back(p + offset_);
    return out;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (physics_) physics_->Sync();
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
    return false;
}

const std::vector<Behaviour*>& Collider2D::receivers() const {
    std::uint64_t version = World::Current().componentsVersion();
    if (version != receiversVersion_) {
        receivers_ = gameObject()->GetComponents<Behaviour>();
        receiversVersion_ = version;
    }
    return receivers_;
}

void Collider2D::OnEngineEnable() {
    physics_ = &World::Current().System<PhysicsWorld>();
    World::Current().System<ColliderPointer>();
    physics_->ColliderChanged(this, true, false, false);
}

void Collider2D::OnEngineDisable() {
    if (physics_) physics_->ColliderRemoved(this, false);
}

void Collider2D::OnEngineDestroy() {
    PhysicsWorld* w = physics_ ? physics_ : World::Current().FindSystem<PhysicsWorld>();
    if (w) w->ColliderRemoved(this, true);
}

void Collider2D::OnTransformChanged() {
    // Moved along with its body by the write-back: nothing to do.
    if (!physics_ || physics_->writingBack() || !effective()) return;
    physics_->ColliderChanged(this, false, false, true);
}

void Collider2D::OnHierarchyChanged() {
    if (physics_ && effective()) physics_->ColliderChanged(this, true, false, false);
}

}  // namespace rf
