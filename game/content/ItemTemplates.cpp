#include "game/content/ItemTemplates.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Raster.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/content/ArmorArt.h"
#include "game/content/EquipmentBuilder.h"
#include "game/content/FighterKinds.h"
#include "game/content/GearArt.h"
#include "game/content/Palette.h"
#include "game/content/PiecePainter.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/core/Kinds.h"
#include "game/fighter/WornPieces.h"
#include "game/items/ArmorManager.h"
#include "game/items/RangedManager.h"
#include "game/items/ShieldManager.h"
#include "game/items/StabbingManager.h"
#include "game/items/Teleport.h"
#include "game/items/XMenManager.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/weapons/Gun2D.h"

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

// A long blade with a cross guard; held at the grip (x 1..5).
std::shared_ptr<Sprite> SwordSprite() {
    static std::shared_ptr<Sprite> sprite = [] {
        auto tex = Canvas("item_sword", 29, 8);
        Raster::FillOutlined(*tex, Shape::Polygon({{7, 2}, {25, 2}, {29, 4}, {25, 6}, {7, 6}}),
                             kSteel, Palette::kOutline, 1);
        Raster::FillRect(*tex, Rect(8, 4, 16, 1), Color::white());
        Raster::FillOutlined(*tex, Shape::Rectangle(Rect(5, 0, 3, 8)), Palette::kGold,
                             Palette::kOutline, 1);
        Raster::FillOutlined(*tex, Shape::Rectangle(Rect(1, 2.5f, 5, 3)), Palette::kWoodDark,
                             Palette::kOutline, 1);
        Raster::FillOutlined(*tex, Shape::Circle({1.5f, 4}, 1.5f), Palette::kGold,
                             Palette::kOutline, 1);
        tex->Apply();
        return Sprite::Create(tex, Rect(0, 0, 29, 8), {3.0f / 29.0f, 0.5f}, kPixelsPerUnit);
    }();
    return sprite;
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
struct BladeItem {
    StabbingType kind;
    FieldLook look;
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

void Item(TemplateRegistry& templates, const BladeItem& spec) {
    RegisterSides(templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
        const StabbingKind& row = Kind(spec.kind);
        GameObject* go = FieldObject(name, spec.look, kSwordOrder, true);
        go->SetTag(left ? GameTags::StabbingItem_L : GameTags::StabbingItem_R);
        auto* m = go->AddComponent<StabbingManager>();
        m->itemTypeStabbing = spec.kind;
        m->damge_Min = row.damage.min;
        m->damge_Max = row.damage.max;
        m->force = row.force;
        m->isLeft = left;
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

// The worn copy of a shield has no body of its own: it rides on the forearm's. The armour
// pieces' builder registers the drawn ones first; this one stands in where it did not.
void Held(TemplateRegistry& templates, const ShieldItem& spec) {
    const std::string name = EquipmentBuilder::TemplateName(Kind(spec.kind).worn);
    if (templates.Has(name)) return;
    templates.Register(name,
                       [spec, name] { return FieldObject(name, spec.look, kShieldOrder, false); });
}

// ---- the families drawn with the worn pieces' pictures ----

// Armour lies as the set itself (helmet over the torso pieces, as worn, without the body);
// the jet pack and the broom lie as themselves.
struct ArmorItem {
    ArmorType kind;
    std::optional<ArmorSet> set;  // empty: the fighter's own jet pack or broom shows instead
};
struct GadgetItem {
    XMenType kind;
};
struct PieceShieldItem {
    ShieldType kind;
};

// Armour stands upright at a slight lean, smaller than worn; items draw in front of fighters.
constexpr float kArmorLookScale = 0.8f;
constexpr int kArmorOrder = 9;

// The opaque pixels of a picture stack, in the root's units (pivot at the origin).
Rect OpaqueBounds(const PieceLook& look) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const PieceLook::Layer& layer : look.layers) {
        const Sprite* sprite = layer.sprite.get();
        if (!sprite || !sprite->texture()) continue;
        const Texture2D& tex = *sprite->texture();
        const Rect r = sprite->rect();
        const Vector2 pivot = sprite->pivotPixels();
        const float ppu = sprite->pixelsPerUnit();
        for (int y = 0; y < static_cast<int>(r.height); ++y)
            for (int x = 0; x < static_cast<int>(r.width); ++x) {
                int tx = static_cast<int>(r.x) + x, ty = static_cast<int>(r.y) + y;
                if (tx >= tex.width() || ty >= tex.height() || tex.GetPixel32(tx, ty).a == 0)
                    continue;
                x0 = std::min(x0, (x - pivot.x) / ppu);
                y0 = std::min(y0, (y - pivot.y) / ppu);
                x1 = std::max(x1, (x + 1 - pivot.x) / ppu);
                y1 = std::max(y1, (y + 1 - pivot.y) / ppu);
            }
    }
    if (x1 < x0) return {-0.5f, -0.5f, 1.0f, 1.0f};
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width),
          y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// A field item drawn with piece pictures: a body, a solid box over the pictures that lies on
// the ground and, for armour, a slightly larger trigger area that hands over its health and
// lets a body part take it on entering. `pieces` are (look, where) pairs under a "Look" child.
GameObject* PieceItem(const std::string& name, bool left,
                      const std::vector<std::pair<PieceLook, Vector2>>& pieces, float scale,
                      int order, bool trigger) {
    GameObject* go = GameObject::Create(name);
    GameObject* look = GameObject::Create("Look");
    look->transform()->SetParent(go->transform(), false);
    look->transform()->SetLocalScale({scale, scale, 1.0f});
    std::optional<Rect> area;
    for (const auto& [pieceLook, at] : pieces) {
        GameObject* piece = EquipmentBuilder::Piece(name + "_look", pieceLook, order, left, true);
        piece->transform()->SetParent(look->transform(), false);
        piece->transform()->SetLocalPosition({at.x, at.y, 0.0f});
        Rect r = OpaqueBounds(pieceLook);
        r = {r.x + at.x, r.y + at.y, r.width, r.height};
        area = area ? Union(*area, r) : r;
    }
    const Rect box =
        area ? Rect{area->x * scale, area->y * scale, area->width * scale, area->height * scale}
             : Rect{-0.5f, -0.5f, 1.0f, 1.0f};
    go->AddComponent<Rigidbody2D>()->SetMass(1.0f);
    auto* solid = go->AddComponent<BoxCollider2D>();
    solid->SetSize({box.width, box.height});
    solid->SetOffset({box.x + box.width * 0.5f, box.y + box.height * 0.5f});
    if (trigger) {
        auto* areaBox = go->AddComponent<BoxCollider2D>();
        areaBox->SetSize({box.width + 0.3f, box.height + 0.3f});
        areaBox->SetOffset(solid->offset());
        areaBox->SetIsTrigger(true);
    }
    return go;
}

// Where each of a set's torso and head pieces sits on a standing ragdoll, from Body1.
std::vector<std::pair<PieceLook, Vector2>> SetLook(ArmorSet set, const std::string& name) {
    const FighterLayout& layout = FighterKinds::Get(FighterKind::Ragdoll).layout;
    const Vector2 chest = layout[BodyPart::Body1].PivotPixels();
    std::vector<std::pair<PieceLook, Vector2>> out;
    for (const WornPiece& w : WornPieces::Pieces(set)) {
        if (w.part != BodyPart::Head && w.part != BodyPart::Body1 && w.part != BodyPart::Body2 &&
            w.part != BodyPart::Body3)
            continue;
        Vector2 pivot{w.xRight * PiecePainter::kPixelsPerUnit, w.y * PiecePainter::kPixelsPerUnit};
        Vector2 part =
            (layout[w.part].PivotPixels() - chest) * (1.0f / PiecePainter::kPixelsPerUnit);
        out.emplace_back(ArmorArt::Piece(set, w.part, pivot, name + "_" + w.field),
                         Vector2{part.x + w.xRight, part.y + w.y});
    }
    return out;
}

void Item(TemplateRegistry& templates, const ArmorItem& spec) {
    RegisterSides(templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
        std::vector<std::pair<PieceLook, Vector2>> look;
        if (spec.set) {
            look = SetLook(*spec.set, name);
        } else if (spec.kind == ArmorType::JetPack) {
            look.emplace_back(GearArt::JetPack(), Vector2{});
        } else {
            look.emplace_back(GearArt::Broom(), Vector2{});
        }
        GameObject* go =
            PieceItem(name, left, look, spec.set ? kArmorLookScale : 1.0f, kArmorOrder, true);
        go->SetTag(left ? GameTags::ArmorItem_L : GameTags::ArmorItem_R);
        auto* m = go->AddComponent<ArmorManager>();
        m->item = spec.kind;
        m->healthy = Kind(spec.kind).health;
        return go;
    });
}

void Item(TemplateRegistry& templates, const GadgetItem& spec) {
    RegisterSides(templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
        const auto& gear = WornPieces::Gadgets()[static_cast<std::size_t>(spec.kind)];
        const WornPiece& w = left ? gear.left : gear.right;
        // As the worn piece faces: toward the wearer's enemy side.
        float x = left ? w.xRight : -w.xLeft;
        Vector2 pivot{x * PiecePainter::kPixelsPerUnit, w.y * PiecePainter::kPixelsPerUnit};
        GameObject* go =
            PieceItem(name, left, {{GearArt::Gadget(spec.kind, left, pivot), {x, w.y}}}, 1.0f,
                      kArmorOrder, false);
        go->SetTag(left ? GameTags::XmenItem_L : GameTags::XmenItem_R);
        go->AddComponent<XMenManager>()->item = spec.kind;
        return go;
    });
}

void Item(TemplateRegistry& templates, const PieceShieldItem& spec) {
    RegisterSides(templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
        GameObject* go =
            PieceItem(name, left, {{GearArt::Shield(spec.kind), {}}}, 1.0f, kShieldOrder, false);
        go->SetTag(left ? GameTags::ShieldItem_L : GameTags::ShieldItem_R);
        auto* m = go->AddComponent<ShieldManager>();
        m->item = spec.kind;
        m->healthy = Kind(spec.kind).health;
        return go;
    });
}

// ---- the teleporter ----

constexpr float kPortalOpenSeconds = 0.5f;  // at clip speed 1
constexpr int kPortalOrder = 8;             // behind the fighters who step through

// A swirling oval gate in the side's colour: a dark core, rings and a bright rim.
std::shared_ptr<Sprite> PortalSprite(bool left, bool exit) {
    auto paint = [left, exit] {
        const int w = exit ? 14 : 16, h = exit ? 20 : 24;
        auto tex = Canvas(exit ? "item_portal_exit" : "item_portal", w, h);
        const Color side = left ? Palette::kGreen : Palette::kRed;
        const Color light = left ? Palette::kGreenLight : Palette::kRedLight;
        const Vector2 c{w * 0.5f, h * 0.5f};
        Raster::FillOutlined(*tex, Shape::Ellipse(c, {w * 0.5f - 0.5f, h * 0.5f - 0.5f}), side,
                             Palette::kOutline, 1);
        Raster::FillEllipse(*tex, c, {w * 0.5f - 2.5f, h * 0.5f - 2.5f}, light);
        Raster::FillEllipse(*tex, c, {w * 0.5f - 4.0f, h * 0.5f - 4.0f}, Color::Hex(0x2A2340));
        Raster::StrokeEllipse(*tex, c, {w * 0.5f - 5.5f, h * 0.5f - 6.0f}, 1.0f,
                              light.WithAlpha(0.8f));
        Raster::FillEllipse(*tex, {c.x - 1.0f, c.y + 2.0f}, {1.5f, 2.5f},
                            Color::white().WithAlpha(0.7f));
        tex->Apply();
        return Sprite::Create(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                              {0.5f, 0.5f}, kPixelsPerUnit);
    };
    static std::shared_ptr<Sprite> sprites[4];
    std::shared_ptr<Sprite>& sprite = sprites[(left ? 0 : 2) + (exit ? 1 : 0)];
    if (!sprite) sprite = paint();
    return sprite;
}

GameObject* Portal(const std::string& name, bool left) {
    GameObject* go = GameObject::Create(name);
    go->layer = GameLayers::kPortal;
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    auto* box = go->AddComponent<BoxCollider2D>();
    // Solid until open: only anchors entering the open portal are taken.
    box->SetSize({1.2f, 2.2f});

    GameObject* ring = GameObject::Create("Ring");
    ring->transform()->SetParent(go->transform(), false);
    ring->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    auto* sr = ring->AddComponent<SpriteRenderer>();
    sr->sprite = PortalSprite(left, false);
    sr->sortingOrder = kPortalOrder;
    auto* sparks = ring->AddComponent<ParticleSystem>();
    sparks->loop = true;
    sparks->rateOverTime = 18.0f;
    sparks->startColor = left ? Palette::kGreenLight : Palette::kRedLight;
    sparks->endColor = Color::white().WithAlpha(0.0f);
    sparks->startSpeed = {0.3f, 0.9f};
    sparks->startSize = {0.08f, 0.16f};
    sparks->radius = 0.9f;
    sparks->sortingOrder = kPortalOrder + 1;

    // The exit, shown by the portal once open, where the taken come out.
    GameObject* exit = GameObject::Create("Exit");
    exit->transform()->SetParent(go->transform(), false);
    auto* exitLook = exit->AddComponent<SpriteRenderer>();
    exitLook->sprite = PortalSprite(left, true);
    exitLook->sortingOrder = kPortalOrder;
    exit->SetActive(false);

    auto* anim = go->AddComponent<Animation>();
    anim->playAutomatically = false;
    auto clip = AnimationClip::Create(Teleport::kOpenClip, kPortalOpenSeconds);
    for (TransformProperty axis : {TransformProperty::ScaleX, TransformProperty::ScaleY})
        clip->AddTransformCurve(
            "Ring", axis,
            {{0.0f, 0.0f}, {kPortalOpenSeconds * 0.8f, 1.15f}, {kPortalOpenSeconds, 1.0f}});
    clip->AddEvent(kPortalOpenSeconds, &Teleport::TeleOpen);
    anim->AddClip(clip);

    auto* portal = go->AddComponent<Teleport>();
    portal->teleSpawn = exit;
    portal->box = box;
    portal->rb = body;
    portal->anim = anim;
    portal->isLeft = left;
    return go;
}

// Pets and machines get their own Item(spec) here as their families are built.

}  // namespace

void ItemTemplates::Register(TemplateRegistry& templates) {
    const ShieldItem woodenShield{ShieldType::Shield_Wooden,
                                  {WoodenShieldSprite, {1.4f, 1.8f}, {0.0f, 0.0f}}};
    Item(templates, BladeItem{StabbingType::Sword, {SwordSprite, {2.6f, 0.5f}, {1.1f, 0.0f}}});
    Item(templates,
         GunItem{RangedType::Rifle, {RifleSprite, {3.0f, 0.7f}, {0.6f, 0.1f}}, {2.2f, 0.25f, 0}});
    Held(templates, woodenShield);
    for (int k = 0; k < static_cast<int>(ShieldType::Count); ++k)
        Item(templates, PieceShieldItem{static_cast<ShieldType>(k)});

    using AS = ArmorSet;
    for (const ArmorItem& armour : {
             ArmorItem{ArmorType::MilitaryArmor, AS::Military},
             ArmorItem{ArmorType::IronArmor, AS::Iron},
             ArmorItem{ArmorType::LeatherArmor, AS::Leather},
             ArmorItem{ArmorType::SamuraiArmor, AS::Samurai},
             ArmorItem{ArmorType::RomanArmor, AS::Roman},
             ArmorItem{ArmorType::PersidenArmor, AS::Persiden},
             ArmorItem{ArmorType::StarArmor, AS::Star},
             ArmorItem{ArmorType::ChinaArmor, AS::China},
             ArmorItem{ArmorType::MuskArmor, AS::Mask},
             ArmorItem{ArmorType::WWArmor, AS::WW},
             ArmorItem{ArmorType::JetPack, std::nullopt},
             ArmorItem{ArmorType::suitArmor, AS::Suit},
             ArmorItem{ArmorType::DraculaArmor, AS::Dracula},
             ArmorItem{ArmorType::Broom, std::nullopt},
             ArmorItem{ArmorType::DocterArmor, AS::docter},
             ArmorItem{ArmorType::SwatArmor, AS::swat},
             ArmorItem{ArmorType::SatanArmor, AS::Satan},
         })
        Item(templates, armour);
    for (int k = 0; k < static_cast<int>(XMenType::Count); ++k)
        Item(templates, GadgetItem{static_cast<XMenType>(k)});
    RegisterSides(templates, "A_Tele", Portal);
}

}  // namespace rf
