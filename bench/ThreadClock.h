#pragma once
// A clock of the calling thread's CPU time, for timing single-threaded work on a shared
// machine: the time the thread waits while other processes run is not counted.

#include <time.h>

#include <chrono>

namespace rf::bench {

struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;
    static constexpr bool is_steady = true;

    static time_point now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(static_cast<rep>(ts.tv_sec) * 1000000000 + ts.tv_nsec));
    }
};

}  // namespace rf::bench
