#pragma once
// The one place where a blade's hit is computed: the held melee item's trigger and contact
// hits, the hand copies' blades, the cerberus and the flying sword all strike through it.
//
// A strike looks up the receivers asked for on the touched object itself (never on its
// parents), in the order body part, machine, pet, pet part, tower; each one found gets its own
// damage draw. A body part takes a stab (`TakeDamage_Stab`) with the knock-back, or a plain hit
// (`TakeDamage`) when `stab` is false; the others take damage alone. `after(receiver)` runs
// after each hit, for the hit effects and the ice blade's freeze.

#include <functional>

namespace rf {

class GameObject;

class BladeHit {
  public:
    enum Receiver : unsigned {
        BodyPart = 1u << 0,
        Machine = 1u << 1,
        Pet = 1u << 2,
        PetPart = 1u << 3,
        Tower = 1u << 4,
        All = BodyPart | Machine | Pet | PetPart | Tower,
    };

    // What a strike deals: damage in [min, max) (min when max is not above it) and the
    // knock-back given to a body part.
    struct Damage {
        int min = 0;
        int max = 0;
        int force = 0;
        bool stab = true;
    };

    // A fresh damage draw, also written to `last` (the component's latest-hit field).
    static int Draw(const Damage& d, int& last);
    // Strikes the receivers `which` on `touched`; returns the receivers that were hit.
    static unsigned Strike(GameObject* touched, unsigned which, const Damage& d, int& last,
                           const std::function<void(Receiver)>& after = {});
};

}  // namespace rf
