// Weapons in hand: taking a ranged or a melee weapon, the grip set-ups and their routines, the
// hand copies of the special blades, the body-carried kinds and the pairs of guns.

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "game/core/DataArmor.h"
#include "game/core/GameLayers.h"
#include "game/core/Kinds.h"
#include "game/fighter/CharacterController.h"
#include "game/fighter/FighterSounds.h"
#include "game/items/RangedManager.h"
#include "game/items/StabbingManager.h"
#include "game/sandbox/GameManager.h"

namespace rf {
namespace {

constexpr float kHeldGunGravity = 0.5f;
constexpr int kPistolRefits = 7;
constexpr float kCopyOffset = 0.5f;
constexpr float kGloveOffset = 1.5f;
constexpr float kLightArm = 0.8f;

void SetGravity(GameObject* item, float scale) {
    if (auto* rb = item->GetComponent<Rigidbody2D>()) rb->SetGravityScale(scale);
}

Vector3 Below(Rigidbody2D* part, float offset) {
    Vector3 p = part->transform()->position();
    return {p.x, p.y - offset, p.z};
}

}  // namespace

// ---- taking a ranged weapon ----

void CharacterController::Pick_Ranged(GameObject* item) {
    if (isBoss || !item) return;
    RangedManager* m = item->GetComponent<RangedManager>();
    if (!m) return;
    if (!IsKind(m->itemTypeRanged)) return;
    const RangedKind& row = Kind(m->itemTypeRanged);
    if (isShield && !row.besideShield) return;
    isRanger = true;
    if (isWeapon) return;
    FighterSounds::ItemUser();
    ranged = item;
    SetGravity(item, kHeldGunGravity);

    limitX2 = row.reach;
    switch (row.weight) {
        case RangedWeight::Weightless:
            SetGravity(item, 0.0f);
            if (auto* box = item->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
            break;
        case RangedWeight::Light:
            if (UpHandRight) UpHandRight->SetMass(kLightArm);
            if (LowerHandRight) LowerHandRight->SetMass(kLightArm);
            SetGravity(item, 1.0f);
            break;
        case RangedWeight::Falls:
            SetGravity(item, 1.0f);
            break;
        default:
            break;
    }
    switch (row.hold) {
        case RangedHold::TwoHands:
            GrapRanged_Point(1, item);
            break;
        case RangedHold::OneHand:
            GrapRanged_Point(2, item);
            break;
        case RangedHold::BookMagic:
            Rang_BookMagic(item);
            break;
        case RangedHold::M1991:
            Rang_M1991(item);
            break;
        case RangedHold::M249:
            Rang_M249(item);
            break;
        case RangedHold::Prisma:
            Rang_Prisma(item);
            break;
    }
    if (row.weight == RangedWeight::Pistol)
        for (int n = 0; n < kPistolRefits; ++n)
            ResetFace_Weapon();
    SetWalkClipSpeed(row.clip);
    m->isPicked = true;
    EndPickUp();
    isWeapon = true;
}

void CharacterController::StandAfterPickUp(bool resetPose, const char* zeroClip) {
    StandStill(zeroClip);
    if (resetPose) {
        ResetAllBody();
    } else if (!isPetMounts) {
        PoseLegs(0, 0, 0, 0);
    }
    if (Move_L) Move_L->Stop();
    if (Move_R) Move_R->Stop();
}

// ---- grips ----

void CharacterController::GrapRanged_Point(int mode, GameObject* weapon) {
    if (!weapon) return;
    LayerIgnoreRaycast = LayerMask::NameToLayer(GameLayers::HeldWeapon(isPlayer_Left, isFaceR));
    weapon->layer = LayerIgnoreRaycast;
    if (auto* rb = weapon->GetComponent<Rigidbody2D>()) rb->SetConstraints(FreezeAll);
    weapon->transform()->SetParent(transform(), true);
    if (mode == 2) {
        if (!isShield) PoseArms(0, 0, 0, 0);
        PoseLegs(0, 0, 0, 0);
        if (pointStabb_1) {
            Transform* a = pointStabb_1->transform();
            weapon->transform()->SetPositionAndRotation(
                a->position(), GripRangedOneHandRoutine::InHand(*this, *weapon, *a));
        }
        std::unique_ptr<GripRoutine> grip = GripRangedOneHand(0, 1, weapon);
        grip->Start();
        grips_.push_back(std::move(grip));
    } else if (mode == 1) {
        if (pointRanged_Type1)
            weapon->transform()->SetPositionAndRotation(pointRanged_Type1->transform()->position(),
                                                        Quaternion::Euler(0, 0, 90));
        weapon->SetActive(false);
        if (isFaceR) {
            PoseArms(40, -40, 40, 10);
        } else {
            PoseArms(-40, 40, -40, -10);
        }
        std::unique_ptr<GripRoutine> grip = GripRangedTwoHand(0, 1, weapon);
        grip->Start();
        grips_.push_back(std::move(grip));
    }
}

void CharacterController::GrapStabbing_Point(bool oneHand, GameObject* weapon) {
    if (!weapon) return;
    LayerIgnoreRaycast = LayerMask::NameToLayer(GameLayers::HeldWeapon(isPlayer_Left, isFaceR));
    weapon->layer = LayerIgnoreRaycast;
    weapon->transform()->SetParent(transform(), true);
    std::unique_ptr<GripRoutine> grip;
    if (oneHand) {
        grip = GripStabbingOneHand(0, true, weapon);
    } else {
        if (pointRanged_Type1) {
            Transform* a = pointRanged_Type1->transform();
            weapon->transform()->SetPositionAndRotation(a->position(), a->rotation());
        }
        weapon->SetActive(false);
        if (isFaceR) {
            PoseArms(20, -40, 20, 10);
        } else {
            PoseArms(-20, 40, -20, -10);
        }
        grip = GripStabbingTwoHand(0, true, weapon);
    }
    grip->Start();
    grips_.push_back(std::move(grip));
}

std::unique_ptr<GripStabbingOneHandRoutine> CharacterController::GripStabbingOneHand(
    float vaTimer, bool isPoint1, GameObject* col) {
    std::erase_if(grips_, [](const std::unique_ptr<GripRoutine>& g) { return !g->running(); });
    return std::make_unique<GripStabbingOneHandRoutine>(this, vaTimer, isPoint1, col);
}

std::unique_ptr<GripStabbingTwoHandRoutine> CharacterController::GripStabbingTwoHand(
    float vaTimer, bool isPoint1, GameObject* col) {
    std::erase_if(grips_, [](const std::unique_ptr<GripRoutine>& g) { return !g->running(); });
    return std::make_unique<GripStabbingTwoHandRoutine>(this, vaTimer, isPoint1, col);
}

std::unique_ptr<GripRangedOneHandRoutine> CharacterController::GripRangedOneHand(float vaTimer,
                                                                                 int isPoint1,
                                                                                 GameObject* col) {
    std::erase_if(grips_, [](const std::unique_ptr<GripRoutine>& g) { return !g->running(); });
    return std::make_unique<GripRangedOneHandRoutine>(this, vaTimer, isPoint1, col);
}

std::unique_ptr<GripRangedTwoHandRoutine> CharacterController::GripRangedTwoHand(float vaTimer,
                                                                                 int isPoint1,
                                                                                 GameObject* col) {
    std::erase_if(grips_, [](const std::unique_ptr<GripRoutine>& g) { return !g->running(); });
    return std::make_unique<GripRangedTwoHandRoutine>(this, vaTimer, isPoint1, col);
}

// ---- hand copies ----

void CharacterController::Spawn_Stabb(const Template* t, Vector3 position, GameObject* parent,
                                      Vector3 euler) {
    if (!t || !parent) return;
    GameObject* copy = Instantiate(t, position, Quaternion::Euler(euler));
    if (!copy) return;
    copy->transform()->SetParent(parent->transform(), true);
    LayerIgnoreRaycast = LayerMask::NameToLayer(GameLayers::HeldWeapon(isPlayer_Left, isFaceR));
    copy->layer = LayerIgnoreRaycast;
}

namespace {

Vector3 CopyTurn(bool faceRight) {
    return faceRight ? Vector3{0, 0, -90} : Vector3{180, 0, 90};
}

}  // namespace

void CharacterController::SpawnHandCopies(const Template* right, const Template* left) {
    if (LowerHandRight)
        Spawn_Stabb(right, Below(LowerHandRight, kCopyOffset), LowerHandRight->gameObject(),
                    CopyTurn(isFaceR));
    if (LowerHandLeft)
        Spawn_Stabb(left, Below(LowerHandLeft, kCopyOffset), LowerHandLeft->gameObject(),
                    CopyTurn(isFaceR));
}

void CharacterController::Stab_Blade(GameObject* item) {
    if (item) item->SetActive(false);
    if (!dataArmor) return;
    const Armor& a = dataArmor->data;
    SpawnHandCopies(a.stab_blade_R, a.stab_blade_L);
}

void CharacterController::Stab_War(GameObject* item) {
    if (item) item->SetActive(false);
    if (!dataArmor) return;
    const Armor& a = dataArmor->data;
    SpawnHandCopies(a.stab_WarAxe, a.stab_WarAxe);
}

void CharacterController::Stab_Wood(GameObject* item) {
    if (item) item->SetActive(false);
    if (!dataArmor) return;
    const Armor& a = dataArmor->data;
    SpawnHandCopies(a.stab_Woon, a.stab_Woon);
}

void CharacterController::Stab_Ruyi(GameObject* item) {
    if (item) item->SetActive(false);
    if (!dataArmor || !LowerHandRight) return;
    Spawn_Stabb(dataArmor->data.stab_arbiter, Below(LowerHandRight, kCopyOffset),
                LowerHandRight->gameObject(), CopyTurn(isFaceR));
}

void CharacterController::Stab_Gloves(GameObject* item) {
    if (item) item->SetActive(false);
    if (!dataArmor || !LowerHandRight) return;
    const Armor& a = dataArmor->data;
    Spawn_Stabb(isPlayer_Left ? a.stab_Gloves_L : a.stab_Gloves_R,
                Below(LowerHandRight, kGloveOffset), LowerHandRight->gameObject(),
                CopyTurn(isFaceR));
}

// ---- body-carried kinds and pairs ----

void CharacterController::Rang_Prisma(GameObject* item) {
    if (item) {
        item->SetActive(false);
        if (Body2) item->transform()->SetParent(Body2->transform(), true);
    }
    if (isWeapon) return;
    if (swordPrisma) swordPrisma->SetActive(true);
    isWeapon = true;
    isRanger = true;
}

void CharacterController::Rang_BookMagic(GameObject* item) {
    if (item) {
        item->SetActive(false);
        if (Body2) item->transform()->SetParent(Body2->transform(), true);
    }
    if (isWeapon) return;
    if (bookMagic) bookMagic->SetActive(true);
    isBookMagic = true;
    isWeapon = true;
    isRanger = true;
}

void CharacterController::HoldGunPair(GameObject* item, RangedType kind,
                                      const Template* Armor::*leftHand,
                                      const Template* Armor::*rightHand) {
    if (item) {
        item->SetActive(false);
        item->transform()->SetParent(transform(), true);
    }
    limitX2 = Kind(kind).reach;
    isDouble = true;
    if (!dataArmor) return;
    const Armor& a = dataArmor->data;
    if (LowerHandLeft)
        Spawn_DoubleGun(a.*leftHand, LowerHandLeft->transform()->position(),
                        LowerHandLeft->gameObject());
    if (LowerHandRight)
        Spawn_DoubleGun(a.*rightHand, LowerHandRight->transform()->position(),
                        LowerHandRight->gameObject());
}

void CharacterController::Rang_M1991(GameObject* item) {
    HoldGunPair(item, RangedType::M1911, isPlayer_Left ? &Armor::m1911_R : &Armor::m1911_R1,
                isPlayer_Left ? &Armor::m1911_L : &Armor::m1911_R2);
}

void CharacterController::Rang_M249(GameObject* item) {
    HoldGunPair(item, RangedType::M249, isPlayer_Left ? &Armor::m249_L1 : &Armor::m249_R1,
                isPlayer_Left ? &Armor::m249_L2 : &Armor::m249_R2);
}

void CharacterController::Spawn_DoubleGun(const Template* t, Vector3 position, GameObject* hand) {
    if (!t || !hand) return;
    // The mirror goes on the copy: the template is shared by every fighter.
    GameObject* copy = Instantiate(t, position, Quaternion::Euler(0, 0, isFaceR ? -90.0f : 90.0f));
    if (!copy) return;
    copy->transform()->SetLocalScale({isFaceR ? 1.0f : -1.0f, 1.0f, 1.0f});
    copy->transform()->SetParent(hand->transform(), true);
}

// ---- taking a melee weapon ----

void CharacterController::Pick_Stabbing(GameObject* item) {
    if (isBoss || isWeapon || !item) return;
    StabbingManager* m = item->GetComponent<StabbingManager>();
    if (!m) return;
    if (!IsKind(m->itemTypeStabbing)) return;
    FighterSounds::ItemUser();
    stabbing = item;
    isStabbing = true;

    const StabbingKind& row = Kind(m->itemTypeStabbing);
    if (row.gravity >= 0) SetGravity(item, row.gravity);
    if (row.animatedInHand)
        if (auto* clip = item->GetComponent<Animator>()) clip->SetEnabled(true);
    if (row.armMass >= 0) {
        if (UpHandRight) UpHandRight->SetMass(row.armMass);
        if (LowerHandRight) LowerHandRight->SetMass(row.armMass);
    }
    if (row.reach >= 0) limitX1 = row.reach;
    if (row.strikeSpeed >= 0) speed_Stabbing = row.strikeSpeed;
    switch (row.hold) {
        case MeleeHold::None:
            break;
        case MeleeHold::OneHand:
            GrapStabbing_Point(true, item);
            break;
        case MeleeHold::TwoHands:
            GrapStabbing_Point(false, item);
            break;
        case MeleeHold::War:
            Stab_War(item);
            break;
        case MeleeHold::Wood:
            Stab_Wood(item);
            break;
        case MeleeHold::Blade:
            Stab_Blade(item);
            break;
        case MeleeHold::Ruyi:
            Stab_Ruyi(item);
            break;
        case MeleeHold::Gloves:
            Stab_Gloves(item);
            break;
    }
    SetWalkClipSpeed(row.clip);
    m->isPicked = true;
    EndPickUp(true);
    isWeapon = true;
}

}  // namespace rf
