// Taking a shield: the fit with the weapon in hand, the shield routine of each kind and the
// worn copy on the raised left forearm.

#include <array>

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

// Equips a shield item on the left forearm. Pick_Shield checks that the fighter can take it and
// calls the routine for its kind through a table; each routine hands its template to WearShield,
// which destroys the item, raises the forearm and has Spawn_Shield attach a worn copy. Facing
// decides the arm angle, the copy's rotation and its layer.
constexpr float kShieldArm = 90.0f;
constexpr float kShieldBelow = 1.0f;
constexpr float kShieldArmMass = 0.2f;

// The shield routine of each kind, by ShieldType value.
using ShieldRoutine = void (CharacterController::*)(GameObject*);
// The order must match the enum values. A kind added to ShieldType without an entry here leaves a
// null pointer in the array, and Pick_Shield would call it.
constexpr std::array<ShieldRoutine, static_cast<std::size_t>(ShieldType::Count)> kShieldRoutines = {
    &CharacterController::Shield_Iron,    &CharacterController::Shield_Magic,
    &CharacterController::Shield_Police,  &CharacterController::Shield_Power,
    &CharacterController::Shield_Roman,   &CharacterController::Shield_Wooden,
    &CharacterController::Shield_Tactial,
};

}  // namespace

// All refusals come before the first change, so a rejected item stays in the world unpicked.
void CharacterController::Pick_Shield(GameObject* item) {
    if (isBoss || !item) return;
    if (RangedManager* gun = HeldRanged(); gun && !ShieldFits(gun->itemTypeRanged)) return;
    if (BlocksShield(HeldStabbing())) return;
    if (isShield) return;
    ShieldManager* m = item->GetComponent<ShieldManager>();
    if (!m) return;
    // Guards the table index below against a value outside the known kinds.
    if (!IsKind(m->item)) return;
    FighterSounds::ItemUser();
    (this->*kShieldRoutines[static_cast<std::size_t>(m->item)])(item);
    SetWalkClipSpeed(Kind(m->item).clip);
    // The routine has already called Destroy on the item, but removal waits for the end of the
    // frame, so m can still be written.
    m->isPicked = true;
    EndPickUp();
    isShield = true;
}

void CharacterController::WearShield(GameObject* item, const Template* t) {
    if (item) Destroy(item);
    isShield = true;
    // The same angles TurnAround gives a shield arm: 90 facing right, -90 facing left.
    SetTarget(LowerHandLeft, isFaceR ? kShieldArm : -kShieldArm);
    if (!LowerHandLeft) return;
    Vector3 p = LowerHandLeft->transform()->position();
    // A forearm at height 3 puts the shield at height 2.
    Spawn_Shield(t, {p.x, p.y - kShieldBelow, p.z}, LowerHandLeft->gameObject());
}

// Without dataArmor the template is null: the arm is still raised and the flag set, but no copy is
// spawned. The other kinds behave alike.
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
    // As a child of the forearm, the shield follows the arm's movement.
    copy->transform()->SetParent(parent->transform(), true);
    // Depends on the side and on the facing at the moment of spawning; the field keeps the last
    // layer chosen.
    LayerIgnoreRaycast = LayerMask::NameToLayer(GameLayers::WornShield(isPlayer_Left, isFaceR));
    copy->layer = LayerIgnoreRaycast;
}

}  // namespace rf
