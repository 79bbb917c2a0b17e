#pragma once
// The magic bullet: deals no damage of its own; at its first contact it leaves its magic effect
// on the body part it strikes (at the part's position, turned as the effect template is) and
// goes. The effect copy does its own work and ends by itself.

#include "engine/core/Behaviour.h"

namespace rf {

class Transform;
struct Template;

class BulletMagic : public Behaviour {
  public:
    const Template* Effect = nullptr;  // template: the effect left on a struck body part

    // A copy of `effect` at `place`'s position with the template's own rotation, attached to
    // nothing and not removed here.
    void Spawn_Topping(const Template* effect, Transform* place);

    void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace rf
