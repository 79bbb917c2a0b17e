// The range check of whole numbers read from JSON, at the edges of 64 bits either way.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/JsonWhole.h"

namespace rf::test {
namespace {

TEST(JsonWholeTest, AcceptsOnlyIntegersInsideTheRangeAsWritten) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* text;
        std::int64_t low, high;
        bool in;
    };
    const Case cases[] = {
        {"0", 0, 0, true},
        {"-1", -1, 5, true},
        {"6", -1, 5, false},
        {"-2", -1, 5, false},
        // Held unsigned by the parser: never wrapped round to -1 or to the lowest value.
        {"18446744073709551615", -1, 5, false},
        {"18446744073709551615", kMin, kMax, false},
        {"9223372036854775808", kMin, kMax, false},
        {"9223372036854775807", kMin, kMax, true},
        {"-9223372036854775808", kMin, kMax, true},
        {"-9223372036854775808", kMin + 1, kMax, false},
        {"7", 8, 10, false},
        {"9", 8, 10, true},
        // Not whole numbers at all.
        {"1.0", 0, 5, false},
        {"true", 0, 5, false},
        {"\"1\"", 0, 5, false},
        {"null", 0, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in [" + std::to_string(c.low) + ", " +
                     std::to_string(c.high) + "]");
        EXPECT_EQ(IsWholeIn(nlohmann::json::parse(c.text), c.low, c.high), c.in);
    }
}

}  // namespace
}  // namespace rf::test
