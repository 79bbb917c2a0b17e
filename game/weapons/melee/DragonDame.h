#pragma once
// A harmful trigger area (a dragon's breath, the mutant's flame): whatever enters it takes a
// fixed damage, a body part also the knock-back; body parts, towers and pet parts of either
// side, pets and machines only when they bear the enemy side's tag.

#include "engine/core/Behaviour.h"

namespace rf {

class DragonDame : public Behaviour {
  public:
    int damage = 0;       // template
    int force = 0;        // template: knock-back of a body part
    bool isLeft = false;  // template: chooses the tag pets and machines must bear

  protected:
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    int last_ = 0;
};

}  // namespace rf
