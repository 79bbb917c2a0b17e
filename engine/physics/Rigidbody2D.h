#pragma once
// A 2D rigid body on a game object. Its colliders (on the object and on descendants without a
// body of their own) are its shapes. The body takes part in physics while its object is active
// in the hierarchy.
//
// Body and transform stay in step: after each physics step the body writes its pose to the
// transform; writing the transform (or an ancestor's) moves the body there at the next step,
// keeping its velocity. A kinematic or static body, and any frozen axis of a dynamic one, follow
// the moves of the object's ancestors, so a rider pinned to a moving mount goes with it.
//
// Units: world units, seconds, degrees (rotation, angular velocity), mass units. `rotation` is
// the angle of the object's pose (its z rotation, also when it is mirrored by a negative x
// scale) and is continuous: it does not wrap at 360.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Affine2D.h"

class b2Body;

namespace rf {

class Behaviour;
class Collider2D;
class Joint2D;
class PhysicsWorld;
class Transform;

enum class RigidbodyType2D {
    Dynamic,    // moved by forces, gravity, contacts and joints
    Kinematic,  // moved only by its velocity and by moves; pushes dynamic bodies
    Static,     // never moves by itself
};

enum class ForceMode2D {
    Force,    // applied over the next physics step
    Impulse,  // changes the velocity at once
};

// Axes a body may not move along (or turn about). Position freezes are kept by the engine.
enum RigidbodyConstraints2D : std::uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

// How a body meets what it moves through within one step. Discrete tests contacts at the end of
// each step (fast dynamic bodies may pass through thin dynamic ones); Continuous also sweeps the
// body against dynamic bodies during the step (Box2D's bullet), for projectiles and other fast
// things. Every dynamic body is swept against static and kinematic ones either way.
enum class CollisionDetectionMode2D {
    Discrete,
    Continuous,
};

// A body's part in a crowd: the bodies of many like objects on one layer (a side's fighters).
// Crowd bodies of one layer meet core to core only; a limb passes through the other members'
// cores and limbs. A packed crowd so keeps its spacing (its cores push each other) without the
// many limb contacts of bodies standing inside each other's reach. A body outside any crowd
// (None, the default) meets everything the layer matrix and its group let it.
enum class CrowdRole2D : std::uint8_t {
    None,
    Core,
    Limb,
};

enum class RigidbodySleepMode2D {
    StartAwake,  // may fall asleep when it comes to rest
    NeverSleep,
};

class Rigidbody2D : public Component {
  public:
    Rigidbody2D();

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    // True makes the body kinematic, false dynamic.
    void SetIsKinematic(bool kinematic);

    // The mass as asked. Box2D needs a positive mass, so a value of 0 or less simulates as the
    // smallest mass (kMinimumMass) while this still reads what was asked.
    float mass() const { return mass_; }
    void SetMass(float mass);
    static constexpr float kMinimumMass = 0.0001f;

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D c);
    bool freezeRotation() const { return (constraints_ & FreezeRotation) != 0; }
    void SetFreezeRotation(bool freeze);

    CollisionDetectionMode2D collisionDetectionMode() const { return detectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    // Bodies of one collision group never touch each other, and touch everything else by the
    // layer matrix: the parts of one object (a ragdoll's limbs, a machine's wheels and frame)
    // share a group. 0 (the default) is no group. Take a fresh id from NewCollisionGroup();
    // a change applies to the body's colliders at once. This is Box2D's negative collision
    // group, kept as a plain int because the contact filter (which reads the layer matrix too)
    // decides.
    int collisionGroup() const { return collisionGroup_; }
    void SetCollisionGroup(int group);
    // A group id not given out before in this run (positive, counting up).
    static int NewCollisionGroup();
    // The body's part in its layer's crowd (see CrowdRole2D); applies to its colliders at once.
    CrowdRole2D crowdRole() const { return crowdRole_; }
    void SetCrowdRole(CrowdRole2D role);

    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void SetSleepMode(RigidbodySleepMode2D mode);
    bool IsAwake() const;
    void WakeUp();

    // The pose of the body (the object's origin and angle).
    Vector2 position() const;
    float rotation() const;
    // Teleports: these write the transform, which moves the body.
    void SetPosition(Vector2 p);
    void SetRotation(float degrees);
    Vector2 worldCenterOfMass() const;

    // Moves at the next physics step, with contacts and joints still acting on the way: the body
    // gets the velocity that reaches the target in one step, then its own velocity back. A
    // frozen axis is not moved. The last call before the step counts.
    void MovePosition(Vector2 target);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 point, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Whether the body is in the physics world now (it joins at the next step after it becomes
    // active).
    bool isSimulated() const { return body_ != nullptr; }
    // Colliders whose shapes this body carries, in attachment order.
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

  protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;
    void OnEngineDestroy() override;
    void OnTransformChanged() override;
    void OnHierarchyChanged() override;

  private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    bool followsAncestors() const;
    void CaptureState();
    const std::vector<Behaviour*>& receivers() const;
    // Sets the transform's world position (x, y) and pose angle; `current` is the angle the
    // transform has now. A mirrored parent turns the local rotation the other way.
    static void WritePose(Transform* t, Vector2 p, float radians, float currentRadians);

    // Definition, kept while the body is out of the world and applied when it joins.
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;  // degrees per second
    RigidbodyConstraints2D constraints_ = None;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    CollisionDetectionMode2D detectionMode_ = CollisionDetectionMode2D::Discrete;
    int collisionGroup_ = 0;
    CrowdRole2D crowdRole_ = CrowdRole2D::None;

    // Box2D side, managed by the physics world.
    PhysicsWorld* physics_ = nullptr;
    b2Body* body_ = nullptr;
    Vector2 pendingForce_;  // added before the body joined the world
    float pendingTorque_ = 0.0f;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;  // joints that use this body, either end
    Affine2D shapeFrame_;           // the transform relative to the body frame when last synced
    Vector2 lastWrittenPosition_;
    float lastWrittenAngle_ = 0.0f;
    Vector2 preStepPosition_;
    float preStepAngle_ = 0.0f;
    bool hasMovePosition_ = false, hasMoveRotation_ = false;
    Vector2 movePosition_;
    float moveRotation_ = 0.0f;  // radians
    Vector2 savedVelocity_;
    float savedAngularVelocity_ = 0.0f;
    float savedLinearDamping_ = 0.0f, savedAngularDamping_ = 0.0f;
    bool movedLinear_ = false, movedAngular_ = false;
    bool queuedCreate_ = false, queuedTeleport_ = false, queuedMass_ = false;
    bool queuedMove_ = false, follower_ = false;
    bool carried_ = false;  // an ancestor's pose was written back during this write-back pass
    int depth_ = 0;

    mutable std::vector<Behaviour*> receivers_;
    mutable std::uint64_t receiversVersion_ = ~std::uint64_t{0};
};

}  // namespace rf
