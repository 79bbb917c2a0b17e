#pragma once
// What every projectile carries beside the behaviour of its kind: its kind and side, who shot
// it, and the lifetime after which it is gone whatever happens to it (so no shot outlives a
// battle, also the kinds that never remove themselves).
//
// Launching one: a shooter makes a copy of its side's template at its muzzle and sets the
// velocity of the copy's 2D rigid body, which `Launch` does in one call:
//
//   Projectile::Launch(bulletPrefab_L, muzzle->position(), muzzle->rotation(),
//                      muzzle->right() * bulletSpeed * direction, gameObject());
//
// Damage range, push, kind flags and effects come with the template. The ballista bolt flies
// by itself: its creator sets `ArrowBallisa::player` and `ArrowBallisa::target` right after
// the copy is made and gives it no velocity.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/weapons/projectiles/ProjectileKind.h"

namespace rf {

class GameObject;
struct Template;

class Projectile : public Behaviour {
  public:
    ProjectileKind kind = ProjectileKind::Bullet;  // template
    bool isLeft = false;                           // template: a shot of the left side
    float lifetime = 4.0f;                         // template: seconds from creation, at most
    Ref<GameObject> shooter;                       // who launched it; none for a placed one

    // Makes a copy of `shot` at `position` and `rotation`, gives its 2D rigid body `velocity`
    // and records `shooter`. Returns the copy, or nullptr for an empty template.
    static GameObject* Launch(const Template* shot, Vector3 position, const Quaternion& rotation,
                              Vector2 velocity, GameObject* shooter = nullptr);
    // Projectiles on active objects in the scene, removal requests not yet carried out included.
    static int LiveCount();
    // Adds `projectiles` (the live count) to the state dump of the current world.
    static void AddToDump();

    void Awake() override;
};

}  // namespace rf
