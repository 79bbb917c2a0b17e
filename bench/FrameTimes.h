#pragma once
// What the benchmarks report of a run's frame times: the median frame and the slowest one.

#include <algorithm>
#include <vector>

namespace rf::bench {

struct FrameSpread {
    double median = 0.0;
    double worst = 0.0;
};

// Of the frame times in milliseconds; both 0 without frames.
inline FrameSpread SpreadOf(std::vector<double> ms) {
    FrameSpread out;
    if (ms.empty()) return out;
    std::sort(ms.begin(), ms.end());
    out.median = ms[ms.size() / 2];
    out.worst = ms.back();
    return out;
}

}  // namespace rf::bench
