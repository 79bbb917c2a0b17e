#pragma once
// What the held guns make that the shots' table does not have, one template per side
// (`<name>_L` / `<name>_R`), built from the shots' own behaviours:
//
//   FlameJet   the flame thrower's effect on the muzzle: a roaring cone that breathes flame
//              tongues (Bullet_Flame) every 0.1 s
//   TeslaArc   the tesla gun's effect on the muzzle: a crackling arc that breathes tesla
//              bolts (Bullet_Tesla) every 0.3 s
//   ThrownHatchet  a thrown hatchet: spins, hurts the enemy part it strikes and sticks (StoneObj)
//   ThrownGrenade  a thrown grenade: bursts at its first contact (Bullet_Ak47, rocket)
//   Shuriken   a thrown star: spins, gone at its first contact (Bullet_Ak47)
//
// Each flies on its side's projectile layer (the layer matrix keeps it off its own side).

#include <string>

namespace rf {

class TemplateRegistry;

class GunShots {
  public:
    static void Register(TemplateRegistry& templates);
    // The speed a gun gives the shot `name` (without the side): its row here or in the shots'
    // table; 10 for a name neither knows.
    static float Speed(const std::string& name);
};

}  // namespace rf
