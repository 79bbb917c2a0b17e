// Replays every input kept in tests/fuzz/regressions/<target>/ (among them each input that
// once crashed or hung a reader) through its fuzz target; under the sanitizers a fault fails
// the run.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "support/TempDir.h"
#include "tests/fuzz/FuzzTargets.h"

namespace rf::test {
namespace {

const std::filesystem::path kRegressions = RAGFIELD_SOURCE_DIR "/tests/fuzz/regressions";

// No fixture world: the targets make their own.
TEST(FuzzRegressionTest, EveryKeptInputRunsThroughItsTarget) {
    fuzz::Initialize();
    int inputs = 0;
    for (const auto& dir : std::filesystem::directory_iterator(kRegressions)) {
        const fuzz::Target* target = fuzz::FindTarget(dir.path().filename().string());
        ASSERT_NE(target, nullptr) << "no fuzz target named " << dir.path().filename();
        for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
            SCOPED_TRACE(file.path().string());
            const std::string bytes = TempDir::Read(file.path().string());
            target->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++inputs;
        }
    }
    Log::SetLevel(LogLevel::Info);
    // Every target has its kept inputs.
    for (const fuzz::Target& t : fuzz::Targets())
        EXPECT_TRUE(std::filesystem::is_directory(kRegressions / t.name)) << t.name;
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace rf::test
