#pragma once
// Kinds of worn bombs. The numbers are stored in templates and data and never change meaning.

#include <cstdint>

namespace rf {

enum class BombType : std::int32_t {
    Bomb = 0,
    LazeBomb = 1,
    Count  // the number of kinds, not a kind
};

}  // namespace rf
