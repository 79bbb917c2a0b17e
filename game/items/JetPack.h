#pragma once
// The jet pack every fighter carries hidden on its back (`CharacterController::jetPack`). Worn
// (the armour kind JetPack), it takes the fighter's body parts as its children when it first
// shows and hooks into its side's battle start: at the start it lights its flame, searches for
// the closest enemy every second and, 2 s after the start, takes off: the body parts lose their
// gravity, the fighter stops walking and the pack flies toward the enemy, carrying the body
// along, its fighter alive or dead. While it carries the body it stands in the torso's place
// among the fighter's children (the second), where every enemy search looks for a fighter.
//
// A second battle start (or the carry anchor handing the pack back after a teleport) restarts
// the search and the take-off in place of the earlier ones, so flights never stack.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace rf {

class CharacterController;
class GameObject;
class Rigidbody2D;

class JetPack : public Behaviour {
  public:
    static constexpr float kSearchSeconds = 1.0f;
    static constexpr float kTakeOffSeconds = 2.0f;
    static constexpr float kFlightSpeed = 4.0f;
    // The fastest the torso is pulled back to its seat under the pack, units per second.
    static constexpr float kHoldSpeed = 20.0f;
    // Where the pack stands among its fighter's children once it carries the body: the torso's
    // place, which the enemy searches read as a fighter's aim point.
    static constexpr int kTorsoSibling = 1;

    // Template: the body the pack also drives each physics step, the speed of the per-frame
    // move before take-off, the rider, its side and the flame.
    Ref<Rigidbody2D> mk;
    float speedMove = 0.0f;   // drive of `mk`: 0 until take-off
    float speedMove2 = 0.0f;  // per-frame move, units per second
    Ref<CharacterController> player;
    bool isLeft = true;
    Ref<GameObject> effect;

    // The latest search: the enemies in the order found, and the closest one's index.
    std::vector<Ref<GameObject>> enemyList;
    int closestStabbIndex = 0;

    void Battle();
    void FindEnemyGame();
    // The point the pack flies to, when there is a target.
    bool Target(Vector3& at) const;
    // Puts the pack, body and all, in the torso's place among the fighter's children.
    void TakeTorsoPlace();

  protected:
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    void TakeOff();
    bool registered_ = false;
    // The torso's place in the pack's frame, taken at the take-off.
    Vector3 seat_;
    bool seated_ = false;
};

}  // namespace rf
