#include "game/content/ProjectileTemplates.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/MeleeArt.h"
#include "game/content/ProjectileArt.h"
#include "game/content/ProjectileEffects.h"
#include "game/core/GameLayers.h"
#include "game/pets/machines/DameDrone.h"
#include "game/weapons/melee/CandyBulletRandom.h"
#include "game/weapons/melee/MoveJavan.h"
#include "game/weapons/projectiles/ArrowBallisa.h"
#include "game/weapons/projectiles/ArrowBullet.h"
#include "game/weapons/projectiles/ArrowBzk.h"
#include "game/weapons/projectiles/ArrowHawa.h"
#include "game/weapons/projectiles/BulletMagic.h"
#include "game/weapons/projectiles/Bullet_Ak47.h"
#include "game/weapons/projectiles/BzkBullet.h"
#include "game/weapons/projectiles/LazeBullet.h"
#include "game/weapons/projectiles/Projectile.h"
#include "game/weapons/projectiles/StoneObj.h"

namespace rf {
namespace {

constexpr int kOrder = 16;  // in front of the fighters' parts, under the effects

// How a kind is put together beyond its numbers.
enum class Build {
    Bullet,
    Topping,
    Stone,
    Javelin,
    Laser,
    Homing,
    Bolt,
    RocketArrow,
    Arrow,
    Hwacha,
    Drone
};

enum Flag : unsigned {
    kNone = 0,
    kFlame = 1,
    kMachine = 2,
    kMagic = 4,
    kRocket = 8,
    kTesla = 16,
    kToilet = 32,
    kMolotov = 64,
    kSungLuc = 128,
    // A shell: it bursts at every contact (the ground too) with its side's blast.
    kShell = 256,
};

struct Spec {
    ProjectileTemplates::Row row;
    Build build;
    unsigned flags;
    float gravity;  // gravity scale of the body
    float mass;
    float size;  // circle radius, or box height (its length is the picture's)
};

// By ProjectileKind: every fact about a kind of shot.
// name, damage [min, max), force, lifetime, launch speed | build, flags, gravity, mass, size
constexpr std::array<Spec, static_cast<int>(ProjectileKind::Count)> kSpecs = {{
    {{"Bullet_Ak47", 40, 70, 3000, 4.0f, 40.0f}, Build::Bullet, kNone, 0.0f, 0.05f, 0.1f},
    {{"Bullet_Flame", 10, 20, 500, 1.3f, 14.0f}, Build::Bullet, kFlame, -0.1f, 0.02f, 0.25f},
    {{"Bullet_Machine", 30, 50, 2000, 4.0f, 30.0f}, Build::Bullet, kMachine, 0.3f, 0.05f, 0.1f},
    {{"Bullet_Magic", 50, 80, 2000, 4.0f, 18.0f},
     Build::Bullet,
     kMagic | kMachine,
     0.0f,
     0.05f,
     0.22f},
    {{"Bullet_Rocket", 200, 300, 8000, 4.0f, 22.0f}, Build::Bullet, kShell, 0.0f, 0.3f, 0.22f},
    {{"Bullet_Tesla", 40, 60, 1500, 4.0f, 26.0f}, Build::Bullet, kTesla, 0.0f, 0.05f, 0.2f},
    {{"Bullet_Toilet", 80, 120, 4000, 4.0f, 14.0f}, Build::Bullet, kToilet, 0.5f, 0.2f, 0.25f},
    {{"Bullet_Molotov", 30, 50, 1000, 4.0f, 15.0f}, Build::Bullet, kMolotov, 1.0f, 0.3f, 0.22f},
    {{"Bullet_SungLuc", 50, 80, 3000, 4.0f, 50.0f}, Build::Bullet, kSungLuc, 0.0f, 0.04f, 0.08f},
    {{"BulletMagic", 0, 0, 0, 4.0f, 18.0f}, Build::Topping, kNone, 0.0f, 0.05f, 0.25f},
    {{"Stone", 60, 90, 4000, 4.0f, 14.0f}, Build::Stone, kNone, 1.0f, 0.5f, 0.24f},
    {{"Javelin", 120, 180, 5000, 4.0f, 16.0f}, Build::Javelin, kNone, 1.0f, 0.6f, 0.15f},
    {{"LazeBullet", 50, 80, 2000, 4.0f, 20.0f}, Build::Laser, kNone, 0.0f, 0.05f, 0.3f},
    {{"BzkBullet", 250, 350, 9000, 4.0f, 8.0f}, Build::Homing, kShell, 0.0f, 0.4f, 0.22f},
    {{"ArrowBallisa", 0, 0, 0, 10.0f, 0.0f}, Build::Bolt, kNone, 0.0f, 1.0f, 0.2f},
    {{"ArrowBzk", 150, 220, 6000, 4.0f, 30.0f}, Build::RocketArrow, kShell, 0.3f, 0.2f, 0.15f},
    {{"ArrowBullet", 80, 120, 2000, 5.0f, 24.0f}, Build::Arrow, kMachine, 1.0f, 0.1f, 0.12f},
    {{"ArrowHawa", 80, 120, 2000, 5.0f, 24.0f}, Build::Hwacha, kMachine, 1.0f, 0.1f, 0.12f},
    {{"Bullet_Drone", 30, 50, 2000, 4.0f, 40.0f}, Build::Drone, kNone, 0.0f, 0.05f, 0.1f},
    {{"Rocket_Drone", 120, 180, 5000, 4.0f, 40.0f}, Build::Drone, kRocket, 0.0f, 0.3f, 0.22f},
}};

static_assert(kSpecs.back().row.name != nullptr, "one row per ProjectileKind");

const Spec& SpecOf(ProjectileKind kind) {
    return kSpecs[static_cast<std::size_t>(kind)];
}

void AddBullet(GameObject* go, const Spec& s, bool left, TemplateRegistry& t) {
    auto* b = go->AddComponent<Bullet_Ak47>();
    b->damage_Min = s.row.damageMin;
    b->damage_Max = s.row.damageMax;
    b->force = s.row.force;
    b->isFlame = (s.flags & kFlame) != 0;
    b->isMachine = (s.flags & kMachine) != 0;
    b->isMagic = (s.flags & kMagic) != 0;
    b->isRocket = (s.flags & kRocket) != 0;
    b->isTesla = (s.flags & kTesla) != 0;
    b->isToilet = (s.flags & (kToilet | kShell)) != 0;
    b->isMolotov = (s.flags & kMolotov) != 0;
    b->isSungLuc = (s.flags & kSungLuc) != 0;
    b->effect = t.Find(ProjectileEffects::kSpark);
    // A shell bursts with its side's blast; other explosions (a toilet's) only show.
    b->effectRock = t.Find((s.flags & kShell) != 0 ? ProjectileEffects::ShellBlast(left)
                                                   : ProjectileEffects::kBlast);
    b->effectMolotov = t.Find(ProjectileEffects::kFire);
    b->effectElectric = t.Find(ProjectileEffects::kElectric);
}

GameObject* Assemble(ProjectileKind kind, bool left, TemplateRegistry& t) {
    const Spec& s = SpecOf(kind);
    GameObject* go = GameObject::Create(ProjectileTemplates::Name(kind, left));
    go->layer = left ? GameLayers::kProjectile_L : GameLayers::kProjectile_R;
    auto* p = go->AddComponent<Projectile>();
    p->kind = kind;
    p->isLeft = left;
    p->lifetime = s.row.lifetime;

    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = ProjectileArt::Picture(kind, left);
    sr->sortingOrder = kOrder;

    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetMass(s.mass);
    rb->SetGravityScale(s.gravity);
    if (s.build == Build::Bolt) {
        rb->SetBodyType(RigidbodyType2D::Kinematic);
    } else {
        rb->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
        rb->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    }

    const bool boxed = s.build == Build::Javelin || s.build == Build::Bolt ||
                       s.build == Build::RocketArrow || s.build == Build::Arrow ||
                       s.build == Build::Hwacha;
    if (boxed) {
        const float length =
            sr->sprite ? sr->sprite->rect().width / ProjectileArt::kPixelsPerUnit : 1.0f;
        go->AddComponent<BoxCollider2D>()->SetSize({length * 0.9f, s.size});
    } else {
        go->AddComponent<CircleCollider2D>()->SetRadius(s.size);
    }

    switch (s.build) {
        case Build::Bullet:
            AddBullet(go, s, left, t);
            break;
        case Build::Topping: {
            go->AddComponent<BulletMagic>()->Effect = t.Find(ProjectileEffects::kTopping);
            // A sweet of one of three looks, drawn anew for every shot.
            sr->sprite = nullptr;
            auto* looks = go->AddComponent<CandyBulletRandom>();
            for (int k = 0; k < CandyBulletRandom::kLooks; ++k) {
                const PieceLook look = MeleeArt::Candy(k);
                GameObject* variant = GameObject::Create("Candy" + std::to_string(k));
                variant->transform()->SetParent(go->transform(), false);
                auto* art = variant->AddComponent<SpriteRenderer>();
                art->sprite = look.layers.empty() ? nullptr : look.layers.front().sprite;
                art->sortingOrder = kOrder;
                looks->obj.emplace_back(variant);
            }
            break;
        }
        case Build::Stone:
        case Build::Javelin: {
            auto* stone = go->AddComponent<StoneObj>();
            stone->damage_Min = s.row.damageMin;
            stone->damage_Max = s.row.damageMax;
            stone->force = s.row.force;
            stone->isLeft = left;
            stone->isJava = s.build == Build::Javelin;
            // A javelin points along its flight and stops dead at its first contact.
            if (stone->isJava) go->AddComponent<MoveJavan>();
            break;
        }
        case Build::Laser: {
            AddBullet(go, s, left, t);
            auto* laser = go->AddComponent<LazeBullet>();
            laser->speed = 720.0f;
            laser->box = go->GetComponent<CircleCollider2D>();
            break;
        }
        case Build::Homing: {
            AddBullet(go, s, left, t);
            auto* homing = go->AddComponent<BzkBullet>();
            homing->isLeft = left;
            homing->speed = 5.0f;
            homing->speed2 = 30.0f;
            break;
        }
        case Build::Bolt:
            go->AddComponent<ArrowBallisa>()->speed = 10.0f;
            break;
        case Build::RocketArrow:
            AddBullet(go, s, left, t);
            go->AddComponent<ArrowBzk>();
            break;
        case Build::Arrow:
            AddBullet(go, s, left, t);
            go->AddComponent<ArrowBullet>();
            break;
        case Build::Hwacha:
            AddBullet(go, s, left, t);
            go->AddComponent<ArrowHawa>();
            break;
        case Build::Drone: {
            auto* hit = go->AddComponent<DameDrone>();
            hit->damage_Min = s.row.damageMin;
            hit->damage_Max = s.row.damageMax;
            hit->force = s.row.force;
            hit->isRocket = (s.flags & kRocket) != 0;
            hit->effectRock = t.Find(ProjectileEffects::kBlast);
            break;
        }
    }
    return go;
}

}  // namespace

const ProjectileTemplates::Row& ProjectileTemplates::Of(ProjectileKind kind) {
    return SpecOf(kind).row;
}

std::string ProjectileTemplates::Name(ProjectileKind kind, bool left) {
    return std::string(Of(kind).name) + (left ? "_L" : "_R");
}

float ProjectileTemplates::FastestLaunch() {
    float fastest = 0.0f;
    for (const Spec& s : kSpecs)
        fastest = std::max(fastest, s.row.launchSpeed);
    return fastest;
}

void ProjectileTemplates::Register(TemplateRegistry& templates) {
    ProjectileEffects::RegisterTemplates(templates);
    TemplateRegistry* registry = &templates;
    for (int k = 0; k < static_cast<int>(ProjectileKind::Count); ++k) {
        const auto kind = static_cast<ProjectileKind>(k);
        for (bool left : {true, false})
            templates.Register(Name(kind, left),
                               [kind, left, registry] { return Assemble(kind, left, *registry); });
    }
}

}  // namespace rf
