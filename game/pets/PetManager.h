#pragma once
// One pet or mount of a side: its record, its creation and battle timers, its searches and step
// mover, its attacks, flights, mount drive, damage and death. The component sits on the pet's
// own object, which is `parent` (the root, with the rigid body) for the mounts and a child of
// it for the free pets, whose own object the searches turn by half a turn about y.
//
// - Creation registers `Battle` with the side's start action (withdrawn again at removal) and
//   sets up the kind's resting animation and event handler; during a battle it calls `Battle`
//   at once. `Battle` arms the kind's repeating step (PetKinds.h gives every timing).
// - The free pets look ahead from the second child of their own object along the facing `a`,
//   walk toward what they see with one step mover and play their attack when it is close; the
//   attack's events strike (sound, `effect_Fire`, a shot) and re-arm the step. The Eagle and
//   the Bee fly at their enemy (PetFlight.cpp), the mounts carry their rider (PetDrive.cpp).
// - Hits lower `Healthy`; below 0 the pet dies by kind: timers and routines stop, the rider is
//   unseated, the root goes (at once or after 1 s) and the side's count falls by one, only for
//   a pet that the placing counted among its side's people.
//
// Files: PetManager.cpp (record, creation, timers, sounds, searches, step mover),
// PetAttacks.cpp, PetFlight.cpp, PetDrive.cpp, PetDeath.cpp.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Tags.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/time/Routine.h"
#include "game/core/PetType.h"
#include "game/pets/IPetDamage.h"

namespace rf {

class Animation;
class AudioClip;
class AudioSource;
class CharacterController;
class GameObject;
class Rigidbody2D;
class SkeletonAnimation;
class Transform;
struct Template;
struct TrackEntry;

class PetManager : public Behaviour, public IPetDamage {
  public:
    PetType itemTypePet = PetType::Dragon;
    bool isPicked = false;  // a fighter took it; the drive steps act only while set
    Ref<SkeletonAnimation> anim;
    bool isLeft = false;
    float speedMove = 0.0f;  // step mover speed, units per second
    Ref<SkeletonAnimation> animDragon;
    std::string eventNameDragon;   // the strike event (the Eagle's re-arm event)
    std::string eventNameDragon2;  // the re-arm event (the Eagle's strike event)
    Ref<GameObject> effect_Fire;   // the strike, shown and hidden by the attacks
    int Healthy = 0;
    Ref<SkeletonAnimation> animHorse;
    Ref<Transform> parent;   // the root: moved, measured from, removed at death
    Ref<Transform> parent2;  // the seat (the car's first)
    Ref<Transform> parent3;  // the car's second seat
    std::vector<Ref<GameObject>> enemyList;
    int closestStabbIndex = 0;
    Ref<Transform> bone2;  // where stuck projectiles hang
    Ref<CharacterController> player;
    Ref<Rigidbody2D> parentRb2d;
    Ref<SkeletonAnimation> animSaber, animWolf, animEgle, animTiger, animFish, animKingKong;
    Ref<Transform> bulletSpawnPoint, bulletSpawnPoint2, bulletSpawnPoint3;
    const Template* bulletPrefab_L = nullptr;
    const Template* bulletPrefab_R = nullptr;
    Ref<Animation> animToilet;
    int index = 0;  // fighters seated on it (AddRider)
    // A mount's mark for the enemy searches, bearing its side's team tag while nobody rides it
    // (the mount's own object bears the board tag); measured at its second child.
    Ref<GameObject> foeMark;
    Ref<GameObject> effectSmoke;
    Ref<Rigidbody2D> rb;  // what a pounce or lunge pushes
    int foce = 0;
    int i = 0;  // look-ahead length, units
    int a = 1;  // facing along x
    LayerMask layer;
    Ref<Animation> animDutica;
    bool isAttackDucati = false;
    bool isDie = false;
    int numAtk = 0;
    Ref<AudioSource> audioShoot;
    std::shared_ptr<AudioClip> panzerIdle, panzerMove, panzerShoot, panzerDie;
    int IndexAudio = 0;
    // Shown for 1 s where Kamikaze, Ducati and Car die.
    const Template* effect_Topping = nullptr;

    // ---- record, creation, timers (PetManager.cpp) ----
    void Battle();
    void AudioIdle();
    void AudioPanMove();
    void AudioAttack();
    void AudioDie();

    // ---- searches and the step mover ----
    void FindEnemyGame();
    void FindEnemyToilet();
    void FindEnemyGame_Horse();
    void FindEnemyGame_Elephan();
    // The nearest enemy of the last search while it still exists.
    GameObject* Closest() const;
    // Whether a step mover runs.
    bool Moving() const { return moverRunning_; }

    // ---- attacks (PetAttacks.cpp) ----
    void Action_Dragon();
    void Action_Wolf();
    void Action_Saber();
    void Action_KingKong();
    void Action_Tiger();
    void Action_Walk();
    void Action_Lunge();
    void ShootProjectile();
    void ShootOne();
    void ShootThree();
    void OnRbJump();
    void OffRbJump();
    void ResumeAction();
    // Sends one animation event to the kind's handler.
    void AnimEvent(const std::string& eventName);

    // ---- flights (PetFlight.cpp) ----
    void Action_Eagle();
    void Action_Bee();
    void EgleAttack();
    void BeeAttack();
    void StopActionBee();

    // ---- mount drive (PetDrive.cpp) ----
    // Counts one more seated fighter; a ridden mount is no longer sought as an enemy of its
    // own (its rider is).
    void AddRider();
    void Action_Horse();
    void Action_Elephan();
    void Action_Ducati();
    void Action_Car();

    // ---- damage and death (PetDeath.cpp) ----
    void TakeDamage(int damage) override;
    void DestroyMachine();
    void DestroyEale();
    void Spawn_Topping(const Template* effect);
    // The toilets' end, 1 s after their death: the root goes.
    void RemoveDead();

    // Animation names, one per role.
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kWalk = "walk";
    static constexpr const char* kAttack = "attack";
    static constexpr const char* kSearch = "search";
    static constexpr const char* kHurt = "hurt";
    static constexpr const char* kDie = "die";
    static constexpr const char* kPounceRight = "pounce_right";
    static constexpr const char* kPounceLeft = "pounce_left";
    static constexpr const char* kFlight = "flight";
    static constexpr const char* kRetreat = "retreat";
    static constexpr const char* kRun = "run";
    static constexpr const char* kStand = "stand";
    // How near what the look-ahead sees brings a ridden mount to a halt: the elephant's
    // distance and every other mount's.
    static constexpr float kDriveNear = 4.0f;
    static constexpr float kDriveNearElephant = 8.0f;

    // How far ahead the drive's look-ahead meets something, or < 0 for nothing.
    float DriveAhead() const { return LookAhead(0); }
    // The distance a ridden mount's drive step judges by. A fighter on foot walks up to a
    // halted mount; a mount of a riding kind never does, ridden or standing alone, so the
    // stopping distance is not left between the two: it is counted from where this one would
    // halt at the other's side (the walking mounts with a hand's breadth to spare, the elephant
    // and the car against its flank, where their contact rules act). < 0 for nothing ahead.
    float DriveDistance() const;

  protected:
    void Start() override;
    static void AddLivingToDump();
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void ResetAnimation(SkeletonAnimation* skeleton, const std::string& name);
    void SetAnimation(SkeletonAnimation* skeleton, const std::string& name, bool loop);
    void PlayClip(Animation* clips, const std::string& name);
    void InitToilet();
    void Playing(const std::shared_ptr<AudioClip>& clip);
    // The kind's repeating step, armed once (a second arming replaces the first).
    void ArmStep();
    using Step = void (PetManager::*)();
    void Arm(Step step, float first, float period);
    Step KindStep() const;

    // Searches.
    bool Nearest();
    void TurnFree();
    void TurnMount(bool flipScale);
    Transform* AimOf(GameObject* enemy) const;
    Transform* Child(int k) const;

    // The step mover: one at a time.
    void StartMove();
    Routine StepMove(float seconds);
    void StopMoving();

    // The look-ahead of the walking steps: distance to what the line meets, or < 0.
    float LookAhead(int child) const;
    // What the look-ahead from the child meets first.
    RaycastHit2D LookHit(int child) const;
    void WalkingStep(float lower);
    void Pounce();
    void Strike(bool showEffect);
    void Rearm(bool showEffect);
    void ShowEffect(bool on);
    void Shoot(float speed, int muzzles);

    // Flights.
    void ApproachStep(bool bee);
    void MoveTowardEnemy(float f);
    // Moves a flyer's root to `to`, kept inside the arena's sides and top and above its ground.
    void FlyTo(Vector3 to);
    // A flight's or the retreat's end: search, arm the approach, stop every routine.
    void BackToApproach(Step approach);
    Routine EagleFlight(float start);
    Routine BeeFlight(float start);
    Routine BeeRetreat(float start);

    // Drive.
    void DriveStep(float nearDistance, bool elephant);
    void SetDriveAnimation(const char* name);

    void DestroyWithEffect();
    void StopAll();

    // An attack or pounce under way, whose events strike and re-arm the step.
    bool Attacking() const;

    bool armed_ = false;    // its battle started
    bool counted_ = false;  // the placing counted it among its side's people
    bool removed_ = false;  // its removal ran
    bool moverRunning_ = false;
    RoutineHandle mover_;
    float ownMass_ = 0.0f;                   // the root's mass before a lunge
    Ref<CharacterController> ignoredRider_;  // the rider whose collisions are ignored
};

}  // namespace rf
