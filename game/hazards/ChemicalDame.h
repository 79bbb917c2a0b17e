#pragma once
// The gas cloud of a chemical bomb (on the cloud's trigger): every physics step it hurts each
// body part inside it, of either side, by a random amount in [damage_Min, damage_Max) with no
// knock-back. A part counts once per step however many of its colliders are inside.

#include <vector>

#include "engine/core/Behaviour.h"

namespace rf {

class ChemicalDame : public Behaviour {
  public:
    int damage = 0;  // the last hit
    int damage_Min = 0;
    int damage_Max = 0;

  protected:
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;

  private:
    void Hurt(Collider2D* other);
    // The parts hurt in the current step.
    std::vector<const Object*> hurt_;
};

}  // namespace rf
