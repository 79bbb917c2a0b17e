#pragma once
// Kinds of head gadgets. The numbers are stored in templates and data and never change meaning.

#include <cstdint>

namespace rf {

enum class XMenType : std::int32_t {
    XmenBlast = 0,
    CameraBlast = 1,
    SpeakerBlast = 2,
    TVBlast = 3,
    TeslaHelmet = 4,
    pumpkin = 5,
    Predator = 6,
    Count  // the number of kinds, not a kind
};

}  // namespace rf
