#pragma once
// Base of the 2D colliders. A collider is a shape of the nearest body at or above its object
// (a collider on a child object without a body of its own becomes part of the ancestor's body,
// through the full relative transform); with no body above it, it is a static collider of its
// own. The object's scale, mirror included, shapes it: a negative x scale mirrors it.
//
// A trigger collider does not push: it reports OnTriggerEnter2D / Stay2D / Exit2D where solid
// colliders report OnCollisionEnter2D / Stay2D / Exit2D. Contacts are reported to every
// behaviour on the collider's object and on the object that carries its body.
//
// Changes (size, offset, scale, parent) are applied at the next physics step or query; a
// rebuilt shape keeps its contacts, so a trigger that is resized or flipped reports no new entry
// for what stayed inside.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Affine2D.h"
#include "engine/physics/Shape2D.h"

class b2Body;
class b2Fixture;

namespace rf {

enum class CrowdRole2D : std::uint8_t;

class Behaviour;
class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
  public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Surface friction (Box2D mixes the two of a contact as the root of their product).
    static constexpr float kDefaultFriction = 0.4f;
    float friction() const { return friction_; }
    void SetFriction(float friction);
    // How much the shape weighs in its body's centre of mass and inertia, relative to the
    // body's other shapes (the body's mass stays what was asked). 0: none, a shape that only
    // touches, such as works standing on a hull that should not tip it.
    float density() const { return density_; }
    void SetDensity(float density);
    // The layers whose solid colliders this one pushes and is pushed by (all by default).
    // Against a solid collider on any other layer the contact is still made and reported
    // (enter, stay, exit, with its points) but neither side is pushed: the shapes pass
    // through each other. A body moved by hand that should touch what it meets without
    // shoving it (a flyer swooping through its prey) leaves the prey's layers out.
    std::uint32_t pushLayers() const { return pushLayers_; }
    void SetPushLayers(std::uint32_t mask) { pushLayers_ = mask; }
    // Whether a contact between the two pushes them apart (each pushes the other's layer).
    static bool Pushes(const Collider2D& a, const Collider2D& b);
    // Shift of the shape in the object's local space.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    // The body whose shape this is, or nullptr for a static collider without a body.
    Rigidbody2D* attachedRigidbody() const { return body_; }
    // Whether the collider is in the physics world now.
    bool isSimulated() const { return !fixtures_.empty(); }

    // Whether `point` (world units) lies inside the collider as it is in the world.
    bool OverlapPoint(Vector2 point) const;

    // The geometry in the object's local space, offset applied.
    virtual void BuildShapes(std::vector<Shape2D>& out) const = 0;

  protected:
    Collider2D();
    // Subclasses call this when their geometry changed.
    void ShapeChanged();
    // `points` moved by the offset.
    std::vector<Vector2> Offset(const std::vector<Vector2>& points) const;

    bool enabledFlag() const override { return enabled_; }
    void OnEngineEnable() override;
    void OnEngineDisable() override;
    void OnEngineDestroy() override;
    void OnTransformChanged() override;
    void OnHierarchyChanged() override;

  private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class Physics2D;
    friend class QueryIndex;

    const std::vector<Behaviour*>& receivers() const;

    bool enabled_ = true;
    bool isTrigger_ = false;
    float friction_ = kDefaultFriction;
    float density_ = 1.0f;
    std::uint32_t pushLayers_ = ~std::uint32_t{0};
    Vector2 offset_;

    // Box2D side, managed by the physics world.
    PhysicsWorld* physics_ = nullptr;
    Rigidbody2D* body_ = nullptr;  // attached body, or nullptr
    b2Body* carrier_ = nullptr;    // the Box2D body holding the fixtures (body's or host_)
    b2Body* host_ = nullptr;       // own static body when no body is above the collider
    std::vector<b2Fixture*> fixtures_;
    Affine2D builtFrame_;               // local space to carrier frame, as built
    int layer_ = 0;                     // layer the contact filter reads
    int group_ = 0;                     // its body's collision group, as the filter reads it
    CrowdRole2D crowd_{};               // its body's crowd role, as the filter reads it
    std::vector<Collider2D*> ignored_;  // colliders this one never collides with
    bool queued_ = false, attachDirty_ = false, shapeDirty_ = false, poseDirty_ = false;

    // Its shapes in the queries' index (QueryIndex), one entry per child shape of a fixture.
  public:
    struct QueryEntry {
        b2Fixture* fixture;
        int child;
        int id;  // in the tree of queryLayer_
    };

  private:
    std::vector<QueryEntry> queryEntries_;
    int queryLayer_ = -1;       // the tree they are in, -1 for none
    bool queryQueued_ = false;  // moved since the index last saw it

    mutable std::vector<Behaviour*> receivers_;
    mutable std::uint64_t receiversVersion_ = ~std::uint64_t{0};
};

}  // namespace rf
