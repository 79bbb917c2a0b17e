#pragma once
// The shots of both sides: one row per ProjectileKind in ProjectileTemplates.cpp (the table
// of names, damage, push, kind flags, lifetimes and launch speeds) and one template per side,
// `<name>_L` / `<name>_R`:
//
//   Bullet_Ak47, Bullet_Flame, Bullet_Machine, Bullet_Magic, Bullet_Rocket, Bullet_Tesla,
//   Bullet_Toilet, Bullet_Molotov, Bullet_SungLuc   common bullets (Bullet_Ak47 with flags)
//   BulletMagic                                     the magic shot that leaves a topping
//   Stone, Javelin                                  thrown (StoneObj)
//   LazeBullet                                      a spinning laser ring (and a bullet)
//   BzkBullet                                       the homing rocket (and a rocket bullet)
//   ArrowBallisa                                    the ballista's bolt
//   ArrowBzk                                        the rocket arrow (and a rocket bullet)
//   ArrowBullet, ArrowHawa                          arrows (and a lasting bullet that hurts)
//
// Each sits on its side's projectile layer, carries a Projectile (kind, side, lifetime) and a
// 2D rigid body with continuous collision (the bolt's is kinematic: it places itself).

#include <string>

#include "game/weapons/projectiles/ProjectileKind.h"

namespace rf {

class TemplateRegistry;

class ProjectileTemplates {
  public:
    struct Row {
        const char* name;
        int damageMin, damageMax;  // the draw is in [min, max)
        int force;                 // push handed to body parts
        float lifetime;            // seconds, at most
        float launchSpeed;         // units per second its shooters give it (0: flies itself)
    };

    static const Row& Of(ProjectileKind kind);
    // The template name of `kind` for the side `left` ("Bullet_Ak47_L").
    static std::string Name(ProjectileKind kind, bool left);
    // The fastest launch speed in the table.
    static float FastestLaunch();

    static void Register(TemplateRegistry& templates);
};

}  // namespace rf
