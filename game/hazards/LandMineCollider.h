#pragma once
// The land mine: armed from the moment it lies on the field, for body parts of either side,
// before and during a battle. The first body part that touches it takes `damage` with `force`
// of knock-back, its fighter's torso is kicked along the mine's up axis, everything of
// `layerPoint` within `fieldoImpact` is thrown outward, the explosion shows for a second and
// the mine is gone. Anything that is no body part touches it harmlessly.

#include "engine/core/Behaviour.h"
#include "engine/core/Tags.h"

namespace rf {

struct Template;

class LandMineCollider : public Behaviour {
  public:
    int damage = 10;
    int force = 0;
    bool isLeft = false;  // the template's side; the mine itself never reads it
    const Template* effect = nullptr;
    LayerMask layerPoint;
    float fieldoImpact = 0.0f;

    // The kick on the touched fighter's torso, along the mine's unit up axis.
    static constexpr float kKick = 20000.0f;

    void Spawn_Topping(const Template* t);
    bool fired() const { return fired_; }

  protected:
    void OnCollisionEnter2D(const Collision2D& collision) override;

  private:
    void Explode();
    bool fired_ = false;
};

}  // namespace rf
