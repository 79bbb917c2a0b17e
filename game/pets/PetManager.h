#pragma once
// One pet or mount of a side: the component on its root object (beside a rigid body, a solid
// collider and the trigger a fighter boards through).
//
// A mount drives only while a rider took it (`isPicked`): once the battle runs, a drive step
// every 0.05 s casts a line ahead of it against the enemy side's layers; an enemy between the
// kind's near distance (4, the elephant 8) and 600 units ahead makes it move and hold its rider
// in the riding pose, a nearer or farther one makes it stand and free the rider's limbs; a line
// that meets nothing turns it toward the nearest enemy fighter. Every step that has a target
// also turns the rider's head, shins and weapon to the mount's side. A mount whose rider no
// longer exists destroys itself; its death unseats a living rider.
//
// Facing: the root's x scale is +1 while the mount looks toward the enemy side of its own side
// (right for a left mount) and -1 while it looks back, so a rider seated under it turns with it.
//
// This is the least form that riding needs (seats, drive steps, death); the pets complete it.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Tags.h"
#include "game/core/PetType.h"
#include "game/pets/IPetDamage.h"

namespace rf {

class CharacterController;
class GameObject;
class Rigidbody2D;
class Transform;

class PetManager : public Behaviour, public IPetDamage {
  public:
    PetType itemTypePet = PetType::Dragon;
    bool isPicked = false;            // a rider took it; the mount drives only while set
    Ref<CharacterController> player;  // the rider
    int index = 0;                    // riders seated so far
    Ref<Transform> parent2, parent3;  // the first and the second seat
    bool isLeft = false;              // a left-side pet
    LayerMask layer;                  // what the drive step's line looks for
    float healthy = 100.0f;
    float speed = 4.0f;      // driving speed, units per second
    Ref<GameObject> target;  // the enemy fighter it turned toward last
    // Template: the bone that projectiles stuck in the pet hang from (may be none).
    Ref<Transform> bone2;

    static constexpr float kFar = 600.0f;
    static constexpr float kStepPeriod = 0.05f;

    // The drive steps, one per mount family; each runs from a repeating call.
    void Action_Horse();
    void Action_Elephan();
    void Action_Car();
    void Action_Ducati();
    // Turns toward the nearest enemy fighter and tells the rider.
    void FindEnemyGame_Horse();
    void FindEnemyGame_Elephan();
    // The mount's death: the rider (when there is one) is unseated, the mount goes.
    void DestroyMachine();

    void TakeDamage(int damage) override;

    // +1 while the mount drives toward x > 0, -1 toward x < 0.
    float Heading() const;

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void StartDriving();
    void Drive(float nearDistance);
    void TellRider();
    void Turn(bool towardEnemySide);
    bool dead_ = false;
    bool counted_ = true;
    Ref<CharacterController> ignoredRider_;  // the rider whose collisions are ignored
};

}  // namespace rf
