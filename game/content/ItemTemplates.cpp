#include "game/content/ItemTemplates.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Raster.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/content/EquipmentBuilder.h"
#include "game/content/GearArt.h"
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
#include "game/weapons/Gun2D.h"
#include "game/weapons/melee/Cerberus_Col.h"

namespace rf {
namespace {

constexpr float kPixelsPerUnit = 10.0f;
constexpr Color kSteel = Color::Hex(0xC9D1DB);
constexpr Color kSteelDark = Color::Hex(0x5D6570);
constexpr Color kFlash = Color::Hex(0xFFD04A);
constexpr Color kFlashCore = Color::Hex(0xFFF7D6);

// Items lie in front of the fighters; held, the sword shows over the fist, the rifle between
// the arms, the worn shield before the torso.
constexpr int kSwordOrder = 13;
constexpr int kRifleOrder = 9;
constexpr int kShieldOrder = 9;

std::shared_ptr<Texture2D> Canvas(const char* name, int w, int h) {
    auto tex = Texture2D::Create(w, h, Color32{});
    tex->name = name;
    tex->filterMode = FilterMode::Point;
    return tex;
}

// Stock, body, magazine and barrel; held at the grip (x about 9).
std::shared_ptr<Sprite> RifleSprite() {
    static std::shared_ptr<Sprite> sprite = [] {
        auto tex = Canvas("item_rifle", 32, 10);
        Raster::FillOutlined(*tex, Shape::Polygon({{0, 3}, {9, 5}, {9, 9}, {0, 9}}), Palette::kWood,
                             Palette::kOutline, 1);
        Raster::FillOutlined(*tex, Shape::RoundedRectangle(Rect(8, 5, 14, 5), 1), kSteelDark,
                             Palette::kOutline, 1);
        Raster::FillOutlined(*tex, Shape::Rectangle(Rect(21, 6, 11, 3)), Palette::kMetal,
                             Palette::kOutline, 1);
        Raster::FillOutlined(*tex, Shape::Polygon({{13, 5}, {17, 5}, {19, 0}, {15, 0}}), kSteelDark,
                             Palette::kOutline, 1);
        Raster::FillOutlined(*tex, Shape::RoundedRectangle(Rect(8, 1, 4, 5), 1), Palette::kWood,
                             Palette::kOutline, 1);
        tex->Apply();
        return Sprite::Create(tex, Rect(0, 0, 32, 10), {10.0f / 32.0f, 0.5f}, kPixelsPerUnit);
    }();
    return sprite;
}

std::shared_ptr<Sprite> FlashSprite() {
    static std::shared_ptr<Sprite> sprite = [] {
        auto tex = Canvas("item_flash", 8, 8);
        Raster::Fill(*tex, Shape::Polygon({{0, 4}, {4, 6}, {8, 4}, {4, 2}}), kFlash);
        Raster::FillCircle(*tex, {4, 4}, 1.5f, kFlashCore);
        tex->Apply();
        return Sprite::Create(tex, Rect(0, 0, 8, 8), {0.0f, 0.5f}, kPixelsPerUnit);
    }();
    return sprite;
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
    FieldLook look;
    Vector3 muzzle;  // where the flash shows, from the pivot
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

// Registers a kind's two field templates under the template names of its catalogue row;
// `build(name, left)` makes one. A kind without a catalogue row has no field item (the start-up
// check names it).
template <class Build>
void RegisterSides(TemplateRegistry& templates, const char* item, Build build) {
    const ItemRow* row = FindItemRow(item);
    if (!row) return;
    for (bool left : {true, false}) {
        std::string name = left ? row->leftName : row->rightName;
        templates.Register(name, [=] { return build(name, left); });
    }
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
    RegisterSides(templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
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
    RegisterSides(templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
        GameObject* go = PieceObject(name, spec.art(), left, spec.box, spec.centre);
        go->SetTag(left ? GameTags::ArmorItem_L : GameTags::ArmorItem_R);
        go->AddComponent<ArmorManager>()->item = spec.kind;
        return go;
    });
}

void Item(TemplateRegistry& templates, const CarriedItem& spec) {
    RegisterSides(templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
        GameObject* go = PieceObject(name, spec.art(), left, spec.box, spec.centre);
        go->SetTag(left ? GameTags::RangedItem_L : GameTags::RangedItem_R);
        go->AddComponent<RangedManager>()->itemTypeRanged = spec.kind;
        return go;
    });
}

void Item(TemplateRegistry& templates, const GunItem& spec) {
    RegisterSides(templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
        GameObject* go = FieldObject(name, spec.look, kRifleOrder, true);
        go->SetTag(left ? GameTags::RangedItem_L : GameTags::RangedItem_R);
        auto* m = go->AddComponent<RangedManager>();
        m->itemTypeRanged = spec.kind;
        auto* gun = go->AddComponent<Gun2D>();
        gun->RangGun = m;
        gun->time = Kind(spec.kind).fireTime;
        GameObject* flash = GameObject::Create("flash");
        flash->transform()->SetParent(go->transform(), false);
        flash->transform()->SetLocalPosition(spec.muzzle);
        auto* sr = flash->AddComponent<SpriteRenderer>();
        sr->sprite = FlashSprite();
        sr->sortingOrder = kRifleOrder + 1;
        flash->SetActive(false);
        gun->effect = flash;
        return go;
    });
}

void Item(TemplateRegistry& templates, const ShieldItem& spec) {
    RegisterSides(templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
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
    Item(templates,
         CarriedItem{RangedType::Prisma, MeleeArt::FlyingSword, {3.0f, 0.5f}, {1.1f, 0.0f}});
    Item(templates, ArmorItem{ArmorType::Broom, GearArt::Broom, {4.4f, 0.6f}, {-0.6f, -1.2f}});
    Item(templates,
         GunItem{RangedType::Rifle, {RifleSprite, {3.0f, 0.7f}, {0.6f, 0.1f}}, {2.2f, 0.25f, 0}});
    Item(templates, woodenShield);
    Held(templates, woodenShield);
}

}  // namespace rf
