#pragma once
// The blast of an exploding shot (a rocket, a grenade launcher's shell, a hand grenade): on its
// first frame it pushes and hurts every enemy body part within `radius`, through the hazards'
// one blast routine, so a shell that bursts at a fighter's feet hurts that fighter as a direct
// hit does. It sits on the side's explosion effect that the shot leaves where it bursts.

#include "engine/core/Behaviour.h"
#include "engine/core/Tags.h"

namespace rf {

class ShotBlast : public Behaviour {
  public:
    LayerMask mask;       // template: the enemy side's fighter layer
    float radius = 2.0f;  // template
    int damage = 0;       // template: dealt to each body part inside
    int force = 0;        // template: the push, also handed to each part hit

    // How many objects the blast reached (0 until it went off).
    int reached() const { return reached_; }

  protected:
    void Start() override;

  private:
    int reached_ = 0;
};

}  // namespace rf
