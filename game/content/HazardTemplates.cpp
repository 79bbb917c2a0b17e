#include "game/content/HazardTemplates.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenFlash.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/HazardArt.h"
#include "game/content/ItemTemplates.h"
#include "game/content/Palette.h"
#include "game/core/DataAssets.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/hazards/BomLaze.h"
#include "game/hazards/BomSpawn.h"
#include "game/hazards/BombAttack.h"
#include "game/hazards/ChemicalBomb.h"
#include "game/hazards/ChemicalDame.h"
#include "game/hazards/HazardSounds.h"
#include "game/hazards/LandMineCollider.h"
#include "game/hazards/LaserBurst.h"
#include "game/hazards/PetroGas.h"
#include "game/hazards/TrapColider.h"
#include "game/items/BombManager.h"
#include "game/sandbox/SpawnFlash.h"

namespace rf {
namespace {

// ---- the tuning of every hazard, in one place ----
struct Tuning {
    // The blasts push each body by its offset from the blast times the force, so a body 2
    // units out takes twice the force below.
    // Proximity bomb (worn): blast radius and push; it goes off at 3 units, hits for 1000.
    float bombRadius = 4.0f;
    int bombForce = 750;
    // Stuck laser bomb: how near an enemy sets it off; the laser's reach, cut and push.
    float laserWatch = 5.0f;
    float laserRadius = 4.5f;
    int laserDamage = 600;
    int laserForce = 400;
    // Land mine: the touched part's hit, the push of the blast and its radius (the kick on
    // the torso is the mine's own 20000).
    int mineDamage = 500;
    int mineForce = 600;
    float mineRadius = 4.0f;
    // Bear trap: the caught part's hit, without knock-back. It wounds a fresh lower leg of
    // every body kind but breaks none: a broken limb is switched off 2 s later with whatever
    // hangs on it, and the trap must hold the foot it caught.
    int trapDamage = 60;
    int trapForce = 0;
    // Petrol can: blast radius and push (every body part in it takes 800).
    float canRadius = 5.0f;
    int canForce = 900;
    // Chemical bomb: the circle drawn round it (it watches a fixed 20 units), the cloud's
    // radius and its hit per step.
    float chemicalWatch = 8.0f;
    float cloudRadius = 3.5f;
    int cloudDamageMin = 2;
    int cloudDamageMax = 6;
};
constexpr Tuning kTune;

// Drawn over the fighters, effects over everything on the field.
constexpr int kHazardOrder = 12;
constexpr int kEffectOrder = 20;

LayerMask SideMask(bool left) {
    return left ? LayerMask((1u << GameLayers::kFighter_L) | (1u << GameLayers::kMount_L))
                : LayerMask((1u << GameLayers::kFighter_R) | (1u << GameLayers::kMount_R));
}
// Both sides and the loose things lying on the field (the ground has no body and is skipped).
LayerMask EveryBody() {
    return LayerMask(SideMask(true) | SideMask(false) | 1u);
}

const Template* Find(const char* name) {
    return World::Current().templates().Find(name, "hazards");
}

SpriteRenderer* Picture(GameObject* go, std::shared_ptr<Sprite> sprite, int order) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    return sr;
}

GameObject* Child(GameObject* parent, const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// A body lying on the field: its picture, a box over it and a rigid body of `mass`.
GameObject* FieldBody(const std::string& name, std::shared_ptr<Sprite> sprite, Vector2 box,
                      Vector2 centre, float mass) {
    GameObject* go = GameObject::Create(name);
    Picture(go, std::move(sprite), kHazardOrder);
    go->AddComponent<Rigidbody2D>()->SetMass(mass);
    auto* b = go->AddComponent<BoxCollider2D>();
    b->SetSize(box);
    b->SetOffset(centre);
    return go;
}

// ---- the field objects ----

GameObject* BombItem(const std::string& name, bool left) {
    GameObject* go = FieldBody(name, HazardArt::Bomb(left), {1.0f, 1.0f}, {0.0f, 0.53f}, 1.0f);
    go->SetTag(left ? GameTags::BombItem_L : GameTags::BombItem_R);
    go->AddComponent<BombManager>()->item = BombType::Bomb;
    return go;
}

GameObject* LooseLaserBomb(const std::string& name, bool left) {
    GameObject* go = FieldBody(name, HazardArt::LaserBomb(left), {1.0f, 0.7f}, {}, 1.0f);
    auto* b = go->AddComponent<BomSpawn>();
    b->dataArmor = &DataAssets::Current().dataArmor;
    b->isLeft = left;
    return go;
}

GameObject* Trap(const std::string& name, bool left) {
    GameObject* go =
        FieldBody(name, HazardArt::TrapBase(left), {1.75f, 0.35f}, {0.0f, 0.17f}, 2.0f);
    // Two jaws hinged at the plate's ends, lying open; the snap turns them up to meet.
    const float hinge = 0.8f, open = 45.0f, snap = 0.08f;
    GameObject* jawL = Child(go, "JawL", {-hinge, 0.12f, -0.001f});
    jawL->transform()->SetLocalEulerAngles({0, 0, -open});
    Picture(jawL, HazardArt::TrapJaw(), kHazardOrder);
    GameObject* jawR = Child(go, "JawR", {hinge, 0.12f, -0.001f});
    jawR->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    jawR->transform()->SetLocalEulerAngles({0, 0, open});
    Picture(jawR, HazardArt::TrapJaw(), kHazardOrder);
    auto clip = AnimationClip::Create("snap");
    clip->AddTransformCurve("JawL", TransformProperty::RotationZ, {{0, -open}, {snap, 0}});
    clip->AddTransformCurve("JawR", TransformProperty::RotationZ, {{0, open}, {snap, 0}});
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(clip);
    anim->SetEnabled(false);
    auto* audio = go->AddComponent<AudioSource>();
    audio->clip = HazardSounds::SnapClip();
    auto* trap = go->AddComponent<TrapColider>();
    trap->damage = kTune.trapDamage;
    trap->force = kTune.trapForce;
    trap->anim = anim;
    trap->adio = audio;
    return go;
}

GameObject* LandMine(const std::string& name, bool left) {
    GameObject* go = FieldBody(name, HazardArt::LandMine(left), {1.3f, 0.35f}, {0.0f, 0.17f}, 2.0f);
    auto* mine = go->AddComponent<LandMineCollider>();
    mine->damage = kTune.mineDamage;
    mine->force = kTune.mineForce;
    mine->isLeft = left;
    mine->effect = Find(HazardTemplates::kBlast);
    mine->layerPoint = EveryBody();
    mine->fieldoImpact = kTune.mineRadius;
    return go;
}

GameObject* PetrolCan(const std::string& name, bool left) {
    GameObject* go = FieldBody(name, HazardArt::PetrolCan(left), {0.95f, 1.2f}, {0.0f, 0.6f}, 3.0f);
    auto* can = go->AddComponent<PetroGas>();
    can->isLeft = left;
    can->effect = Find(HazardTemplates::kBlast);
    can->layerPoint = EveryBody();
    can->fieldoImpact = kTune.canRadius;
    can->force = kTune.canForce;
    return go;
}

GameObject* ChemicalBombObject(const std::string& name, bool left) {
    GameObject* go = FieldBody(name, HazardArt::Chemical(left), {0.8f, 1.15f}, {0.0f, 0.57f}, 2.0f);
    // The cloud: a trigger of its own that rides with the canister, off until the release.
    GameObject* cloud = Child(go, "smokeEffect", {0.0f, 0.8f, 0.0f});
    cloud->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* area = cloud->AddComponent<CircleCollider2D>();
    area->SetRadius(kTune.cloudRadius);
    area->SetIsTrigger(true);
    auto* hurt = cloud->AddComponent<ChemicalDame>();
    hurt->damage_Min = kTune.cloudDamageMin;
    hurt->damage_Max = kTune.cloudDamageMax;
    GameObject* haze = Child(cloud, "Haze", {});
    float across = kTune.cloudRadius * 2.2f;
    haze->transform()->SetLocalScale({across / 2.0f, across / 2.0f, 1.0f});
    Picture(haze, HazardArt::GasCloud(), kEffectOrder - 1);
    auto* puffs = cloud->AddComponent<ParticleSystem>();
    puffs->loop = true;
    puffs->duration = 1.0f;
    puffs->rateOverTime = 30.0f;
    puffs->radius = kTune.cloudRadius * 0.8f;
    puffs->startSpeed = {0.2f, 0.8f};
    puffs->startLifetime = {1.0f, 1.8f};
    puffs->startSize = {0.6f, 1.3f};
    puffs->endSizeMultiplier = 1.8f;
    puffs->startColor = Color::Hex(0x9CCC65).WithAlpha(0.55f);
    puffs->endColor = Palette::kSmoke.WithAlpha(0.0f);
    puffs->gravityModifier = -0.02f;
    puffs->sortingOrder = kEffectOrder;
    cloud->SetActive(false);
    auto* bomb = go->AddComponent<ChemicalBomb>();
    bomb->isLeft = left;
    bomb->layerPoint_L = SideMask(true);
    bomb->layerPoint_R = SideMask(false);
    bomb->fieldoImpact = kTune.chemicalWatch;
    bomb->smokeEffect = cloud;
    return go;
}

// ---- the effects ----

struct Puff {
    Color from, to;
    ParticleSystem::Range size, speed, life;
    float gravity, drag, grow;
    int count;
};

void Particles(GameObject* go, const Puff& p) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->duration = 0.2f;
    ps->bursts = {{0.0f, p.count}};
    ps->startColor = p.from;
    ps->endColor = p.to;
    ps->startSize = p.size;
    ps->startSpeed = p.speed;
    ps->startLifetime = p.life;
    ps->gravityModifier = p.gravity;
    ps->drag = p.drag;
    ps->endSizeMultiplier = p.grow;
    ps->angularVelocity = {-360.0f, 360.0f};
    ps->radius = 0.2f;
    ps->sortingOrder = kEffectOrder;
}

// The fireball that grows and fades, fire, smoke that rolls up and debris that falls back;
// the big one also flashes the whole screen.
GameObject* Explosion(const char* name, float scale, bool big) {
    GameObject* go = GameObject::Create(name);
    GameObject* ball = Child(go, "Fireball", {});
    ball->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* flash = ball->AddComponent<SpawnFlash>();
    flash->life = 0.3f;
    flash->growth = 0.8f;
    flash->ring = Picture(ball, HazardArt::Fireball(), kEffectOrder - 1);
    const float s = scale / 3.0f;
    Particles(Child(go, "Smoke", {}), {Palette::kSmoke.WithAlpha(0.75f),
                                       Palette::kBlackLight.WithAlpha(0.0f),
                                       {0.6f * s, 1.2f * s},
                                       {1.0f * s, 3.0f * s},
                                       {0.6f, 1.0f},
                                       -0.15f,
                                       1.5f,
                                       2.5f,
                                       big ? 26 : 12});
    Particles(Child(go, "Fire", {}), {Palette::kFireLight,
                                      Palette::kFire.WithAlpha(0.0f),
                                      {0.3f * s, 0.7f * s},
                                      {3.0f * s, 9.0f * s},
                                      {0.2f, 0.45f},
                                      0.0f,
                                      3.0f,
                                      0.5f,
                                      big ? 40 : 18});
    Particles(Child(go, "Debris", {}), {Palette::kBlackLight,
                                        Palette::kMetalDark.WithAlpha(0.0f),
                                        {0.1f, 0.22f},
                                        {5.0f * s, 11.0f * s},
                                        {0.5f, 0.9f},
                                        1.5f,
                                        0.3f,
                                        1.0f,
                                        big ? 18 : 8});
    if (big) {
        auto* screen = Child(go, "ScreenFlash", {})->AddComponent<ScreenFlash>();
        screen->color = Color(1.0f, 0.93f, 0.75f, 0.45f);
        screen->duration = 0.22f;
    }
    return go;
}

// Three glowing beams crossing at the carrier, turning, with sparks; the cut itself is
// LaserBurst's, against the other side.
GameObject* Laser(const char* name, bool left) {
    GameObject* go = GameObject::Create(name);
    auto* burst = go->AddComponent<LaserBurst>();
    burst->targets = SideMask(!left);
    burst->radius = kTune.laserRadius;
    burst->damage = kTune.laserDamage;
    burst->force = kTune.laserForce;
    const float across = kTune.laserRadius * 2.0f;
    const float length = 128.0f / HazardArt::kPixelsPerUnit;
    for (int k = 0; k < 3; ++k) {
        GameObject* beam = Child(go, "Beam", {});
        beam->transform()->SetLocalEulerAngles({0, 0, 60.0f * static_cast<float>(k)});
        beam->transform()->SetLocalScale({across / length, 1.5f, 1.0f});
        Picture(beam, HazardArt::LaserBeam(left), kEffectOrder);
    }
    Particles(Child(go, "Sparks", {}),
              {Palette::kWhite,
               (left ? Palette::kGreenLight : Palette::kRedLight).WithAlpha(0.0f),
               {0.1f, 0.2f},
               {4.0f, 10.0f},
               {0.2f, 0.5f},
               0.5f,
               1.0f,
               0.5f,
               24});
    return go;
}

template <class T>
int Live() {
    return static_cast<int>(GameObject::FindObjectsOfType<T>().size());
}

// What is on the field, for scripted runs: the hazards by kind, the traps that caught a part,
// the clouds let out, and the explosions showing now (each shows for a second).
void AddToDump() {
    StateDump::Add("hazards", [] {
        int shut = 0, clouds = 0, blasts = 0;
        for (TrapColider* t : GameObject::FindObjectsOfType<TrapColider>())
            shut += t->snapped() ? 1 : 0;
        clouds = Live<ChemicalDame>();
        for (Transform* t : GameObject::FindObjectsOfType<Transform>()) {
            const std::string& n = t->gameObject()->name;
            blasts += n == HazardTemplates::kBlast || n == HazardTemplates::kBlastSmall ? 1 : 0;
        }
        return nlohmann::json{{"bombs", Live<BombAttack>()},
                              {"laserBombs", Live<BomLaze>()},
                              {"looseLaser", Live<BomSpawn>()},
                              {"mines", Live<LandMineCollider>()},
                              {"traps", Live<TrapColider>()},
                              {"trapsShut", shut},
                              {"cans", Live<PetroGas>()},
                              {"chemical", Live<ChemicalBomb>()},
                              {"clouds", clouds},
                              {"blasts", blasts}};
    });
}

}  // namespace

void HazardTemplates::Register(TemplateRegistry& templates) {
    AddToDump();
    templates.Register(kBlast, [] { return Explosion(kBlast, 2.4f, true); });
    templates.Register(kBlastSmall, [] { return Explosion(kBlastSmall, 1.4f, false); });
    templates.Register(kLaser_L, [] { return Laser(kLaser_L, true); });
    templates.Register(kLaser_R, [] { return Laser(kLaser_R, false); });

    ItemTemplates::RegisterSides(templates, "A_Bomb", BombItem);
    ItemTemplates::RegisterSides(templates, "A_BomLaze", LooseLaserBomb);
    ItemTemplates::RegisterSides(templates, "MC_Trap", Trap);
    ItemTemplates::RegisterSides(templates, "MC_Landmine", LandMine);
    ItemTemplates::RegisterSides(templates, "A_PertroGas", PetrolCan);
    ItemTemplates::RegisterSides(templates, "A_ChemicalBomb", ChemicalBombObject);
}

void HazardTemplates::ArmWornBomb(GameObject* piece, BombType kind, bool left) {
    if (!piece) return;
    if (kind == BombType::Bomb) {
        auto* bomb = piece->AddComponent<BombAttack>();
        bomb->isLeft = left;
        bomb->effect = Find(kBlast);
        bomb->layerPoint = SideMask(true);
        bomb->layerPoint_R = SideMask(false);
        bomb->fieldoImpact = kTune.bombRadius;
        bomb->force = kTune.bombForce;
        return;
    }
    auto* bomb = piece->AddComponent<BomLaze>();
    bomb->isLeft = left;
    bomb->effectEx = Find(kBlastSmall);
    bomb->effectLaze = Find(left ? kLaser_L : kLaser_R);
    bomb->layerPoint_L = SideMask(true);
    bomb->layerPoint_R = SideMask(false);
    bomb->fieldoImpact = kTune.laserWatch;
}

}  // namespace rf
