#include "game/core/GameLayers.h"

#include "engine/core/Tags.h"
#include "engine/physics/Physics2D.h"

namespace rf {

const std::string& GameLayers::HeldWeapon(bool left, bool /*faceRight*/) {
    return left ? Weapon_L : Weapon_R;
}

const std::string& GameLayers::WornShield(bool left, bool /*faceRight*/) {
    return left ? Shield_L : Shield_R;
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
    Physics2D::SetLayerCollisionMask(kTouchArea, LayerMask(0));
}

}  // namespace rf
