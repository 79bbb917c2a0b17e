#pragma once
// The hazards' sounds, synthesized once at first use and played as one-shot effects through
// the scene's audio object, so each obeys the sound switch: the blast (a deep boom, or a
// sharper crack for the small charges), the snap of a trap's jaws and the hiss of a gas cloud.

#include <memory>

#include "engine/audio/AudioClip.h"

namespace rf {

class HazardSounds {
  public:
    static const std::shared_ptr<AudioClip>& BlastClip(bool big);
    static const std::shared_ptr<AudioClip>& SnapClip();
    static const std::shared_ptr<AudioClip>& HissClip();

    static void Blast(bool big);
    static void Hiss();
};

}  // namespace rf
