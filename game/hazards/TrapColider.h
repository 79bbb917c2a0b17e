#pragma once
// The bear trap: it lies open and falls under gravity until a body part of either side touches
// it, before or during a battle. That part takes `damage` with `force` of knock-back and the
// jaws snap shut on it: the snap clip plays, the trap hangs on the part from where it was and
// moves with it (kinematic, no gravity, its box switched off), and the snap sounds. It catches
// one part, once, and goes with that part.

#include "engine/core/Behaviour.h"

namespace rf {

class Animation;
class AudioSource;

class TrapColider : public Behaviour {
  public:
    int damage = 10;
    int force = 0;
    Ref<Animation> anim;  // the snap; off until the trap closes
    Ref<AudioSource> adio;

    // Plays the snap sound when sound is on.
    void AudioOn();
    bool snapped() const { return snapped_; }

  protected:
    void OnCollisionEnter2D(const Collision2D& collision) override;

  private:
    bool snapped_ = false;
};

}  // namespace rf
