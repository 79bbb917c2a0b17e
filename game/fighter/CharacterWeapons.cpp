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
#include "game/fighter/CharacterController.h"
#include "game/fighter/FighterSounds.h"
#include "game/items/RangedManager.h"
#include "game/items/StabbingManager.h"
#include "game/sandbox/GameManager.h"

namespace rf {
namespace {

constexpr float kHeldGunGravity = 0.5f;
constexpr float kPairReach = 70.0f;
constexpr int kPistolRefits = 7;
constexpr float kCopyOffset = 0.5f;
constexpr float kGloveOffset = 1.5f;
constexpr float kLightArm = 0.8f;

// Walk-clip speeds by body kind: android, bamboo, ragdoll / bone / boss; none is no change.
struct ClipSpeeds {
    bool set = false;
    float android = 0, bambo = 0, ragdoll = 0;
};
constexpr ClipSpeeds Clip(float a, float b, float r) {
    return {true, a, b, r};
}
constexpr ClipSpeeds kSame{};

enum class RangedSetUp { TwoHands, OneHand, BookMagic, M1991, M249, Prisma };
enum class RangedExtra { None, Weightless, Light, Gravity1, Pistol };

struct RangedRow {
    float limitX2;
    RangedSetUp setUp;
    ClipSpeeds clip;
    RangedExtra extra;
};

// By RangedType value.
constexpr std::array<RangedRow, 30> kRanged = {{
    {25, RangedSetUp::TwoHands, Clip(0.32f, 0.36f, 0.33f), RangedExtra::None},       // Cross
    {30, RangedSetUp::OneHand, kSame, RangedExtra::None},                            // Bow
    {15, RangedSetUp::TwoHands, Clip(0.28f, 0.32f, 0.29f), RangedExtra::None},       // Flame
    {30, RangedSetUp::OneHand, kSame, RangedExtra::Weightless},                      // Javalin
    {25, RangedSetUp::TwoHands, Clip(0.30f, 0.34f, 0.31f), RangedExtra::None},       // Machine
    {40, RangedSetUp::TwoHands, kSame, RangedExtra::None},                           // Magic
    {20, RangedSetUp::OneHand, kSame, RangedExtra::Light},                           // Ninja
    {15, RangedSetUp::OneHand, kSame, RangedExtra::Pistol},                          // Piston
    {20, RangedSetUp::TwoHands, Clip(0.32f, 0.36f, 0.33f), RangedExtra::None},       // Rifle
    {27, RangedSetUp::TwoHands, Clip(0.32f, 0.36f, 0.33f), RangedExtra::None},       // Rocket
    {27, RangedSetUp::TwoHands, Clip(0.32f, 0.36f, 0.33f), RangedExtra::None},       // Shotgun
    {30, RangedSetUp::TwoHands, Clip(0.32f, 0.36f, 0.33f), RangedExtra::None},       // Sniper
    {25, RangedSetUp::TwoHands, Clip(0.32f, 0.36f, 0.33f), RangedExtra::Gravity1},   // Sonic
    {20, RangedSetUp::OneHand, kSame, RangedExtra::Gravity1},                        // Stone
    {20, RangedSetUp::TwoHands, kSame, RangedExtra::None},                           // Tesla
    {25, RangedSetUp::TwoHands, Clip(0.31f, 0.35f, 0.32f), RangedExtra::None},       // XM25
    {27, RangedSetUp::TwoHands, Clip(0.32f, 0.36f, 0.33f), RangedExtra::None},       // ShotgunAuto
    {100, RangedSetUp::TwoHands, Clip(0.32f, 0.36f, 0.33f), RangedExtra::None},      // bzk
    {30, RangedSetUp::OneHand, kSame, RangedExtra::Weightless},                      // hatche
    {20, RangedSetUp::OneHand, kSame, RangedExtra::Light},                           // grenade
    {20, RangedSetUp::OneHand, kSame, RangedExtra::Light},                           // molotov
    {10, RangedSetUp::BookMagic, kSame, RangedExtra::None},                          // bookMagic
    {15, RangedSetUp::OneHand, kSame, RangedExtra::Pistol},                          // revoler
    {25, RangedSetUp::TwoHands, Clip(0.30f, 0.34f, 0.31f), RangedExtra::None},       // Milkor
    {kPairReach, RangedSetUp::M1991, Clip(0.32f, 0.36f, 0.33f), RangedExtra::None},  // M1911
    {kPairReach, RangedSetUp::M249, Clip(0.32f, 0.36f, 0.33f), RangedExtra::None},   // M249
    {10, RangedSetUp::Prisma, kSame, RangedExtra::None},                             // Prisma
    {25, RangedSetUp::TwoHands, Clip(0.32f, 0.36f, 0.33f), RangedExtra::None},       // CandyGun
    {15, RangedSetUp::OneHand, kSame, RangedExtra::Pistol},                          // Click
    {100, RangedSetUp::TwoHands, Clip(0.32f, 0.36f, 0.33f), RangedExtra::None},      // Firework
}};

enum class Holding { None, OneHand, TwoHands, War, Wood, Blade, Ruyi, Gloves };

struct MeleeRow {
    float gravity;  // < 0: unchanged
    float armMass;  // < 0: unchanged
    float limitX1;
    float speedStabbing;
    Holding holding;
    ClipSpeeds clip;
};
constexpr float kKeep = -1.0f;

// By StabbingType value.
constexpr std::array<MeleeRow, 27> kMelee = {{
    {kKeep, kKeep, kKeep, kKeep, Holding::None, kSame},                     // Point_2
    {1, kLightArm, 7, 0.9f, Holding::OneHand, Clip(0.32f, 0.36f, 0.33f)},   // Woonden
    {kKeep, 0.9f, 10, 2.35f, Holding::OneHand, Clip(0.32f, 0.36f, 0.33f)},  // Arbiter
    {1, kLightArm, 7, 1.65f, Holding::OneHand, Clip(0.31f, 0.35f, 0.32f)},  // Axe
    {0.5f, kKeep, 13, 1.6f, Holding::OneHand, Clip(0.29f, 0.33f, 0.30f)},   // Cerberus
    {1, kLightArm, 7, 0.9f, Holding::War, Clip(0.33f, 0.37f, 0.34f)},       // ChainSword
    {1, kLightArm, 6, 2.1f, Holding::TwoHands, Clip(0.28f, 0.32f, 0.29f)},  // ChainSaw
    {1, kLightArm, 8, 2, Holding::OneHand, Clip(0.32f, 0.36f, 0.33f)},      // Hammer
    {1, kLightArm, 3, 0.6f, Holding::OneHand, Clip(0.34f, 0.38f, 0.35f)},   // Knife
    {1, kLightArm, 7, 1.25f, Holding::OneHand, Clip(0.33f, 0.37f, 0.34f)},  // LightBlue
    {1, kLightArm, 7, 1.25f, Holding::OneHand, Clip(0.33f, 0.37f, 0.34f)},  // LightRed
    {1, kKeep, 8, 1.8f, Holding::OneHand, Clip(0.32f, 0.36f, 0.33f)},       // Mace
    {1, kLightArm, 7, 1.35f, Holding::OneHand, Clip(0.31f, 0.35f, 0.32f)},  // Pike
    {1, kLightArm, 7, 1.1f, Holding::OneHand, Clip(0.31f, 0.35f, 0.32f)},   // PowerPan
    {1, kLightArm, 4, 1.5f, Holding::OneHand, Clip(0.34f, 0.38f, 0.35f)},   // Scissor
    {1, kLightArm, 7, 1.35f, Holding::OneHand, Clip(0.32f, 0.36f, 0.33f)},  // Shovel
    {1, kLightArm, 8, 1.95f, Holding::OneHand, Clip(0.29f, 0.33f, 0.30f)},  // Stormbreaker
    {1, kLightArm, 7, 1, Holding::OneHand, Clip(0.34f, 0.38f, 0.35f)},      // Sword
    {1, kLightArm, 7, 1, Holding::Wood, Clip(0.34f, 0.38f, 0.35f)},         // Dual_Sword
    {1, kLightArm, 7, 1, Holding::Ruyi, Clip(0.34f, 0.38f, 0.35f)},         // Ruyi
    {1, kLightArm, 7, 1.65f, Holding::OneHand, Clip(0.31f, 0.35f, 0.32f)},  // Pollase
    {1, kLightArm, 7, 1.65f, Holding::OneHand, Clip(0.31f, 0.35f, 0.32f)},  // ICE
    {1, kLightArm, 7, 1, Holding::Blade, Clip(0.34f, 0.38f, 0.35f)},        // Blade
    {1, kLightArm, 7, 1.65f, Holding::OneHand, Clip(0.31f, 0.35f, 0.32f)},  // Yamato
    {1, kLightArm, 7, 1.65f, Holding::OneHand, Clip(0.31f, 0.35f, 0.32f)},  // RedCrow
    {1, kLightArm, 7, 1.1f, Holding::OneHand, Clip(0.31f, 0.35f, 0.32f)},   // Guitar
    {1, kLightArm, 7, 1, Holding::Gloves, Clip(0.34f, 0.38f, 0.35f)},       // Gloves
}};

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
    const RangedType kind = m->itemTypeRanged;
    const int k = static_cast<int>(kind);
    if (k < 0 || k >= static_cast<int>(kRanged.size())) return;
    if (isShield &&
        !(kind == RangedType::Piston || kind == RangedType::revoler || kind == RangedType::Click ||
          kind == RangedType::Javalin || kind == RangedType::Ninja || kind == RangedType::Stone ||
          kind == RangedType::hatche || kind == RangedType::grenade || kind == RangedType::molotov))
        return;
    isRanger = true;
    if (isWeapon) return;
    FighterSounds::ItemUser();
    ranged = item;
    SetGravity(item, kHeldGunGravity);

    const RangedRow& row = kRanged[k];
    limitX2 = row.limitX2;
    switch (row.extra) {
        case RangedExtra::Weightless:
            SetGravity(item, 0.0f);
            if (auto* box = item->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
            break;
        case RangedExtra::Light:
            if (UpHandRight) UpHandRight->SetMass(kLightArm);
            if (LowerHandRight) LowerHandRight->SetMass(kLightArm);
            SetGravity(item, 1.0f);
            break;
        case RangedExtra::Gravity1:
            SetGravity(item, 1.0f);
            break;
        default:
            break;
    }
    switch (row.setUp) {
        case RangedSetUp::TwoHands:
            GrapRanged_Point(1, item);
            break;
        case RangedSetUp::OneHand:
            GrapRanged_Point(2, item);
            break;
        case RangedSetUp::BookMagic:
            Rang_BookMagic(item);
            break;
        case RangedSetUp::M1991:
            Rang_M1991(item);
            break;
        case RangedSetUp::M249:
            Rang_M249(item);
            break;
        case RangedSetUp::Prisma:
            Rang_Prisma(item);
            break;
    }
    if (row.extra == RangedExtra::Pistol)
        for (int n = 0; n < kPistolRefits; ++n)
            ResetFace_Weapon();
    if (row.clip.set) SetWalkClipSpeed(row.clip.android, row.clip.bambo, row.clip.ragdoll);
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
            weapon->transform()->SetPositionAndRotation(a->position(), a->rotation());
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

void CharacterController::HoldGunPair(GameObject* item, const Template* Armor::*leftHand,
                                      const Template* Armor::*rightHand) {
    if (item) {
        item->SetActive(false);
        item->transform()->SetParent(transform(), true);
    }
    limitX2 = kPairReach;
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
    HoldGunPair(item, isPlayer_Left ? &Armor::m1911_R : &Armor::m1911_R1,
                isPlayer_Left ? &Armor::m1911_L : &Armor::m1911_R2);
}

void CharacterController::Rang_M249(GameObject* item) {
    HoldGunPair(item, isPlayer_Left ? &Armor::m249_L1 : &Armor::m249_R1,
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
    const int k = static_cast<int>(m->itemTypeStabbing);
    if (k < 0 || k >= static_cast<int>(kMelee.size())) return;
    FighterSounds::ItemUser();
    stabbing = item;
    isStabbing = true;

    const MeleeRow& row = kMelee[k];
    if (row.gravity >= 0) SetGravity(item, row.gravity);
    // The scissors snap with their own animation once held.
    if (m->itemTypeStabbing == StabbingType::Scissor)
        if (auto* clip = item->GetComponent<Animator>()) clip->SetEnabled(true);
    if (row.armMass >= 0) {
        if (UpHandRight) UpHandRight->SetMass(row.armMass);
        if (LowerHandRight) LowerHandRight->SetMass(row.armMass);
    }
    if (row.limitX1 >= 0) limitX1 = row.limitX1;
    if (row.speedStabbing >= 0) speed_Stabbing = row.speedStabbing;
    switch (row.holding) {
        case Holding::None:
            break;
        case Holding::OneHand:
            GrapStabbing_Point(true, item);
            break;
        case Holding::TwoHands:
            GrapStabbing_Point(false, item);
            break;
        case Holding::War:
            Stab_War(item);
            break;
        case Holding::Wood:
            Stab_Wood(item);
            break;
        case Holding::Blade:
            Stab_Blade(item);
            break;
        case Holding::Ruyi:
            Stab_Ruyi(item);
            break;
        case Holding::Gloves:
            Stab_Gloves(item);
            break;
    }
    if (row.clip.set) SetWalkClipSpeed(row.clip.android, row.clip.bambo, row.clip.ragdoll);
    m->isPicked = true;
    EndPickUp(true);
    isWeapon = true;
}

}  // namespace rf
