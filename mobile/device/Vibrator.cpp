#include "mobile/device/Vibrator.h"

namespace rf {

void Vibrator::Vibrate(std::int64_t milliseconds) {
    Record({VibrationRequest::Kind::Once, milliseconds, {}, -1});
}

void Vibrator::Vibrate() {
    Record({VibrationRequest::Kind::Default, 0, {}, -1});
}

void Vibrator::Vibrate(std::vector<std::int64_t> pattern, int repeat) {
    Record({VibrationRequest::Kind::Pattern, 0, std::move(pattern), repeat});
}

void Vibrator::Cancel() {
    Record({VibrationRequest::Kind::Cancel, 0, {}, -1});
}

void Vibrator::Record(VibrationRequest request) {
    ++total_;
    requests_.push_back(std::move(request));
    if (requests_.size() > kKept) requests_.pop_front();
}

}  // namespace rf
