#include "game/content/EquipmentBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ArmorArt.h"
#include "game/content/FighterKinds.h"
#include "game/content/GearArt.h"
#include "game/content/GunArt.h"
#include "game/content/GunShots.h"
#include "game/content/GunSounds.h"
#include "game/content/HazardTemplates.h"
#include "game/content/SideTrim.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/core/Kinds.h"
#include "game/fighter/WornPieces.h"
#include "game/weapons/guns/DoubleGun.h"
#include "game/weapons/melee/DualSword.h"
#include "game/weapons/melee/RuyiRotation.h"

namespace rf {
namespace {

// Drawn above the body part at the same sorting order, each picture of the stack a little
// nearer the camera than the one below.
constexpr float kNearerPerLayer = -0.001f;
// Shields and held things are drawn in front of the whole body, their stack by sorting order:
// a shield's copy is turned half about x when its wearer faces left, which turns depths round.
constexpr int kHeldOrder = 13;
// Degrees a second of the spinning staff.
constexpr float kStaffSpin = 720.0f;
// The level of a pair gun's shots (two of them fire at once).
constexpr float kPairVolume = 0.5f;

int OrderOf(BodyPart part) {
    return FighterKinds::Get(FighterKind::Ragdoll).layout[part].sortingOrder;
}

}  // namespace

GameObject* EquipmentBuilder::BuildPiece(const std::string& name, const PieceLook& look, int order,
                                         bool left, bool held) {
    GameObject* root = GameObject::Create(name);
    SideTrim* trim = look.HasTrim() ? root->AddComponent<SideTrim>() : nullptr;
    if (trim) trim->left = left;
    for (std::size_t k = 0; k < look.layers.size(); ++k) {
        const PieceLook::Layer& layer = look.layers[k];
        GameObject* go = GameObject::Create(layer.trim ? "Trim" : "Art");
        go->transform()->SetParent(root->transform(), false);
        go->transform()->SetLocalPosition(
            {0.0f, 0.0f, held ? 0.0f : kNearerPerLayer * static_cast<float>(k + 1)});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = layer.sprite;
        sr->sortingOrder = held ? order + static_cast<int>(k) : order;
        if (layer.trim) trim->trims.emplace_back(sr);
    }
    return root;
}

namespace {

// A gun of a pair: its DoubleGun with the kind's row (interval or pause, burst, shot, sound),
// its muzzle, flash and sound, on its side's fighter layer (by which it tells its side).
void ArmPairGun(GameObject& gun, bool machineGun, bool left, TemplateRegistry& templates) {
    const RangedKind& row = Kind(machineGun ? RangedType::M249 : RangedType::M1911);
    gun.layer = left ? GameLayers::kFighter_L : GameLayers::kFighter_R;
    auto* g = gun.AddComponent<DoubleGun>();
    g->item = machineGun ? DoubleGunType::M249 : DoubleGunType::M1911;
    g->time = row.fireTime;
    g->limit = row.burst;
    g->str = left ? GameTags::Team_R : GameTags::Team_L;
    const std::string shot = row.shot;
    g->bulletPrefab_L = templates.Has(shot + "_L") ? templates.Find(shot + "_L") : nullptr;
    g->bulletPrefab_R = templates.Has(shot + "_R") ? templates.Find(shot + "_R") : nullptr;
    g->bulletSpeed = GunShots::Speed(shot);
    // The barrel's end on the painted part (10 pixels a unit from the grip).
    const Vector3 muzzle = machineGun ? Vector3{1.9f, 0.13f, 0} : Vector3{0.9f, 0.15f, 0};
    GameObject* point = GameObject::Create("muzzle");
    point->transform()->SetParent(gun.transform(), false);
    point->transform()->SetLocalPosition(muzzle);
    g->bulletSpawnPoint = point->transform();
    g->effect = GunArt::AddFlash(&gun, muzzle, kHeldOrder + 3);
    g->audio = GunSounds::AddSource(&gun, row.sound, kPairVolume);
}

Vector2 PivotOf(const WornPiece& w, bool naturalFacingRight) {
    // The offset of the piece's own facing: a left-side piece usually faces right, a right-side
    // one left, where it is mirrored.
    float x = naturalFacingRight ? w.xRight : -w.xLeft;
    return {x * PiecePainter::kPixelsPerUnit, w.y * PiecePainter::kPixelsPerUnit};
}

void Register(TemplateRegistry& templates, const std::string& field,
              std::function<GameObject*()> build) {
    templates.Register(EquipmentBuilder::TemplateName(field), std::move(build));
}

}  // namespace

std::string EquipmentBuilder::TemplateName(const std::string& field) {
    return "Worn_" + field;
}

void EquipmentBuilder::RegisterTemplates(TemplateRegistry& templates) {
    // The armour sets.
    for (int s = 0; s < WornPieces::kSetCount; ++s) {
        ArmorSet set = static_cast<ArmorSet>(s);
        for (const WornPiece& w : WornPieces::Pieces(set)) {
            std::string name = TemplateName(w.field);
            Vector2 pivot = PivotOf(w, true);
            BodyPart part = w.part;
            Register(templates, w.field, [=] {
                return BuildPiece(name, ArmorArt::Piece(set, part, pivot, name), OrderOf(part),
                                  true);
            });
        }
    }
    // Head gadgets and bombs, one template per side.
    const auto& gadgets = WornPieces::Gadgets();
    for (std::size_t k = 0; k < gadgets.size(); ++k)
        for (bool left : {true, false}) {
            const WornPiece& w = left ? gadgets[k].left : gadgets[k].right;
            std::string name = TemplateName(w.field);
            Vector2 pivot = PivotOf(w, left);
            auto kind = static_cast<XMenType>(k);
            Register(templates, w.field, [=] {
                return BuildPiece(name, GearArt::Gadget(kind, left, pivot), OrderOf(BodyPart::Head),
                                  left);
            });
        }
    const auto& bombs = WornPieces::Bombs();
    for (std::size_t k = 0; k < bombs.size(); ++k)
        for (bool left : {true, false}) {
            const WornPiece& w = left ? bombs[k].left : bombs[k].right;
            std::string name = TemplateName(w.field);
            Vector2 pivot = PivotOf(w, left);
            auto kind = static_cast<BombType>(k);
            // On the chest, under the head and the near arm.
            Register(templates, w.field, [=] {
                GameObject* piece = BuildPiece(name, GearArt::Bomb(kind, left, pivot),
                                               OrderOf(BodyPart::Body1), left);
                HazardTemplates::ArmWornBomb(piece, kind, left);
                return piece;
            });
        }
    // Shields: pictures only; what a shield stops is for the weapons that meet it (the fighter
    // puts it on its side's shield layer).
    for (int k = 0; k < static_cast<int>(ShieldType::Count); ++k) {
        auto kind = static_cast<ShieldType>(k);
        std::string name = TemplateName(Kind(kind).worn);
        Register(templates, Kind(kind).worn,
                 [=] { return BuildPiece(name, GearArt::Shield(kind), kHeldOrder, true, true); });
    }
    // The guns of the pairs: the left fighter's are m1911_R / m1911_L and m249_L1 / m249_L2.
    struct PairGun {
        const char* field;
        bool left;
    };
    TemplateRegistry* registry = &templates;
    for (PairGun pg :
         {PairGun{"m1911_L", true}, PairGun{"m1911_R", true}, PairGun{"m1911_R1", false},
          PairGun{"m1911_R2", false}, PairGun{"m249_L1", true}, PairGun{"m249_L2", true},
          PairGun{"m249_R1", false}, PairGun{"m249_R2", false}}) {
        std::string name = TemplateName(pg.field);
        std::string f = pg.field;
        bool left = pg.left;
        // Each gun of a pair looks after its own battle.
        Register(templates, pg.field, [=] {
            GameObject* gun = BuildPiece(name, GearArt::GunPart(f), kHeldOrder, left, true);
            ArmPairGun(*gun, f.rfind("m249", 0) == 0, left, *registry);
            return gun;
        });
    }
    // Held blade parts: each is the blade of the melee kind that puts it in a fighter's hand,
    // with its trigger box and that kind's damage; the staff spins from the battle start.
    const struct {
        const char* field;
        StabbingType kind;
        Vector2 box, centre;
    } blades[] = {
        {"stab_Woon", StabbingType::Dual_Sword, {1.9f, 0.4f}, {1.15f, 0.0f}},
        {"stab_WarAxe", StabbingType::ChainSword, {1.0f, 1.0f}, {1.55f, 0.0f}},
        {"stab_arbiter", StabbingType::Ruyi, {3.6f, 0.4f}, {0.0f, 0.0f}},
        {"stab_blade_L", StabbingType::Blade, {1.7f, 0.4f}, {1.0f, 0.2f}},
        {"stab_blade_R", StabbingType::Blade, {1.7f, 0.4f}, {1.0f, 0.2f}},
        {"stab_Gloves_L", StabbingType::Gloves, {0.9f, 0.8f}, {0.35f, 0.0f}},
        {"stab_Gloves_R", StabbingType::Gloves, {0.9f, 0.8f}, {0.35f, 0.0f}},
    };
    for (const auto& b : blades) {
        std::string name = TemplateName(b.field);
        std::string f = b.field;
        bool left = f.back() != 'R';
        auto spec = b;
        Register(templates, b.field, [=] {
            GameObject* go = BuildPiece(name, GearArt::HeldPart(f), kHeldOrder, left, true);
            auto* box = go->AddComponent<BoxCollider2D>();
            box->SetSize(spec.box);
            box->SetOffset(spec.centre);
            box->SetIsTrigger(true);
            const StabbingKind& row = Kind(spec.kind);
            auto* blade = go->AddComponent<DualSword>();
            blade->damge_Min = row.damage.min;
            blade->damge_Max = row.damage.max;
            blade->force = row.force;
            if (spec.kind == StabbingType::Ruyi)
                go->AddComponent<RuyiRotation>()->speed = kStaffSpin;
            return go;
        });
    }
}

}  // namespace rf
