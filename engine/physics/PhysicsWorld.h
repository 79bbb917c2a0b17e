#pragma once
// The world's 2D physics: one Box2D world kept in step with the bodies, colliders and joints of
// the scene. Obtained with World::Current().System<PhysicsWorld>(); game code uses Physics2D and
// the components instead.
//
// Edits from the components (a new body, a moved transform, a resized collider, a new joint) are
// queued and applied together by Sync(), which runs before each step and before each query.
// Removals take effect at once. Nothing touches Box2D while it steps: contacts are read after the
// step and reported then, so callbacks may edit the world freely.
//
// Each fixed step, in order: Sync; velocities for pending moves and frozen axes; the Box2D step;
// poses written back to the transforms (parents before children); joints that broke; contacts
// reported (enter, stay, exit; solid and trigger).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Affine2D.h"

class b2Body;
class b2World;

namespace rf {

class Collider2D;
class ContactTracker;
enum class CrowdRole2D : std::uint8_t;
class Joint2D;
class PhysicsFilter;
class PushRule;
class QueryIndex;
class Rigidbody2D;

class PhysicsWorld : public EngineSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    int order() const override { return -100; }
    void FixedStep(float dt) override;
    // Applies queued edits now.
    void Sync();
    // Applies queued edits and brings the queries' index up to date (before every query).
    void SyncForQueries();
    const QueryIndex& queries() const { return *queries_; }

    Vector2 gravity() const;
    void SetGravity(Vector2 g);
    bool queriesHitTriggers = true;

    // Layer collision matrix: the layers each layer touches.
    std::uint32_t LayerMaskOf(int layer) const;
    void SetLayerMask(int layer, std::uint32_t mask);
    bool LayersCollide(int a, int b) const;
    // Whether the layer matrix and the crowd rule let bodies of these layers and crowd roles
    // meet (CrowdRole2D: two crowd members of one layer meet core to core only).
    bool ClassesMeet(int layerA, CrowdRole2D roleA, int layerB, CrowdRole2D roleB) const;
    // Whether two colliders may touch: they are not of one collision group, their layers and
    // crowd roles meet and the pair is not ignored.
    bool CanCollide(const Collider2D* a, const Collider2D* b) const;
    void SetIgnoreCollision(Collider2D* a, Collider2D* b, bool ignore);

    // Steps taken so far (tests and benchmarks read it).
    std::int64_t stepCount() const { return stepCount_; }
    // A hash of the exact pose (position and angle bits) of every simulated body, in body
    // order: two runs of one seed and script give the same hash, and any drift changes it.
    std::uint64_t PoseHash() const;
    // Whether the physics debug outlines are wanted (the renderer asks PhysicsDebugDraw).
    bool debugDrawEnabled = false;

    // True while poses are written back after a step (transform changes then come from the
    // bodies themselves).
    bool writingBack() const { return writingBack_; }

    b2World& box2d() { return *world_; }
    b2Body* groundBody() const { return ground_; }
    const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    const std::vector<Joint2D*>& joints() const { return joints_; }

  private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Joint2D;

    // From the components.
    void BodyEnabled(Rigidbody2D* rb);
    void BodyRemoved(Rigidbody2D* rb, bool destroyed);
    void BodyMoved(Rigidbody2D* rb);
    void BodyReparented(Rigidbody2D* rb);
    void BodyShapeChanged(Rigidbody2D* rb);
    void BodyMoveAsked(Rigidbody2D* rb);
    void BodyKindChanged(Rigidbody2D* rb);
    void BodyGroupChanged(Rigidbody2D* rb);
    void ColliderChanged(Collider2D* c, bool attach, bool shape, bool pose);
    void ColliderRemoved(Collider2D* c, bool destroyed);
    void JointChanged(Joint2D* j);
    void JointRemoved(Joint2D* j, bool destroyed);

    void CreateBody(Rigidbody2D* rb);
    void DestroyBody(Rigidbody2D* rb);
    void TeleportBody(Rigidbody2D* rb);
    void ApplyMass(Rigidbody2D* rb);
    void UpdateCollider(Collider2D* c);
    void DetachCollider(Collider2D* c);
    void RebuildFixtures(Collider2D* c, const Affine2D& frame);
    void UpdateJoint(Joint2D* j);
    void DestroyJoint(Joint2D* j);
    void Refilter(Collider2D* c);
    void RefilterAll();

    void PreStep(float dt);
    void WriteBack();
    void WriteBody(Rigidbody2D* rb);
    void BreakJoints(float dt);
    void SortBodies();
    // The collider's Box2D boxes moved outside a step (a teleport): the index hears of it
    // before the next query.
    void QueryMoved(Collider2D* c);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<PhysicsFilter> filter_;
    std::unique_ptr<PushRule> pushRule_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<QueryIndex> queries_;
    std::vector<Collider2D*> queryQueue_;
    std::uint64_t seenLayerChanges_ = 0;  // LayerNumber::changes() when layers were last read
    b2Body* ground_ = nullptr;
    std::array<std::uint32_t, 32> layerMasks_;

    std::vector<Rigidbody2D*> bodies_;     // in the world; parents before children once sorted
    std::vector<Collider2D*> colliders_;   // with fixtures
    std::vector<Joint2D*> joints_;         // effective (built or waiting)
    std::vector<Rigidbody2D*> followers_;  // kinematic, static or constrained: see WriteBody
    std::vector<Rigidbody2D*> createQueue_, teleportQueue_, massQueue_, moveQueue_;
    std::vector<Collider2D*> colliderQueue_;
    std::vector<Joint2D*> jointQueue_;
    bool pending_ = false;
    bool bodiesUnsorted_ = false;
    bool writingBack_ = false;
    std::int64_t stepCount_ = 0;
};

}  // namespace rf
