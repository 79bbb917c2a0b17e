// Armour: the pick-up of an armour item, the piece routine and the wearing routine of every
// set, the jet pack and the broom.

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/DataArmor.h"
#include "game/fighter/CharacterController.h"
#include "game/fighter/FighterSounds.h"
#include "game/fighter/WornPieces.h"
#include "game/items/ArmorManager.h"
#include "game/sandbox/GameManager.h"

namespace rf {
namespace {

using CC = CharacterController;
using WearRoutine = void (CharacterController::*)(GameObject*);

// The wearing routine of each armour kind, by ArmorType value; nullptr: nothing is worn (the
// magic book; the broom has its own path).
constexpr std::array<WearRoutine, static_cast<std::size_t>(ArmorType::Count)> kWear = {
    &CC::Military_Leather, &CC::Armor_Iron,    &CC::Armor_Letaher,
    &CC::Armor_Samurai,    &CC::Armor_Roman,   &CC::Armor_Persiden,
    &CC::Armor_Star,       &CC::Armor_China,   &CC::Armor_Musk,
    &CC::Armor_WW,         &CC::Armor_JetPack, nullptr,
    &CC::Armor_Suit,       &CC::Armor_Dracula, nullptr,
    &CC::Armor_Docter,     &CC::Armor_Swat,    &CC::Armor_Satan,
};

void SetHingeLimits(Rigidbody2D* part, bool on) {
    if (!part) return;
    if (auto* h = part->GetComponent<HingeJoint2D>()) h->SetUseLimits(on);
}

}  // namespace

// ---- the pick-up ----

void CharacterController::Pick_Armor(GameObject* item) {
    if (isBoss || !item) return;
    auto* manager = item->GetComponent<ArmorManager>();
    if (!manager || !IsKind(manager->item)) return;
    const ArmorType kind = manager->item;
    // What this fighter cannot take stays lying, unmarked, for another one.
    if (!MayTakeArmor(kind)) return;
    if (kind == ArmorType::Broom) {
        // The broom is no armour: no sound, and the armour flag stays as it is.
        Armor_Broom(item);
    } else {
        isArmor = true;
        FighterSounds::ItemUser();
        (this->*kWear[static_cast<std::size_t>(kind)])(item);
        SetWalkClipSpeed(Kind(kind).clip);
    }
    // The item is removed at the end of the frame, so it can still be marked.
    manager->isPicked = true;
    EndPickUp();
}

bool CharacterController::MayTakeArmor(ArmorType kind) const {
    if (isBoss || !IsKind(kind)) return false;
    switch (kind) {
        case ArmorType::Broom:
            return !isBroom && !isBookMagic && Broom.get() != nullptr;
        case ArmorType::JetPack:
            return !isJetPack && !isBookMagic && jetPack.get() != nullptr;
        default:
            // A kind nobody wears (the magic book is placed as a gun) gives nothing.
            return !isArmor && kWear[static_cast<std::size_t>(kind)] != nullptr;
    }
}

void CharacterController::EndPickUp(bool resetPose, const char* zeroClip) {
    if (InBattle()) {
        BattleOwnSide();
    } else {
        StandAfterPickUp(resetPose, zeroClip);
    }
    WaitAll();
    OffActionSound();
}

void CharacterController::SetWalkClipSpeed(const WalkClip& clip) {
    if (clip.set) SetWalkClipSpeed(clip.android, clip.bambo, clip.ragdoll);
}

void CharacterController::SetWalkClipSpeed(float android, float bambo, float ragdoll) {
    if (auto family = Family()) speedAnim = ForFamily(Clip(android, bambo, ragdoll), *family);
}

// ---- pieces and sets ----

void CharacterController::Spawn_BodyArmor(const Template* piece, float atX, float atY, float atZ,
                                          GameObject* part) {
    if (!piece || !part) return;
    GameObject* copy = Instantiate(piece, {atX, atY, atZ}, part->transform()->rotation());
    if (!copy) return;
    // The mirror goes on the copy: templates are builders and stay as they are.
    copy->transform()->SetLocalScale({isFaceR ? 1.0f : -1.0f, 1.0f, 1.0f});
    copy->transform()->SetParent(part->transform(), true);
}

namespace {

void Wear(CharacterController& f, GameObject* item, ArmorSet set) {
    if (item) Destroy(item);
    if (!f.dataArmor) return;
    const std::vector<Rigidbody2D*> parts = f.Parts();
    for (const WornPiece& w : WornPieces::Pieces(set)) {
        Rigidbody2D* part = parts[static_cast<int>(w.part)];
        if (!part) continue;
        Vector3 at = part->transform()->position();
        at.x += f.isFaceR ? w.xRight : w.xLeft;
        at.y += w.y;
        f.Spawn_BodyArmor(f.dataArmor->data.*w.piece, at.x, at.y, at.z, part->gameObject());
    }
}

}  // namespace

void CharacterController::Military_Leather(GameObject* item) {
    Wear(*this, item, ArmorSet::Military);
}
void CharacterController::Armor_Iron(GameObject* item) {
    Wear(*this, item, ArmorSet::Iron);
}
void CharacterController::Armor_Letaher(GameObject* item) {
    Wear(*this, item, ArmorSet::Leather);
}
void CharacterController::Armor_Samurai(GameObject* item) {
    Wear(*this, item, ArmorSet::Samurai);
}
void CharacterController::Armor_Roman(GameObject* item) {
    Wear(*this, item, ArmorSet::Roman);
}
void CharacterController::Armor_Persiden(GameObject* item) {
    Wear(*this, item, ArmorSet::Persiden);
}
void CharacterController::Armor_Star(GameObject* item) {
    Wear(*this, item, ArmorSet::Star);
}
void CharacterController::Armor_China(GameObject* item) {
    Wear(*this, item, ArmorSet::China);
}
void CharacterController::Armor_Musk(GameObject* item) {
    Wear(*this, item, ArmorSet::Mask);
}
void CharacterController::Armor_WW(GameObject* item) {
    Wear(*this, item, ArmorSet::WW);
}
void CharacterController::Armor_Suit(GameObject* item) {
    Wear(*this, item, ArmorSet::Suit);
}
void CharacterController::Armor_Dracula(GameObject* item) {
    Wear(*this, item, ArmorSet::Dracula);
}
void CharacterController::Armor_Docter(GameObject* item) {
    Wear(*this, item, ArmorSet::docter);
}
void CharacterController::Armor_Swat(GameObject* item) {
    Wear(*this, item, ArmorSet::swat);
}
void CharacterController::Armor_Satan(GameObject* item) {
    Wear(*this, item, ArmorSet::Satan);
}

// ---- jet pack and broom ----

void CharacterController::Armor_JetPack(GameObject* item) {
    if (isBoss || isBookMagic) return;
    if (item) Destroy(item);
    if (isJetPack) return;
    if (GameObject* pack = jetPack.get()) {
        pack->SetActive(true);
        pack->transform()->SetLocalScale({isFaceR ? 1.0f : -1.0f, 1.0f, 1.0f});
    }
    // The jet pack is no armour: the fighter may still put a set on.
    isArmor = false;
    isJetPack = true;
}

void CharacterController::Armor_Broom(GameObject* item) {
    if (isBoss || isBookMagic) return;
    if (item) Destroy(item);
    if (isBroom) return;
    GameObject* broom = Broom.get();
    if (!broom) return;
    broom->SetActive(true);
    for (Rigidbody2D* thigh : {UpLegLeft.get(), UpLegRight.get()}) {
        if (!thigh) continue;
        thigh->SetIsKinematic(true);
        thigh->SetConstraints(FreezePosition);
    }
    SetHingeLimits(Body1, true);
    SetHingeLimits(Body2, true);
    SetHingeLimits(Body3, true);
    SetHingeLimits(LowerLegLeft, false);
    SetHingeLimits(LowerLegRight, false);
    broom->transform()->SetParent(transform(), true);
    // The broom faces the enemy side first, and the body hangs under it facing the broom's way,
    // so the fighter looks where its facing flag says whichever way it looked before.
    isFaceR = isPlayer_Left;
    broom->transform()->SetLocalScale({isFaceR ? 1.0f : -1.0f, 1.0f, 1.0f});
    for (const Ref<GameObject>& part : body) {
        if (!part) continue;
        part->transform()->SetParent(broom->transform(), true);
        Vector3 s = part->transform()->localScale();
        part->transform()->SetLocalScale({s.x < 0.0f ? -s.x : s.x, s.y, s.z});
    }
    // Settled on the broom, the fighter faces the enemy side. The broom flies it: as on any
    // mount, its own walk no longer moves it.
    Invoke(&CharacterController::TurnToEnemySide, 2.0f);
    speed = 0.0f;
    isBroom = true;
    isPetMounts = true;
}

}  // namespace rf
