#pragma once
// The one place where a projectile's contact turns into a hit. Every projectile kind goes
// through these routines, so a receiver that a later subsystem adds (a tower, a machine, a
// pet) is reached by every shot as soon as its component carries the interface.
//
// - The receivers of a touched object are looked up on that object alone, never on its
//   parents; an object may carry several, and each one found gets its own call.
// - A damage draw is a uniformly random integer in [min, max) of the gameplay generator; equal
//   bounds (or a max below the min) give the min.
// - Facing the flight is a rotation about z by atan2(dy, dx) x 57.29578 degrees, with no
//   offset and no mirroring by side; no motion faces 0 degrees.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace rf {

class Collider2D;
class GameObject;
class IBodyPartDamage;
class IMachineDamage;
class IPetDamage;
class IPetPartDamage;
class ITowerDamage;
class Rigidbody2D;
class Transform;
struct Template;

struct DamageReceivers {
    ITowerDamage* tower = nullptr;
    IBodyPartDamage* bodyPart = nullptr;
    IMachineDamage* machine = nullptr;
    IPetDamage* pet = nullptr;
    IPetPartDamage* petPart = nullptr;

    // The receivers on `touched` itself (all none for none).
    static DamageReceivers Of(GameObject* touched);
    bool any() const { return tower || bodyPart || machine || pet || petPart; }
};

class ProjectileHit {
  public:
    static constexpr float kDegreesPerRadian = 57.29578f;

    static int DrawDamage(int min, int max);

    static float FacingDegrees(Vector2 motion);
    static Quaternion Facing(Vector2 motion);

    // Stops a body dead: no velocity, kinematic (its spin is left as it is).
    static void Stop(Rigidbody2D* rb);
    // Makes `box` a trigger and hangs `projectile` under `into`, keeping its world pose; with
    // no `into` it stays where it is in the world.
    static void StickInto(GameObject* projectile, Transform* into, Collider2D* box);
    // The bone a pet hangs stuck projectiles from (none when the pet has none).
    static Transform* PetAnchor(GameObject* pet);

    // A copy of `effect` at `position` (with no rotation), removed after `lifetime` seconds
    // (never when 0). Nothing for no template.
    static GameObject* SpawnEffect(const Template* effect, Vector3 position, float lifetime);

    // The launch velocity of a throw at `speed` from `from` that lands on `to` under the gravity
    // of a body with `gravityScale`: the low arc, or 45 degrees (the farthest reach) when the
    // speed cannot carry that far; straight at it without gravity.
    static Vector2 ThrowToward(Vector3 from, Vector3 to, float speed, float gravityScale);

    // The layer of the fighters a shot of the side `left` may hurt.
    static int EnemyLayer(bool left);
    // The aim point (child 1) of the enemy nearest to `from` for a shooter of the side `left`:
    // objects with the other side's team tag, the first one found winning a tie; none when
    // there is no enemy.
    static Transform* NearestEnemyAim(Vector3 from, bool left);
};

}  // namespace rf
