#pragma once
// What a behaviour hears about a solid contact (OnCollisionEnter2D / Stay2D / Exit2D), told from
// its own side: `otherCollider` is its own collider, `collider` the one it touches.
//
// Points and normals are in world units; a normal points from the other collider toward this
// one. An Exit has no points. When the other collider was destroyed before its Exit is reported,
// `collider()`, `rigidbody()` and `gameObject()` read as nullptr.

#include <array>

#include "engine/math/Vector2.h"

namespace rf {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0.0f;  // negative when the shapes overlap
};

class Collision2D {
  public:
    static constexpr int kMaxContacts = 8;

    Collider2D* collider() const { return collider_; }
    Collider2D* otherCollider() const { return otherCollider_; }
    Rigidbody2D* rigidbody() const { return rigidbody_; }
    Rigidbody2D* otherRigidbody() const { return otherRigidbody_; }
    // The touching object: the one that carries the other collider's body, or the other
    // collider's own object when it has no body.
    GameObject* gameObject() const;
    Transform* transform() const;
    // The other collider's own object, which may sit below the one carrying its body (a
    // part's tag is read here, not off the body's root).
    GameObject* colliderObject() const;

    int contactCount() const { return contactCount_; }
    const ContactPoint2D& GetContact(int index) const { return contacts_[index]; }
    // Velocity of the other body relative to this one's, after the step.
    Vector2 relativeVelocity() const { return relativeVelocity_; }

  private:
    friend class ContactTracker;
    Collider2D* collider_ = nullptr;
    Collider2D* otherCollider_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    Rigidbody2D* otherRigidbody_ = nullptr;
    std::array<ContactPoint2D, kMaxContacts> contacts_{};
    int contactCount_ = 0;
    Vector2 relativeVelocity_;
};

}  // namespace rf
