#pragma once
// One machine of a side (siege engine, tank, walking gun, drone, robot bomb; also the traps,
// mines and the dragon, whose work other components do): the component on its root object,
// beside its hull's rigid body. It counts as one of its side's people.
//
// - Creation (Start): its battle routine joins its side's start list (and runs at once when a
//   battle is running); the enemy search `FindEnemyTag` runs after 0.1 s and every 0.5 s from
//   then on, before the battle too.
// - Battle: the kind's routine repeats on the kind's schedule (first delay, interval):
//   Ballista 1 s / `time`, Trebuchet 0.5 s / `time`, Canon 1 s / `time`, Hwacha 1 s / 1 s
//   (bursts of six volleys of four rockets, then a pause of `time`), Panzer 1 s / `time`,
//   Terminator `time` / 0.1 s (bursts of nine shots, then `time`), Drone and RobotBom 1 s /
//   `time`. Each call takes the nearest enemy (objects tagged `str`, measured at their child 1):
//   nearer than `farValue` it fires, else it drives toward it on its wheels' motors.
// - Shots start at a muzzle and fly out along its barrel (the muzzle's drawn +x axis, mirror
//   included) at `speed`; the ballista's bolt gets its anchors instead and flies by itself.
// - Damage through IMachineDamage; below 0 health it stops, its wheels come off, its death
//   effect shows under it and it is removed 3 s later. Its removal lowers its side's count
//   (not when the whole scene goes).
//
// Routines that the field names give run as timed calls by member function; the drives and the
// after-shot counters are routines (coroutines) of this component. Motor speeds are degrees per
// second in the world's sense: positive rolls toward +x whatever the machine's mirror.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Tags.h"
#include "engine/physics/Joint2D.h"
#include "engine/time/Routine.h"
#include "game/core/MachineType.h"
#include "game/pets/IMachineDamage.h"

namespace rf {

class Animation;
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Rigidbody2D;
class Transform;
class WheelJoint2D;
struct Template;

class MachineManager : public Behaviour, public IMachineDamage {
  public:
    // The drives start their motor at this speed (degrees per second) and torque.
    static constexpr float kDriveSpeed = 100.0f;
    static constexpr float kDriveTorque = 10000.0f;
    // Something of `layerPoint` this near lets the drone and the robot bomb move.
    static constexpr float kNearRadius = 110.0f;
    // Seconds from the death to the removal.
    static constexpr float kWreckSeconds = 3.0f;

    MachineType itemTypeMachine = MachineType::Trap;  // template
    const Template* bullet_L = nullptr;               // template: the left machine's shot
    const Template* bullet_R = nullptr;               // template: the right machine's shot
    bool isLeft = false;                              // template: a left-side (green) machine
    Ref<Transform> point;                             // template: the muzzle
    Ref<Transform> point2, point3, point4;            // template: the hwacha's other muzzles
    Ref<GameObject> pSpawn;            // template: where the ballista bolt's arc starts
    Ref<WheelJoint2D> wheelL, wheelR;  // template: the driven wheels of the wheeled engines
    float time = 0.0f;                 // template: seconds of the battle timer
    Ref<GameObject> arow;              // template: the bolt shown loaded on the ballista
    std::string str;                   // template: the enemy side's tag
    int numberHawcha = 0;              // volleys of the hwacha's current burst
    float speed = 0.0f;                // launch speed of the shots (units per second)
    Ref<GameObject> effect;            // template: the muzzle flash shown at a shot
    // Template: the copy that every AudioShoot shows at the muzzle when `isCanon` is set.
    const Template* effectCopy = nullptr;
    Ref<Animator> anim;                      // template: the shot animations
    Ref<GameObject> Enemy;                   // the first object found with the tag `str`
    float farValue = 0.0f;                   // template: reach
    float Healthy = 0.0f;                    // template: health
    std::vector<Ref<GameObject>> enemyList;  // the last search's enemies
    int closestStabbIndex = 0;               // the nearest of them
    int i = 0;                               // calls of Battle
    Ref<AudioSource> audioShoot;             // template: the source of shots and the engine
    std::shared_ptr<AudioClip> panzerMove;   // template: the tracks' engine sound
    std::shared_ptr<AudioClip> panzerShoot;  // template: the tank's and the Terminator's shot
    bool isCanon = false;                    // template: see effectCopy
    Ref<Animation> animRobot;                // template: the robot bomb's walk
    int numBullet = 0;                       // shots of the Terminator's current burst
    bool isTower = false;  // a guard of the endless mode: a ballista that never drives
    LayerMask layerPoint_L, layerPoint_R;  // template: the sides' layers, for the bolt's target
    float fieldoImpact = 0.0f;             // template: radius of the bolt's target search
    Ref<GameObject> target;                // the last target given to a bolt
    Ref<GameObject> arow1, arow2, arow3, arow4;  // template: the hwacha's loaded rockets
    JointMotor2D jointMotor;                     // what the drives write into the wheels
    LayerMask layerPoint;  // template: whose presence near lets the drone and robot move
    std::vector<Ref<WheelJoint2D>> wheel_Panzer;  // template: the tracks' wheels
    float distCheckGun = 0.0f;                    // the drive's last measure to `Enemy`
    Ref<GameObject> bulletTre;                    // template: the stone loaded on the trebuchet
    bool isDie = false;                           // destroyed
    const Template* Effect = nullptr;             // template: the death effect

    // Beyond the record: the kick a shot gives the hull (impulse against the shot) and the
    // puff of smoke shown at every muzzle a shot leaves.
    float recoil = 0.0f;                  // template
    const Template* shotSmoke = nullptr;  // template
    // The state and clip names of the shot animations (one per role).
    static constexpr const char* kThrowState = "throw";
    static constexpr const char* kShotState = "shot";
    static constexpr const char* kIdleState = "idle";
    static constexpr const char* kWalkClip = "walk";

    void Battle();
    void FindEnemyTag();
    void BallistaAttack();
    void BallistaReload();
    void TrebuchetAttack();
    void CanonAttack();
    void HwachaAttack();
    void HwachaRocket2();
    void HwachaRocket3();
    void HwachaRocket4();
    void HwachaReload();
    void PanzerAttack();
    void TerminatorAttack();
    void Action_Drone();
    void Action_RobotBom();
    GameObject* FindTarget();
    // Animation event: the trebuchet's release, the drone's and the robot's trigger.
    void ActionAnim();

    void AudioShoot();
    void AudioPanShoot();
    void AudioPanMove();
    // A copy of `effectTemplate` at `position`, with no rotation, gone 1 s later.
    static void SpawnEffect(const Template* effectTemplate, Vector3 position);

    void TakeDamage(int damage) override;
    void DestroyMachine();
    // The death effect under the machine, as its child.
    void Spawn_Topping(const Template* effectTemplate);

    // The drives and the after-shot counters (routines; they start with their first step).
    Routine DriveCanon();
    Routine DriveHwacha();
    Routine DriveWheels();
    Routine DrivePanzer();
    Routine StopAnimator(float vaTimer);
    Routine ReloadTrebuchet(float vaTimer);
    Routine HideEffect(float vaTimer);

    // Whether something of `layerPoint` lies within kNearRadius.
    bool IsEnemyNear() const;
    // Where an enemy is aimed at: its child 1, or the object itself when it has none.
    static Vector3 AimOf(GameObject* enemy);

  protected:
    void Start() override;
    static void AddLivingToDump();
    void OnDestroy() override;

  private:
    enum class Wheels { Front, Pair, Tracks };
    // The nearest-enemy search of the battle routines: false when there is nobody to take.
    bool NearestEnemy();
    float EnemyDistance() const;
    bool InReach() const { return EnemyDistance() < farValue; }
    // Launches the side's shot from `muzzle` along its barrel at `speed`.
    GameObject* Shot(Transform* muzzle);
    Routine Drive(Wheels wheels, bool engineSound);
    void ApplyMotor(Wheels wheels);
    // Rearms a burst: every timed call cancelled, the routine after `time`, the search again.
    void RestartBurst(void (MachineManager::*routine)(), float period);
    void PlayShotAnimation(const char* state);
    void MoveToward(float dt);
    bool counted_ = true;
};

}  // namespace rf
