#pragma once
// The readers of outside input, each as one function over raw bytes: the fuzz programs
// (tests/fuzz/entry, built with libFuzzer when the compiler is Clang) call one of them per
// input, and the normal test runner replays the inputs kept in tests/fuzz/regressions/<name>/.
// A target returns normally on any input; a crash, a sanitizer report or a hang is a finding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rf::fuzz {

struct Target {
    const char* name;
    void (*run)(const std::uint8_t* data, std::size_t size);
};

// Every target: script, equids, armor, maps, levels, magic, wounds, marks, text, campaign,
// shop, endless, rewards, notification_days (the shipped tables) and prefs, mobile_settings,
// remote_config, notification_store, consent, analytics (the files of the data folder).
const std::vector<Target>& Targets();
const Target* FindTarget(const std::string& name);

// Quiets the logger. Each target makes the world it needs, so none may be current meanwhile.
void Initialize();

}  // namespace rf::fuzz
