/*
 * Synthesises the shot sounds of the guns from noise and simple waves and hands them out as shared
 * clips. A request goes from AddSource to Clip, which looks in a static table indexed by the enum
 * value and calls Make only while that slot is empty. Make holds one recipe per sound: layers
 * added to a Synth, levelled by Normalize and built under a name. The table lasts as long as the
 * program, so guns with the same sound share one clip.
 */
#include "game/content/GunSounds.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"

namespace rf {
namespace {

// With no sustain the layer dies away once `decay` is over, so `decay` sets how long it is heard
// and the layer's duration only has to be long enough to hold it.
Envelope Hit(float decay) {
    return {.attack = 0.002f, .decay = decay, .sustain = 0.0f, .release = 0.01f};
}

// A noise burst with a low thump under it: the body of every firearm.
Synth Shot(float seconds, float decay, float lowPass, float thump, float thumpDecay) {
    // The thump drops to 0.4 of its pitch and lasts 1.5 times its decay, so it fades out before it
    // is cut. For Crack that is 180 down to 72 Hz over 0.09 s.
    Synth s(seconds);
    s.Add(
         {.wave = Waveform::Noise, .duration = seconds, .envelope = Hit(decay), .lowPass = lowPass})
        .Add({.wave = Waveform::Sine,
              .frequency = thump,
              .endFrequency = thump * 0.4f,
              .duration = thumpDecay * 1.5f,
              .volume = 0.7f,
              .envelope = Hit(thumpDecay)});
    // Returned unbuilt, so a caller can still add layers before Normalize and Build, as Crack does
    // with its short high hiss.
    return s;
}

// Makes a new clip on every call; the sharing is done by Clip, which should stay its only caller.
std::shared_ptr<AudioClip> Make(GunSound sound) {
    switch (sound) {
        case GunSound::None:
            return nullptr;
        case GunSound::Crack:
            return Shot(0.25f, 0.09f, 6000, 180, 0.06f)
                .Add({.wave = Waveform::Noise,
                      .duration = 0.02f,
                      .volume = 0.8f,
                      .envelope = Hit(0.015f),
                      .highPass = 2500})
                .Normalize(0.7f)
                .Build("gun_crack");
        case GunSound::Pop:
            return Shot(0.14f, 0.05f, 4000, 260, 0.04f).Normalize(0.55f).Build("gun_pop");
        case GunSound::Boom:
            return Shot(0.5f, 0.22f, 1800, 90, 0.18f).Normalize(0.8f).Build("gun_boom");
        case GunSound::Rattle: {
            // Ten shots a second, looped while a burst lasts.
            Synth s(0.4f);
            // Shots start at 0, 0.1, 0.2 and 0.3 s and the clip ends at 0.4 s, so the loop's first
            // shot falls on the beat after the last one. The step, the count and the clip length
            // have to change together.
            for (int k = 0; k < 4; ++k)
                s.Add({.wave = Waveform::Noise,
                       .start = 0.1f * k,
                       .duration = 0.07f,
                       .envelope = Hit(0.04f),
                       .lowPass = 4500})
                    .Add({.wave = Waveform::Sine,
                          .frequency = 150,
                          .endFrequency = 70,
                          .start = 0.1f * k,
                          .duration = 0.05f,
                          .volume = 0.6f,
                          .envelope = Hit(0.035f)});
            return s.Normalize(0.6f).Build("gun_rattle");
        }
        case GunSound::Twang:
            return Synth(0.3f)
                .Add({.wave = Waveform::Triangle,
                      .frequency = 220,
                      .endFrequency = 180,
                      .duration = 0.28f,
                      .envelope = Hit(0.2f)})
                .Add({.wave = Waveform::Noise,
                      .duration = 0.06f,
                      .volume = 0.35f,
                      .envelope = Hit(0.05f),
                      .highPass = 1500})
                .Normalize(0.55f)
                .Build("gun_twang");
        // Both layers hold a sustain level instead of dying away like Hit, so the roar stays up
        // for most of its second before the 0.3 s release.
        case GunSound::Roar:
            return Synth(1.0f)
                .Add(
                    {.wave = Waveform::Noise,
                     .duration = 1.0f,
                     .envelope = {.attack = 0.05f, .decay = 0.2f, .sustain = 0.7f, .release = 0.3f},
                     .lowPass = 900})
                .Add(
                    {.wave = Waveform::Saw,
                     .frequency = 70,
                     .endFrequency = 60,
                     .duration = 1.0f,
                     .volume = 0.2f,
                     .envelope = {.attack = 0.05f, .decay = 0.2f, .sustain = 0.6f, .release = 0.3f},
                     .lowPass = 400})
                .Normalize(0.6f)
                .Build("gun_roar");
        case GunSound::Buzz:
            return Synth(0.6f)
                .Add({.wave = Waveform::Square,
                      .frequency = 120,
                      .endFrequency = 100,
                      .duration = 0.6f,
                      .volume = 0.6f,
                      .envelope =
                          {.attack = 0.01f, .decay = 0.1f, .sustain = 0.7f, .release = 0.15f},
                      .lowPass = 2500})
                .Add({.wave = Waveform::Noise,
                      .duration = 0.6f,
                      .volume = 0.4f,
                      .envelope =
                          {.attack = 0.01f, .decay = 0.1f, .sustain = 0.5f, .release = 0.15f},
                      .highPass = 3000})
                .Normalize(0.55f)
                .Build("gun_buzz");
        // The slow 0.08 s attack makes it swell rather than strike, and the two filters leave only
        // the band from 300 to 1400 Hz.
        case GunSound::Whoosh:
            return Synth(0.3f)
                .Add({.wave = Waveform::Noise,
                      .duration = 0.3f,
                      .envelope =
                          {.attack = 0.08f, .decay = 0.2f, .sustain = 0.0f, .release = 0.02f},
                      .lowPass = 1400,
                      .highPass = 300})
                .Normalize(0.45f)
                .Build("gun_whoosh");
        case GunSound::Rocket:
            return Synth(0.7f)
                .Add({.wave = Waveform::Noise,
                      .duration = 0.7f,
                      .envelope =
                          {.attack = 0.01f, .decay = 0.5f, .sustain = 0.0f, .release = 0.05f},
                      .lowPass = 1200})
                .Add({.wave = Waveform::Sine,
                      .frequency = 120,
                      .endFrequency = 50,
                      .duration = 0.25f,
                      .volume = 0.8f,
                      .envelope = Hit(0.2f)})
                .Normalize(0.75f)
                .Build("gun_rocket");
        // The second layer enters 0.05 s late at 1320 Hz, the pitch the first one glides up to,
        // and both end at 0.3 s.
        case GunSound::Magic:
            return Synth(0.35f)
                .Add({.wave = Waveform::Sine,
                      .frequency = 880,
                      .endFrequency = 1320,
                      .duration = 0.3f,
                      .envelope = Hit(0.25f)})
                .Add({.wave = Waveform::Triangle,
                      .frequency = 1320,
                      .endFrequency = 1760,
                      .start = 0.05f,
                      .duration = 0.25f,
                      .volume = 0.5f,
                      .envelope = Hit(0.2f)})
                .Normalize(0.45f)
                .Build("gun_magic");
    }
    // Reached only by a value that none of the cases names.
    return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> GunSounds::Clip(GunSound sound) {
    // One slot for each of the eleven cases in Make, which relies on the enum counting up from
    // zero without gaps. A new sound needs a larger array as well as a case, or the range check
    // below turns it away as silent.
    static std::array<std::shared_ptr<AudioClip>, 11> made;
    const auto k = static_cast<std::size_t>(sound);
    if (k >= made.size()) return nullptr;
    // The slot of GunSound::None stays null, so it asks Make again each time, which costs nothing.
    if (!made[k]) made[k] = Make(sound);
    return made[k];
}

AudioSource* GunSounds::AddSource(GameObject* gun, GunSound sound, float volume) {
    std::shared_ptr<AudioClip> clip = Clip(sound);
    // Leaves before the component is added, so a silent gun carries no AudioSource and the caller
    // has to expect null.
    if (!clip) return nullptr;
    auto* audio = gun->AddComponent<AudioSource>();
    audio->clip = clip;
    audio->loop = Loops(sound);
    audio->volume = volume;
    return audio;
}

}  // namespace rf
