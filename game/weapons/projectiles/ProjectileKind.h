#pragma once
// The kinds of shot that guns, throwers, machines and pets launch. Each kind is one row of the
// projectile table (game/content/ProjectileTemplates.cpp) and one template per side, named
// `<name>_L` / `<name>_R`. The numbers index that table and never change meaning.

#include <cstdint>

namespace rf {

enum class ProjectileKind : std::int32_t {
    Bullet = 0,     // a plain bullet: gone at its first contact or after 4 s
    FlameBullet,    // a tongue of flame: hits again at every contact, short-lived
    LastingBullet,  // stays 3 s after its first contact
    MagicBullet,    // passes through (trigger) after its first contact, gone 3 s later
    RocketBullet,   // explodes on towers, body parts and machines
    TeslaBullet,    // switches on the electric effect of the body part it hits
    ToiletBullet,   // explodes at every contact
    MolotovBottle,  // sets the fighter it hits on fire
    PistolBullet,   // short-lived: gone after 0.6 s
    Topping,        // deals no damage; leaves a magic effect on the body part it strikes
    Stone,          // a thrown stone: hurts the enemy body part it strikes, bounces off others
    Javelin,        // a thrown javelin: as the stone, and sticks in what it strikes
    Laser,          // a spinning laser ring
    HomingRocket,   // steers a staged curve onto its target
    BallistaBolt,   // flies an arc between its launcher and its target, sticks
    RocketArrow,    // a rocket that faces its flight and explodes
    Arrow,          // faces its flight, stops at its first contact, sticks in body parts
    HwachaArrow,    // as the arrow, also sticks in pets and mounts
    DroneBullet,    // the drone's bullet (DameDrone): gone at its first damaging hit
    DroneRocket,    // the drone's rocket: as the bullet, with a blast at each damaging hit
    Count
};

}  // namespace rf
