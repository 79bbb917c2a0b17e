#pragma once
// Steers a homing rocket. 0.1 s after it starts it arms itself; from then on, every physics
// step, it replaces the rocket's velocity and turns the rocket onto a staged curve: for 0.4 s
// of game time it heads for waypoints right of and above the target that close in band by
// band, holds the last one until 1 s after arming, then heads straight for the target.
//
// A clock in units of 1/40 s picks the waypoint (all bounds strict):
//   (1, 4): +(25, 3)   (4, 8): +(20, 7)   (8, 12): +(15, 9)   (12, 16): +(10, 12)
// Outside the rows the waypoint holds; past 40 the direct phase begins with the next step.
//
// It only steers: contact, damage and removal are the template's other components. Without
// a target (none given, or gone) it leaves the rocket to fly on as its body makes it fly.
//
// Where the described rocket went wrong, this one is sound: a rocket given no target takes the
// nearest enemy of its side when it arms, its first waypoint before the clock reaches a row is
// the target itself (not the world origin), and its nose turns the way it flies.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace rf {

class Rigidbody2D;
class Transform;

class BzkBullet : public Behaviour {
  public:
    static constexpr float kArmDelay = 0.1f;
    static constexpr float kClockRate = 40.0f;  // clock units per second
    static constexpr float kDirectAfter = 40.0f;

    Ref<Transform> target;  // template (or taken at arming): what the rocket homes on
    float speed = 5.0f;     // template: fraction of the remaining turn made per second
    float speed2 = 5.0f;    // template: flight speed, units per second
    bool isActive = false;  // the direct phase has begun
    Ref<Rigidbody2D> rb;
    Vector2 direction;                       // flight direction of the last homing step
    Vector3 tar;                             // waypoint of the staged phase
    Quaternion rot{0.0f, 0.0f, 0.0f, 0.0f};  // target rotation of the last homing step
    bool Attack = false;                     // armed
    bool isLeft = false;  // template: the side whose enemies an untargeted rocket takes
    float time = 0.0f;    // clock of the staged phase, 1/40 s units

    // The waypoint offset for a clock value; false where no row matches.
    static bool WaypointOffset(float clock, Vector2& offset);

    void StartAttack();
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace rf
