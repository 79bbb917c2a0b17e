#pragma once
// The hit of the drone's shots, a bullet or (with `isRocket`) a rocket. At the start of a solid
// contact it tests the touched object for the five damage receivers, in this order, each test on
// its own: a tower takes a draw and the shot flies on; a fighter's body part takes a draw with
// the push on one draw in two (less 3000 on an armoured fighter, never below 0) and the shot
// goes; a machine, a pet and a pet part each take a draw and the shot goes. A rocket shows its
// blast at the contact for every damaging test but the tower's. Ground, walls and other shots
// do nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace rf {

class EdgeCollider2D;
class GameObject;
struct Template;

class DameDrone : public Behaviour {
  public:
    static constexpr int kArmourPushLoss = 3000;
    static constexpr float kEffectLifetime = 1.0f;

    int damage = 0;                        // the last draw
    int damage_Min = 0;                    // template: lowest damage, included
    int damage_Max = 0;                    // template: upper bound, excluded
    int force = 0;                         // template: push handed to a body part
    Ref<EdgeCollider2D> edgeCollider;      // template: an extra shape, switched on by Elictric
    const Template* effectRock = nullptr;  // template: a rocket's blast
    bool isRocket = false;                 // template

    // A copy of `effect` at `point`, with no rotation, gone 1 s later.
    static void SpawnEffect(const Template* effect, Vector3 point);
    // Switches the edge shape on (for an electric shot that wants it).
    void Elictric();

    void OnCollisionEnter2D(const Collision2D& collision) override;

  private:
    int Draw();
};

}  // namespace rf
