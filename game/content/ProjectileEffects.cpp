/*
 * Registers builders for the shots' effect objects, each a sound plus one or two particle systems.
 * A builder gets its object from Effect, which attaches the clip, then adds particles through
 * Emitter and overrides the defaults that do not suit it. One-off effects emit for a set duration
 * and set destroyWhenDone, while the fire and the electric crackle loop and leave their removal to
 * others. Clips are synthesised on first use and then shared by every effect that plays them.
 */
#include "game/content/ProjectileEffects.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/EffectSound.h"
#include "game/content/Palette.h"
#include "game/core/GameLayers.h"
#include "game/weapons/projectiles/ShotBlast.h"

namespace rf {
namespace {

// The sorting order Emitter gives every particle system; the blast's smoke goes one lower to stay
// behind its fire.
constexpr int kOverFighters = 22;

// A short local name for the public function, so the clip recipes below can call it unqualified.
Envelope Decay(float seconds) {
    return ProjectileEffects::Decay(seconds);
}

// Muffled noise carries the bang while a sine sliding from 90 down to 35 Hz gives it weight. The
// static local means the synthesis runs once, on the first call; the other clips work the same
// way.
std::shared_ptr<AudioClip> BlastClip() {
    static auto clip = Synth(0.7f, AudioClip::kDefaultFrequency, 7)
                           .Add({.wave = Waveform::Noise,
                                 .duration = 0.65f,
                                 .envelope = Decay(0.55f),
                                 .lowPass = 700})
                           .Add({.wave = Waveform::Sine,
                                 .frequency = 90,
                                 .endFrequency = 35,
                                 .duration = 0.5f,
                                 .envelope = Decay(0.45f)})
                           .Normalize(0.8f)
                           .Build("projectileBlast");
    return clip;
}

// High-passed noise with a quieter falling tone, in a clip of only 0.08 s, since sparks can come
// in quick succession.
std::shared_ptr<AudioClip> SparkClip() {
    static auto clip = Synth(0.08f, AudioClip::kDefaultFrequency, 8)
                           .Add({.wave = Waveform::Noise,
                                 .duration = 0.06f,
                                 .envelope = Decay(0.05f),
                                 .highPass = 2500})
                           .Add({.wave = Waveform::Triangle,
                                 .frequency = 2400,
                                 .endFrequency = 1500,
                                 .duration = 0.05f,
                                 .volume = 0.4f,
                                 .envelope = Decay(0.04f)})
                           .Normalize(0.4f)
                           .Build("projectileSpark");
    return clip;
}

// The one clip here without Decay: it swells over 0.12 s and then holds at half level, so it
// sounds like a steady burn rather than a strike. The two filters keep the noise roughly between
// 200 and 1400 Hz.
std::shared_ptr<AudioClip> FireClip() {
    static auto clip =
        Synth(0.6f, AudioClip::kDefaultFrequency, 9)
            .Add({.wave = Waveform::Noise,
                  .duration = 0.6f,
                  .envelope = {.attack = 0.12f, .decay = 0.2f, .sustain = 0.5f, .release = 0.25f},
                  .lowPass = 1400,
                  .highPass = 200})
            .Normalize(0.55f)
            .Build("fighterFire");
    return clip;
}

// A low square-wave buzz under hissing noise; the low-pass on one and the high-pass on the other
// keep them in separate bands.
std::shared_ptr<AudioClip> ZapClip() {
    static auto clip = Synth(0.3f, AudioClip::kDefaultFrequency, 10)
                           .Add({.wave = Waveform::Square,
                                 .frequency = 120,
                                 .endFrequency = 70,
                                 .duration = 0.28f,
                                 .volume = 0.5f,
                                 .envelope = Decay(0.25f),
                                 .lowPass = 3000})
                           .Add({.wave = Waveform::Noise,
                                 .duration = 0.25f,
                                 .envelope = Decay(0.2f),
                                 .highPass = 3500})
                           .Normalize(0.5f)
                           .Build("electricShock");
    return clip;
}

// Two notes a fourth apart (1320 and 1760 Hz). The second starts at 0.08 s, before the first ends
// at 0.12 s, so they overlap, and it ends at 0.26 s, inside the 0.3 s clip.
std::shared_ptr<AudioClip> ChimeClip() {
    static auto clip = Synth(0.3f, AudioClip::kDefaultFrequency, 11)
                           .Add({.wave = Waveform::Triangle,
                                 .frequency = 1320,
                                 .duration = 0.12f,
                                 .envelope = Decay(0.1f)})
                           .Add({.wave = Waveform::Triangle,
                                 .frequency = 1760,
                                 .start = 0.08f,
                                 .duration = 0.18f,
                                 .envelope = Decay(0.16f)})
                           .Normalize(0.4f)
                           .Build("magicTopping");
    return clip;
}

// Starts an effect object that the caller goes on to fill with particles. A null clip gives a
// silent effect without the sound component.
GameObject* Effect(const char* name, const std::shared_ptr<AudioClip>& clip) {
    GameObject* go = GameObject::Create(name);
    if (clip) go->AddComponent<EffectSound>()->clip = clip;
    return go;
}

}  // namespace

// With sustain at zero the level has already reached silence when the decay ends, so `seconds`
// sets the audible length. The 3 ms attack avoids the click of a sudden start.
Envelope ProjectileEffects::Decay(float seconds) {
    return {.attack = 0.003f, .decay = seconds, .sustain = 0.0f, .release = 0.02f};
}

// Adds a new particle system on each call and returns it for further tuning. Emission (bursts,
// rate, duration, looping) is left to the caller, as are overrides of the drag and sorting order
// set here.
ParticleSystem* ProjectileEffects::Emitter(GameObject* go, Color from, Color to,
                                           ParticleSystem::Range size, ParticleSystem::Range speed,
                                           ParticleSystem::Range life) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->startColor = from;
    ps->endColor = to;
    ps->startSize = size;
    ps->startSpeed = speed;
    ps->startLifetime = life;
    ps->drag = 1.5f;
    ps->sortingOrder = kOverFighters;
    return ps;
}

namespace {

// The explosion: a burst of fire and a puff of smoke, with its bang.
GameObject* BlastLook(const char* name) {
    // Shared by the harmless blast and both shell blasts, so a change here alters all three.
    GameObject* go = Effect(name, BlastClip());
    ParticleSystem* fire =
        ProjectileEffects::Emitter(go, Palette::kFireLight, Palette::kFire.WithAlpha(0.0f),
                                   {0.4f, 0.9f}, {3.0f, 9.0f}, {0.2f, 0.5f});
    fire->duration = 0.3f;
    fire->bursts = {{0.0f, 40}};
    fire->endSizeMultiplier = 1.8f;
    fire->destroyWhenDone = true;
    // The smoke sits on a child object, so it follows the blast's position while keeping its own
    // timing: it bursts 0.05 s after the fire.
    GameObject* smokeObject = GameObject::Create("smoke");
    smokeObject->transform()->SetParent(go->transform(), false);
    ParticleSystem* smoke = ProjectileEffects::Emitter(smokeObject, Palette::kSmoke.WithAlpha(0.8f),
                                                       Palette::kSmoke.WithAlpha(0.0f),
                                                       {0.5f, 1.0f}, {1.0f, 3.0f}, {0.5f, 0.9f});
    smoke->duration = 0.3f;
    smoke->bursts = {{0.05f, 18}};
    // Negative gravity makes the smoke drift upwards.
    smoke->gravityModifier = -0.15f;
    smoke->endSizeMultiplier = 2.0f;
    smoke->sortingOrder = kOverFighters - 1;
    return go;
}

}  // namespace

void ProjectileEffects::RegisterTemplates(TemplateRegistry& t) {
    t.Register(kSpark, [] {
        GameObject* go = Effect(kSpark, SparkClip());
        // Big enough to read at the battle's zoom: a spray of a dozen glowing chips.
        ParticleSystem* ps = Emitter(go, Palette::kFireLight, Palette::kFire.WithAlpha(0.0f),
                                     {0.18f, 0.32f}, {4.0f, 9.0f}, {0.15f, 0.35f});
        ps->duration = 0.2f;
        ps->bursts = {{0.0f, 14}};
        ps->gravityModifier = 0.5f;
        ps->destroyWhenDone = true;
        return go;
    });
    for (bool left : {true, false})
        t.Register(ShellBlast(left), [left] {
            // `left` is captured by value, so each builder keeps its own side after the loop has
            // moved on.
            GameObject* go = BlastLook(ShellBlast(left));
            auto* blast = go->AddComponent<ShotBlast>();
            // The mask holds a single layer bit, that of the opposing fighters: a left blast looks
            // only for parts on kFighter_R.
            blast->mask = LayerMask(1u << (left ? GameLayers::kFighter_R : GameLayers::kFighter_L));
            blast->radius = kShellBlastRadius;
            blast->damage = kShellBlastDamage;
            blast->force = kShellBlastForce;
            return go;
        });
    // The same look without a ShotBlast, so this one does no damage by itself.
    t.Register(kBlast, [] { return BlastLook(kBlast); });
    t.Register(kFire, [] {
        GameObject* go = Effect(kFire, FireClip());
        ParticleSystem* ps = Emitter(go, Palette::kFireLight, Palette::kFire.WithAlpha(0.0f),
                                     {0.25f, 0.5f}, {0.8f, 2.0f}, {0.3f, 0.6f});
        // Loops with no end of its own. At 30 particles a second, each living 0.3 to 0.6 s, about
        // 13 are alive at a time.
        ps->loop = true;
        ps->rateOverTime = 30.0f;
        ps->radius = 0.35f;
        ps->spread = 40.0f;
        ps->gravityModifier = -0.2f;
        ps->endSizeMultiplier = 0.3f;
        return go;
    });
    t.Register(kElectric, [] {
        GameObject* go = Effect(kElectric, ZapClip());
        ParticleSystem* ps = Emitter(go, Palette::kWhite, Palette::kIce.WithAlpha(0.0f),
                                     {0.06f, 0.14f}, {3.0f, 7.0f}, {0.05f, 0.15f});
        ps->loop = true;
        ps->rateOverTime = 45.0f;
        ps->radius = 0.4f;
        // Replaces Emitter's 1.5, so the sparks brake hard and stay close to the body part.
        ps->drag = 4.0f;
        return go;
    });
    t.Register(kTopping, [] {
        GameObject* go = Effect(kTopping, ChimeClip());
        ParticleSystem* ps = Emitter(go, Palette::kGoldDark, Palette::kWhite.WithAlpha(0.0f),
                                     {0.1f, 0.2f}, {1.0f, 3.0f}, {0.6f, 1.2f});
        // Two seconds at 18 a second plus the opening burst of 16 gives about 52 sprinkles.
        ps->duration = 2.0f;
        ps->rateOverTime = 18.0f;
        ps->bursts = {{0.0f, 16}};
        ps->radius = 0.4f;
        ps->gravityModifier = 0.3f;
        ps->angularVelocity = {-180.0f, 180.0f};
        ps->destroyWhenDone = true;
        return go;
    });
}

}  // namespace rf
