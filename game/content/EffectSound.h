#pragma once
// A sound an effect makes when it appears: played once at its first frame on a free voice of
// the scene's audio object (nothing without one, or with the sound switch off).

#include <memory>

#include "engine/core/Behaviour.h"

namespace rf {

class AudioClip;

class EffectSound : public Behaviour {
  public:
    std::shared_ptr<AudioClip> clip;

  protected:
    void Start() override;
};

}  // namespace rf
