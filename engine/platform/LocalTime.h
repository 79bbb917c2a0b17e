#pragma once
// Local calendar time: the machine's time zone (TZ, else the system's), its daylight-saving
// rules included. Plans that say "at 10:00 in three days" are made in calendar days of the
// local date, never as multiples of 24 hours, so they keep their hour across a DST change.
//
//   CivilTime now = LocalTime::ToCivil(std::chrono::system_clock::now());
//   auto due = LocalTime::FromCivil(LocalTime::AddDays(LocalTime::AtTime(now, 10, 0, 0), 3));
//
// Stored dates use one fixed text form, "2031-05-04 10:15:00", whatever the user's locale.

#include <chrono>
#include <string>

namespace rf {

struct CivilTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class LocalTime {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The local date and time of `t`, to the second.
    static CivilTime ToCivil(TimePoint t);
    // The moment a local date and time names. A time that a change to summer time skips
    // moves forward by the gap; a time that the change back repeats is its first occurrence.
    static TimePoint FromCivil(const CivilTime& c);

    // The date of `c` at the given time of day.
    static CivilTime AtTime(const CivilTime& c, int hour, int minute, int second);
    // The date moved by `days` calendar days (across month and year ends); time kept.
    static CivilTime AddDays(const CivilTime& c, int days);
    // Calendar days from the date of `from` to the date of `to` (negative when `to` is
    // earlier); times of day do not count.
    static int DaysBetween(const CivilTime& from, const CivilTime& to);

    // "YYYY-MM-DD HH:MM:SS".
    static std::string Format(const CivilTime& c);
    // Reads Format's form; false for anything else or an impossible date.
    static bool Parse(const std::string& text, CivilTime& out);
};

}  // namespace rf
