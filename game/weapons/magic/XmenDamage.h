#pragma once
// The hurt of a laser beam: on the beam's trigger box, it hands `dame` to what enters the box,
// once per entry, through the damage interfaces on the entering collider's own object: a body
// part (with a push of 1000), a machine, a pet, a pet's part. Towers are not hurt. Only
// colliders on `targets` (the enemy side's layers, kept by the beam) are hurt, so a beam that
// reaches through its own side's fighters to an enemy spares them.

#include "engine/core/Behaviour.h"
#include "engine/core/Tags.h"

namespace rf {

class XmenDamage : public Behaviour {
  public:
    static constexpr int kForce = 1000;

    int dame = 0;
    LayerMask targets = LayerMask::All();

  protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace rf
