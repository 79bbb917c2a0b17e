#include "game/content/MachineEffects.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/EffectSound.h"
#include "game/content/Palette.h"
#include "game/content/ProjectileEffects.h"

namespace rf {
namespace {

constexpr int kOverMachines = 21;

Envelope Decay(float seconds) {
    return ProjectileEffects::Decay(seconds);
}

std::shared_ptr<AudioClip> WreckClip() {
    static auto clip = Synth(1.1f, AudioClip::kDefaultFrequency, 31)
                           .Add({.wave = Waveform::Noise,
                                 .duration = 1.0f,
                                 .envelope = Decay(0.9f),
                                 .lowPass = 500})
                           .Add({.wave = Waveform::Sine,
                                 .frequency = 70,
                                 .endFrequency = 28,
                                 .duration = 0.8f,
                                 .envelope = Decay(0.7f)})
                           .Add({.wave = Waveform::Square,
                                 .frequency = 180,
                                 .endFrequency = 90,
                                 .start = 0.12f,
                                 .duration = 0.3f,
                                 .volume = 0.25f,
                                 .envelope = Decay(0.25f),
                                 .lowPass = 1500})
                           .Normalize(0.9f)
                           .Build("machineWreck");
    return clip;
}

ParticleSystem* Emitter(GameObject* go, Color from, Color to, ParticleSystem::Range size,
                        ParticleSystem::Range speed, ParticleSystem::Range life) {
    ParticleSystem* ps = ProjectileEffects::Emitter(go, from, to, size, speed, life);
    ps->sortingOrder = kOverMachines;
    return ps;
}

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

}  // namespace

void MachineEffects::RegisterTemplates(TemplateRegistry& t) {
    t.Register(kSmoke, [] {
        GameObject* go = GameObject::Create(kSmoke);
        ParticleSystem* ps =
            Emitter(go, Palette::kSmoke.WithAlpha(0.7f), Palette::kSmoke.WithAlpha(0.0f),
                    {0.3f, 0.6f}, {0.5f, 1.8f}, {0.4f, 0.8f});
        ps->duration = 0.2f;
        ps->bursts = {{0.0f, 8}};
        ps->gravityModifier = -0.1f;
        ps->endSizeMultiplier = 2.2f;
        ps->destroyWhenDone = true;
        return go;
    });
    t.Register(kMuzzleBlast, [] {
        GameObject* go = GameObject::Create(kMuzzleBlast);
        ParticleSystem* fire = Emitter(go, Palette::kFireLight, Palette::kFire.WithAlpha(0.0f),
                                       {0.3f, 0.6f}, {2.0f, 6.0f}, {0.1f, 0.25f});
        fire->duration = 0.2f;
        fire->bursts = {{0.0f, 16}};
        fire->destroyWhenDone = true;
        ParticleSystem* smoke =
            Emitter(Child(go, "smoke"), Palette::kSmoke.WithAlpha(0.75f),
                    Palette::kSmoke.WithAlpha(0.0f), {0.5f, 0.9f}, {0.6f, 2.0f}, {0.5f, 1.0f});
        smoke->duration = 0.2f;
        smoke->bursts = {{0.03f, 12}};
        smoke->gravityModifier = -0.12f;
        smoke->endSizeMultiplier = 2.0f;
        smoke->sortingOrder = kOverMachines - 1;
        return go;
    });
    t.Register(kWreck, [] {
        GameObject* go = GameObject::Create(kWreck);
        go->AddComponent<EffectSound>()->clip = WreckClip();
        ParticleSystem* blast = Emitter(go, Palette::kFireLight, Palette::kFire.WithAlpha(0.0f),
                                        {0.8f, 1.8f}, {3.0f, 10.0f}, {0.25f, 0.6f});
        blast->duration = 0.3f;
        blast->bursts = {{0.0f, 60}};
        blast->radius = 1.0f;
        blast->endSizeMultiplier = 1.6f;
        // Scrap: dark bits thrown up that fall back.
        ParticleSystem* scrap =
            Emitter(Child(go, "scrap"), Palette::kMetalDark, Palette::kBlack.WithAlpha(0.0f),
                    {0.2f, 0.45f}, {6.0f, 13.0f}, {0.9f, 1.6f});
        scrap->duration = 0.2f;
        scrap->bursts = {{0.0f, 24}};
        scrap->direction = 90.0f;
        scrap->spread = 140.0f;
        scrap->gravityModifier = 1.5f;
        scrap->drag = 0.3f;
        scrap->angularVelocity = {-360.0f, 360.0f};
        // Fire and smoke over the wreck for as long as it stands.
        ParticleSystem* fire =
            Emitter(Child(go, "fire"), Palette::kFireLight, Palette::kFire.WithAlpha(0.0f),
                    {0.4f, 0.8f}, {0.8f, 2.0f}, {0.3f, 0.6f});
        fire->loop = true;
        fire->rateOverTime = 28.0f;
        fire->radius = 1.2f;
        fire->spread = 40.0f;
        fire->gravityModifier = -0.2f;
        fire->endSizeMultiplier = 0.3f;
        ParticleSystem* smoke =
            Emitter(Child(go, "smoke"), Palette::kSmoke.WithAlpha(0.8f),
                    Palette::kSmoke.WithAlpha(0.0f), {0.8f, 1.4f}, {1.0f, 2.5f}, {1.0f, 1.8f});
        smoke->loop = true;
        smoke->rateOverTime = 14.0f;
        smoke->radius = 1.0f;
        smoke->spread = 30.0f;
        smoke->gravityModifier = -0.15f;
        smoke->endSizeMultiplier = 2.5f;
        smoke->sortingOrder = kOverMachines - 1;
        return go;
    });
}

std::shared_ptr<AudioClip> MachineEffects::ShotSound(MachineType type) {
    static auto twang = Synth(0.35f, AudioClip::kDefaultFrequency, 32)
                            .Add({.wave = Waveform::Triangle,
                                  .frequency = 220,
                                  .endFrequency = 110,
                                  .duration = 0.3f,
                                  .envelope = Decay(0.28f)})
                            .Add({.wave = Waveform::Noise,
                                  .duration = 0.12f,
                                  .volume = 0.5f,
                                  .envelope = Decay(0.1f),
                                  .highPass = 1500})
                            .Normalize(0.55f)
                            .Build("ballistaShot");
    static auto whoosh =
        Synth(0.6f, AudioClip::kDefaultFrequency, 33)
            .Add({.wave = Waveform::Square,
                  .frequency = 60,
                  .endFrequency = 40,
                  .duration = 0.18f,
                  .volume = 0.3f,
                  .envelope = Decay(0.15f),
                  .lowPass = 600})
            .Add({.wave = Waveform::Noise,
                  .start = 0.1f,
                  .duration = 0.45f,
                  .envelope = {.attack = 0.15f, .decay = 0.25f, .sustain = 0.0f, .release = 0.05f},
                  .lowPass = 1200,
                  .highPass = 300})
            .Normalize(0.5f)
            .Build("trebuchetShot");
    static auto boom = Synth(0.6f, AudioClip::kDefaultFrequency, 34)
                           .Add({.wave = Waveform::Noise,
                                 .duration = 0.5f,
                                 .envelope = Decay(0.4f),
                                 .lowPass = 900})
                           .Add({.wave = Waveform::Sine,
                                 .frequency = 110,
                                 .endFrequency = 40,
                                 .duration = 0.4f,
                                 .envelope = Decay(0.35f)})
                           .Normalize(0.8f)
                           .Build("canonShot");
    static auto hiss =
        Synth(0.35f, AudioClip::kDefaultFrequency, 35)
            .Add({.wave = Waveform::Noise,
                  .duration = 0.32f,
                  .envelope = {.attack = 0.02f, .decay = 0.3f, .sustain = 0.0f, .release = 0.02f},
                  .highPass = 1200})
            .Add({.wave = Waveform::Saw,
                  .frequency = 500,
                  .endFrequency = 900,
                  .duration = 0.25f,
                  .volume = 0.25f,
                  .envelope = Decay(0.22f)})
            .Normalize(0.5f)
            .Build("hwachaShot");
    static auto rattle = Synth(0.09f, AudioClip::kDefaultFrequency, 36)
                             .Add({.wave = Waveform::Noise,
                                   .duration = 0.08f,
                                   .envelope = Decay(0.06f),
                                   .lowPass = 2500})
                             .Add({.wave = Waveform::Square,
                                   .frequency = 160,
                                   .endFrequency = 90,
                                   .duration = 0.06f,
                                   .volume = 0.4f,
                                   .envelope = Decay(0.05f)})
                             .Normalize(0.55f)
                             .Build("terminatorShot");
    switch (type) {
        case MachineType::Ballista:
            return twang;
        case MachineType::Trebuchet:
            return whoosh;
        case MachineType::Canon:
        case MachineType::Panzer:
            return boom;
        case MachineType::Hwacha:
            return hiss;
        case MachineType::Terminator:
            return rattle;
        default:
            return nullptr;
    }
}

std::shared_ptr<AudioClip> MachineEffects::EngineSound() {
    static auto clip =
        Synth(0.8f, AudioClip::kDefaultFrequency, 37)
            .Add({.wave = Waveform::Saw,
                  .frequency = 48,
                  .endFrequency = 56,
                  .duration = 0.8f,
                  .volume = 0.5f,
                  .envelope = {.attack = 0.08f, .decay = 0.2f, .sustain = 0.6f, .release = 0.2f},
                  .lowPass = 400})
            .Add({.wave = Waveform::Noise,
                  .duration = 0.8f,
                  .volume = 0.3f,
                  .envelope = {.attack = 0.08f, .decay = 0.2f, .sustain = 0.5f, .release = 0.2f},
                  .lowPass = 300})
            .Normalize(0.4f)
            .Build("tankEngine");
    return clip;
}

}  // namespace rf
