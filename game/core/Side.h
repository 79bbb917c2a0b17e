#pragma once
// The two sides of the field as a value: routines that differ only by side take one, and tables
// of per-side things are indexed by it. The green side is the left one.

#include <array>
#include <cstddef>

namespace rf {

enum class Side { Left = 0, Right = 1 };

inline constexpr std::array<Side, 2> kSides = {Side::Left, Side::Right};

constexpr Side SideOf(bool left) {
    return left ? Side::Left : Side::Right;
}
constexpr std::size_t SideIndex(Side side) {
    return static_cast<std::size_t>(side);
}

}  // namespace rf
