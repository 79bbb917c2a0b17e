/*
 * Builds the game objects around the melee weapons: the mine, the flame and the hit effects as
 * templates, and the sounds, wheels and special attacks as parts added to an existing item or
 * fighter. Register fills a template registry with named builders. The set-up methods work on a
 * fighter whose body already exists and return without a change if the part they need is absent.
 * Templates are looked up by name through Optional, which gives null for an unregistered one, so
 * the pieces can be used without each other. Clips and the wheel sprite are made once and shared.
 */
#include "game/content/MeleeTemplates.h"

#include <map>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/PositionFollower.h"
#include "engine/core/Tags.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/content/EquipmentBuilder.h"
#include "game/content/FighterEffects.h"
#include "game/content/MeleeArt.h"
#include "game/content/Palette.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/fighter/CharacterController.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/weapons/melee/Claymore.h"
#include "game/weapons/melee/DragonDame.h"
#include "game/weapons/melee/DualSword.h"
#include "game/weapons/melee/FlameMutan.h"
#include "game/weapons/melee/RotationWheel.h"
#include "game/weapons/melee/SwordAttack.h"

namespace rf {
namespace {

// Template values of the carried weapons (tuned for play).
constexpr float kSwordWindUpSpeed = 6.0f;
constexpr float kSwordFlightSpeed = 22.0f;
constexpr int kSwordDamageMin = 60, kSwordDamageMax = 100, kSwordForce = 3000;
constexpr int kFlameDamage = 60, kFlameForce = 2000;
constexpr float kClaymoreReach = 5.0f;
constexpr int kClaymoreForce = 3000;
// Handed to the mine as `far`. The x part is positive for both sides; it is not mirrored here.
constexpr Vector3 kClaymoreAhead{2.5f, 0.5f, 0.0f};
constexpr int kItemOrder = 13;

// ---- sounds ----

enum class Strike { Whoosh, Heavy, Buzz, Hum, Twang };

// Sorts the weapons into a few families of sound. A kind that is not listed gets the plain whoosh,
// so a new weapon has a sound without a change here.
Strike StrikeOf(StabbingType kind) {
    switch (kind) {
        case StabbingType::Hammer:
        case StabbingType::Mace:
        case StabbingType::PowerPan:
        case StabbingType::Stormbreaker:
        case StabbingType::Shovel:
        case StabbingType::Gloves:
            return Strike::Heavy;
        case StabbingType::ChainSaw:
        case StabbingType::ChainSword:
            return Strike::Buzz;
        case StabbingType::LightBlue:
        case StabbingType::LightRed:
        case StabbingType::ICE:
            return Strike::Hum;
        case StabbingType::Guitar:
            return Strike::Twang;
        default:
            return Strike::Whoosh;
    }
}

// Makes the clip of a family at its first use and keeps it, so weapons of one family share one
// clip. Each layer has to end within the 0.3 s given to the synth; the latest start, 0.12 s, plus
// its 0.12 s ends at 0.24.
std::shared_ptr<AudioClip> StrikeClip(Strike s) {
    static std::map<Strike, std::shared_ptr<AudioClip>> made;
    auto it = made.find(s);
    if (it != made.end()) return it->second;
    Synth synth(0.3f);
    switch (s) {
        case Strike::Whoosh:
            synth.Add({.wave = Waveform::Noise,
                       .duration = 0.22f,
                       .envelope = {0.06f, 0.08f, 0.4f, 0.08f},
                       .lowPass = 2400,
                       .highPass = 500});
            break;
        case Strike::Heavy:
            synth.Add({.wave = Waveform::Noise,
                       .duration = 0.25f,
                       .envelope = {0.08f, 0.08f, 0.4f, 0.1f},
                       .lowPass = 900,
                       .highPass = 120});
            // A low tone falling from 140 to 70 Hz joins 0.12 s after the noise, so the swing is
            // heard first and the thud second.
            synth.Add({.wave = Waveform::Sine,
                       .frequency = 140,
                       .endFrequency = 70,
                       .start = 0.12f,
                       .duration = 0.12f,
                       .volume = 0.6f});
            break;
        case Strike::Buzz:
            synth.Add({.wave = Waveform::Saw,
                       .frequency = 95,
                       .endFrequency = 130,
                       .duration = 0.28f,
                       .volume = 0.5f,
                       .lowPass = 1800});
            synth.Add(
                {.wave = Waveform::Noise, .duration = 0.28f, .volume = 0.4f, .lowPass = 3000});
            break;
        case Strike::Hum:
            synth.Add(
                {.wave = Waveform::Sine, .frequency = 110, .endFrequency = 180, .duration = 0.28f});
            // A quieter saw starts an octave above the sine (220 against 110 Hz) and rises with
            // it, adding an edge to the soft hum.
            synth.Add({.wave = Waveform::Saw,
                       .frequency = 220,
                       .endFrequency = 330,
                       .duration = 0.28f,
                       .volume = 0.25f,
                       .lowPass = 1200});
            break;
        case Strike::Twang:
            // The very short first envelope value, 2 ms, gives the sharp start of a plucked
            // string. The second tone is 1.5 times as high (294 against 196 Hz), which makes a
            // fifth.
            synth.Add({.wave = Waveform::Triangle,
                       .frequency = 196,
                       .duration = 0.3f,
                       .envelope = {0.002f, 0.2f, 0.2f, 0.08f}});
            synth.Add({.wave = Waveform::Triangle,
                       .frequency = 294,
                       .duration = 0.3f,
                       .volume = 0.5f,
                       .envelope = {0.002f, 0.15f, 0.15f, 0.08f}});
            break;
    }
    // Normalizing brings the families to the same level even though they add up different numbers
    // of layers.
    return made[s] = synth.Normalize(0.6f).Build("strike");
}

std::shared_ptr<AudioClip> FlameClip() {
    static std::shared_ptr<AudioClip> clip = Synth(1.2f)
                                                 .Add({.wave = Waveform::Noise,
                                                       .duration = 1.2f,
                                                       .envelope = {0.1f, 0.2f, 0.7f, 0.4f},
                                                       .lowPass = 1400,
                                                       .highPass = 150})
                                                 .Normalize(0.6f)
                                                 .Build("flame");
    return clip;
}

// ---- pictures ----

std::shared_ptr<Sprite> WheelSprite() {
    // The sprite is built once and shared by all wheels. At 10 pixels per unit the 7 pixel picture
    // is 0.7 units wide, and its pivot is the centre, so a turning wheel stays in place.
    static std::shared_ptr<Sprite> sprite = [] {
        auto tex = Texture2D::Create(7, 7, Color32{});
        tex->name = "wheel";
        tex->filterMode = FilterMode::Point;
        Raster::FillOutlined(*tex, Shape::Circle({3.5f, 3.5f}, 3.4f), Palette::kMetal,
                             Palette::kOutline, 1);
        // The two bars cross in the middle pixel (3, 3). Without them a turning disc would look
        // still.
        Raster::FillRect(*tex, Rect(3, 1, 1, 5), Palette::kMetalDark);
        Raster::FillRect(*tex, Rect(1, 3, 5, 1), Palette::kMetalDark);
        // Apply comes after the last drawing call, so the sprite gets the finished pixels.
        tex->Apply();
        return Sprite::Create(tex, Rect(0, 0, 7, 7), {0.5f, 0.5f}, 10.0f);
    }();
    return sprite;
}

// A template of this subsystem when it is registered (worlds of other subsystems' tests
// build fighters without them).
}  // namespace

// Looks in the registry of the current world, so the answer depends on which world is active at
// the call. The result may be null and callers pass it on as it is.
const Template* MeleeTemplates::Optional(const char* name) {
    TemplateRegistry& t = World::Current().templates();
    return t.Has(name) ? t.Find(name) : nullptr;
}

namespace {

// The parent is set without keeping the world position, and `at` is then written as a local
// position, so the child lands relative to its parent wherever that stands. The layer is set
// explicitly for the child.
GameObject* Child(GameObject* parent, const char* name, Vector3 at, int layer) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    go->layer = layer;
    return go;
}

// ---- templates ----

void RegisterClaymore(TemplateRegistry& templates) {
    // The names of both mines come from the item catalog, so they match what the catalog asks for.
    // Without that row no mine is registered.
    const ItemRow* row = FindItemRow("MC_Clay");
    if (!row) return;
    for (bool left : {true, false}) {
        std::string name = left ? row->leftName : row->rightName;
        // Name and side are captured by value because the builder is kept after this loop has
        // ended.
        templates.Register(name, [name, left] {
            GameObject* go =
                EquipmentBuilder::BuildPiece(name, MeleeArt::Claymore(), 8, left, true);
            // The mine faces its enemies: the right one is drawn mirrored.
            if (!left) go->transform()->SetLocalScale({-1, 1, 1});
            go->AddComponent<Rigidbody2D>()->SetMass(5.0f);
            // The box spans 0.9 units in each direction and, raised by 0.1, covers y -0.35 to 0.55
            // around the mine's origin.
            auto* box = go->AddComponent<BoxCollider2D>();
            box->SetSize({0.9f, 0.9f});
            box->SetOffset({0.0f, 0.1f});
            // The armed light: a red dot blinking once it waits for its enemy.
            GameObject* led = Child(go, "led", {0.0f, 0.65f, -0.01f}, 0);
            auto* ps = led->AddComponent<ParticleSystem>();
            ps->loop = true;
            ps->rateOverTime = 0;
            ps->startColor = Palette::kRed;
            ps->endColor = Palette::kRed.WithAlpha(0);
            auto* anim = go->AddComponent<Animation>();
            auto blink = AnimationClip::Create("blink", 0.6f, WrapMode::Loop);
            // The path "led" is the name given to the child above; both must change together. Each
            // curve ends at the value it started with, 1, so the loop has no jump.
            blink->AddTransformCurve("led", TransformProperty::ScaleX,
                                     {{0, 1}, {0.3f, 1.8f}, {0.6f, 1}});
            blink->AddTransformCurve("led", TransformProperty::ScaleY,
                                     {{0, 1}, {0.3f, 1.8f}, {0.6f, 1}});
            anim->AddClip(blink);
            anim->clip = blink;
            // Four particles a second that live 0.25 to 0.3 s mean that about one dot is visible
            // at a time, with short gaps, which the eye reads as blinking.
            ps->rateOverTime = 4.0f;
            ps->startSize = {0.15f, 0.2f};
            ps->startSpeed = {0.0f, 0.1f};
            ps->startLifetime = {0.25f, 0.3f};
            auto* mine = go->AddComponent<Claymore>();
            mine->anim = anim;
            mine->isLeft = left;
            // A mask has one bit per layer, so the layer number is shifted into its bit: layer 8
            // would give 256. The mine gets the masks of both sides and `isLeft` to tell which is
            // its own.
            mine->layerPoint_L = LayerMask(1u << GameLayers::kFighter_L);
            mine->layerPoint_R = LayerMask(1u << GameLayers::kFighter_R);
            mine->fieldoImpact = kClaymoreReach;
            mine->force = kClaymoreForce;
            // The effects are looked up when a mine is built, not when its template is registered.
            // The mine can thus be registered before them, and a world without them gives it null.
            mine->effect = MeleeTemplates::Optional(MeleeTemplates::kBlastEffect);
            mine->effectL = MeleeTemplates::Optional(MeleeTemplates::kBlastEffect_L);
            mine->effectR = MeleeTemplates::Optional(MeleeTemplates::kBlastEffect_R);
            mine->far = kClaymoreAhead;
            return go;
        });
    }
}

// Registers one flame per side. The builders can keep the bare name pointers because these are the
// class's constants.
void RegisterFlames(TemplateRegistry& templates) {
    for (bool left : {true, false}) {
        const char* name = left ? MeleeTemplates::kFlame_L : MeleeTemplates::kFlame_R;
        templates.Register(name, [name, left] {
            GameObject* go = EquipmentBuilder::BuildPiece(name, MeleeArt::Flame(), 20, left, true);
            // On the held-weapon layer of its side: it scorches the other side only.
            go->layer = left ? GameLayers::kWeapon_L : GameLayers::kWeapon_R;
            // The box is 4.6 long and centred at 2.4, so it covers x 0.1 to 4.7, starting just in
            // front of the mouth. As a trigger it reports what it touches without pushing it away.
            auto* box = go->AddComponent<BoxCollider2D>();
            box->SetSize({4.6f, 1.0f});
            box->SetOffset({2.4f, 0.0f});
            box->SetIsTrigger(true);
            auto* burn = go->AddComponent<DragonDame>();
            burn->damage = kFlameDamage;
            burn->force = kFlameForce;
            burn->isLeft = left;
            auto* ps = go->AddComponent<ParticleSystem>();
            ps->loop = true;
            // With lifetimes of 0.3 to 0.6 s, 40 particles a second keep roughly 12 to 24 in the
            // air.
            ps->rateOverTime = 40;
            ps->startColor = Palette::kFireLight;
            ps->endColor = Palette::kSmoke.WithAlpha(0);
            ps->startSize = {0.2f, 0.45f};
            // Speed times lifetime gives the reach of the sparks: from 4 * 0.3 = 1.2 units up to 8
            // * 0.6 = 4.8, about the length of the box. A longer box needs faster or longer-lived
            // sparks to match.
            ps->startSpeed = {4.0f, 8.0f};
            ps->startLifetime = {0.3f, 0.6f};
            ps->direction = 0;
            ps->spread = 20;
            // One above the 20 given to the flame picture, so the sparks are drawn over it.
            ps->sortingOrder = 21;
            return go;
        });
    }
}

}  // namespace

// Registers the effect bursts first and then the mine and the flames. The names are the constants
// of the class, which other code can pass to Optional.
void MeleeTemplates::Register(TemplateRegistry& t) {
    using B = FighterEffects::BurstLook;
    const Color white = Color::white();
    FighterEffects::RegisterBurst(
        t, kSlashEffect, {white, Palette::kIce, 0.08f, 0.18f, 5.0f, 9.0f, 0.15f, 0.3f, 0.0f}, 14);
    FighterEffects::RegisterBurst(
        t, kRedEffect,
        {Palette::kRed, Palette::kBloodDark, 0.15f, 0.3f, 3.0f, 6.0f, 0.2f, 0.45f, 0.5f}, 12);
    FighterEffects::RegisterBurst(
        t, kNotesEffect,
        {Palette::kGold, Palette::kOrange, 0.15f, 0.3f, 1.5f, 3.5f, 0.4f, 0.7f, -0.3f}, 8);
    // A mine gets three blasts: this large one in fire colours and, below, one in green and one in
    // red with half the final number, 20 against 40.
    FighterEffects::RegisterBurst(
        t, kBlastEffect,
        B{Palette::kFireLight, Palette::kSmoke, 0.4f, 0.9f, 4.0f, 10.0f, 0.4f, 0.9f, 0.2f}, 40);
    FighterEffects::RegisterBurst(
        t, kBlastEffect_L,
        {Palette::kGreenLight, Palette::kGreen, 0.2f, 0.4f, 2.0f, 6.0f, 0.6f, 1.2f, 0.5f}, 20);
    FighterEffects::RegisterBurst(
        t, kBlastEffect_R,
        {Palette::kRedLight, Palette::kRed, 0.2f, 0.4f, 2.0f, 6.0f, 0.6f, 1.2f, 0.5f}, 20);
    RegisterClaymore(t);
    RegisterFlames(t);
}

// Adds a source with the clip of the weapon's family and returns it for the caller to keep;
// nothing is played here. Each call adds another source, so it is meant to be called once per
// item.
Ref<AudioSource> MeleeTemplates::StrikeSound(GameObject* item, StabbingType kind) {
    auto* audio = item->AddComponent<AudioSource>();
    audio->clip = StrikeClip(StrikeOf(kind));
    audio->volume = 0.7f;
    return Ref<AudioSource>(audio);
}

// Hangs a turning wheel on an item at a point in the item's own space. The tiny negative z and the
// sorting order 13 + 4 = 17 place it in front of the item, and it shares the item's layer.
void MeleeTemplates::AddWheel(GameObject* item, Vector2 at) {
    GameObject* wheel = Child(item, "wheel", {at.x, at.y, -0.002f}, item->layer);
    auto* sr = wheel->AddComponent<SpriteRenderer>();
    sr->sprite = WheelSprite();
    sr->sortingOrder = kItemOrder + 4;
    wheel->AddComponent<RotationWheel>();
}

// Arms the sword object the fighter already carries in `swordPrisma`; a fighter without one is
// left as it was. The steps create two anchor points, put the sword at the first, then give it a
// picture, a trigger box and the two attack components.
void MeleeTemplates::SetUpFlyingSword(CharacterController& fighter, GameObject* root, bool left) {
    GameObject* sword = fighter.swordPrisma.get();
    if (!sword) return;
    // Multiplying x by this sign mirrors the anchors: home lies at -1.2 for the left side and at
    // 1.2 for the right, each time behind the fighter.
    float side = left ? 1.0f : -1.0f;
    int layer = left ? GameLayers::kWeapon_L : GameLayers::kWeapon_R;
    // Home: upright behind the shoulder; wind-up: raised over the head, point toward the enemy.
    // Both go with the body (which moves on its own, away from the root), neither turning nor
    // mirroring with it.
    GameObject* anchors = Child(root, "swordAnchors", {}, root->layer);
    // The anchors follow the torso's position. Without a torso they stay at the root's origin.
    if (Rigidbody2D* torso = fighter.Body1.get())
        anchors->AddComponent<PositionFollower>()->target = torso->transform();
    GameObject* home = Child(anchors, "swordHome", {-1.2f * side, 1.8f, 0.0f}, root->layer);
    home->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    GameObject* windUp = Child(anchors, "swordWindUp", {0.6f * side, 3.6f, 0.0f}, root->layer);
    // 160 is 180 - 20, the mirror image of the left side's angle: both raise the point by 20
    // degrees above the horizontal, toward the enemy.
    windUp->transform()->SetLocalRotation(Quaternion::Euler(0, 0, left ? 20.0f : 160.0f));
    // The sword starts in the home pose. The anchors hang under the root and not under the sword,
    // because targets attached to the sword would move along with it.
    sword->transform()->SetLocalPosition(home->transform()->localPosition());
    sword->transform()->SetLocalRotation(home->transform()->localRotation());
    sword->layer = layer;
    GameObject* art =
        EquipmentBuilder::BuildPiece("blade", MeleeArt::FlyingSword(), 14, left, true);
    art->transform()->SetParent(sword->transform(), false);
    // The picture is an object of its own, so it needs the side's weapon layer too.
    art->layer = layer;
    auto* rb = sword->AddComponent<Rigidbody2D>();
    // A kinematic body is not moved by gravity or by hits, so the sword can hover and go only
    // where code moves it.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = sword->AddComponent<BoxCollider2D>();
    // The box covers x 0 to 2.6, from the grip forward, and is only 0.4 high. It is a trigger, so
    // the sword passes through what it hits.
    box->SetSize({2.6f, 0.4f});
    box->SetOffset({1.3f, 0.0f});
    box->SetIsTrigger(true);
    auto* blade = sword->AddComponent<DualSword>();
    blade->damge_Min = kSwordDamageMin;
    blade->damge_Max = kSwordDamageMax;
    blade->force = kSwordForce;
    auto* attack = sword->AddComponent<SwordAttack>();
    attack->pos = windUp->transform();
    // `pos2` and `pos3` both point to the home anchor; only `pos` is the raised one. Moving home
    // therefore changes both.
    attack->pos3 = home->transform();
    attack->pos2 = home->transform();
    attack->speed = kSwordWindUpSpeed;
    attack->speed2 = kSwordFlightSpeed;
    attack->isLeft = left;
    // This is the tag of the opposing team: a left sword gets Team_R, a right one Team_L.
    attack->str = left ? GameTags::Team_R : GameTags::Team_L;
    attack->player = &fighter;
}

// Gives a fighter its flame attack. The mouth is a child of the head, so it moves and turns with
// it, while the component and its sound sit on the root. A fighter without a head gets neither.
void MeleeTemplates::SetUpFlame(CharacterController& fighter, GameObject* root, bool left) {
    Rigidbody2D* head = fighter.Head.get();
    if (!head) return;
    // Body parts stand at scale 10, mirrored by its sign: the mouth is half a unit ahead.
    GameObject* mouth = Child(head->gameObject(), "flameMouth", {0.05f, -0.01f, 0.0f}, root->layer);
    auto* flame = root->AddComponent<FlameMutan>();
    flame->isLeft = left;
    flame->point1 = mouth->transform();
    // Both sides' flames are handed over and `isLeft` tells the side. Either may be null if
    // RegisterFlames has not run for the current world.
    flame->bulletPrefab_L = Optional(kFlame_L);
    flame->bulletPrefab_R = Optional(kFlame_R);
    flame->layerPoint_L = LayerMask(1u << GameLayers::kFighter_L);
    flame->layerPoint_R = LayerMask(1u << GameLayers::kFighter_R);
    flame->player = &fighter;
    auto* audio = root->AddComponent<AudioSource>();
    audio->clip = FlameClip();
    audio->volume = 0.6f;
    // The source is handed over once its clip and volume are set. The flame component holds it
    // from here; this method does not start the sound.
    flame->audio = audio;
}

}  // namespace rf
