#pragma once
// Kinds of machines, traps and mines. The numbers are stored in templates and data and never
// change meaning.

#include <cstdint>

namespace rf {

enum class MachineType : std::int32_t {
    Trap = 0,
    LandMine = 1,
    Ballista = 2,
    Trebuchet = 3,
    Canon = 4,
    Hwacha = 5,
    Panzer = 6,
    Dragon = 7,
    Terminator = 8,
    Drone = 9,
    RobotBom = 10,
    Count  // the number of kinds, not a kind
};

}  // namespace rf
