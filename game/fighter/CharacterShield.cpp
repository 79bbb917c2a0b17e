// Taking a shield: the fit with the weapon in hand, the shield routine of each kind and the
// worn copy on the raised left forearm.

#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/DataArmor.h"
#include "game/core/GameLayers.h"
#include "game/fighter/CharacterController.h"
#include "game/fighter/FighterSounds.h"
#include "game/items/RangedManager.h"
#include "game/items/ShieldManager.h"
#include "game/items/StabbingManager.h"
#include "game/sandbox/GameManager.h"

namespace rf {
namespace {

constexpr float kShieldArm = 90.0f;
constexpr float kShieldBelow = 1.0f;
constexpr float kShieldArmMass = 0.2f;

struct ShieldRow {
    void (CharacterController::*routine)(GameObject*);
    bool setClip;
    float android, bambo, ragdoll;
};

// By ShieldType value.
const ShieldRow kShields[] = {
    {&CharacterController::Shield_Iron, true, 0.29f, 0.33f, 0.30f},
    {&CharacterController::Shield_Magic, false, 0, 0, 0},
    {&CharacterController::Shield_Police, true, 0.30f, 0.34f, 0.31f},
    {&CharacterController::Shield_Power, true, 0.30f, 0.34f, 0.31f},
    {&CharacterController::Shield_Roman, true, 0.31f, 0.35f, 0.32f},
    {&CharacterController::Shield_Wooden, false, 0, 0, 0},
    {&CharacterController::Shield_Tactial, false, 0, 0, 0},
};

}  // namespace

void CharacterController::Pick_Shield(GameObject* item) {
    if (isBoss || !item) return;
    if (RangedManager* gun = HeldRanged(); gun && !ShieldFits(gun->itemTypeRanged)) return;
    if (StabbingManager* blade = HeldStabbing()) {
        StabbingType k = blade->itemTypeStabbing;
        if (k == StabbingType::ChainSaw || k == StabbingType::Blade ||
            k == StabbingType::Dual_Sword)
            return;
    }
    if (isShield) return;
    ShieldManager* m = item->GetComponent<ShieldManager>();
    if (!m) return;
    const int k = static_cast<int>(m->item);
    if (k < 0 || k >= static_cast<int>(std::size(kShields))) return;
    FighterSounds::ItemUser();
    const ShieldRow& row = kShields[k];
    (this->*row.routine)(item);
    if (row.setClip) SetWalkClipSpeed(row.android, row.bambo, row.ragdoll);
    m->isPicked = true;
    EndPickUp();
    isShield = true;
}

void CharacterController::WearShield(GameObject* item, const Template* t) {
    if (item) Destroy(item);
    isShield = true;
    SetTarget(LowerHandLeft, isFaceR ? kShieldArm : -kShieldArm);
    if (!LowerHandLeft) return;
    Vector3 p = LowerHandLeft->transform()->position();
    Spawn_Shield(t, {p.x, p.y - kShieldBelow, p.z}, LowerHandLeft->gameObject());
}

void CharacterController::Shield_Iron(GameObject* item) {
    WearShield(item, dataArmor ? dataArmor->data.shield_Iron : nullptr);
}

void CharacterController::Shield_Magic(GameObject* item) {
    WearShield(item, dataArmor ? dataArmor->data.shield_Magic : nullptr);
}

void CharacterController::Shield_Police(GameObject* item) {
    WearShield(item, dataArmor ? dataArmor->data.shield_Police : nullptr);
}

void CharacterController::Shield_Power(GameObject* item) {
    WearShield(item, dataArmor ? dataArmor->data.shield_Power : nullptr);
}

void CharacterController::Shield_Roman(GameObject* item) {
    WearShield(item, dataArmor ? dataArmor->data.shield_Roman : nullptr);
}

void CharacterController::Shield_Wooden(GameObject* item) {
    WearShield(item, dataArmor ? dataArmor->data.shield_Wooden : nullptr);
}

void CharacterController::Shield_Tactial(GameObject* item) {
    WearShield(item, dataArmor ? dataArmor->data.shield_Tactical : nullptr);
}

void CharacterController::Spawn_Shield(const Template* t, Vector3 position, GameObject* parent) {
    if (LowerHandLeft) LowerHandLeft->SetMass(kShieldArmMass);
    if (!t || !parent) return;
    Vector3 turn = isFaceR ? Vector3{0, 0, -90} : Vector3{180, 0, 90};
    GameObject* copy = Instantiate(t, position, Quaternion::Euler(turn));
    if (!copy) return;
    copy->transform()->SetParent(parent->transform(), true);
    LayerIgnoreRaycast = LayerMask::NameToLayer(GameLayers::WornShield(isPlayer_Left, isFaceR));
    copy->layer = LayerIgnoreRaycast;
}

}  // namespace rf
