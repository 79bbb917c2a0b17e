/*
 * Builds the hazard clips from layered tones and filtered noise and plays them through the audio
 * manager. Each clip is a function-local static, so the first request pays for the synthesis and
 * later ones share the result. The clip getters only hand out a clip, while Blast and Hiss fetch
 * one and play it.
 */
#include "game/hazards/HazardSounds.h"

#include "engine/audio/Synth.h"
#include "game/core/AudioManager.h"

namespace rf {
namespace {

// A struck sound: a 3 ms attack, then a fall to silence, since the sustain is 0. Keep `decay` plus
// 0.003 below the layer's duration, or the layer is cut while still sounding. The long thump fits:
// Boom(0.6) is silent at 0.603 of its 0.7 seconds.
Envelope Boom(float decay) {
    return {.attack = 0.003f, .decay = decay, .sustain = 0.0f, .release = 0.05f};
}

void Play(const std::shared_ptr<AudioClip>& clip) {
    AudioManager::Instance->PlaySoundFX(clip);
}

}  // namespace

// Both clips are built on the first call, whichever is asked for, so a first small blast also pays
// for the big one. The returned reference is to a static and stays valid after the call.
const std::shared_ptr<AudioClip>& HazardSounds::BlastClip(bool big) {
    // A low thump under a noise burst that rolls off into a rumble.
    static const std::shared_ptr<AudioClip> boom = Synth(1.2f)
                                                       .Add({.wave = Waveform::Sine,
                                                             .frequency = 110,
                                                             .endFrequency = 32,
                                                             .duration = 0.7f,
                                                             .envelope = Boom(0.6f)})
                                                       .Add({.wave = Waveform::Noise,
                                                             .duration = 1.1f,
                                                             .volume = 0.9f,
                                                             .envelope = Boom(0.9f),
                                                             .lowPass = 700})
                                                       .Add({.wave = Waveform::Noise,
                                                             .duration = 0.12f,
                                                             .volume = 0.5f,
                                                             .envelope = Boom(0.1f),
                                                             .highPass = 2500})
                                                       .Normalize(0.9f)
                                                       .Build("hazardBlast");
    // Higher and shorter than the boom: the tone falls from 220 to 60 in 0.3 seconds instead of
    // 110 to 32 in 0.7, and the noise keeps more of its top with a low-pass of 1800 against 700.
    // The longest layer, 0.4 seconds, fits in the 0.5 second clip.
    static const std::shared_ptr<AudioClip> crack = Synth(0.5f)
                                                        .Add({.wave = Waveform::Sine,
                                                              .frequency = 220,
                                                              .endFrequency = 60,
                                                              .duration = 0.3f,
                                                              .envelope = Boom(0.25f)})
                                                        .Add({.wave = Waveform::Noise,
                                                              .duration = 0.4f,
                                                              .volume = 0.8f,
                                                              .envelope = Boom(0.35f),
                                                              .lowPass = 1800})
                                                        .Normalize(0.8f)
                                                        .Build("hazardCrack");
    return big ? boom : crack;
}

// The noise layer is over in 0.03 seconds and gives only the strike. The square and triangle
// layers carry the ring, at pitches about 1.5 times apart, so they do not blend into one octave. A
// layer made longer than 0.35 seconds would need a longer clip as well.
const std::shared_ptr<AudioClip>& HazardSounds::SnapClip() {
    // Two steel jaws meeting: a bright clang and a short ring.
    static const std::shared_ptr<AudioClip> snap = Synth(0.35f)
                                                       .Add({.wave = Waveform::Noise,
                                                             .duration = 0.03f,
                                                             .volume = 0.9f,
                                                             .envelope = Boom(0.025f),
                                                             .highPass = 1500})
                                                       .Add({.wave = Waveform::Square,
                                                             .frequency = 1250,
                                                             .endFrequency = 1180,
                                                             .duration = 0.3f,
                                                             .volume = 0.35f,
                                                             .envelope = Boom(0.28f),
                                                             .lowPass = 4000})
                                                       .Add({.wave = Waveform::Triangle,
                                                             .frequency = 1870,
                                                             .duration = 0.25f,
                                                             .volume = 0.3f,
                                                             .envelope = Boom(0.2f)})
                                                       .Normalize(0.7f)
                                                       .Build("trapSnap");
    return snap;
}

const std::shared_ptr<AudioClip>& HazardSounds::HissClip() {
    static const std::shared_ptr<AudioClip> hiss =
        Synth(1.5f)
            .Add({.wave = Waveform::Noise,
                  .duration = 1.5f,
                  .volume = 0.8f,
                  .envelope = {.attack = 0.05f, .decay = 0.3f, .sustain = 0.6f, .release = 0.8f},
                  .highPass = 3000})
            .Normalize(0.5f)
            .Build("gasHiss");
    return hiss;
}

// The chest bomb, the land mine and the petrol can pass true; the laser bomb passes false.
void HazardSounds::Blast(bool big) {
    Play(BlastClip(big));
}

void HazardSounds::Hiss() {
    Play(HissClip());
}

}  // namespace rf
