#pragma once
// A two-muzzle gun placed in a template beside a fighter (`player`), whose facing sets the way
// its shots fly. It waits for its side's battle start (or starts at once when made during a
// battle), then looks every 0.2 s, from 1 s on, for anything on the enemy side's target layers
// within 30 units of itself. On a find it plays its attack state and fires a volley of two shots
// every 0.5 s, the first 1 s later; an event of the attack clip (`EventAction`) holds the pose,
// and 3 s after it the attack ends (sound off, the clip runs on, the volleys stop) and 5 s after
// that the search comes back (`Battle` again).
//
// Sound behaviour kept safe: no volley and no search once the battle is over (the gun then
// cancels its calls and falls silent), and a missing reference skips the step that needs it.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Tags.h"

namespace rf {

class Animator;
class AudioSource;
class CharacterController;
class Transform;
struct Template;

class GunRobot : public Behaviour {
  public:
    static constexpr float kSearchRadius = 30.0f;
    static constexpr float kSearchFirst = 1.0f;
    static constexpr float kSearchStep = 0.2f;
    static constexpr float kVolleyFirst = 1.0f;
    static constexpr float kVolleyStep = 0.5f;
    static constexpr float kHold = 3.0f;
    static constexpr float kCoolDown = 5.0f;
    static inline const char* kAttackState = "attack";

    Ref<Animator> anim;                        // template
    bool isLeft = false;                       // template: a gun of the left side
    Ref<Transform> point1, point2;             // template: the two muzzles
    const Template* bulletPrefab_L = nullptr;  // template
    const Template* bulletPrefab_R = nullptr;  // template
    float bulletSpeed = 10.0f;                 // template: units per second
    LayerMask layerPoint_L, layerPoint_R;      // template: each side's target layers
    bool isAttack = false;
    bool isFindEnemy = false;
    Ref<CharacterController> player;  // template: whose facing sets the shots' way
    Ref<AudioSource> audio;           // template (may be absent)

    // The repeating search, first after 1 s, then every 0.2 s.
    void Battle();
    // The attack clip's event: holds the pose and ends the attack 3 s later.
    void EventAction();
    void RangedAudioAtk();
    void RangedAudioAtkOff();

  protected:
    void Start() override;

  private:
    bool HasTarget_R() const;
    bool HasTarget_L() const;
    bool BattleOver();
    void FindEnemy();
    void FireTwin();
    void StopAttack();
};

}  // namespace rf
