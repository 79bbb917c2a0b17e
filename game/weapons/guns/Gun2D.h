#pragma once
// The gun behaviour on the object of every ranged weapon a fighter holds: guns, the bow and the
// thrown weapons. It sits beside the weapon's RangedManager (`RangGun`), from which it reads the
// kind, the stop flag and the sign of every shot.
//
// The gun neither finds targets nor aims: the fighter that holds it calls `Battle` when its line
// of fire meets an enemy and `StopAllAction` when the enemy leaves that line, when it dies, is
// frozen or loses an arm. `Battle` arms one repeating call of the kind's fire routine (the
// kind's row gives the path, routine and timer); from then on the routine fires by itself:
//
//   routine         timer                       per call
//   FireSingle      1 s, then every `time`      recoil, flash, one shot, sound
//   FireVolley      1 s, then every `time`      recoil, flash, five shots (one per muzzle)
//   FireBurst       `time`, then every 0.1 s    one shot; limit - 1 shots, then a pause of `time`
//   FireAutoVolley  `time`, then every 1.2 s    one volley; limit - 1 volleys, then a pause
//   SpawnAttached   1 s, then every `time`      an effect held on the muzzle for 2 s
//   ThrowAtEnemy    1 s, then every 1.5 s       a throw along the muzzle while an enemy exists
//   ThrowAtEnemyFixed  0.1 s, then every `time` a throw at `throwAngle` while an enemy exists
//   ThrowRotated    0.1 s, then every `time`    a throw turned a quarter (by `direction`)
//   the bow         1 s, then every 1.5 s       FireSingle, whatever its layer
//
// A gun's side is its layer: the left or the right held-weapon layer (looked up by name at each
// use). A left gun makes `bulletPrefab_L` with the velocity muzzle.right x bulletSpeed x
// direction, a right gun `bulletPrefab_R` with the negated velocity; a gun on neither makes
// nothing.
//
// Sound behaviour kept safe: one arming per gun (a second Battle while armed adds nothing), and
// a routine that finds the stop flag set fires nothing more and silences the gun.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace rf {

class AudioSource;
class GameObject;
class RangedManager;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
struct Template;

class Gun2D : public Behaviour {
  public:
    static constexpr float kEffectSeconds = 2.0f;
    static constexpr float kBurstStep = 0.1f;
    static constexpr float kVolleyStep = 1.2f;
    static constexpr float kFirstShot = 1.0f;
    static constexpr float kFirstThrow = 0.1f;
    static constexpr float kAimedThrowStep = 1.5f;
    static constexpr float kBowStep = 1.5f;

    // Template: the main muzzle (position, rotation and aim along its right axis), and the four
    // other muzzles of a five-shot volley.
    Ref<Transform> bulletSpawnPoint, bulletSpawnPoint1, bulletSpawnPoint2, bulletSpawnPoint3,
        bulletSpawnPoint4;
    // Template: what a left / right gun makes per shot.
    const Template* bulletPrefab_L = nullptr;
    const Template* bulletPrefab_R = nullptr;
    // Start speed of a shot, units per second.
    float bulletSpeed = 10.0f;
    // Template: the body pushed by the recoil, and the push along the gun's right axis (its sign
    // is part of the value).
    Ref<Rigidbody2D> rb;
    int force = 0;
    // Template: seconds of the kind's timer (see the table above).
    float time = 0.5f;
    // Template: the weapon item this gun belongs to.
    Ref<RangedManager> RangGun;
    // Template: the muzzle flash, shown at each shot and hidden 0.1 s later (may be absent).
    Ref<GameObject> effect;
    // Shots counted in the current burst.
    int numBullet = 0;
    // Template: a burst fires limit - 1 shots.
    int limit = 0;
    // Template: thrown (the thrower path) or a bow (the bow path, tested first).
    bool isStone = false;
    bool isBow = false;
    // 1 once the thrower path ran, 0 again after StopAllAction.
    int index = 0;
    // Template: the held-item sprite, hidden while a throw is in flight (may be absent).
    Ref<SpriteRenderer> ninja;
    // Template: the shot sound (may be absent).
    Ref<AudioSource> audio;
    // Template: degrees above the gun's right axis at which a fixed throw leaves (our templates
    // are builders and carry no rotation of their own).
    float throwAngle = 0.0f;

    // Arms the fire routine of the weapon's kind (see the table above). Once per gun: while a
    // routine is armed, a repeated call adds nothing.
    void Battle();
    // Cancels everything pending, stops the sound and hides the flash.
    void StopAllAction();
    // Plays the shot sound from its start while the sound switch is on; stops it.
    void RangedAudioAtk();
    void RangedAudioAtkOff();

    // Whether a fire routine is armed.
    bool armed() const { return armed_; }

    // The stepped routines that hide the flash and show the held-item sprite again: a count from
    // `vaTimer` that steps by 1 every `step` seconds and acts when it reaches `endCount`.
    struct StepRoutine {
        float vaTimer = 0;
        float timeWaiting = 0;
        Wait waitForSeconds{0.1f};
        Ref<Gun2D> gun;
        float endCount = 2;
        virtual ~StepRoutine() = default;
        virtual void Act() = 0;
        static Routine Run(std::shared_ptr<StepRoutine> self);
    };
    struct HideFlashRoutine;
    struct HideFlashBurstRoutine;
    struct ShowNinjaRoutine;
    struct ShowNinjaSlowRoutine;

  protected:
    void Start() override;

  private:
    enum class Side { None, Left, Right };
    Side SideOf() const;
    // Stops everything when the item's stop flag is set; true when it was.
    bool Stopped();
    void Recoil();
    // One shot of the side's template at `muzzle`, with the side's velocity; false for no side.
    bool Shoot(Transform* muzzle);
    bool ShootVolley();
    // A throwing kind's shot turned toward the nearest enemy (its arc under the shot's own
    // gravity); unchanged with no enemy.
    void AimThrow(GameObject* shot, Side side) const;
    bool EnemyPresent(Side side) const;
    void Arm(void (Gun2D::*routine)(), float first, float period);
    void StartStep(std::shared_ptr<StepRoutine> r);

    void FireSingle();
    void FireVolley();
    void FireAutoVolley();
    void FireBurst();
    void ThrowAtEnemy();
    void ThrowAtEnemyFixed();
    void ThrowRotated();
    void SpawnAttachedEffect();
    // The end of a burst: sound off, the burst re-armed after its pause, the count reset.
    void EndBurst(void (Gun2D::*routine)(), float period);

    std::shared_ptr<StepRoutine> HideFlash(float vaTimer);
    std::shared_ptr<StepRoutine> HideFlashBurst(float vaTimer);
    std::shared_ptr<StepRoutine> ShowNinja(float vaTimer);
    std::shared_ptr<StepRoutine> ShowNinjaSlow(float vaTimer);

    bool armed_ = false;
    // StopAllAction came in the middle of a burst.
    bool resumed_ = false;
};

}  // namespace rf
