#pragma once
// The one check of a whole number read from JSON against a range. An integer written past the
// largest signed 64-bit value is held unsigned by the parser; it is compared as it was written,
// never wrapped round to a negative number.

#include <cstdint>
#include <nlohmann/json.hpp>

namespace rf {

// True when `v` is a JSON integer from `low` to `high`, both included.
inline bool IsWholeIn(const nlohmann::json& v, std::int64_t low, std::int64_t high) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        return high >= 0 && u <= static_cast<std::uint64_t>(high) &&
               (low <= 0 || u >= static_cast<std::uint64_t>(low));
    }
    const std::int64_t x = v.get<std::int64_t>();
    return x >= low && x <= high;
}

}  // namespace rf
