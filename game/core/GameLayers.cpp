#include "game/core/GameLayers.h"

#include <initializer_list>

#include "engine/core/Tags.h"
#include "engine/physics/Physics2D.h"

namespace rf {

const std::string& GameLayers::HeldWeapon(bool left, bool /*faceRight*/) {
    return left ? Weapon_L : Weapon_R;
}

const std::string& GameLayers::WornShield(bool left, bool /*faceRight*/) {
    return left ? Shield_L : Shield_R;
}

std::uint32_t GameLayers::AllButSideBodies() {
    std::uint32_t sides = 0;
    for (int layer : {kFighter_L, kFighter_R, kWeapon_L, kWeapon_R, kShield_L, kShield_R, kMount_L,
                      kMount_R, kCarSeat2_L, kCarSeat2_R})
        sides |= 1u << layer;
    return ~sides;
}

bool GameLayers::OfSide(int layer, bool left) {
    switch (layer) {
        case kFighter_L:
        case kWeapon_L:
        case kShield_L:
        case kMount_L:
        case kCarSeat2_L:
        case kProjectile_L:
        case kTower_L:
            return left;
        case kFighter_R:
        case kWeapon_R:
        case kShield_R:
        case kMount_R:
        case kCarSeat2_R:
        case kProjectile_R:
        case kTower_R:
            return !left;
        default:
            return false;
    }
}

const std::vector<std::string>& GameLayers::ByNumber() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n(32);
        n[kFighter_L] = Fighter_L;
        n[kFighter_R] = Fighter_R;
        n[kWeapon_L] = Weapon_L;
        n[kWeapon_R] = Weapon_R;
        n[kShield_L] = Shield_L;
        n[kShield_R] = Shield_R;
        n[kMount_L] = Mount_L;
        n[kMount_R] = Mount_R;
        n[kCarSeat2_L] = CarSeat2_L;
        n[kCarSeat2_R] = CarSeat2_R;
        n[kTouchArea] = TouchArea;
        n[kProjectile_L] = Projectile_L;
        n[kProjectile_R] = Projectile_R;
        n[kAnchor] = Anchor;
        n[kPortal] = Portal;
        n[kTower_L] = Tower_L;
        n[kTower_R] = Tower_R;
        return n;
    }();
    return names;
}

void GameLayers::Declare() {
    LayerMask::Declare(ByNumber());
}

void GameLayers::SetUpCollisions() {
    Physics2D::IgnoreLayerCollision(kWeapon_L, kFighter_L);
    Physics2D::IgnoreLayerCollision(kWeapon_R, kFighter_R);
    Physics2D::IgnoreLayerCollision(kShield_L, kFighter_L);
    Physics2D::IgnoreLayerCollision(kShield_R, kFighter_R);
    // A side's held weapons pass through one another and through its shields: in a packed line
    // a neighbour's pistol would knock the aiming arm about and send the shot into the ground.
    Physics2D::IgnoreLayerCollision(kWeapon_L, kWeapon_L);
    Physics2D::IgnoreLayerCollision(kWeapon_R, kWeapon_R);
    Physics2D::IgnoreLayerCollision(kWeapon_L, kShield_L);
    Physics2D::IgnoreLayerCollision(kWeapon_R, kShield_R);
    Physics2D::SetLayerCollisionMask(kTouchArea, LayerMask(0));
    Physics2D::SetLayerCollisionMask(kAnchor, LayerMask(1u << kPortal));
    Physics2D::SetLayerCollisionMask(kPortal, LayerMask(1u << kAnchor));
    struct SideLayers {
        int layer;
        std::initializer_list<int> passes;  // the layers that pass through it
    };
    const SideLayers sides[] = {
        // Shots: friendly fire is decided here, not by the shots themselves. A shot passes its
        // own side, every held weapon and every shot.
        {kProjectile_L,
         {kFighter_L, kWeapon_L, kShield_L, kMount_L, kCarSeat2_L, kWeapon_R, kProjectile_L,
          kProjectile_R}},
        {kProjectile_R,
         {kFighter_R, kWeapon_R, kShield_R, kMount_R, kCarSeat2_R, kWeapon_L, kProjectile_L,
          kProjectile_R}},
        // Towers: a side's own fighters, what they hold and wear, their mounts and shots pass
        // through its tower (a fist or a blade on its own tower would hurt it); the ground and
        // the other side meet it.
        {kTower_L, {kFighter_L, kWeapon_L, kShield_L, kMount_L, kCarSeat2_L, kProjectile_L}},
        {kTower_R, {kFighter_R, kWeapon_R, kShield_R, kMount_R, kCarSeat2_R, kProjectile_R}},
    };
    for (const SideLayers& side : sides)
        for (int layer : side.passes)
            Physics2D::IgnoreLayerCollision(side.layer, layer);
}

}  // namespace rf
