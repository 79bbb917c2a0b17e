#pragma once
// A part of a pet or mount that can be hit: its own health, and when that runs out the pet
// dies. Hits count only during a battle. The walking mounts show their hurt animation and run
// their drive step again a second later; the elephant's part loses 200 each time it starts
// touching its side's elephant-hit tag, the car's 20 on every physics step against its side's
// car-hit tag; the motorbike's part makes the attack run (back off for a second with slow
// wheels, then on at speed 3 with the wheels spinning fast the other way).

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/pets/IPetPartDamage.h"

namespace rf {

class PetManager;
class SkeletonAnimation;
class WheelDucati;

class DamePet : public Behaviour, public IPetPartDamage {
  public:
    Ref<SkeletonAnimation> anim;
    int Healthy = 0;
    Ref<PetManager> pet;
    bool isEle = false;
    bool isCar = false;
    bool isLeft = false;
    Ref<WheelDucati> wheel_F, wheel_A;
    int numAtk = 0;

    static constexpr int kElephantTouch = 200;
    static constexpr int kCarStay = 20;

    void TakeDamage(int damage) override;
    void Attack();
    void ReturnAtk();
    void SetAnimation(SkeletonAnimation* animation, const char* name, bool loop);

    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;

  private:
    void ResumeAction();
};

}  // namespace rf
