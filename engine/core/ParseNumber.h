#pragma once
// The one reader of numbers written as text (command-line flags, script lines, stored
// settings): the whole text must be the number, in plain decimal (a leading '-' allowed, no
// '+', no spaces, no hexadecimal), within the range of T; a floating-point number must also be
// finite.

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace rf {

template <class T>
bool ParseNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    T v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) return false;
    }
    out = v;
    return true;
}

}  // namespace rf
