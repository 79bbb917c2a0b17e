#include "app/Options.h"

#include <functional>
#include <map>

#include "engine/core/ParseNumber.h"

namespace rf {
namespace {

// "WxH" with both sides whole numbers from 1 to 16384.
bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    std::uint64_t a = 0, b = 0;
    if (!ParseNumber(s.substr(0, x), a) || !ParseNumber(s.substr(x + 1), b)) return false;
    if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

struct Flag {
    bool takesValue;
    std::string valueName;
    std::string help;
    // Returns an error text for a bad value, or empty.
    std::function<std::string(Options&, const std::string&)> apply;
};

const std::map<std::string, Flag>& Flags() {
    static const std::map<std::string, Flag> flags = {
        {"--headless",
         {false, "", "run without a window or audio device, at a fixed 1/60 s frame step",
          [](Options& o, const std::string&) {
              o.headless = true;
              return std::string();
          }}},
        {"--seconds",
         {true, "S", "run S seconds of game time, then exit 0",
          [](Options& o, const std::string& v) {
              double d;
              // A day at most, as a script's wait: a longer run is a typing mistake that
              // would never end.
              if (!ParseNumber(v, d) || !(d >= 0 && d <= 86400))
                  return std::string("a number of seconds from 0 to 86400 (a day)");
              o.seconds = d;
              return std::string();
          }}},
        {"--seed",
         {true, "N", "seed of the gameplay random generator",
          [](Options& o, const std::string& v) {
              std::uint64_t n;
              if (!ParseNumber(v, n)) return std::string("a whole number >= 0");
              o.seed = n;
              return std::string();
          }}},
        {"--scene",
         {true, "NAME", "start in the named scene",
          [](Options& o, const std::string& v) {
              if (v.empty()) return std::string("a scene name");
              o.scene = v;
              return std::string();
          }}},
        {"--data-dir",
         {true, "DIR", "where stored settings and logs go (default under XDG_DATA_HOME)",
          [](Options& o, const std::string& v) {
              if (v.empty()) return std::string("a directory");
              o.dataDir = v;
              return std::string();
          }}},
        {"--offline",
         {false, "", "run as if the device had no internet connection",
          [](Options& o, const std::string&) {
              o.offline = true;
              return std::string();
          }}},
        {"--ads",
         {true, "on|off", "whether the ad packages have ads to give (default on)",
          [](Options& o, const std::string& v) {
              if (v != "on" && v != "off") return std::string("on or off");
              o.adsOff = v == "off";
              return std::string();
          }}},
        {"--assets",
         {true, "DIR", "the game's data folder (default: beside the program when installed)",
          [](Options& o, const std::string& v) {
              if (v.empty()) return std::string("a directory");
              o.assets = v;
              return std::string();
          }}},
        {"--script",
         {true, "FILE", "play the player actions in FILE (commands: docs/scripting.md)",
          [](Options& o, const std::string& v) {
              if (v.empty()) return std::string("a script file");
              o.script = v;
              return std::string();
          }}},
        {"--screenshot",
         {true, "FILE.png", "write the last frame to FILE.png at the end of the run",
          [](Options& o, const std::string& v) {
              if (v.size() < 5 ||
                  (v.substr(v.size() - 4) != ".png" && v.substr(v.size() - 4) != ".PNG"))
                  return std::string("a file name ending in .png");
              o.screenshot = v;
              return std::string();
          }}},
        {"--size",
         {true, "WxH", "window or offscreen size in pixels (default 1280x720)",
          [](Options& o, const std::string& v) {
              if (!ParseSize(v, o.width, o.height))
                  return std::string("a size such as 1280x720 (1 to 16384 each)");
              return std::string();
          }}},
        {"--help",
         {false, "", "show this help",
          [](Options& o, const std::string&) {
              o.help = true;
              return std::string();
          }}},
    };
    return flags;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        if (auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        auto it = Flags().find(name);
        if (it == Flags().end()) {
            r.error = "unknown option '" + args[i] + "' (see --help)";
            return r;
        }
        const Flag& f = it->second;
        if (f.takesValue && !inlineValue) {
            if (i + 1 >= args.size()) {
                r.error = name + " needs a value: " + f.valueName;
                return r;
            }
            value = args[++i];
        } else if (!f.takesValue && inlineValue) {
            r.error = name + " takes no value";
            return r;
        }
        std::string bad = f.apply(r.options, value);
        if (!bad.empty()) {
            r.error = "bad value '" + value + "' for " + name + ": expected " + bad;
            return r;
        }
    }
    return r;
}

std::string UsageText() {
    std::string out = "usage: ragfield [options]\n\noptions:\n";
    for (const auto& [name, f] : Flags()) {
        std::string left = "  " + name + (f.takesValue ? " " + f.valueName : "");
        if (left.size() < 22) left.resize(22, ' ');
        out += left + " " + f.help + "\n";
    }
    return out;
}

}  // namespace rf
