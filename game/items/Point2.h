#pragma once
// A fighter's carry anchor: an object of its own under the fighter's root (not under a body
// part) with a small collider on the anchor layer, which only portals meet. `Children` hangs
// the fighter's body parts (or, on a jet pack wearer, the pack with the body under it) under
// the anchor, so that moving or scaling the anchor moves or scales the whole ragdoll;
// `OffChildren` gives them back to the fighter and restarts a worn jet pack's battle routine.
//
// Its collider is switched on only while a portal stands during a battle (portals take fighters
// only in a battle), so before a battle the anchor changes nothing in the physics world. The anchor
// keeps to the torso while it carries nothing, so a portal meets it where the body
// is, whether the fighter walks, is knocked about or flies. A passage through a portal is the
// anchor's own (`Pass`): shrink to nothing, vanish, jump to the exit, grow back hidden,
// reappear and hand the body back. It runs on the anchor's timed calls, which go on while the
// anchor is hidden and do not end with the portal: a fighter always comes out whole.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace rf {

class CharacterController;
class GameObject;
class Transform;

class Point2 : public Behaviour {
  public:
    // Scale change of a passage, per second (the length of the scale's change).
    static constexpr float kScaleSpeed = 100.0f;

    // Template: the owner and its jet pack object.
    Ref<CharacterController> player;
    Ref<GameObject> jetPack;
    // A portal took this fighter; nothing clears it, so a fighter passes at most once.
    bool isTele = false;

    void Children();
    void OffChildren();

    // Starts the passage to `exit` (read when the anchor arrives; `fallback` when the exit is
    // gone by then). The caller has already hung the body under the anchor.
    void Pass(Ref<Transform> exit, Vector3 fallback);
    bool InTransit() const { return phase_ != Phase::Idle; }

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    enum class Phase { Idle, Shrink, Grow };
    void Step();
    // Moves the local scale toward `target` by at most kScaleSpeed x the frame time; true once
    // its x has reached the target's.
    bool ScaleToward(float target);

    Phase phase_ = Phase::Idle;
    bool ringOn_ = false;
    // Where each body part stood among the fighter's children, so that handing them back keeps
    // the order the fighters' enemy searches read (the torso is the root's second child).
    std::vector<int> siblings_;
    Ref<Transform> exit_;
    Vector3 fallback_;
};

}  // namespace rf
