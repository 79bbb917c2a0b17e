#pragma once
// The ballista's bolt. It does not fly by velocity: every frame it places itself on a parabola
// stretched between two live objects, its start anchor `player` and its aim `target` (both
// re-read each frame, so the arc follows them), advancing horizontally at `speed` and turning
// its nose along the step it just made. It sticks into the first body part, pet, pet part or
// machine it touches; it deals no damage itself.
//
// The arc: with dist = targetX - playerX and the bolt's next x, the height above the straight
// line between the anchors is launchHeight x (x - playerX) x (x - targetX) / (dist x (dist x
// -0.25)): 0 at both anchors, launchHeight halfway. Anchors that share an x (dist 0) leave no
// arc: the bolt then goes straight to the target's height, so no step yields a non-finite
// position.
//
// Its creator sets `player` and `target` in the frame it makes the copy; a bolt whose target is
// none (or gone) while it flies removes itself, one whose start anchor is gone hangs still.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace rf {

class GameObject;

class ArrowBallisa : public Behaviour {
  public:
    Ref<GameObject> player;     // creator: the start anchor of the arc
    Ref<GameObject> target;     // creator: the object aimed at
    float speed = 10.0f;        // template: horizontal units per second
    float launchHeight = 2.0f;  // drawn at creation: a whole number in [2, 25)
    Vector3 movePosition;
    float playerX = 0.0f;
    float targetX = 0.0f;
    float nextX = 0.0f;
    float dist = 0.0f;
    float baseY = 0.0f;
    float height = 0.0f;
    bool isRun = false;  // stuck: the flight has stopped for good

    // The rotation that faces `direction` (about z, atan2 x 57.29578 degrees).
    static Quaternion LookAtTarget(Vector2 direction);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

  private:
    void StickInto(Transform* into);
};

}  // namespace rf
