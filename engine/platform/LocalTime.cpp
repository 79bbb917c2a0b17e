#include "engine/platform/LocalTime.h"

#include <cstdio>
#include <ctime>

namespace rf {
namespace {

std::chrono::sys_days DateOf(const CivilTime& c) {
    return std::chrono::sys_days(std::chrono::year(c.year) /
                                 std::chrono::month(static_cast<unsigned>(c.month)) /
                                 std::chrono::day(static_cast<unsigned>(c.day)));
}

}  // namespace

CivilTime LocalTime::ToCivil(TimePoint t) {
    const std::time_t s = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&s, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

LocalTime::TimePoint LocalTime::FromCivil(const CivilTime& c) {
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    tm.tm_isdst = -1;  // let the zone's rules say
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

CivilTime LocalTime::AtTime(const CivilTime& c, int hour, int minute, int second) {
    CivilTime out = c;
    out.hour = hour;
    out.minute = minute;
    out.second = second;
    return out;
}

CivilTime LocalTime::AddDays(const CivilTime& c, int days) {
    const std::chrono::year_month_day d{DateOf(c) + std::chrono::days(days)};
    CivilTime out = c;
    out.year = static_cast<int>(d.year());
    out.month = static_cast<int>(static_cast<unsigned>(d.month()));
    out.day = static_cast<int>(static_cast<unsigned>(d.day()));
    return out;
}

int LocalTime::DaysBetween(const CivilTime& from, const CivilTime& to) {
    return static_cast<int>((DateOf(to) - DateOf(from)).count());
}

std::string LocalTime::Format(const CivilTime& c) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return buf;
}

bool LocalTime::Parse(const std::string& text, CivilTime& out) {
    CivilTime c;
    int used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &c.year, &c.month, &c.day, &c.hour,
                    &c.minute, &c.second, &used) != 6 ||
        static_cast<std::size_t>(used) != text.size() || text.size() != 19)
        return false;
    const std::chrono::year_month_day d{std::chrono::year(c.year),
                                        std::chrono::month(static_cast<unsigned>(c.month)),
                                        std::chrono::day(static_cast<unsigned>(c.day))};
    if (!d.ok() || c.hour > 23 || c.minute > 59 || c.second > 59 || c.hour < 0 || c.minute < 0 ||
        c.second < 0)
        return false;
    out = c;
    return true;
}

}  // namespace rf
