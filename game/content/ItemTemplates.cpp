#include "game/content/ItemTemplates.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Raster.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/content/EquipmentBuilder.h"
#include "game/content/GearArt.h"
#include "game/content/GunArt.h"
#include "game/content/GunShots.h"
#include "game/content/GunSounds.h"
#include "game/content/MeleeArt.h"
#include "game/content/MeleeTemplates.h"
#include "game/content/Palette.h"
#include "game/core/GameTags.h"
#include "game/core/Kinds.h"
#include "game/items/ArmorManager.h"
#include "game/items/RangedManager.h"
#include "game/items/ShieldManager.h"
#include "game/items/StabbingManager.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/weapons/guns/Gun2D.h"
#include "game/weapons/melee/Cerberus_Col.h"

namespace rf {
namespace {

constexpr float kPixelsPerUnit = 10.0f;
constexpr Color kSteel = Color::Hex(0xC9D1DB);

// Items lie in front of the fighters; held, the sword shows over the fist, the rifle between
// the arms, the worn shield before the torso.
constexpr int kSwordOrder = 13;
constexpr int kRifleOrder = 9;
// Guns: the angle of a fixed throw above the thrower's facing, the spread of a volley's outer
// muzzles and the level of the shot sounds.
constexpr float kFixedThrowAngle = 35.0f;
constexpr float kVolleySpread = 4.0f;
constexpr float kShotVolume = 0.6f;
constexpr int kShieldOrder = 9;

std::shared_ptr<Texture2D> Canvas(const char* name, int w, int h) {
    auto tex = Texture2D::Create(w, h, Color32{});
    tex->name = name;
    tex->filterMode = FilterMode::Point;
    return tex;
}

// A round wooden shield: planks, a metal rim and boss.
std::shared_ptr<Sprite> WoodenShieldSprite() {
    static std::shared_ptr<Sprite> sprite = [] {
        auto tex = Canvas("item_shield_wooden", 16, 20);
        Raster::FillOutlined(*tex, Shape::Ellipse({8, 10}, {7.5f, 9.5f}), Palette::kMetal,
                             Palette::kOutline, 1);
        Raster::Fill(*tex, Shape::Ellipse({8, 10}, {5.5f, 7.5f}), Palette::kWood);
        for (float x : {5.0f, 8.0f, 11.0f})
            Raster::FillRect(*tex, Rect(x, 3, 1, 14), Palette::kWoodDark);
        Raster::FillOutlined(*tex, Shape::Circle({8, 10}, 2.0f), kSteel, Palette::kOutline, 1);
        tex->Apply();
        return Sprite::Create(tex, Rect(0, 0, 16, 20), {0.5f, 0.5f}, kPixelsPerUnit);
    }();
    return sprite;
}

// The picture of a field item and the box over it (`centre` from the pivot, in units).
struct FieldLook {
    std::shared_ptr<Sprite> (*art)();
    Vector2 box;
    Vector2 centre;
};

// One line per kind: the kind (whose row gives everything else) and how it looks.
struct GunItem {
    RangedType kind;
    GunArt::Look look;  // how its picture is cut from its drawer icon
};
// A melee weapon: its picture comes from MeleeArt; its box (from the grip, in units) and the
// hit effect of the katana, the guitar and the red crow.
struct BladeItem {
    StabbingType kind;
    Vector2 box;
    Vector2 centre;
    const char* effect = nullptr;
};
// An armour piece lying on the field (the broom).
struct ArmorItem {
    ArmorType kind;
    PieceLook (*art)();
    Vector2 box;
    Vector2 centre;
};
// A carried weapon taken like a gun (the flying sword's crystal).
struct CarriedItem {
    RangedType kind;
    PieceLook (*art)();
    Vector2 box;
    Vector2 centre;
};
struct ShieldItem {
    ShieldType kind;
    FieldLook look;
};

// An object with the picture and a box over it; `body` gives it a rigid body of its own.
GameObject* FieldObject(const std::string& name, const FieldLook& look, int order, bool body) {
    GameObject* go = GameObject::Create(name);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = look.art();
    sr->sortingOrder = order;
    if (body) go->AddComponent<Rigidbody2D>()->SetMass(1.0f);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(look.box);
    box->SetOffset(look.centre);
    return go;
}

// ---- the generic builder of each family ----

// The root of a field item drawn by the piece painter: the pictures, a body and the box.
GameObject* PieceObject(const std::string& name, const PieceLook& look, bool left, Vector2 box,
                        Vector2 centre) {
    GameObject* go = EquipmentBuilder::BuildPiece(name, look, kSwordOrder, left, true);
    go->AddComponent<Rigidbody2D>()->SetMass(1.0f);
    auto* collider = go->AddComponent<BoxCollider2D>();
    collider->SetSize(box);
    collider->SetOffset(centre);
    return go;
}

void Item(TemplateRegistry& templates, const BladeItem& spec) {
    ItemTemplates::RegisterSides(
        templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
            const StabbingKind& row = Kind(spec.kind);
            GameObject* go =
                PieceObject(name, MeleeArt::Weapon(spec.kind), left, spec.box, spec.centre);
            go->SetTag(left ? GameTags::StabbingItem_L : GameTags::StabbingItem_R);
            auto* m = go->AddComponent<StabbingManager>();
            m->itemTypeStabbing = spec.kind;
            m->damge_Min = row.damage.min;
            m->damge_Max = row.damage.max;
            m->force = row.force;
            m->isLeft = left;
            m->audio = MeleeTemplates::StrikeSound(go, spec.kind);
            if (spec.effect) m->Ef_Yamato = MeleeTemplates::Optional(spec.effect);
            if (spec.kind == StabbingType::Cerberus) {
                auto* edge = go->AddComponent<Cerberus_Col>();
                edge->Damage = row.damage.min;
                edge->isLeft = left;
            }
            if (spec.kind == StabbingType::ChainSaw) MeleeTemplates::AddWheel(go, {0.0f, 0.0f});
            return go;
        });
}

void Item(TemplateRegistry& templates, const ArmorItem& spec) {
    ItemTemplates::RegisterSides(
        templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
            GameObject* go = PieceObject(name, spec.art(), left, spec.box, spec.centre);
            go->SetTag(left ? GameTags::ArmorItem_L : GameTags::ArmorItem_R);
            go->AddComponent<ArmorManager>()->item = spec.kind;
            return go;
        });
}

void Item(TemplateRegistry& templates, const CarriedItem& spec) {
    ItemTemplates::RegisterSides(
        templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
            GameObject* go = PieceObject(name, spec.art(), left, spec.box, spec.centre);
            go->SetTag(left ? GameTags::RangedItem_L : GameTags::RangedItem_R);
            go->AddComponent<RangedManager>()->itemTypeRanged = spec.kind;
            return go;
        });
}

// A child of the gun at `local` (units from the grip), turned by `degrees`.
Transform* Point(GameObject* gun, const char* name, Vector2 local, float degrees = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(gun->transform(), false);
    go->transform()->SetLocalPosition({local.x, local.y, 0});
    go->transform()->SetLocalRotation(Quaternion::Euler(0, 0, degrees));
    return go->transform();
}

const char* ItemButton(const char* item) {
    const ItemRow* row = FindItemRow(item);
    return row ? row->buttonName : "";
}

const Template* SideShot(TemplateRegistry& templates, const char* shot, bool left) {
    const std::string name = std::string(shot) + (left ? "_L" : "_R");
    return *shot && templates.Has(name) ? templates.Find(name) : nullptr;
}

void Item(TemplateRegistry& templates, const GunItem& spec) {
    TemplateRegistry* registry = &templates;
    ItemTemplates::RegisterSides(
        templates, Kind(spec.kind).item, [spec, registry](const std::string& name, bool left) {
            const RangedKind& row = Kind(spec.kind);
            const GunArt::Held& art = GunArt::Picture(ItemButton(row.item), spec.look, left);
            GameObject* go = GameObject::Create(name);
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->sprite = art.sprite;
            sr->sortingOrder = kRifleOrder;
            auto* body = go->AddComponent<Rigidbody2D>();
            body->SetMass(1.0f);
            auto* box = go->AddComponent<BoxCollider2D>();
            box->SetSize(art.box);
            box->SetOffset(art.centre);
            go->SetTag(left ? GameTags::RangedItem_L : GameTags::RangedItem_R);
            auto* m = go->AddComponent<RangedManager>();
            m->itemTypeRanged = spec.kind;

            auto* gun = go->AddComponent<Gun2D>();
            gun->RangGun = m;
            gun->time = row.fireTime;
            gun->limit = row.burst;
            gun->force = row.recoil;
            gun->rb = body;
            gun->isBow = row.path == GunPath::Bow;
            gun->isStone = row.path == GunPath::Thrown;
            gun->bulletPrefab_L = SideShot(*registry, row.shot, true);
            gun->bulletPrefab_R = SideShot(*registry, row.shot, false);
            gun->bulletSpeed = GunShots::Speed(row.shot);
            gun->throwAngle = left ? kFixedThrowAngle : -kFixedThrowAngle;
            gun->bulletSpawnPoint = Point(go, "muzzle", art.muzzle);
            if (row.fire == GunFire::Volley || row.fire == GunFire::AutoVolley) {
                gun->bulletSpawnPoint1 = Point(go, "muzzle1", art.muzzle, kVolleySpread);
                gun->bulletSpawnPoint2 = Point(go, "muzzle2", art.muzzle, -kVolleySpread);
                gun->bulletSpawnPoint3 = Point(go, "muzzle3", art.muzzle, 2 * kVolleySpread);
                gun->bulletSpawnPoint4 = Point(go, "muzzle4", art.muzzle, -2 * kVolleySpread);
            }
            // Throwers and the throwing star show the item in the hand until it leaves.
            const bool thrown = row.path == GunPath::Thrown || spec.kind == RangedType::Ninja;
            if (thrown) {
                gun->ninja = sr;
            } else if (row.fire != GunFire::None && row.fire != GunFire::Effect) {
                gun->effect =
                    GunArt::AddFlash(go, {art.muzzle.x, art.muzzle.y, 0}, kRifleOrder + 1);
            }
            gun->audio = GunSounds::AddSource(go, row.sound, kShotVolume);
            return go;
        });
}

void Item(TemplateRegistry& templates, const ShieldItem& spec) {
    ItemTemplates::RegisterSides(
        templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
            GameObject* go = FieldObject(name, spec.look, kShieldOrder, true);
            go->SetTag(left ? GameTags::ShieldItem_L : GameTags::ShieldItem_R);
            auto* m = go->AddComponent<ShieldManager>();
            m->item = spec.kind;
            m->healthy = Kind(spec.kind).health;
            return go;
        });
}

// The worn copy of a shield has no body of its own: it rides on the forearm's. The armour
// pieces' builder registers the drawn ones first; this one stands in where it did not.
void Held(TemplateRegistry& templates, const ShieldItem& spec) {
    const std::string name = EquipmentBuilder::TemplateName(Kind(spec.kind).worn);
    if (templates.Has(name)) return;
    templates.Register(name,
                       [spec, name] { return FieldObject(name, spec.look, kShieldOrder, false); });
}

// Pets and machines get their own Item(spec) here as their families are built.

}  // namespace

void ItemTemplates::RegisterSides(TemplateRegistry& templates, const char* item,
                                  SideBuilder build) {
    const ItemRow* row = FindItemRow(item);
    if (!row) return;
    for (bool left : {true, false}) {
        std::string name = left ? row->leftName : row->rightName;
        templates.Register(name, [=] { return build(name, left); });
    }
}

void ItemTemplates::Register(TemplateRegistry& templates) {
    const ShieldItem woodenShield{ShieldType::Shield_Wooden,
                                  {WoodenShieldSprite, {1.4f, 1.8f}, {0.0f, 0.0f}}};
    // The melee weapons, one line each: the kind, its box from the grip, its hit effect.
    using ST = StabbingType;
    using MT = MeleeTemplates;
    Item(templates, BladeItem{ST::Woonden, {2.0f, 0.4f}, {1.1f, 0.0f}});
    Item(templates, BladeItem{ST::Arbiter, {2.6f, 0.5f}, {1.5f, 0.0f}});
    Item(templates, BladeItem{ST::Axe, {2.4f, 0.6f}, {0.9f, 0.0f}});
    Item(templates, BladeItem{ST::Cerberus, {2.5f, 0.5f}, {1.4f, 0.0f}});
    Item(templates, BladeItem{ST::ChainSword, {2.2f, 0.5f}, {1.2f, 0.0f}});
    Item(templates, BladeItem{ST::ChainSaw, {2.4f, 0.6f}, {0.8f, 0.0f}});
    Item(templates, BladeItem{ST::Hammer, {2.3f, 0.7f}, {0.8f, 0.0f}});
    Item(templates, BladeItem{ST::Knife, {1.3f, 0.3f}, {0.5f, 0.0f}});
    Item(templates, BladeItem{ST::LightBlue, {2.6f, 0.4f}, {1.4f, 0.0f}});
    Item(templates, BladeItem{ST::LightRed, {2.6f, 0.4f}, {1.4f, 0.0f}});
    Item(templates, BladeItem{ST::Mace, {2.5f, 0.7f}, {0.9f, 0.0f}});
    Item(templates, BladeItem{ST::Pike, {4.0f, 0.4f}, {1.8f, 0.0f}});
    Item(templates, BladeItem{ST::PowerPan, {2.4f, 0.9f}, {0.8f, 0.0f}});
    Item(templates, BladeItem{ST::Scissor, {1.6f, 0.5f}, {0.5f, 0.0f}});
    Item(templates, BladeItem{ST::Shovel, {3.0f, 0.6f}, {1.1f, 0.0f}});
    Item(templates, BladeItem{ST::Stormbreaker, {2.6f, 0.8f}, {0.9f, 0.0f}});
    Item(templates, BladeItem{ST::Sword, {2.6f, 0.5f}, {1.1f, 0.0f}});
    Item(templates, BladeItem{ST::Dual_Sword, {3.8f, 0.4f}, {0.0f, 0.0f}});
    Item(templates, BladeItem{ST::Ruyi, {3.4f, 0.3f}, {0.5f, 0.0f}});
    Item(templates, BladeItem{ST::Pollase, {3.8f, 0.6f}, {1.5f, 0.0f}});
    Item(templates, BladeItem{ST::ICE, {2.4f, 0.5f}, {1.3f, 0.0f}});
    Item(templates, BladeItem{ST::Blade, {2.0f, 0.4f}, {1.0f, 0.0f}});
    Item(templates, BladeItem{ST::Yamato, {3.0f, 0.4f}, {1.5f, 0.0f}, MT::kSlashEffect});
    Item(templates, BladeItem{ST::RedCrow, {2.6f, 0.5f}, {1.2f, 0.0f}, MT::kRedEffect});
    Item(templates, BladeItem{ST::Guitar, {3.0f, 1.0f}, {0.2f, 0.0f}, MT::kNotesEffect});
    Item(templates, BladeItem{ST::Gloves, {0.9f, 0.8f}, {0.0f, 0.0f}});
    // The carried weapons: the crystal that gives the flying sword, and the broom.
    Item(templates,
         CarriedItem{RangedType::Prisma, MeleeArt::FlyingSword, {3.0f, 0.5f}, {1.1f, 0.0f}});
    Item(templates, ArmorItem{ArmorType::Broom, GearArt::Broom, {4.4f, 0.6f}, {-0.6f, -1.2f}});
    // Held weapons: the grip and the muzzle on the drawer icon's grid, the length of that grid
    // (4 units unless given) and a turn of the icon.
    using GT = RangedType;
    Item(templates, GunItem{GT::Cross, {{30, 50}, {82, 50}}});
    Item(templates, GunItem{GT::Bow, {{74, 50}, {96, 50}, 3.2f}});
    Item(templates, GunItem{GT::Flame, {{38, 50}, {85, 55}}});
    Item(templates, GunItem{GT::Javalin, {{45, 50}, {96, 50}, 4.0f, -50}});
    Item(templates, GunItem{GT::Machine, {{25, 40}, {90, 56}}});
    Item(templates, GunItem{GT::Magic, {{35, 50}, {87, 50}, 3.0f, -60}});
    Item(templates, GunItem{GT::Ninja, {{50, 50}, {50, 50}, 1.0f}});
    Item(templates, GunItem{GT::Piston, {{36, 40}, {72, 55}}});
    Item(templates, GunItem{GT::Rifle, {{35, 48}, {91, 54}}});
    Item(templates, GunItem{GT::Rocket, {{28, 38}, {98, 56}}});
    Item(templates, GunItem{GT::Shotgun, {{36, 48}, {90, 54}}});
    Item(templates, GunItem{GT::Sniper, {{31, 48}, {95, 54}}});
    Item(templates, GunItem{GT::Sonic, {{22, 52}, {87, 53}}});
    Item(templates, GunItem{GT::Stone, {{20, 50}, {76, 50}, 1.8f, -90}});
    Item(templates, GunItem{GT::Tesla, {{22, 52}, {94, 54}}});
    Item(templates, GunItem{GT::XM25, {{28, 40}, {87, 56}}});
    Item(templates, GunItem{GT::ShotgunAuto, {{37, 48}, {89, 54}}});
    Item(templates, GunItem{GT::bzk, {{30, 38}, {99, 56}}});
    Item(templates, GunItem{GT::hatche, {{35, 50}, {70, 50}, 1.8f, -50}});
    Item(templates, GunItem{GT::grenade, {{48, 42}, {48, 60}, 1.1f}});
    Item(templates, GunItem{GT::molotov, {{50, 30}, {50, 80}, 1.4f}});
    Item(templates, GunItem{GT::bookMagic, {{50, 50}, {50, 50}, 1.6f}});
    Item(templates, GunItem{GT::revoler, {{33, 40}, {75, 55}}});
    Item(templates, GunItem{GT::Milkor, {{30, 40}, {85, 56}}});
    Item(templates, GunItem{GT::M1911, {{30, 40}, {70, 55}}});
    Item(templates, GunItem{GT::M249, {{25, 40}, {92, 56}}});
    Item(templates, GunItem{GT::CandyGun, {{28, 36}, {85, 54}}});
    Item(templates, GunItem{GT::Click, {{33, 36}, {80, 54}}});
    Item(templates, GunItem{GT::Firework, {{33, 38}, {97, 56}}});
    Item(templates, woodenShield);
    Held(templates, woodenShield);
}

}  // namespace rf
