#include "game/content/ItemTemplates.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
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
#include "game/content/FighterBuilder.h"
#include "game/content/FighterKinds.h"
#include "game/content/GearArt.h"
#include "game/content/GunArt.h"
#include "game/content/GunShots.h"
#include "game/content/GunSounds.h"
#include "game/content/MeleeArt.h"
#include "game/content/MeleeTemplates.h"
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
// A melee weapon: its picture comes from MeleeArt; its box (from the grip, in units), which is
// what strikes, and the hit effect of the katana, the guitar and the red crow.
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
};
// A carried weapon taken like a gun (the flying sword's crystal).
struct CarriedItem {
    RangedType kind;
    PieceLook (*art)();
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

// The painted pixels of a picture stack (alpha at least `minAlpha`), in the root's units
// (pivot at the origin).
Rect OpaqueBounds(const PieceLook& look, std::uint8_t minAlpha = 1) {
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
                if (tx >= tex.width() || ty >= tex.height() || tex.GetPixel32(tx, ty).a < minAlpha)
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

// Below this alpha a pixel is the soft edge of a glow or an outline, not the weapon itself.
constexpr std::uint8_t kSolidAlpha = 128;

// A box over the painted pixels of every picture on the item, so that it lies on the ground,
// neither sunk into it nor raised above it.
void FitToPictures(GameObject* go) {
    Rect area{};
    bool any = false;
    for (SpriteRenderer* sr : go->GetComponentsInChildren<SpriteRenderer>(true)) {
        PieceLook one;
        one.layers.push_back({sr->sprite, false});
        Rect r = OpaqueBounds(one, kSolidAlpha);
        const Vector3 at = sr->transform()->localPosition();
        r = {r.x + at.x, r.y + at.y, r.width, r.height};
        area = any ? Union(area, r) : r;
        any = true;
    }
    if (!any) return;
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize({area.width, area.height});
    box->SetOffset(area.center());
}

// The root of a field item drawn by the piece painter: the pictures and a body; the caller
// gives it its box.
GameObject* PieceObject(const std::string& name, const PieceLook& look, bool left) {
    GameObject* go = EquipmentBuilder::BuildPiece(name, look, kSwordOrder, left, true);
    go->AddComponent<Rigidbody2D>()->SetMass(1.0f);
    return go;
}

void Item(TemplateRegistry& templates, const BladeItem& spec) {
    ItemTemplates::RegisterSides(
        templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
            const StabbingKind& row = Kind(spec.kind);
            GameObject* go = PieceObject(name, MeleeArt::Weapon(spec.kind), left);
            // A blade strikes with its own box.
            auto* box = go->AddComponent<BoxCollider2D>();
            box->SetSize(spec.box);
            box->SetOffset(spec.centre);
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
            GameObject* go = PieceObject(name, spec.art(), left);
            FitToPictures(go);
            go->SetTag(left ? GameTags::ArmorItem_L : GameTags::ArmorItem_R);
            go->AddComponent<ArmorManager>()->item = spec.kind;
            return go;
        });
}

void Item(TemplateRegistry& templates, const CarriedItem& spec) {
    ItemTemplates::RegisterSides(
        templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
            GameObject* go = PieceObject(name, spec.art(), left);
            FitToPictures(go);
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
// the jet pack lies as itself.
struct ArmourSetItem {
    ArmorType kind;
    std::optional<ArmorSet> set;  // empty: the jet pack, which lies as itself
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
        GameObject* piece =
            EquipmentBuilder::BuildPiece(name + "_look", pieceLook, order, left, true);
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

void Item(TemplateRegistry& templates, const ArmourSetItem& spec) {
    ItemTemplates::RegisterSides(
        templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
            std::vector<std::pair<PieceLook, Vector2>> look;
            if (spec.set) {
                look = SetLook(*spec.set, name);
            } else {
                look.emplace_back(GearArt::JetPack(), Vector2{});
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
    ItemTemplates::RegisterSides(
        templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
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
    ItemTemplates::RegisterSides(
        templates, Kind(spec.kind).item, [spec](const std::string& name, bool left) {
            GameObject* go = PieceItem(name, left, {{GearArt::Shield(spec.kind), {}}}, 1.0f,
                                       kShieldOrder, false);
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
    box->SetSize({1.2f, 3.0f});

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
    portal->standHeight = FighterBuilder::RootHeight(FighterKind::Ragdoll);
    return go;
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
    Item(templates, CarriedItem{RangedType::Prisma, MeleeArt::FlyingSword});
    Item(templates, ArmorItem{ArmorType::Broom, GearArt::Broom});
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
    Held(templates, woodenShield);
    for (int k = 0; k < static_cast<int>(ShieldType::Count); ++k)
        Item(templates, PieceShieldItem{static_cast<ShieldType>(k)});

    using AS = ArmorSet;
    for (const ArmourSetItem& armour : {
             ArmourSetItem{ArmorType::MilitaryArmor, AS::Military},
             ArmourSetItem{ArmorType::IronArmor, AS::Iron},
             ArmourSetItem{ArmorType::LeatherArmor, AS::Leather},
             ArmourSetItem{ArmorType::SamuraiArmor, AS::Samurai},
             ArmourSetItem{ArmorType::RomanArmor, AS::Roman},
             ArmourSetItem{ArmorType::PersidenArmor, AS::Persiden},
             ArmourSetItem{ArmorType::StarArmor, AS::Star},
             ArmourSetItem{ArmorType::ChinaArmor, AS::China},
             ArmourSetItem{ArmorType::MuskArmor, AS::Mask},
             ArmourSetItem{ArmorType::WWArmor, AS::WW},
             ArmourSetItem{ArmorType::JetPack, std::nullopt},
             ArmourSetItem{ArmorType::suitArmor, AS::Suit},
             ArmourSetItem{ArmorType::DraculaArmor, AS::Dracula},
             ArmourSetItem{ArmorType::DocterArmor, AS::docter},
             ArmourSetItem{ArmorType::SwatArmor, AS::swat},
             ArmourSetItem{ArmorType::SatanArmor, AS::Satan},
         })
        Item(templates, armour);
    for (int k = 0; k < static_cast<int>(XMenType::Count); ++k)
        Item(templates, GadgetItem{static_cast<XMenType>(k)});
    ItemTemplates::RegisterSides(templates, "A_Tele", Portal);
}

}  // namespace rf
