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
    // "YYYY-MM-DD HH:MM:SS": digits everywhere but the five separators.
    static constexpr char kForm[] = "0000-00-00 00:00:00";
    if (text.size() != sizeof kForm - 1) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kForm[i] == '0' ? !digit : text[i] != kForm[i]) return false;
    }
    auto number = [&](std::size_t at, std::size_t width) {
        int n = 0;
        for (std::size_t i = at; i < at + width; ++i)
            n = n * 10 + (text[i] - '0');
        return n;
    };
    const CivilTime c{number(0, 4),  number(5, 2),  number(8, 2),
                      number(11, 2), number(14, 2), number(17, 2)};
    const std::chrono::year_month_day d{std::chrono::year(c.year),
                                        std::chrono::month(static_cast<unsigned>(c.month)),
                                        std::chrono::day(static_cast<unsigned>(c.day))};
    if (!d.ok() || c.hour > 23 || c.minute > 59 || c.second > 59) return false;
    out = c;
    return true;
}

}  // namespace rf
