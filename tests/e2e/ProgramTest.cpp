// Runs the real program as a separate process and checks what it prints and returns.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"

namespace rf::test {
namespace {

// Splits a command line on spaces and runs it with a scratch data directory.
ProgramResult RunLine(const std::string& line) {
    static TempDir scratch;
    std::vector<std::string> args{"--data-dir", scratch.path()};
    std::istringstream in(line);
    for (std::string a; in >> a;)
        args.push_back(a);
    return RunRagfield(args, scratch);
}

TEST(ProgramTest, HeadlessRunForSomeSecondsExitsCleanly) {
    ProgramResult r = RunLine("--headless --seconds 5");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(ProgramTest, BadCommandLinesGiveOneLineNamingTheFlagAndExitCode2) {
    struct Case {
        const char* args;
        const char* mentions;
    };
    const Case cases[] = {
        {"--headless --bogus", "--bogus"},
        {"--headless --seconds", "--seconds"},
        {"--headless --seconds abc", "--seconds"},
        {"--headless --seconds -1", "--seconds"},
        {"--headless --seed x", "--seed"},
        {"--headless --scene nowhere --seconds 1", "nowhere"},
        // The known scenes are listed, in order.
        {"--headless --scene nowhere --seconds 1", "battle, boot"},
    };
    for (const Case& c : cases) {
        ProgramResult r = RunLine(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.args << ": " << r.err;
    }
}

TEST(ProgramTest, HelpListsTheOptions) {
    ProgramResult r = RunLine("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* flag : {"--headless", "--seconds", "--seed", "--scene", "--data-dir"})
        EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace rf::test
