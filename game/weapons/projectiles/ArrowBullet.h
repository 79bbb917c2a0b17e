#pragma once
// An arrow: while it flies it points along the velocity of its 2D rigid body (its picture is
// drawn along +x); its first contact with a solid body stops it dead (no velocity, kinematic),
// and a fighter's body part also gets it stuck in it: the arrow's box becomes a trigger and the
// arrow moves with the part from then on. A stopped arrow that a body part later runs into
// sticks into that part. It deals no damage and reads no side; the template's other components
// hurt and remove it.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace rf {

class GameObject;
class Rigidbody2D;

class ArrowBullet : public Behaviour {
  public:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    bool hit() const { return isHit; }

  protected:
    // isHit on, velocity zero, kinematic.
    void StopArrow();
    // The box a trigger, hung under `into` keeping the world pose (left in place for none).
    void Stick(Transform* into);

    Ref<Rigidbody2D> rb;  // its own body, set up before the first frame
    bool isHit = false;   // touched something: the facing stops
};

}  // namespace rf
