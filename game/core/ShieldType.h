#pragma once
// Kinds of shields. The numbers are stored in templates and data and never change meaning.

#include <cstdint>

namespace rf {

enum class ShieldType : std::int32_t {
    Shield_Iron = 0,
    Shield_Magic = 1,
    Shield_Police = 2,
    Shield_Power = 3,
    Shield_Roman = 4,
    Shield_Wooden = 5,
    Shield_Tactical = 6,
    Count  // the number of kinds, not a kind
};

}  // namespace rf
