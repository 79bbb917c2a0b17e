#pragma once
// The project's layers, in one table (numbers 8 and up; 0 to 5 are the engine's own). Sides
// are told by layer throughout the game: `_L` is the left (green) side, `_R` the right (red).
// Declare registers the names with the engine at start-up; code looks layers up by these
// names (LayerMask::NameToLayer, LayerMask::GetMask).

#include <cstdint>
#include <string>
#include <vector>

namespace rf {

class GameLayers {
  public:
    // The side layers: the body parts of that side's fighters, and the side's pets, machines
    // and throwers. The fighters' enemy line casts (`layer_L`, `layer_R`) and the weapons'
    // target masks (`layerPoint_L`, `layerPoint_R`) are made of these; a gun or a pet tells its
    // side by standing on one of them.
    static inline const std::string Fighter_L = "Fighter_L";
    static inline const std::string Fighter_R = "Fighter_R";
    // The held-weapon layers: a weapon a fighter of that side holds, and the blade copies in
    // its hands. A blade off both of them deals no damage.
    static inline const std::string Weapon_L = "Weapon_L";
    static inline const std::string Weapon_R = "Weapon_R";
    // A shield a fighter of that side wears, whichever way the fighter faces.
    static inline const std::string Shield_L = "Shield_L";
    static inline const std::string Shield_R = "Shield_R";
    // A mount ridden by a fighter of that side, and a car's second seat taken by one.
    static inline const std::string Mount_L = "Mount_L";
    static inline const std::string Mount_R = "Mount_R";
    static inline const std::string CarSeat2_L = "CarSeat2_L";
    static inline const std::string CarSeat2_R = "CarSeat2_R";
    // The field halves' press areas: triggers that touch no layer, outside every side mask.
    static inline const std::string TouchArea = "TouchArea";
    // Shots of a side in flight or stuck: they touch the other side's fighters, shields and
    // mounts and everything of no side, never their own side, held weapons or other shots.
    static inline const std::string Projectile_L = "Projectile_L";
    static inline const std::string Projectile_R = "Projectile_R";
    // A fighter's carry anchor and the portals: the two touch each other and nothing else.
    static inline const std::string Anchor = "Anchor";
    static inline const std::string Portal = "Portal";
    // A side's tower in the endless mode: the other side's fighters, weapons, mounts and shots
    // touch it, its own side's pass through it. The fighters' enemy line casts include it.
    static inline const std::string Tower_L = "Tower_L";
    static inline const std::string Tower_R = "Tower_R";

    // Layer numbers, fixed so that stored masks keep their meaning.
    static constexpr int kFighter_L = 8;
    static constexpr int kFighter_R = 9;
    static constexpr int kWeapon_L = 10;
    static constexpr int kWeapon_R = 11;
    static constexpr int kShield_L = 12;
    static constexpr int kShield_R = 13;
    static constexpr int kMount_L = 14;
    static constexpr int kMount_R = 15;
    static constexpr int kCarSeat2_L = 16;
    static constexpr int kCarSeat2_R = 17;
    static constexpr int kTouchArea = 18;
    static constexpr int kProjectile_L = 19;
    static constexpr int kProjectile_R = 20;
    static constexpr int kAnchor = 21;
    static constexpr int kPortal = 22;
    static constexpr int kTower_L = 23;
    static constexpr int kTower_R = 24;
    // The map's pieces (the ground, rocks, containers) lie on the engine's default layer: what
    // looks down for the ground casts against this.
    static constexpr std::uint32_t kGroundMask = 1u << 0;

    // The layer a fighter puts a held weapon, a hand copy of a blade or a worn shield on, by
    // its side and facing. Both facings share a layer, so the held-weapon gate of the blades
    // holds whichever way the fighter looks.
    static const std::string& HeldWeapon(bool left, bool faceRight);
    static const std::string& WornShield(bool left, bool faceRight);

    // Whether `layer` is one of the side's own layers (its fighters, held weapons, shields,
    // mounts, car seats, shots or tower); a layer of no side belongs to neither.
    static bool OfSide(int layer, bool left);

    // Every layer but those of the sides' bodies (fighters, held weapons, shields, pets,
    // mounts, machines, car seats): what a flyer moved by hand pushes (Collider2D::pushLayers).
    // Held on all axes, it would shove its prey ahead of it and lift it off the ground; so it
    // swoops through them, still touched and hurt by what meets it, while shots and the
    // ground still stop at it.
    static std::uint32_t AllButSideBodies();

    // Names by layer number 0..31 (empty where this table leaves a slot unused).
    static const std::vector<std::string>& ByNumber();
    // Registers the table with the engine (LayerMask::Declare); harmless when repeated.
    static void Declare();
    // The collision matrix of the current world: a side's held weapons and worn shields never
    // touch that side's own fighters (so a blade hurts only the other side, and nothing a
    // fighter holds pushes its own body), the press areas touch nothing, and a side's shots
    // touch only what they may hit (see Projectile_L).
    static void SetUpCollisions();
};

}  // namespace rf
