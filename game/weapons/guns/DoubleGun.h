#pragma once
// One gun of a pair a fighter holds one in each hand: the pistol pair (`M1911`) or the
// machine-gun pair (`M249`). Each gun looks after itself: on its first frame it adds its battle
// start to both sides' start lists (so a gun made before the battle runs it twice), starts at
// once when a battle already runs, and reads its fighter from the body part it hangs under.
//
// It does not aim: its holder turns both arms out toward its facing. Every firing call searches
// the enemies (`str`, the other side's team tag) and measures the nearest from the fighter's
// Body2: the pistol fires one shot every `time` seconds while that enemy is within 50 units, the
// machine gun bursts of limit - 1 shots 0.1 s apart with a pause of `time` while one is within
// 70. A re-arm check every second restarts the firing when enemies are there and the gun is not
// armed; a firing call that finds nobody stops the gun and leaves only the check.
//
//   scheduled by   item   routine      first    then every
//   Battle         M249   FireBurst    0 s      0.1 s
//   Battle         M1911  FireSingle   time     time
//   Battle         both   Rearm        1 s      1 s
//   Rearm          M249   FireBurst    0 s      0.1 s   (after cancelling all)
//   Rearm          M1911  FireSingle   1 s      time
//   burst pause    M249   FireBurst    time     0.1 s   (and Rearm 1 s, after cancelling all)
//   stop block     both   Rearm        1 s      1 s     (after cancelling all)
//
// A side's gun is told by its layer (the side's fighter layer); a gun on neither makes no shot.
// A shot leaves along the muzzle's axis as the gun's own mirror has it (poseRight: the gun hangs
// under a mirrored forearm), and a gun whose barrel points more than 45 degrees away from the
// nearest enemy holds that shot (before its holder raises its arms it points at the ground).
// `isStop`, set by the holder when it dies or loses an arm, ends the gun for good.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"

namespace rf {

class AudioSource;
class CharacterController;
class GameObject;
class Transform;
struct Template;

enum class DoubleGunType : int { M1911 = 0, M249 = 1 };

class DoubleGun : public Behaviour {
  public:
    static constexpr float kPistolRange = 50.0f;
    static constexpr float kMachineGunRange = 70.0f;
    static constexpr float kRearmStep = 1.0f;
    static constexpr float kBurstStep = 0.1f;
    // cos 45 degrees: the widest angle between the barrel and the nearest enemy that fires.
    static constexpr float kHoldFireCos = 0.7071f;

    DoubleGunType item = DoubleGunType::M1911;  // template
    Ref<GameObject> effect;                     // template: the muzzle flash (may be absent)
    const Template* bulletPrefab_L = nullptr;   // template
    const Template* bulletPrefab_R = nullptr;   // template
    Ref<Transform> bulletSpawnPoint;            // template
    float bulletSpeed = 10.0f;
    int direction = 0;  // the sign of the last shot
    float time = 0.5f;  // template: the pistol's interval, the machine gun's pause
    std::string str;    // template: the enemies' team tag
    std::vector<Ref<GameObject>> player;  // the enemies found by the last search
    int numBullet = 0;                    // firing calls counted in the current burst
    int limit = 0;                        // template: a burst fires limit - 1 shots
    Ref<CharacterController> character;   // read on the first frame
    bool isAttack = false;                // armed by the check
    float distCheck = 0;                  // the distance measured last
    int index = 0;                        // the nearest enemy of the last search
    Ref<AudioSource> audio;               // template: the shot sound (may be absent)
    bool isStop = false;                  // the holder is dead or lost an arm

    // Schedules the firing routine and the re-arm check by `item`.
    void Battle();
    // Stops everything pending, the sound and the flash.
    void StopAllAction();
    void RangedAudioAtk();
    void RangedAudioAtkOff();

  protected:
    void Start() override;

  private:
    // The enemy search of each firing call: the distance to the nearest, the largest float
    // when there is none.
    // Where the enemy `k` of the last search is measured from: its first child (none without).
    Transform* Mark(std::size_t k) const;
    float Search();
    void StopBlock();
    void FireShot(bool withSound);
    // Whether a shot from `from` with `velocity` heads for the nearest enemy of the last search.
    bool AtEnemy(Vector3 from, Vector2 velocity) const;
    Routine HideFlashRoutine(float vaTimer);

    void FireBurst();
    void FireSingle();
    void Rearm();
    void ScheduleFiring(float pistolFirst);
};

}  // namespace rf
