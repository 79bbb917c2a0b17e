/*
 * Hands each hit on unchanged; with no machine to reach, the hit is dropped.
 */
#include "game/pets/machines/MachinePart.h"

#include "game/pets/machines/MachineManager.h"

namespace rf {

void MachinePart::TakeDamage(int damage) {
    if (MachineManager* m = machine.get()) m->TakeDamage(damage);
}

}  // namespace rf
