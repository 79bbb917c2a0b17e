#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/QueryIndex.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"

namespace rf {
namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Angular damping of every body (a little, so spinning parts settle).
constexpr float kAngularDamping = 0.05f;
// Inertia given to a body without area, per unit of mass.
constexpr float kInertiaWithoutShapes = 0.0833f;

// `angle` moved by whole turns to lie within half a turn of `near`.
float Unwrap(float angle, float near) {
    return near + std::remainder(angle - near, kTwoPi);
}

Affine2D BodyFrame(const b2Body* b) {
    return Affine2D::Rigid(ToVector(b->GetPosition()), b->GetAngle());
}

// Wakes the bodies touching `carrier`: Box2D only updates contacts with an awake body, so a
// shape rebuilt or moved over sleeping bodies would otherwise lose its contacts for a while.
void WakeTouching(b2Body* carrier) {
    for (b2ContactEdge* e = carrier->GetContactList(); e; e = e->next)
        if (e->contact->IsTouching()) e->other->SetAwake(true);
}

template <class T>
void EraseOne(std::vector<T*>& v, const T* x) {
    auto it = std::find(v.begin(), v.end(), x);
    if (it != v.end()) v.erase(it);
}

}  // namespace

// Box2D asks this before two shapes may touch: the layer matrix and the ignored pairs.
class PhysicsFilter : public b2ContactFilter {
  public:
    explicit PhysicsFilter(const PhysicsWorld& world) : world_(world) {}
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        auto* a = reinterpret_cast<const Collider2D*>(fa->GetUserData().pointer);
        auto* b = reinterpret_cast<const Collider2D*>(fb->GetUserData().pointer);
        if (!a || !b) return true;
        return world_.CanCollide(a, b);
    }

  private:
    const PhysicsWorld& world_;
};

// Box2D asks this before it solves a touching solid contact: a pair that does not push each
// other (Collider2D::pushLayers) stays touching, and reported, but exerts no force.
class PushRule : public b2ContactListener {
  public:
    void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
        auto* a =
            reinterpret_cast<const Collider2D*>(contact->GetFixtureA()->GetUserData().pointer);
        auto* b =
            reinterpret_cast<const Collider2D*>(contact->GetFixtureB()->GetUserData().pointer);
        if (a && b && !Collider2D::Pushes(*a, *b)) contact->SetEnabled(false);
    }
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      filter_(std::make_unique<PhysicsFilter>(*this)),
      pushRule_(std::make_unique<PushRule>()),
      contacts_(std::make_unique<ContactTracker>()),
      queries_(std::make_unique<QueryIndex>()) {
    world_->SetContactFilter(filter_.get());
    world_->SetContactListener(pushRule_.get());
    b2BodyDef bd;
    bd.type = b2_staticBody;
    ground_ = world_->CreateBody(&bd);
    layerMasks_.fill(0xFFFFFFFFu);
}

PhysicsWorld::~PhysicsWorld() {
    // The scene is torn down before the systems; whatever is still attached lets go here so no
    // component keeps a pointer into the freed Box2D world.
    for (Rigidbody2D* rb : bodies_) {
        rb->body_ = nullptr;
        rb->colliders_.clear();
        rb->joints_.clear();
        rb->physics_ = nullptr;
    }
    for (Collider2D* c : colliders_) {
        c->queryEntries_.clear();
        c->queryLayer_ = -1;
        c->queryQueued_ = false;
        c->fixtures_.clear();
        c->carrier_ = c->host_ = nullptr;
        c->body_ = nullptr;
        c->physics_ = nullptr;
    }
    for (Joint2D* j : joints_) {
        j->joint_ = nullptr;
        j->physics_ = nullptr;
    }
}

Vector2 PhysicsWorld::gravity() const {
    return ToVector(world_->GetGravity());
}

void PhysicsWorld::SetGravity(Vector2 g) {
    world_->SetGravity(ToB2(g));
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        b->SetAwake(true);
}

// ---- layers ------------------------------------------------------------------------------

std::uint32_t PhysicsWorld::LayerMaskOf(int layer) const {
    return layer >= 0 && layer < 32 ? layerMasks_[static_cast<std::size_t>(layer)] : 0u;
}

void PhysicsWorld::SetLayerMask(int layer, std::uint32_t mask) {
    if (layer < 0 || layer >= 32) {
        RF_LOG_ERROR("layer " << layer << " is out of range 0..31");
        return;
    }
    layerMasks_[static_cast<std::size_t>(layer)] = mask;
    // Keep the matrix symmetric: layer touches other exactly when other touches layer.
    for (int other = 0; other < 32; ++other) {
        std::uint32_t bit = 1u << layer;
        auto& m = layerMasks_[static_cast<std::size_t>(other)];
        m = (mask >> other) & 1u ? (m | bit) : (m & ~bit);
    }
    RefilterAll();
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (layerMasks_[static_cast<std::size_t>(a)] >> b) & 1u;
}

bool PhysicsWorld::ClassesMeet(int layerA, CrowdRole2D roleA, int layerB, CrowdRole2D roleB) const {
    if (!LayersCollide(layerA, layerB)) return false;
    const bool crowd = layerA == layerB && roleA != CrowdRole2D::None && roleB != CrowdRole2D::None;
    return !(crowd && (roleA == CrowdRole2D::Limb || roleB == CrowdRole2D::Limb));
}

bool PhysicsWorld::CanCollide(const Collider2D* a, const Collider2D* b) const {
    if (a->group_ != 0 && a->group_ == b->group_) return false;
    if (!ClassesMeet(a->layer_, a->crowd_, b->layer_, b->crowd_)) return false;
    if (a->ignored_.empty() || b->ignored_.empty()) return true;
    const auto& ig = a->ignored_.size() <= b->ignored_.size() ? a->ignored_ : b->ignored_;
    const Collider2D* other = &ig == &a->ignored_ ? b : a;
    return std::find(ig.begin(), ig.end(), other) == ig.end();
}

void PhysicsWorld::SetIgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    bool has = std::find(a->ignored_.begin(), a->ignored_.end(), b) != a->ignored_.end();
    if (has == ignore) return;
    if (ignore) {
        a->ignored_.push_back(b);
        b->ignored_.push_back(a);
    } else {
        EraseOne(a->ignored_, b);
        EraseOne(b->ignored_, a);
    }
    Refilter(a);
    Refilter(b);
}

void PhysicsWorld::Refilter(Collider2D* c) {
    c->layer_ = c->gameObject()->layer;
    c->group_ = c->body_ ? c->body_->collisionGroup_ : 0;
    c->crowd_ = c->body_ ? c->body_->crowdRole_ : CrowdRole2D::None;
    for (b2Fixture* f : c->fixtures_)
        f->Refilter();
}

void PhysicsWorld::RefilterAll() {
    for (Collider2D* c : colliders_)
        Refilter(c);
}

// ---- queued edits from the components -----------------------------------------------------

void PhysicsWorld::BodyEnabled(Rigidbody2D* rb) {
    if (rb->queuedCreate_ || rb->body_) return;
    rb->queuedCreate_ = true;
    createQueue_.push_back(rb);
    pending_ = true;
}

void PhysicsWorld::BodyRemoved(Rigidbody2D* rb, bool /*destroyed*/) {
    if (rb->body_) DestroyBody(rb);
    if (rb->queuedCreate_) EraseOne(createQueue_, rb);
    if (rb->queuedTeleport_) EraseOne(teleportQueue_, rb);
    if (rb->queuedMass_) EraseOne(massQueue_, rb);
    if (rb->queuedMove_) EraseOne(moveQueue_, rb);
    rb->queuedCreate_ = rb->queuedTeleport_ = rb->queuedMass_ = rb->queuedMove_ = false;
}

void PhysicsWorld::BodyMoveAsked(Rigidbody2D* rb) {
    if (rb->queuedMove_) return;
    rb->queuedMove_ = true;
    moveQueue_.push_back(rb);
}

void PhysicsWorld::BodyKindChanged(Rigidbody2D* rb) {
    bool follows = rb->body_ && rb->followsAncestors();
    if (follows == rb->follower_) return;
    rb->follower_ = follows;
    if (follows) {
        followers_.push_back(rb);
    } else {
        EraseOne(followers_, rb);
    }
}

void PhysicsWorld::BodyGroupChanged(Rigidbody2D* rb) {
    for (Collider2D* c : rb->colliders_)
        Refilter(c);
}

void PhysicsWorld::BodyMoved(Rigidbody2D* rb) {
    if (writingBack_) {
        rb->carried_ = true;
        return;
    }
    if (!rb->body_ || rb->queuedTeleport_) return;
    rb->queuedTeleport_ = true;
    teleportQueue_.push_back(rb);
    pending_ = true;
}

void PhysicsWorld::BodyReparented(Rigidbody2D* rb) {
    bodiesUnsorted_ = true;
    BodyMoved(rb);
}

void PhysicsWorld::BodyShapeChanged(Rigidbody2D* rb) {
    if (!rb->body_ || rb->queuedMass_) return;
    rb->queuedMass_ = true;
    massQueue_.push_back(rb);
    pending_ = true;
}

void PhysicsWorld::ColliderChanged(Collider2D* c, bool attach, bool shape, bool pose) {
    if (writingBack_ && !attach && !shape) return;  // moved with its body
    c->attachDirty_ |= attach;
    c->shapeDirty_ |= shape;
    c->poseDirty_ |= pose;
    if (c->queued_) return;
    c->queued_ = true;
    colliderQueue_.push_back(c);
    pending_ = true;
}

void PhysicsWorld::ColliderRemoved(Collider2D* c, bool destroyed) {
    DetachCollider(c);
    if (c->queued_) EraseOne(colliderQueue_, c);
    c->queued_ = c->attachDirty_ = c->shapeDirty_ = c->poseDirty_ = false;
    if (!destroyed) return;
    contacts_->Forget(c);
    for (Collider2D* o : c->ignored_)
        EraseOne(o->ignored_, c);
    c->ignored_.clear();
}

void PhysicsWorld::JointChanged(Joint2D* j) {
    if (j->queued_) return;
    j->queued_ = true;
    jointQueue_.push_back(j);
    pending_ = true;
}

void PhysicsWorld::JointRemoved(Joint2D* j, bool /*destroyed*/) {
    DestroyJoint(j);
    if (j->queued_) EraseOne(jointQueue_, j);
    j->queued_ = false;
    EraseOne(joints_, j);
}

// ---- sync --------------------------------------------------------------------------------

void PhysicsWorld::Sync() {
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Joint2D*> joints;
    while (pending_) {
        pending_ = false;
        bodies.clear();
        bodies.swap(createQueue_);
        for (Rigidbody2D* rb : bodies) {
            rb->queuedCreate_ = false;
            if (rb->effective() && !rb->body_) CreateBody(rb);
        }
        bodies.clear();
        bodies.swap(teleportQueue_);
        for (Rigidbody2D* rb : bodies) {
            rb->queuedTeleport_ = false;
            if (rb->body_) TeleportBody(rb);
        }
        colliders.clear();
        colliders.swap(colliderQueue_);
        for (Collider2D* c : colliders)
            UpdateCollider(c);
        bodies.clear();
        bodies.swap(massQueue_);
        for (Rigidbody2D* rb : bodies) {
            rb->queuedMass_ = false;
            if (rb->body_) ApplyMass(rb);
        }
        joints.clear();
        joints.swap(jointQueue_);
        for (Joint2D* j : joints)
            UpdateJoint(j);
    }
}

void PhysicsWorld::SyncForQueries() {
    Sync();
    for (Collider2D* c : queryQueue_) {
        c->queryQueued_ = false;
        queries_->Update(*c, c->gameObject()->layer);
    }
    queryQueue_.clear();
    if (seenLayerChanges_ != LayerNumber::changes()) {
        seenLayerChanges_ = LayerNumber::changes();
        for (Collider2D* c : colliders_)
            if (c->queryLayer_ != c->gameObject()->layer)
                queries_->Update(*c, c->gameObject()->layer);
    }
}

void PhysicsWorld::QueryMoved(Collider2D* c) {
    if (c->queryQueued_) return;
    c->queryQueued_ = true;
    queryQueue_.push_back(c);
}

void PhysicsWorld::CreateBody(Rigidbody2D* rb) {
    Affine2D m = Affine2D::FromMatrix(rb->transform()->localToWorldMatrix());
    float angle = m.Angle();
    b2BodyDef bd;
    bd.type = ToB2(rb->type_);
    bd.position = ToB2(m.t);
    bd.angle = angle;
    bd.linearVelocity = ToB2(rb->velocity_);
    bd.angularVelocity = rb->angularVelocity_ * Mathf::Deg2Rad;
    bd.gravityScale = rb->gravityScale_;
    bd.fixedRotation = rb->freezeRotation();
    bd.allowSleep = rb->sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    bd.bullet = rb->detectionMode_ == CollisionDetectionMode2D::Continuous;
    bd.angularDamping = kAngularDamping;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->body_ = world_->CreateBody(&bd);
    rb->shapeFrame_ = Affine2D::Rigid(m.t, angle).Inverse() * m;
    rb->lastWrittenPosition_ = m.t;
    rb->lastWrittenAngle_ = angle;
    rb->carried_ = false;
    bodies_.push_back(rb);
    bodiesUnsorted_ = true;
    BodyShapeChanged(rb);
    BodyKindChanged(rb);
    if (rb->hasMovePosition_ || rb->hasMoveRotation_) BodyMoveAsked(rb);
    if (rb->pendingForce_.sqrMagnitude() > 0.0f || rb->pendingTorque_ != 0.0f) {
        rb->body_->ApplyForceToCenter(ToB2(rb->pendingForce_), true);
        rb->body_->ApplyTorque(rb->pendingTorque_, true);
        rb->pendingForce_ = {};
        rb->pendingTorque_ = 0.0f;
    }
    for (Collider2D* c : rb->GetComponentsInChildren<Collider2D>())
        if (c->effective()) ColliderChanged(c, true, false, false);
    for (Joint2D* j : joints_)
        if (!j->joint_) JointChanged(j);
}

void PhysicsWorld::DestroyBody(Rigidbody2D* rb) {
    // Its colliders lose their shapes and look for a new carrier at the next sync; its joints
    // wait for both bodies again.
    for (Collider2D* c : std::vector<Collider2D*>(rb->colliders_)) {
        DetachCollider(c);
        if (c->effective()) ColliderChanged(c, true, false, false);
    }
    rb->colliders_.clear();
    for (Joint2D* j : std::vector<Joint2D*>(rb->joints_)) {
        DestroyJoint(j);
        if (j->effective()) JointChanged(j);
    }
    rb->CaptureState();
    world_->DestroyBody(rb->body_);
    rb->body_ = nullptr;
    EraseOne(bodies_, rb);
    BodyKindChanged(rb);
}

void PhysicsWorld::TeleportBody(Rigidbody2D* rb) {
    b2Body* b = rb->body_;
    Affine2D m = Affine2D::FromMatrix(rb->transform()->localToWorldMatrix());
    float angle = Unwrap(m.Angle(), b->GetAngle());
    b2Vec2 p = ToB2(m.t);
    if (p != b->GetPosition() || angle != b->GetAngle()) {
        WakeTouching(b);
        b->SetTransform(p, angle);
        b->SetAwake(true);
        for (Collider2D* c : rb->colliders_)
            QueryMoved(c);
    }
    rb->lastWrittenPosition_ = m.t;
    rb->lastWrittenAngle_ = angle;
    Affine2D frame = Affine2D::Rigid(m.t, angle).Inverse() * m;
    frame.t = {};
    if (!frame.Near(rb->shapeFrame_)) {
        // Scaled or mirrored: the joints' anchors and senses move with it.
        rb->shapeFrame_ = frame;
        for (Joint2D* j : rb->joints_)
            JointChanged(j);
    }
}

void PhysicsWorld::ApplyMass(Rigidbody2D* rb) {
    b2Body* b = rb->body_;
    if (b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    float mass = std::max(rb->mass_, Rigidbody2D::kMinimumMass);
    if (md.mass > 0.0f) {
        float c2 = b2Dot(md.center, md.center);
        float central = md.I - md.mass * c2;
        md.I = central * (mass / md.mass) + mass * c2;
    } else {
        md.center.SetZero();
        md.I = mass * kInertiaWithoutShapes;
    }
    md.mass = mass;
    b->SetMassData(&md);
}

void PhysicsWorld::UpdateCollider(Collider2D* c) {
    bool attach = c->attachDirty_, shape = c->shapeDirty_;
    c->queued_ = c->attachDirty_ = c->shapeDirty_ = c->poseDirty_ = false;
    if (!c->alive() || !c->effective()) {
        DetachCollider(c);
        return;
    }
    Rigidbody2D* rb = nullptr;
    if (!attach && !shape && c->body_ && c->body_->body_ && c->carrier_ == c->body_->body_) {
        // Only moved: it still belongs to the body it has (adding, removing or re-parenting a
        // body attaches its colliders anew). On the body's own object it moved with the body,
        // and nothing changed unless the body's shape frame did (a scale or mirror).
        rb = c->body_;
        if (rb->gameObject() == c->gameObject() && !c->fixtures_.empty() &&
            rb->shapeFrame_.Near(c->builtFrame_))
            return;
    }
    for (Transform* t = c->transform(); t && !rb; t = t->parent())
        rb = t->gameObject()->GetComponent<Rigidbody2D>();
    if (rb && !rb->body_) {
        // The body joins at this sync or the next; it picks the collider up then.
        DetachCollider(c);
        return;
    }
    Affine2D m = Affine2D::FromMatrix(c->transform()->localToWorldMatrix());
    b2Body* carrier = nullptr;
    if (rb) {
        carrier = rb->body_;
    } else if (c->host_ && c->carrier_ == c->host_) {
        carrier = c->host_;
        float angle = Unwrap(m.Angle(), carrier->GetAngle());
        if (ToB2(m.t) != carrier->GetPosition() || angle != carrier->GetAngle()) {
            WakeTouching(carrier);
            carrier->SetTransform(ToB2(m.t), angle);
            QueryMoved(c);
        }
    }
    if (!carrier || carrier != c->carrier_ || rb != c->body_) {
        DetachCollider(c);
        if (!rb) {
            b2BodyDef bd;
            bd.type = b2_staticBody;
            bd.position = ToB2(m.t);
            bd.angle = m.Angle();
            c->host_ = world_->CreateBody(&bd);
            carrier = c->host_;
        }
        c->body_ = rb;
        c->carrier_ = carrier;
        if (rb) rb->colliders_.push_back(c);
        attach = true;
    }
    Affine2D frame = BodyFrame(carrier).Inverse() * m;
    if (attach || shape || c->fixtures_.empty() || !frame.Near(c->builtFrame_))
        RebuildFixtures(c, frame);
}

void PhysicsWorld::RebuildFixtures(Collider2D* c, const Affine2D& frame) {
    if (!c->fixtures_.empty()) WakeTouching(c->carrier_);
    queries_->Remove(*c);
    for (b2Fixture* f : c->fixtures_)
        c->carrier_->DestroyFixture(f);
    c->fixtures_.clear();
    c->layer_ = c->gameObject()->layer;
    c->group_ = c->body_ ? c->body_->collisionGroup_ : 0;
    c->crowd_ = c->body_ ? c->body_->crowdRole_ : CrowdRole2D::None;
    std::vector<Shape2D> shapes;
    c->BuildShapes(shapes);
    c->fixtures_ = ShapeBuilder::Build(c->carrier_, shapes, frame, c->isTrigger_, c);
    c->builtFrame_ = frame;
    // A new shape wakes its body: Box2D finds no new contacts between two sleeping bodies, so
    // a trigger switched on over a resting body would otherwise never report it.
    if (!c->fixtures_.empty() && c->carrier_->GetType() != b2_staticBody)
        c->carrier_->SetAwake(true);
    queries_->Update(*c, c->gameObject()->layer);
    bool listed = std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end();
    if (!c->fixtures_.empty() && !listed) colliders_.push_back(c);
    if (c->fixtures_.empty() && listed) EraseOne(colliders_, c);
    if (c->body_) BodyShapeChanged(c->body_);
}

void PhysicsWorld::DetachCollider(Collider2D* c) {
    queries_->Remove(*c);
    if (c->queryQueued_) EraseOne(queryQueue_, c);
    c->queryQueued_ = false;
    if (c->carrier_)
        for (b2Fixture* f : c->fixtures_)
            c->carrier_->DestroyFixture(f);
    c->fixtures_.clear();
    if (c->body_) {
        EraseOne(c->body_->colliders_, c);
        BodyShapeChanged(c->body_);
    }
    if (c->host_) world_->DestroyBody(c->host_);
    c->host_ = nullptr;
    c->carrier_ = nullptr;
    c->body_ = nullptr;
    EraseOne(colliders_, c);
}

// ---- joints ------------------------------------------------------------------------------

void PhysicsWorld::UpdateJoint(Joint2D* j) {
    j->queued_ = false;
    if (!j->alive() || !j->effective() || j->broken_) {
        DestroyJoint(j);
        return;
    }
    Rigidbody2D* own = j->GetComponent<Rigidbody2D>();
    if (!own) {
        Log::Once(LogLevel::Error, "joint-nobody:" + j->name(),
                  "joint on '" + j->name() + "' needs a Rigidbody2D on its object");
        DestroyJoint(j);
        return;
    }
    Rigidbody2D* conn = j->connected_.get();
    if (conn == own) {
        Log::Once(LogLevel::Error, "joint-self:" + j->name(),
                  "joint on '" + j->name() + "' is connected to its own body");
        DestroyJoint(j);
        return;
    }
    if (!own->body_ || (j->connectedSet_ && (!conn || !conn->body_))) {
        DestroyJoint(j);  // waits for both bodies
        return;
    }
    if (!j->everBuilt_) {
        j->everBuilt_ = true;
        j->CaptureReferenceAngle();
        if (j->autoConfigure_) j->CaptureConnectedAnchor();
        j->Configure();
    }
    Joint2D::Frame f;
    Affine2D mo = Affine2D::FromMatrix(j->transform()->localToWorldMatrix());
    Affine2D ownInverse = BodyFrame(own->body_).Inverse();
    f.own = own->body_;
    f.ownAnchor = ownInverse.Apply(mo.Apply(j->anchor_));
    f.ownLocal = ownInverse * mo;
    f.sign = mo.mirrored() ? -1.0f : 1.0f;
    float connectedAngle = 0.0f;
    if (conn) {
        Affine2D mc = Affine2D::FromMatrix(conn->transform()->localToWorldMatrix());
        f.connected = conn->body_;
        f.connectedAnchor = BodyFrame(conn->body_).Inverse().Apply(mc.Apply(j->connectedAnchor_));
        connectedAngle = conn->body_->GetAngle();
    } else {
        f.connected = ground_;
        f.connectedAnchor = j->connectedAnchor_;
    }
    float reference = f.sign * j->referenceAngle_ * Mathf::Deg2Rad;
    f.referenceAngle = Unwrap(reference, own->body_->GetAngle() - connectedAngle);
    if (j->joint_ && !j->rebuild_ && j->ownBody_ == own && j->connectedBody_ == conn &&
        f.Near(j->frame_))
        return;
    DestroyJoint(j);
    j->rebuild_ = false;
    j->frame_ = f;
    j->joint_ = j->CreateJoint(*world_, f);
    if (!j->joint_) return;
    j->ownBody_ = own;
    j->connectedBody_ = conn;
    own->joints_.push_back(j);
    if (conn) conn->joints_.push_back(j);
}

void PhysicsWorld::DestroyJoint(Joint2D* j) {
    if (!j->joint_) return;
    world_->DestroyJoint(j->joint_);
    j->joint_ = nullptr;
    if (j->ownBody_) EraseOne(j->ownBody_->joints_, j);
    if (j->connectedBody_) EraseOne(j->connectedBody_->joints_, j);
    j->ownBody_ = j->connectedBody_ = nullptr;
}

void PhysicsWorld::BreakJoints(float dt) {
    float invDt = dt > 0.0f ? 1.0f / dt : 0.0f;
    // Breaking only destroys the Box2D joint and asks for the component's destruction (at the
    // end of the frame), so the list stays as it is during the loop.
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        Joint2D* j = joints_[i];
        if (!j->joint_ || !std::isfinite(j->breakForce_)) continue;
        if (j->joint_->GetReactionForce(invDt).Length() <= j->breakForce_) continue;
        DestroyJoint(j);
        j->broken_ = true;
        World::Current().Destroy(j);
    }
}

// ---- the step ----------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
    Sync();
    for (Collider2D* c : colliders_)
        if (c->layer_ != c->gameObject()->layer) Refilter(c);
    PreStep(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    ++stepCount_;
    WriteBack();
    // Everything awake moved: every entry of the index is looked at (one box test each).
    for (Collider2D* c : queryQueue_)
        c->queryQueued_ = false;
    queryQueue_.clear();
    for (Collider2D* c : colliders_)
        queries_->Update(*c, c->gameObject()->layer);
    seenLayerChanges_ = LayerNumber::changes();
    BreakJoints(dt);
    contacts_->Update(*world_);
}

void PhysicsWorld::PreStep(float dt) {
    float invDt = dt > 0.0f ? 1.0f / dt : 0.0f;
    for (Rigidbody2D* rb : moveQueue_) {
        rb->queuedMove_ = false;
        b2Body* b = rb->body_;
        std::uint8_t frozen = rb->constraints_;
        if (rb->hasMovePosition_) {
            rb->hasMovePosition_ = false;
            b2Vec2 p = b->GetPosition();
            b2Vec2 target = ToB2(rb->movePosition_);
            if (frozen & FreezePositionX) target.x = p.x;
            if (frozen & FreezePositionY) target.y = p.y;
            if (b->GetType() == b2_staticBody) {
                b->SetTransform(target, b->GetAngle());
            } else {
                rb->savedVelocity_ = ToVector(b->GetLinearVelocity());
                rb->savedLinearDamping_ = b->GetLinearDamping();
                b->SetLinearDamping(0.0f);
                b->SetLinearVelocity(invDt * (target - p));
                b->SetAwake(true);
                rb->movedLinear_ = true;
            }
        }
        if (rb->hasMoveRotation_) {
            rb->hasMoveRotation_ = false;
            if (!(frozen & FreezeRotation)) {
                float target = Unwrap(rb->moveRotation_, b->GetAngle());
                if (b->GetType() == b2_staticBody) {
                    b->SetTransform(b->GetPosition(), target);
                } else {
                    rb->savedAngularVelocity_ = b->GetAngularVelocity();
                    rb->savedAngularDamping_ = b->GetAngularDamping();
                    b->SetAngularDamping(0.0f);
                    b->SetAngularVelocity(invDt * (target - b->GetAngle()));
                    b->SetAwake(true);
                    rb->movedAngular_ = true;
                }
            }
        }
    }
    moveQueue_.clear();
    for (Rigidbody2D* rb : followers_) {
        b2Body* b = rb->body_;
        rb->preStepPosition_ = ToVector(b->GetPosition());
        rb->preStepAngle_ = b->GetAngle();
        std::uint8_t frozen = rb->constraints_;
        if (frozen & FreezePosition) {
            b2Vec2 v = b->GetLinearVelocity();
            if (frozen & FreezePositionX) v.x = 0.0f;
            if (frozen & FreezePositionY) v.y = 0.0f;
            b->SetLinearVelocity(v);
        }
    }
}

std::uint64_t PhysicsWorld::PoseHash() const {
    // FNV-1a over the bytes of each pose.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xFFu;
            h *= 1099511628211ull;
        }
    };
    for (const Rigidbody2D* rb : bodies_) {
        if (!rb->body_) continue;
        const b2Vec2 p = rb->body_->GetPosition();
        mix(p.x);
        mix(p.y);
        mix(rb->body_->GetAngle());
    }
    return h;
}

void PhysicsWorld::SortBodies() {
    for (Rigidbody2D* rb : bodies_) {
        int depth = 0;
        for (Transform* t = rb->transform()->parent(); t; t = t->parent())
            ++depth;
        rb->depth_ = depth;
    }
    std::stable_sort(
        bodies_.begin(), bodies_.end(),
        [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
    bodiesUnsorted_ = false;
}

void PhysicsWorld::WriteBack() {
    if (bodiesUnsorted_) SortBodies();
    writingBack_ = true;
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        WriteBody(bodies_[i]);
    writingBack_ = false;
}

void PhysicsWorld::WriteBody(Rigidbody2D* rb) {
    b2Body* b = rb->body_;
    // A move lasts one step: the body gets its own velocity back.
    if (rb->movedLinear_) {
        rb->movedLinear_ = false;
        b->SetLinearVelocity(ToB2(rb->savedVelocity_));
        b->SetLinearDamping(rb->savedLinearDamping_);
    }
    if (rb->movedAngular_) {
        rb->movedAngular_ = false;
        b->SetAngularVelocity(rb->savedAngularVelocity_);
        b->SetAngularDamping(rb->savedAngularDamping_);
    }
    Vector2 bp = ToVector(b->GetPosition());
    float ba = b->GetAngle();
    Transform* t = rb->transform();
    bool carried = rb->carried_;
    if (!rb->followsAncestors()) {
        if (!carried && bp == rb->lastWrittenPosition_ && ba == rb->lastWrittenAngle_) return;
        float current = rb->lastWrittenAngle_;
        if (carried) current = Unwrap(Affine2D::FromMatrix(t->localToWorldMatrix()).Angle(), ba);
        Rigidbody2D::WritePose(t, bp, ba, current);
        rb->lastWrittenPosition_ = bp;
        rb->lastWrittenAngle_ = ba;
        rb->carried_ = false;
        return;
    }
    // Kinematic, static, or with frozen axes: start from where the ancestors took it.
    Vector2 cp = rb->lastWrittenPosition_;
    float ca = rb->lastWrittenAngle_;
    if (carried) {
        Affine2D m = Affine2D::FromMatrix(t->localToWorldMatrix());
        cp = m.t;
        ca = Unwrap(m.Angle(), rb->lastWrittenAngle_);
    }
    std::uint8_t frozen = rb->constraints_;
    if (frozen & FreezePosition) {
        b2Vec2 v = b->GetLinearVelocity();
        if (frozen & FreezePositionX) v.x = 0.0f;
        if (frozen & FreezePositionY) v.y = 0.0f;
        b->SetLinearVelocity(v);
    }
    Vector2 np = cp;
    float na = ca;
    switch (rb->type_) {
        case RigidbodyType2D::Dynamic:
            if (!(frozen & FreezePositionX)) np.x = bp.x;
            if (!(frozen & FreezePositionY)) np.y = bp.y;
            if (!(frozen & FreezeRotation)) na = ba;
            break;
        case RigidbodyType2D::Kinematic:
            // Its own motion of this step, on top of where the ancestors took it.
            if (!(frozen & FreezePositionX))
                np.x = carried ? cp.x + (bp.x - rb->preStepPosition_.x) : bp.x;
            if (!(frozen & FreezePositionY))
                np.y = carried ? cp.y + (bp.y - rb->preStepPosition_.y) : bp.y;
            if (!(frozen & FreezeRotation)) na = carried ? ca + (ba - rb->preStepAngle_) : ba;
            break;
        case RigidbodyType2D::Static:
            break;
    }
    bool transformMoves = np != cp || na != ca;
    if (transformMoves) Rigidbody2D::WritePose(t, np, na, ca);
    if (np != bp || na != ba) {
        if (b->GetType() == b2_staticBody) WakeTouching(b);
        b->SetTransform(ToB2(np), na);
        if (b->GetType() != b2_staticBody) b->SetAwake(true);
    }
    rb->lastWrittenPosition_ = np;
    rb->lastWrittenAngle_ = na;
    rb->carried_ = false;
}

}  // namespace rf
