// Head gadgets on the head and bombs on the chest.

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/DataArmor.h"
#include "game/fighter/CharacterController.h"
#include "game/fighter/FighterSounds.h"
#include "game/fighter/WornPieces.h"
#include "game/items/BombManager.h"
#include "game/items/XMenManager.h"

namespace rf {
namespace {

const Armor* Pieces(const CharacterController& f) {
    return f.dataArmor ? &f.dataArmor->data : nullptr;
}

// A gadget or bomb routine: the side's piece on its part at the kind's offset.
void WearGear(CharacterController& f, GameObject* item, const WornPieces::Gear& gear) {
    if (item) Destroy(item);
    const Armor* a = Pieces(f);
    const WornPiece& w = f.isPlayer_Left ? gear.left : gear.right;
    Rigidbody2D* part = f.Parts()[static_cast<int>(w.part)];
    if (!a || !part) return;
    Vector3 at = part->transform()->position();
    f.Spawn_BodyArmor(a->*w.piece, at.x + (f.isFaceR ? w.xRight : w.xLeft), at.y + w.y, at.z,
                      part->gameObject());
}

void WearGadget(CharacterController& f, GameObject* item, XMenType kind) {
    WearGear(f, item, WornPieces::Gadgets()[static_cast<int>(kind)]);
}

void WearBomb(CharacterController& f, GameObject* item, BombType kind) {
    WearGear(f, item, WornPieces::Bombs()[static_cast<int>(kind)]);
}

using CC = CharacterController;
using WearRoutine = void (CharacterController::*)(GameObject*);

// The wearing routine of each head gadget and bomb kind, by their enum values.
constexpr std::array<WearRoutine, static_cast<std::size_t>(XMenType::Count)> kGadgets = {
    &CC::Xmen_Blast,  &CC::Camera_Blast,  &CC::Speaker_Blast, &CC::TV_Blast,
    &CC::Tesla_Blast, &CC::Pumpkin_Blast, &CC::Predato_Blast,
};
constexpr std::array<WearRoutine, static_cast<std::size_t>(BombType::Count)> kBombs = {
    &CC::Bomb,
    &CC::LazeBom,
};

}  // namespace

// ---- head gadgets and bombs ----

void CharacterController::Pick_Xmen(GameObject* item) {
    if (isBoss || isXmen || !item) return;
    auto* manager = item->GetComponent<XMenManager>();
    if (!manager) return;
    FighterSounds::ItemUser();
    if (IsKind(manager->item)) (this->*kGadgets[static_cast<std::size_t>(manager->item)])(item);
    manager->isPicked = true;
    // Out of battle the standing clip plays on and the walk clip is held at 0.
    EndPickUp(false, kWalkClip);
    // Set after the searches are armed: theirs return at once for the kind just taken.
    isXmen = true;
}

void CharacterController::Pick_Bomb(GameObject* item) {
    if (isBoss || isBomb || !item) return;
    auto* manager = item->GetComponent<BombManager>();
    if (!manager) return;
    FighterSounds::ItemUser();
    if (IsKind(manager->item)) (this->*kBombs[static_cast<std::size_t>(manager->item)])(item);
    manager->isPicked = true;
    EndPickUp(false, kWalkClip);
    isBomb = true;
}

void CharacterController::Xmen_Blast(GameObject* item) {
    WearGadget(*this, item, XMenType::XmenBlast);
}
void CharacterController::Camera_Blast(GameObject* item) {
    WearGadget(*this, item, XMenType::CameraBlast);
}
void CharacterController::Speaker_Blast(GameObject* item) {
    WearGadget(*this, item, XMenType::SpeakerBlast);
}
void CharacterController::TV_Blast(GameObject* item) {
    WearGadget(*this, item, XMenType::TVBlast);
}
void CharacterController::Tesla_Blast(GameObject* item) {
    WearGadget(*this, item, XMenType::TeslaHelmet);
}
void CharacterController::Pumpkin_Blast(GameObject* item) {
    WearGadget(*this, item, XMenType::pumpkin);
}
void CharacterController::Predato_Blast(GameObject* item) {
    WearGadget(*this, item, XMenType::Predator);
}
void CharacterController::Bomb(GameObject* item) {
    WearBomb(*this, item, BombType::Bomb);
}
void CharacterController::LazeBom(GameObject* item) {
    WearBomb(*this, item, BombType::LazeBomb);
}

}  // namespace rf
