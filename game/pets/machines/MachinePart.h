#pragma once
// A part of a machine with a body of its own (a wheel): a collision names the part's object as
// the one it touched, so the part passes the hit on to its machine. A wheel that came off at
// the machine's death passes nothing more on: the dead machine ignores hits.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/pets/IMachineDamage.h"

namespace rf {

class MachineManager;

class MachinePart : public Behaviour, public IMachineDamage {
  public:
    Ref<MachineManager> machine;

    void TakeDamage(int damage) override;
};

}  // namespace rf
