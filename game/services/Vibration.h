#pragma once
// Makes the device vibrate: every call is one request to the device's vibrator service (on a
// desktop the stand-in records it and nothing moves). The game asks for one thing, a 6 ms
// buzz from AudioManager::Vib while the sound is on; the other calls are the service's own.
// Nothing here queues, times or repeats a vibration, and a request never fails the caller.

#include <cstdint>
#include <vector>

namespace rf {

class Vibration {
  public:
    Vibration() = delete;

    // Vibrates for `milliseconds`.
    static void Vibrate(std::int64_t milliseconds);
    // The device's default buzz.
    static void Vibrate();
    // Off and on times in milliseconds, alternating from an off time; `repeat` is the index
    // the pattern repeats from, or -1 to play it once.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    // Stops a running vibration.
    static void Cancel();
    // Whether the device has a vibrator, as its service answers.
    static bool HasVibrator();
};

}  // namespace rf
