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
        // Every number flag reads plain decimal only, as --seed does.
        {"--headless --seconds 0x10", "--seconds"},
        {"--headless --seconds +1", "--seconds"},
        {"--headless --seconds 1e999", "--seconds"},
        // A run longer than a day never ends in practice.
        {"--headless --seconds 1e30", "--seconds"},
        {"--headless --seconds 86401", "from 0 to 86400"},
        {"--headless --seed 0x10", "--seed"},
        {"--headless --size 0x10x20", "--size"},
        // A screenshot that cannot be written is refused before the run.
        {"--headless --seconds 1 --screenshot /proc/shot.png", "cannot write screenshot"},
        {"--headless --seconds 1 --screenshot /nonexistent/shot.png", "no directory"},
        // A script that is not a readable file.
        {"--headless --script /", "/: cannot read the script (it is a directory)"},
        {"--headless --script /nonexistent", "cannot read the script"},
        {"--headless --assets /nonexistent --seconds 1", "--assets"},
    };
    for (const Case& c : cases) {
        ProgramResult r = RunLine(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.args << ": " << r.err;
    }
}

TEST(ProgramTest, ASecondsValueWithALeadingSpaceIsRefused) {
    static TempDir scratch;
    ProgramResult r =
        RunRagfield({"--data-dir", scratch.path(), "--headless", "--seconds", " 1"}, scratch);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("bad value ' 1' for --seconds"), std::string::npos) << r.err;
}

TEST(ProgramTest, AnUnwritableScreenshotIsRefusedBeforeTheRunStarts) {
    static TempDir scratch;
    TempDir::Write(scratch / "script.txt", "dump\n");
    ProgramResult r = RunRagfield({"--data-dir", scratch.path(), "--headless", "--script",
                                   scratch / "script.txt", "--screenshot", "/proc/shot.png"},
                                  scratch);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("cannot write screenshot '/proc/shot.png'"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << "the script ran";
}

TEST(ProgramTest, WithoutADisplayAWindowedRunSaysSoAndExits2) {
    static TempDir scratch;
    // Should a display be reachable after all, the run ends after a second and fails the code.
    ProgramResult r =
        RunRagfield({"--data-dir", scratch.path(), "--seconds", "1"}, scratch,
                    {"-u", "SDL_VIDEODRIVER", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("ragfield: no display to open a window on"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("(try --headless)"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("window 1280x720"), std::string::npos) << r.err;
}

TEST(ProgramTest, WithoutASoundDeviceOneLineSaysTheGamePlaysSilently) {
    static TempDir scratch;
    // A sound device that does not exist; the sound library complains on its own when asked.
    ProgramResult r = RunRagfield(
        {"--data-dir", scratch.path(), "--seconds", "0.2"}, scratch,
        {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=alsa", "AUDIODEV=ragfield-no-such-device"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("no sound device, the game plays silently"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("ALSA lib"), std::string::npos) << r.err;
}

TEST(ProgramTest, AWindowOnTheSoftwareRendererDrawsWholeFrames) {
    static TempDir scratch;
    // A machine without GPU rendering. SDL's software renderer read outside its buffers on the
    // first frame, where the background reaches past the window.
    for (const char* driver : {"SDL_VIDEODRIVER=dummy", "SDL_VIDEODRIVER=offscreen"}) {
        for (const char* scene : {"boot", "soak"}) {
            SCOPED_TRACE(std::string(driver) + " " + scene);
            // The offscreen driver loads the system's EGL libraries, which leak at load: not
            // ours to find under the leak checker.
            ProgramResult r = RunRagfield(
                {"--data-dir", scratch.path(), "--scene", scene, "--seconds", "3"}, scratch,
                {driver, "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy",
                 "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_NE(r.err.find("software renderer"), std::string::npos) << r.err;
        }
    }
}

TEST(ProgramTest, WithoutHomeVariablesNothingIsWrittenInTheCurrentFolder) {
    static TempDir scratch;
    const std::string cwd = scratch / "cwd";
    std::filesystem::create_directories(cwd);
    // Run from an empty folder with no HOME nor XDG_DATA_HOME: the data goes to the account's
    // home, or stays in memory (said once) for an account without one; before, it went to
    // ./.ragfield without a word.
    ProgramResult r = RunRagfield({"--headless", "--seconds", "0.5"}, scratch,
                                  {"-u", "HOME", "-u", "XDG_DATA_HOME", "sh", "-c",
                                   "cd " + ShellQuote(cwd) + " && exec \"$0\" \"$@\""});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(cwd + "/.ragfield"));
    EXPECT_TRUE(std::filesystem::is_empty(cwd));
}

TEST(ProgramTest, HelpListsTheOptions) {
    ProgramResult r = RunLine("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* flag : {"--headless", "--seconds", "--seed", "--scene", "--data-dir"})
        EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace rf::test
