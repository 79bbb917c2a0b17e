#pragma once
// The device's vibrator. A desktop has none: the package records what was asked (the latest
// requests and a count of all), and nothing vibrates. Tests use it as its own double.

#include <cstdint>
#include <deque>
#include <vector>

#include "mobile/core/Package.h"

namespace rf {

struct VibrationRequest {
    // Default: the device's own short buzz, asked for without a length.
    enum class Kind { Once, Default, Pattern, Cancel };
    Kind kind = Kind::Once;
    std::int64_t milliseconds = 0;      // Once
    std::vector<std::int64_t> pattern;  // Pattern: off and on times in ms, alternating
    int repeat = -1;                    // Pattern: index to repeat from, -1 for no repeat
};

class Vibrator : public Package {
  public:
    // How many of the latest requests are kept.
    static constexpr std::size_t kKept = 256;

    bool HasVibrator() const { return false; }

    void Vibrate(std::int64_t milliseconds);
    void Vibrate();
    void Vibrate(std::vector<std::int64_t> pattern, int repeat);
    void Cancel();

    const std::deque<VibrationRequest>& requests() const { return requests_; }
    long totalRequests() const { return total_; }

  private:
    void Record(VibrationRequest request);

    std::deque<VibrationRequest> requests_;
    long total_ = 0;
};

}  // namespace rf
