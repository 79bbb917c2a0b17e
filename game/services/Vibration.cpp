/*
 * Forwards each call unchanged to the vibrator of the current mobile packages. The service is
 * looked up per call and nothing is stored here, so calls depend on no earlier setup in this
 * class.
 */
#include "game/services/Vibration.h"

#include "mobile/core/MobilePackages.h"

namespace rf {
namespace {

Vibrator& Service() {
    return MobilePackages::Current().vibrator();
}

}  // namespace

void Vibration::Vibrate(std::int64_t milliseconds) {
    Service().Vibrate(milliseconds);
}

void Vibration::Vibrate() {
    Service().Vibrate();
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    Service().Vibrate(pattern, repeat);
}

void Vibration::Cancel() {
    Service().Cancel();
}

bool Vibration::HasVibrator() {
    return Service().HasVibrator();
}

}  // namespace rf
