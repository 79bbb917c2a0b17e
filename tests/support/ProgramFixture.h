#pragma once
// Whole-program tests: a scratch directory holding the program's data directory, values stored
// there as an earlier run of the game would have, and runs of the program on a script.

#include <gtest/gtest.h>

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
    // `wait 1` and `dump` for `seconds` seconds.
    static std::string Watch(int seconds) {
        std::string s;
        for (int n = 0; n < seconds; ++n)
            s += "wait 1\ndump\n";
        return s;
    }
    // The first dump with a win panel open, or null.
    static const nlohmann::json* Winner(const std::vector<nlohmann::json>& dumps) {
        for (const nlohmann::json& d : dumps)
            if (!d.at("sandbox").at("winPanel").is_null()) return &d;
        return nullptr;
    }
};

}  // namespace rf::test
