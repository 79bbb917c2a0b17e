#pragma once
// Whole-program tests: a scratch directory holding the program's data directory, values stored
// there as an earlier run of the game would have, and runs of the program on a script.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace rf::test {

// The end of a crowd run's script: the field settles, a dump, the battle starts, a dump 10 s in
// (mid-fight: fifteen gunners a side are done within half a minute) and another a minute in.
inline constexpr const char* kMinuteOfBattle =
    "wait 4\n"
    "dump\n"
    "click Btn_Battle\n"
    "wait 10\n"
    "dump\n"
    "wait 50\n"
    "dump\n";

class ProgramFixture : public ::testing::Test {
  protected:
    TempDir dir;
    std::string data() const { return dir / "data"; }

    // Runs `body` in a world of its own on the data directory, as an earlier run of the game.
    void EarlierRun(const std::function<void()>& body) {
        std::string saved = Application::dataPath;
        std::string error;
        ASSERT_TRUE(Application::UseDataPath(data(), error)) << error;
        {
            World world;
            body();
        }
        Application::dataPath = saved;
    }

    // Writes `script` to a file and runs the program headless on it with the data directory,
    // followed by `args`.
    ProgramResult PlayScript(const std::string& script, const std::vector<std::string>& args = {}) {
        const std::string file = dir / "script.txt";
        TempDir::Write(file, script);
        std::vector<std::string> all = {"--headless", "--data-dir", data(), "--script", file};
        all.insert(all.end(), args.begin(), args.end());
        return RunRagfield(all, dir);
    }

    // The lines of `out` that are dumps (JSON objects), parsed.
    static std::vector<nlohmann::json> Dumps(const std::string& out) {
        std::vector<nlohmann::json> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line.front() == '{') lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The names of the analytics events the runs left in the data directory, in order.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> names;
        std::istringstream in(TempDir::Read(data() + "/analytics.jsonl"));
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            const nlohmann::json j = nlohmann::json::parse(line);
            if (j.contains("event")) names.push_back(j.at("event").get<std::string>());
        }
        return names;
    }
    // `wait 1` and `dump` for `seconds` seconds.
    static std::string Watch(int seconds) {
        std::string s;
        for (int n = 0; n < seconds; ++n)
            s += "wait 1\ndump\n";
        return s;
    }
    // Whether the run's error output holds no report of the sanitizers (address, leak or
    // undefined behaviour).
    static bool SanitizerClean(const ProgramResult& r) {
        return r.err.find("Sanitizer") == std::string::npos &&
               r.err.find("runtime error") == std::string::npos;
    }
    // Runs `scene` headless for `seconds` at 1280x720 and at 800x600 and expects a screenshot of
    // each, written as <prefix>_<size>.png in the scratch directory.
    void DrawsAtBothSizes(const std::string& scene, const std::string& seconds,
                          const std::string& prefix) {
        for (const char* size : {"1280x720", "800x600"}) {
            SCOPED_TRACE(size);
            const std::string shot = dir / (prefix + "_" + size + ".png");
            ProgramResult r =
                RunRagfield({"--headless", "--data-dir", data(), "--scene", scene, "--seconds",
                             seconds, "--size", size, "--screenshot", shot},
                            dir);
            ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
            EXPECT_TRUE(std::filesystem::exists(shot));
        }
    }
    // The first dump with a win panel open, or null.
    static const nlohmann::json* Winner(const std::vector<nlohmann::json>& dumps) {
        for (const nlohmann::json& d : dumps)
            if (!d.at("sandbox").at("winPanel").is_null()) return &d;
        return nullptr;
    }
};

}  // namespace rf::test
