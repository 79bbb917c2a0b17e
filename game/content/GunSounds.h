#pragma once
// The guns' shot sounds, synthesised once per run: a rifle crack, a pistol pop, a shotgun boom,
// a machine gun's rattle (a loop, for bursts), a bow twang, a flame roar, a tesla buzz, a
// thrown whoosh, a rocket's launch and a magic chime.

#include <memory>

#include "game/core/Kinds.h"

namespace rf {

class AudioClip;
class AudioSource;
class GameObject;

class GunSounds {
  public:
    // The clip of `sound` (none for GunSound::None), made at its first use and shared.
    static std::shared_ptr<AudioClip> Clip(GunSound sound);
    // Whether the sound loops until it is stopped (the burst rattle).
    static bool Loops(GunSound sound) { return sound == GunSound::Rattle; }
    // An audio source on `gun` with the clip of `sound` at `volume`; none for no sound.
    static AudioSource* AddSource(GameObject* gun, GunSound sound, float volume);
};

}  // namespace rf
