// Whole-program runs of `ragfield --script` against the menu scene.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/ProgramFixture.h"
#include "support/TempDir.h"

namespace rf::test {
namespace {

// Plays scripts against the menu scene and judges each run by its exit code, its dumps on stdout
// and its messages on stderr. A script that passes exits with 0; a failed expectation, an unknown
// action or a missing object exits with 1 and names the script line. Play starts the program anew
// each time, so only stored data carries over from one run to the next.
class ScriptRunTest : public ProgramFixture {
  protected:
    ProgramResult Play(const std::string& script, std::vector<std::string> extra = {}) {
        extra.insert(extra.begin(), {"--scene", "menu"});
        return PlayScript(script, extra);
    }
    static std::vector<nlohmann::json> JsonLines(const std::string& out) {
        std::vector<nlohmann::json> lines;
        std::istringstream in(out);
        // Every line of stdout has to be a complete JSON value: parse throws on anything else,
        // even a blank line.
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(ScriptRunTest, ClickingAButtonChangesItsLabelAndTheDumpShowsIt) {
    // The path Buttons/Play and the bare name Play reach the same button, so the two clicks add up
    // to 2.
    ProgramResult r = Play(
        "# two presses on the play button\n"
        "expect ClickLabel text=Clicks: 0\n"
        "click Buttons/Play\n"
        "click Play\n"
        "expect ClickLabel text=Clicks: 2\n"
        "dump\n"
        "click Reset\n"
        "wait 1.5\n"
        "expect ClickLabel text=Clicks: 0\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<nlohmann::json> dumps = JsonLines(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0]["scene"], "menu");
    EXPECT_EQ(dumps[0]["menu"]["clicks"], 2);
    EXPECT_EQ(dumps[1]["menu"]["clicks"], 0);
    EXPECT_GE(dumps[1]["time"].get<double>(), 1.5);
}

TEST_F(ScriptRunTest, AFailedExpectationOrABadLineEndsTheRunWithItsLineNumber) {
    ProgramResult wrong = Play("click Play\nexpect ClickLabel text=Clicks: 5\ndump\n");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_NE(wrong.err.find("script.txt:2: expected 'ClickLabel' to read \"Clicks: 5\", but it "
                             "reads \"Clicks: 1\""),
              std::string::npos)
        << wrong.err;
    EXPECT_EQ(wrong.out, "");  // the run stopped at line 2

    // A bad line is found before anything runs.
    ProgramResult bad = Play("dump\nwait 1\njump 3\n");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("script.txt:3: unknown action 'jump'"), std::string::npos) << bad.err;
    EXPECT_EQ(bad.out, "");

    ProgramResult absent = Play("\n\nclick Buttons/Fire\n");
    EXPECT_EQ(absent.exitCode, 1);
    EXPECT_NE(absent.err.find("script.txt:3: cannot click: no object 'Buttons/Fire'"),
              std::string::npos)
        << absent.err;
}

// The drag ends at x 900, past the slider's right end at 836, and the value stops at 100%.
TEST_F(ScriptRunTest, QuitEndsTheRunAtOnceAndSettingsOutliveIt) {
    // The volume slider stores its value; a second run starts with it. The slider runs from
    // screen x 444 to 836 at y 254 in the default 1280x720 window.
    ProgramResult first = Play(
        "drag 640 254 900 254 0.3\nexpect VolumeLabel text=Volume: 100%\n"
        "quit\nexpect VolumeLabel text=never checked\n");
    // Exit code 0 also proves that quit worked, since the expectation after it could not hold and
    // would have ended the run with 1.
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ProgramResult second = Play("expect VolumeLabel text=Volume: 100%\n");
    EXPECT_EQ(second.exitCode, 0) << second.err;
}

TEST_F(ScriptRunTest, ScreenshotsFromAScriptShowTheInterface) {
    ProgramResult r =
        Play("click Play\nscreenshot " + (dir / "shot.png") + "\n", {"--size", "960x540"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string png = TempDir::Read(dir / "shot.png");
    ASSERT_GT(png.size(), 1000u);
    // A PNG file starts with one non-text byte followed by these three letters, so the comparison
    // skips index 0.
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

}  // namespace
}  // namespace rf::test
