// Local calendar time: date arithmetic across month, year and leap days, the fixed text form,
// and moments of local times around the summer-time changes.

#include "engine/platform/LocalTime.h"

#include <gtest/gtest.h>

#include "support/ScopedTimeZone.h"

namespace rf::test {
namespace {

TEST(LocalTimeTest, CalendarDaysAcrossMonthYearAndLeapDays) {
    struct Case {
        CivilTime from;
        int days;
        const char* to;
    };
    const Case cases[] = {
        {{2031, 5, 6, 10, 15, 0}, 26, "2031-06-01 10:15:00"},
        {{2031, 12, 30, 23, 59, 59}, 2, "2032-01-01 23:59:59"},
        {{2032, 2, 28, 8, 0, 0}, 1, "2032-02-29 08:00:00"},
        {{2031, 2, 28, 8, 0, 0}, 1, "2031-03-01 08:00:00"},
        {{2031, 1, 10, 0, 0, 0}, -21, "2030-12-20 00:00:00"},
    };
    for (const Case& c : cases) {
        const CivilTime to = LocalTime::AddDays(c.from, c.days);
        EXPECT_EQ(LocalTime::Format(to), c.to);
        EXPECT_EQ(LocalTime::DaysBetween(c.from, to), c.days);
    }
    // Times of day do not count: 23:50 to 00:10 is a day.
    EXPECT_EQ(LocalTime::DaysBetween({2031, 5, 6, 23, 50, 0}, {2031, 5, 7, 0, 10, 0}), 1);
}

TEST(LocalTimeTest, OnlyTheFixedTextFormReadsBack) {
    CivilTime c;
    ASSERT_TRUE(LocalTime::Parse("2031-05-06 10:15:00", c));
    EXPECT_EQ(LocalTime::Format(c), "2031-05-06 10:15:00");
    for (const char* bad : {"", "06/05/2031 10:15:00", "2031-05-06", "2031-02-30 10:00:00",
                            "2031-05-06 24:00:00", "2031-05-06 10:15:00 ", "2031-5-6 10:15:00",
                            "2031-13-01 00:00:00", "2031-05-06  10:15:0", "2031-05-06T10:15:00"})
        EXPECT_FALSE(LocalTime::Parse(bad, c)) << '"' << bad << '"';
}

TEST(LocalTimeTest, LocalTimesMapToMomentsWithTheZonesSummerTime) {
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    using std::chrono::hours;
    // The spring day has 23 hours, the autumn day 25.
    EXPECT_EQ(
        LocalTime::FromCivil({2031, 3, 31, 0, 0, 0}) - LocalTime::FromCivil({2031, 3, 30, 0, 0, 0}),
        hours(23));
    EXPECT_EQ(LocalTime::FromCivil({2031, 10, 27, 0, 0, 0}) -
                  LocalTime::FromCivil({2031, 10, 26, 0, 0, 0}),
              hours(25));
    // Round trip of an ordinary time.
    const CivilTime noon{2031, 7, 1, 12, 0, 0};
    EXPECT_EQ(LocalTime::Format(LocalTime::ToCivil(LocalTime::FromCivil(noon))),
              "2031-07-01 12:00:00");
}

}  // namespace
}  // namespace rf::test
