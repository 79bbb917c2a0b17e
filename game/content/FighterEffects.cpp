#include "game/content/FighterEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/Palette.h"

namespace rf {
namespace {
constexpr Color kSpark = Color::Hex(0xFFD04A);
constexpr Color kWhite = Color::white();

using Look = FighterEffects::BurstLook;

ParticleSystem* Emitter(GameObject* go, const Look& k) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->startColor = k.from;
    ps->endColor = k.to.WithAlpha(0.0f);
    ps->startSize = {k.sizeMin, k.sizeMax};
    ps->startSpeed = {k.speedMin, k.speedMax};
    ps->startLifetime = {k.lifeMin, k.lifeMax};
    ps->gravityModifier = k.gravity;
    ps->drag = 1.0f;
    ps->sortingOrder = 20;  // over the fighters
    return ps;
}

}  // namespace

void FighterEffects::RegisterBurst(TemplateRegistry& t, const char* name, const Look& k,
                                   int count) {
    t.Register(name, [name, k, count] {
        GameObject* go = GameObject::Create(name);
        ParticleSystem* ps = Emitter(go, k);
        ps->duration = 0.3f;
        ps->bursts = {{0.0f, count}};
        ps->destroyWhenDone = true;
        return go;
    });
}

namespace {
void Burst(TemplateRegistry& t, const char* name, const Look& k, int count) {
    FighterEffects::RegisterBurst(t, name, k, count);
}
}  // namespace

void FighterEffects::RegisterTemplates(TemplateRegistry& t) {
    // The bleed: a slow drip of blood while the wounded part lives.
    t.Register(kBleed, [] {
        GameObject* go = GameObject::Create(kBleed);
        ParticleSystem* ps = Emitter(
            go, {Palette::kBlood, Palette::kBloodDark, 0.12f, 0.22f, 0.5f, 1.5f, 0.5f, 0.9f, 1.5f});
        ps->loop = true;
        ps->duration = 1.0f;
        ps->rateOverTime = 14.0f;
        ps->direction = 270.0f;
        ps->spread = 140.0f;
        ps->radius = 0.2f;
        return go;
    });
    Burst(t, kBoneDust, {Palette::kBone, kWhite, 0.1f, 0.2f, 1.0f, 3.0f, 0.3f, 0.6f, 1.0f}, 8);
    Burst(t, kHitFlesh,
          {Palette::kBlood, Palette::kBloodDark, 0.12f, 0.25f, 2.0f, 5.0f, 0.2f, 0.5f, 1.0f}, 10);
    Burst(t, kHitSparks, {kSpark, Palette::kFire, 0.08f, 0.16f, 4.0f, 8.0f, 0.15f, 0.35f, 0.5f},
          12);
    Burst(t, kHitChips,
          {Palette::kBamboo, Palette::kBamboo, 0.1f, 0.2f, 2.0f, 5.0f, 0.2f, 0.5f, 1.2f}, 10);
    Burst(t, kHitBone, {Palette::kBone, kWhite, 0.08f, 0.16f, 2.0f, 5.0f, 0.2f, 0.4f, 1.0f}, 10);
    Burst(t, kBambooChips_L,
          {Palette::kGreen, Palette::kBamboo, 0.12f, 0.24f, 2.0f, 4.0f, 0.3f, 0.6f, 1.2f}, 12);
    Burst(t, kBambooChips_R,
          {Palette::kRed, Palette::kBamboo, 0.12f, 0.24f, 2.0f, 4.0f, 0.3f, 0.6f, 1.2f}, 12);
    Burst(t, kSideBurst, {kWhite, kSpark, 0.2f, 0.4f, 3.0f, 6.0f, 0.4f, 0.8f, 0.0f}, 30);
}

}  // namespace rf
