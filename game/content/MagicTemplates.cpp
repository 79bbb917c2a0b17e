/*
 * Builds the game objects of the magic weapons in code and adds magic parts to objects that
 * already exist. Register only stores builders under template names; a builder makes its object,
 * draws its pictures and sounds from MagicArt and looks up the templates it depends on by name.
 * FitHeadPiece and FitBook instead extend a head piece or a fighter's book holder that the caller
 * passes in. The left flag runs through all of it, choosing names, layers, colours and which side
 * is the target.
 */
#include "game/content/MagicTemplates.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/EffectSound.h"
#include "game/content/MagicArt.h"
#include "game/content/Palette.h"
#include "game/content/ProjectileEffects.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/core/Kinds.h"
#include "game/fighter/CharacterController.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/weapons/magic/BookMagic.h"
#include "game/weapons/magic/Pumpkin.h"
#include "game/weapons/magic/PumpkinShot.h"
#include "game/weapons/magic/RainBow.h"
#include "game/weapons/magic/XmenAttack.h"
#include "game/weapons/magic/XmenDamage.h"
#include "game/weapons/projectiles/Bullet_Ak47.h"
#include "game/weapons/projectiles/Projectile.h"

namespace rf {
namespace {

constexpr int kRainbowOrder = 1;  // the rainbow stands behind the fighters
constexpr int kBookOrder = 14;    // the book floats before its holder
constexpr int kBeamOrder = 17;    // beams over the fighters, under the effects
constexpr int kEffectOrder = 22;  // effects over everything on the field
// Above the book at 14 and its sparkles at 15, below the beams at 17.
constexpr int kShotOrder = 16;

// The beam of each laser head piece: where it comes from (from the piece's root, facing right),
// its width and the damage of one entry. The head pieces sit at different heights over the
// head; each beam starts at its gadget's eye or lens.
struct BeamSpec {
    XMenType kind;
    Vector2 eye;
    float width;
    int damage;
};
// The order of the rows matters: FitHeadPiece casts a row's index to XmenAttackType, so Predator,
// in the last row, becomes value 4. Moving or inserting a row changes which attack type a gadget
// gets.
constexpr std::array<BeamSpec, 5> kBeams = {{
    {XMenType::XmenBlast, {0.15f, 0.0f}, 0.22f, 30},
    {XMenType::CameraBlast, {0.2f, 0.0f}, 0.16f, 25},
    {XMenType::SpeakerBlast, {0.2f, -0.35f}, 0.18f, 25},
    {XMenType::TVBlast, {0.25f, -0.2f}, 0.18f, 30},
    {XMenType::Predator, {0.2f, -0.55f}, 0.14f, 40},
}};

// The pumpkin thrower: its reach and where the pumpkin leaves the head piece.
constexpr float kPumpkinReach = 18.0f;
// Local to the head piece, so the throwing point follows the head.
constexpr Vector3 kPumpkinHand{0.35f, 0.1f, 0.0f};

// The rainbow's strike circle (it watches 20 units around itself).
constexpr float kRainbowStrike = 8.0f;

// The thrown pumpkin: damage [min, max), push, radius, gravity.
constexpr int kPumpkinDamageMin = 60, kPumpkinDamageMax = 100, kPumpkinPush = 3000;
constexpr float kPumpkinRadius = 0.4f;
constexpr float kPumpkinGravity = 1.0f;

// The result points into kBeams itself, which FitHeadPiece relies on to work out the row's index.
// It is null for a kind without a beam, such as the pumpkin.
const BeamSpec* BeamOf(XMenType kind) {
    for (const BeamSpec& b : kBeams)
        if (b.kind == kind) return &b;
    return nullptr;
}

// Turns the side's fighter layer number into a mask with that single bit set.
LayerMask SideMask(bool left) {
    return LayerMask(1u << (left ? GameLayers::kFighter_L : GameLayers::kFighter_R));
}

// Sets what the magic effects have in common and returns the system, so that the caller can fill
// in rates, sizes and lifetimes or override a value, as FitBook does with the sorting order.
ParticleSystem* Sparkle(GameObject* go, Color from, Color to) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->startColor = from;
    ps->endColor = to;
    ps->sortingOrder = kEffectOrder;
    ps->drag = 1.0f;
    return ps;
}

// Six bursts in the rainbow's colours, rising glitter and the chime.
GameObject* BuildStrike() {
    GameObject* go = GameObject::Create(MagicTemplates::kStrike);
    go->AddComponent<EffectSound>()->clip = MagicArt::StrikeClip();
    // These are the same six colours as the bands in MagicArt.cpp. Change both lists together or
    // the strike will no longer match the rainbow.
    const Color bands[] = {Color::Hex(0xE53935), Color::Hex(0xFB8C00), Color::Hex(0xFDD835),
                           Color::Hex(0x43A047), Color::Hex(0x1E88E5), Color::Hex(0x8E24AA)};
    // One child per colour, because a particle system here has a single start and end colour. Each
    // releases 24 particles at time zero, 144 in total.
    for (Color c : bands) {
        GameObject* band = GameObject::Create("Band");
        band->transform()->SetParent(go->transform(), false);
        // Fading to the same colour at zero alpha keeps the hue steady while the particle
        // disappears.
        ParticleSystem* ps = Sparkle(band, c, c.WithAlpha(0.0f));
        ps->duration = 0.3f;
        ps->bursts = {{0.0f, 24}};
        ps->startSpeed = {4.0f, 12.0f};
        ps->startSize = {0.25f, 0.5f};
        ps->startLifetime = {0.5f, 1.1f};
        ps->radius = 0.5f;
        ps->destroyWhenDone = true;
    }
    GameObject* glitter = GameObject::Create("Glitter");
    glitter->transform()->SetParent(go->transform(), false);
    ParticleSystem* ps = Sparkle(glitter, Palette::kWhite, Palette::kGold.WithAlpha(0.0f));
    ps->duration = 1.5f;
    ps->rateOverTime = 40.0f;
    ps->direction = 90.0f;
    ps->spread = 50.0f;
    ps->startSpeed = {1.0f, 3.0f};
    ps->startSize = {0.1f, 0.2f};
    ps->startLifetime = {0.6f, 1.2f};
    // Half the strike radius: the glitter rises from a circle of 4 units within the 8 that the
    // strike covers.
    ps->radius = kRainbowStrike * 0.5f;
    return go;
}

GameObject* BuildRainbow(const std::string& name, bool left) {
    GameObject* go = GameObject::Create(name);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = MagicArt::Rainbow(left);
    sr->sortingOrder = kRainbowOrder;
    GameObject* shine = GameObject::Create("Shine");
    shine->transform()->SetParent(go->transform(), false);
    // 1.6 units are 32 pixels. Added to the sprite's pivot at 5.2 they reach pixel 37.2, in the
    // crown of the arc, whose band centres run from 28 to 48.
    shine->transform()->SetLocalPosition({0.0f, 1.6f, 0.0f});
    ParticleSystem* ps = Sparkle(shine, Palette::kWhite, Palette::kWhite.WithAlpha(0.0f));
    ps->loop = true;
    ps->rateOverTime = 6.0f;
    ps->radius = 1.8f;
    ps->startSpeed = {0.1f, 0.4f};
    ps->startSize = {0.08f, 0.16f};
    ps->startLifetime = {0.5f, 1.0f};
    auto* bow = go->AddComponent<RainBow>();
    bow->isLeft = left;
    // Both masks are filled in the same way for either side; isLeft is what tells the two rainbows
    // apart.
    bow->layerPoint_L = SideMask(true);
    bow->layerPoint_R = SideMask(false);
    bow->fieldoImpact = kRainbowStrike;
    // The strike is looked up by name when this builder runs, so it must be registered by then.
    // Register adds it first.
    bow->effect = World::Current().templates().Find(MagicTemplates::kStrike, name);
    return go;
}

GameObject* BuildPumpkinShot(bool left) {
    GameObject* go =
        GameObject::Create(std::string(MagicTemplates::kPumpkinShot) + (left ? "_L" : "_R"));
    // Name, layer and isLeft are all that differ between the two sides' shots.
    go->layer = left ? GameLayers::kProjectile_L : GameLayers::kProjectile_R;
    auto* p = go->AddComponent<Projectile>();
    p->kind = ProjectileKind::RocketBullet;
    p->isLeft = left;
    p->lifetime = Pumpkin::kShotLifetime;
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = MagicArt::PumpkinShot();
    sr->sortingOrder = kShotOrder;
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetMass(0.4f);
    rb->SetGravityScale(kPumpkinGravity);
    // Continuous detection stops a fast pumpkin from passing through a thin collider between two
    // physics steps.
    rb->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    rb->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    go->AddComponent<CircleCollider2D>()->SetRadius(kPumpkinRadius);
    // It bursts on what it meets, as a rocket does.
    auto* b = go->AddComponent<Bullet_Ak47>();
    b->damage_Min = kPumpkinDamageMin;
    b->damage_Max = kPumpkinDamageMax;
    b->force = kPumpkinPush;
    b->isRocket = true;
    const TemplateRegistry& t = World::Current().templates();
    // Both effects are shared projectile templates found by name, so they must be registered
    // before a pumpkin is built.
    b->effect = t.Find(ProjectileEffects::kSpark);
    b->effectRock = t.Find(ProjectileEffects::kBlast);
    go->AddComponent<PumpkinShot>();
    return go;
}

// The template names of a catalogue row, both sides; `build(name, left)` makes one.
template <class Build>
void RegisterRow(TemplateRegistry& templates, const char* method, Build build) {
    // A method name without a catalogue row registers nothing and reports nothing, so the string
    // must match the catalogue exactly.
    const ItemRow* row = FindItemRow(method);
    if (!row) return;
    for (bool left : {true, false}) {
        std::string name = left ? row->leftName : row->rightName;
        // The builder outlives this loop, hence the capture by value. Only the pointer to the row
        // is copied, so the row itself must stay in place for as long as the template can be
        // built.
        templates.Register(name, [=] { return build(name, left, *row); });
    }
}

}  // namespace

void MagicTemplates::Register(TemplateRegistry& templates) {
    templates.Register(kStrike, BuildStrike);
    for (bool left : {true, false})
        templates.Register(std::string(kPumpkinShot) + (left ? "_L" : "_R"),
                           [left] { return BuildPumpkinShot(left); });
    // The template names come from the catalogue row; the builder has no other use for the row and
    // leaves that parameter unnamed.
    RegisterRow(templates, "A_Rainbow", [](const std::string& name, bool left, const ItemRow&) {
        return BuildRainbow(name, left);
    });
}

// Turns a worn head piece into a weapon: the pumpkin gets a thrower, the kinds in kBeams get a
// laser, and a null piece or another kind is left as it is. Call it once per piece, since each
// call adds new children and components.
void MagicTemplates::FitHeadPiece(XMenType kind, bool left, GameObject* piece) {
    if (!piece) return;
    if (kind == XMenType::pumpkin) {
        piece->layer = left ? GameLayers::kFighter_L : GameLayers::kFighter_R;
        GameObject* hand = GameObject::Create("bulletSpawnPoint");
        hand->transform()->SetParent(piece->transform(), false);
        hand->transform()->SetLocalPosition(kPumpkinHand);
        auto* thrower = piece->AddComponent<Pumpkin>();
        const TemplateRegistry& t = World::Current().templates();
        // The thrower receives the shots of both sides, whichever side wears it.
        thrower->bulletPrefab_L = t.Find(std::string(kPumpkinShot) + "_L", piece->name);
        thrower->bulletPrefab_R = t.Find(std::string(kPumpkinShot) + "_R", piece->name);
        thrower->bulletSpawnPoint = hand->transform();
        // The tag of the opposing team: a left thrower gets Team_R.
        thrower->str = left ? GameTags::Team_R : GameTags::Team_L;
        thrower->farValue = kPumpkinReach;
        return;
    }
    const BeamSpec* spec = BeamOf(kind);
    if (!spec) return;
    // An empty child marks where the beam starts. Being parented to the piece, it moves and turns
    // with the head.
    GameObject* eye = GameObject::Create("tr");
    eye->transform()->SetParent(piece->transform(), false);
    eye->transform()->SetLocalPosition({spec->eye.x, spec->eye.y, 0.0f});

    // The beam: its line, its box (a trigger on its own kinematic body) and its hurt.
    GameObject* beam = GameObject::Create("Beam");
    beam->transform()->SetParent(piece->transform(), false);
    beam->layer = left ? GameLayers::kProjectile_L : GameLayers::kProjectile_R;
    auto* line = beam->AddComponent<LineRenderer>();
    // The line's two points are world positions, so they do not follow the piece by themselves and
    // have to be set again as it moves.
    line->useWorldSpace = true;
    line->SetWidth(spec->width);
    line->startColor = MagicArt::BeamColor(left);
    line->endColor = MagicArt::BeamEdge(left);
    line->sortingOrder = kBeamOrder;
    line->SetPositionCount(2);
    // Line and box both start disabled, so a newly fitted gadget neither shows a beam nor touches
    // anyone. XmenAttack receives pointers to both below.
    line->SetEnabled(false);
    auto* rb = beam->AddComponent<Rigidbody2D>();
    // A kinematic body is not moved by gravity or collisions, and one that never sleeps keeps its
    // trigger contacts being tested even while the beam is still.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    auto* box = beam->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({0.1f, XmenAttack::kBoxHeight});
    box->SetEnabled(false);
    auto* hurt = beam->AddComponent<XmenDamage>();
    hurt->dame = spec->damage;
    // Negated because the beam hurts the other side: a left gadget's mask holds only kFighter_R.
    hurt->targets = SideMask(!left);

    auto* gadget = piece->AddComponent<XmenAttack>();
    // The distance from the start of the table is the row's index, 0 for XmenBlast up to 4 for
    // Predator.
    gadget->item = static_cast<XmenAttackType>(&*spec - kBeams.data());
    gadget->isLeft = left;
    gadget->layer_L = SideMask(true);
    gadget->layer_R = SideMask(false);
    gadget->Linea = line;
    gadget->tr = eye->transform();
    gadget->col = box;
    gadget->clip = MagicArt::ZapClip();
}

// Dresses the book object that the fighter already owns, and does nothing if the fighter or that
// object is missing. Call it once per fighter, since each call adds another set of components.
void MagicTemplates::FitBook(CharacterController* fighter, bool left) {
    GameObject* holder = fighter ? fighter->bookMagic.get() : nullptr;
    if (!holder) return;
    auto* sr = holder->AddComponent<SpriteRenderer>();
    sr->sprite = MagicArt::Book(left);
    sr->sortingOrder = kBookOrder;
    ParticleSystem* ps =
        Sparkle(holder, Color::Hex(0xE1BEE7), Color::Hex(0x7C4DFF).WithAlpha(0.0f));
    ps->loop = true;
    ps->rateOverTime = 12.0f;
    ps->radius = 0.5f;
    ps->direction = 90.0f;
    ps->spread = 60.0f;
    ps->startSpeed = {0.3f, 1.0f};
    ps->startSize = {0.08f, 0.16f};
    ps->startLifetime = {0.4f, 0.8f};
    // Replaces the effect order set by Sparkle: at 15 the sparkles lie just over the book but stay
    // under shots and beams.
    ps->sortingOrder = kBookOrder + 1;
    auto* book = holder->AddComponent<BookMagic>();
    book->isLeft = left;
    book->castClip = MagicArt::SpellClip();
    // The fighter keeps a direct pointer to the component, which lives on its own holder object.
    fighter->book = book;
}

}  // namespace rf
