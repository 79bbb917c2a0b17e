#include "game/content/GunShots.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Raster.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/content/GunArt.h"
#include "game/content/Palette.h"
#include "game/content/ProjectileEffects.h"
#include "game/content/ProjectileTemplates.h"
#include "game/core/GameLayers.h"
#include "game/weapons/guns/MuzzleStream.h"
#include "game/weapons/melee/MoveHatche.h"
#include "game/weapons/projectiles/Bullet_Ak47.h"
#include "game/weapons/projectiles/Projectile.h"
#include "game/weapons/projectiles/StoneObj.h"

namespace rf {
namespace {

constexpr int kEffectOrder = 15;  // over the gun, under the shots
constexpr int kShotOrder = 16;
constexpr float kFramePixelsPerUnit = 10.0f;

// ---- the muzzle effects' frames ----

std::shared_ptr<Sprite> Frame(const char* name, int w, int h, float pivotX,
                              const std::function<void(Texture2D&)>& paint) {
    auto tex = Texture2D::Create(w, h, Color32{});
    tex->name = name;
    tex->filterMode = FilterMode::Point;
    paint(*tex);
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                          {pivotX, 0.5f}, kFramePixelsPerUnit);
}

// A flame cone along +x from its left edge; `k` shifts the licks between frames.
std::vector<std::shared_ptr<Sprite>> FlameFrames() {
    static std::vector<std::shared_ptr<Sprite>> frames = [] {
        std::vector<std::shared_ptr<Sprite>> v;
        for (int k = 0; k < 3; ++k)
            v.push_back(Frame("gun_flamejet", 40, 16, 0.0f, [k](Texture2D& t) {
                const float lick = 1.5f * static_cast<float>(k);
                Raster::Fill(t,
                             Shape::Polygon({{0, 7},
                                             {14, 2 + lick * 0.5f},
                                             {30, 1},
                                             {40 - lick, 5 + lick},
                                             {36, 10},
                                             {30, 15 - lick},
                                             {14, 13},
                                             {0, 9}}),
                             Palette::kFire.WithAlpha(0.85f));
                Raster::Fill(t,
                             Shape::Polygon({{0, 7.2f},
                                             {12, 5},
                                             {26 - lick, 6},
                                             {30, 8},
                                             {26, 10 + lick * 0.3f},
                                             {12, 11},
                                             {0, 8.8f}}),
                             Palette::kFireLight);
                Raster::FillCircle(t, {3, 8}, 1.5f, Palette::kWhite);
            }));
        return v;
    }();
    return frames;
}

// A jagged arc along +x with a glow, three shapes that flicker.
std::vector<std::shared_ptr<Sprite>> ArcFrames() {
    static std::vector<std::shared_ptr<Sprite>> frames = [] {
        std::vector<std::shared_ptr<Sprite>> v;
        const std::array<std::array<float, 6>, 3> zig = {
            {{8, 2, 12, 4, 10, 8}, {8, 14, 4, 12, 6, 8}, {8, 5, 11, 3, 13, 8}}};
        for (int k = 0; k < 3; ++k)
            v.push_back(Frame("gun_teslaarc", 36, 16, 0.0f, [&zig, k](Texture2D& t) {
                std::vector<Vector2> pts;
                for (int i = 0; i < 6; ++i)
                    pts.push_back({6.0f * static_cast<float>(i), zig[k][i]});
                Raster::Fill(t, Shape::Polyline(pts, 4.0f), Color::Hex(0x4FC3F7).WithAlpha(0.45f));
                Raster::Fill(t, Shape::Polyline(pts, 1.5f), Palette::kWhite);
                Raster::FillCircle(t, {2, 8}, 2.0f, Palette::kIce);
            }));
        return v;
    }();
    return frames;
}

GameObject* MuzzleEffect(const std::string& name,
                         const std::vector<std::shared_ptr<Sprite>>& frames,
                         const std::string& shot, float interval, TemplateRegistry& t) {
    GameObject* go = GameObject::Create(name);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = frames.front();
    sr->sortingOrder = kEffectOrder;
    auto clip = AnimationClip::Create("flicker", 0.18f, WrapMode::Loop);
    std::vector<SpriteKey> keys;
    for (std::size_t k = 0; k < frames.size(); ++k)
        keys.push_back({0.06f * static_cast<float>(k), frames[k]});
    clip->AddSpriteCurve("", keys);
    go->AddComponent<Animation>()->AddClip(clip);
    auto* stream = go->AddComponent<MuzzleStream>();
    stream->shot = t.Find(shot);
    stream->speed = GunShots::Speed(shot.substr(0, shot.size() - 2));
    stream->interval = interval;
    return go;
}

// ---- the thrown objects ----

struct Thrown {
    const char* name;
    const char* icon;  // the drawer tile whose silhouette it shows
    GunArt::Look look;
    float speed, spin, gravity, mass, radius;
};

constexpr GunArt::Look kCentred(float size, float turn = 0) {
    return {{50, 50}, {50, 50}, size, turn};
}

const std::array<Thrown, 3> kThrown = {{
    // The hatchet's spin is its MoveHatche's, not its body's.
    {"ThrownHatchet", "hatchet", kCentred(1.8f, -50), 16.0f, 0.0f, 1.0f, 0.5f, 0.3f},
    {"ThrownGrenade", "x_Grenade", kCentred(1.1f), 15.0f, -240.0f, 1.0f, 0.4f, 0.3f},
    {"Shuriken", "ninja", kCentred(0.9f), 22.0f, 900.0f, 0.2f, 0.1f, 0.25f},
}};

GameObject* Body(const Thrown& th, bool left, ProjectileKind kind) {
    GameObject* go = GameObject::Create(std::string(th.name) + (left ? "_L" : "_R"));
    go->layer = left ? GameLayers::kProjectile_L : GameLayers::kProjectile_R;
    auto* p = go->AddComponent<Projectile>();
    p->kind = kind;
    p->isLeft = left;
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = GunArt::Picture(th.icon, th.look, left).sprite;
    sr->sortingOrder = kShotOrder;
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetMass(th.mass);
    rb->SetGravityScale(th.gravity);
    rb->SetAngularVelocity(th.spin);
    rb->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    rb->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    go->AddComponent<CircleCollider2D>()->SetRadius(th.radius);
    return go;
}

// Degrees a second, clockwise: a thrown hatchet turns over about twice a second.
constexpr float kHatchetSpin = -720.0f;

GameObject* Hatchet(bool left) {
    GameObject* go = Body(kThrown[0], left, ProjectileKind::Javelin);
    auto* stone = go->AddComponent<StoneObj>();
    stone->damage_Min = 100;
    stone->damage_Max = 150;
    stone->force = 4000;
    stone->isLeft = left;
    stone->isJava = true;
    auto* spin = go->AddComponent<MoveHatche>();
    spin->speed = kHatchetSpin;
    spin->isLeft = left;
    return go;
}

GameObject* Grenade(bool left, TemplateRegistry& t) {
    GameObject* go = Body(kThrown[1], left, ProjectileKind::RocketBullet);
    auto* b = go->AddComponent<Bullet_Ak47>();
    b->damage_Min = 150;
    b->damage_Max = 250;
    b->force = 6000;
    // It bursts at every contact, the ground too, with its side's blast.
    b->isToilet = true;
    b->effect = t.Find(ProjectileEffects::kSpark);
    b->effectRock = t.Find(ProjectileEffects::ShellBlast(left));
    return go;
}

GameObject* Shuriken(bool left, TemplateRegistry& t) {
    GameObject* go = Body(kThrown[2], left, ProjectileKind::Bullet);
    auto* b = go->AddComponent<Bullet_Ak47>();
    b->damage_Min = 50;
    b->damage_Max = 80;
    b->force = 1500;
    b->effect = t.Find(ProjectileEffects::kSpark);
    return go;
}

}  // namespace

float GunShots::Speed(const std::string& name) {
    for (const Thrown& th : kThrown)
        if (name == th.name) return th.speed;
    for (int k = 0; k < static_cast<int>(ProjectileKind::Count); ++k) {
        const auto& row = ProjectileTemplates::Of(static_cast<ProjectileKind>(k));
        if (name == row.name && row.launchSpeed > 0) return row.launchSpeed;
    }
    return 10.0f;
}

void GunShots::Register(TemplateRegistry& templates) {
    TemplateRegistry* t = &templates;
    for (bool left : {true, false}) {
        const std::string side = left ? "_L" : "_R";
        templates.Register("FlameJet" + side, [t, side] {
            return MuzzleEffect("FlameJet" + side, FlameFrames(), "Bullet_Flame" + side, 0.1f, *t);
        });
        templates.Register("TeslaArc" + side, [t, side] {
            return MuzzleEffect("TeslaArc" + side, ArcFrames(), "Bullet_Tesla" + side, 0.3f, *t);
        });
        templates.Register("ThrownHatchet" + side, [left] { return Hatchet(left); });
        templates.Register("ThrownGrenade" + side, [t, left] { return Grenade(left, *t); });
        templates.Register("Shuriken" + side, [t, left] { return Shuriken(left, *t); });
    }
}

}  // namespace rf
