#pragma once
// The command line of `ragfield`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rf {

struct Options {
    bool headless = false;
    std::optional<double> seconds;  // game seconds to run, then exit 0
    std::uint64_t seed = 1;
    std::string scene;     // start scene; empty means the game's first scene
    std::string dataDir;   // empty means the default under XDG_DATA_HOME
    bool offline = false;  // internet reported as not reachable
    bool adsOff = false;   // --ads off: the ad packages have no ads to give
    std::string script;    // player actions to run; empty means none
    std::string assets;    // the game's data folder; empty means found beside the program
    bool help = false;
    std::string screenshot;  // PNG written with the last frame at the end of the run
    int width = 1280;        // window or offscreen size in pixels (--size WxH)
    int height = 720;
};

struct ParseResult {
    Options options;
    std::string error;  // one line naming the flag; empty on success
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace rf
