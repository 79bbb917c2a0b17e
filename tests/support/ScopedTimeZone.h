#pragma once
// Runs a test in a time zone of its choosing (a POSIX TZ text such as
// "CET-1CEST,M3.5.0,M10.5.0/3", which needs no zone file), restoring the machine's afterwards.

#include <cstdlib>
#include <ctime>
#include <string>

namespace rf::test {

class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        had_ = std::getenv("TZ") != nullptr;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (had_)
            ::setenv("TZ", saved_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

  private:
    std::string saved_;
    bool had_ = false;
};

}  // namespace rf::test
