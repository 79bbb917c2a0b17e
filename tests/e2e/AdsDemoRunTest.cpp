// Whole-program runs of the ads demo: the panels, the switches and the simulated player.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/render/Texture2D.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

// Starts the program in the demo scene and reads the demo's part of the state back from its
// output.
class AdsDemoRunTest : public ProgramFixture {
  protected:
    ProgramResult Play(const std::string& script, std::vector<std::string> extra = {}) {
        // The scene goes in front, so a test's own flags follow it on the command line.
        extra.insert(extra.begin(), {"--scene", "ads-demo"});
        return PlayScript(script, extra);
    }
    // Parses each output line as JSON and keeps the last, so any other text on the output throws
    // and fails the test. Without any output the final lookup throws as well; a dump that lacks
    // the demo's part gives null, which matches none of the expected values.
    static nlohmann::json LastDump(const std::string& out) {
        std::istringstream in(out);
        nlohmann::json last;
        for (std::string line; std::getline(in, line);)
            last = nlohmann::json::parse(line);
        return last.value("ads_demo", nlohmann::json{});
    }
};

TEST_F(AdsDemoRunTest, ARewardedVideoPaysAndTheInterstitialPanelShows) {
    ProgramResult r = Play(
        "wait 1\n"
        "click ShowRewarded\n"
        "expect FullScreenAd active\n"
        "wait 1\n"  // game time: it runs once the video has played and closed
        "click ShowInterstitial\n"
        "screenshot " +
        (dir / "inter.png") +
        "\n"
        "wait 1\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json demo = LastDump(r.out);
    EXPECT_EQ(demo["coins"], 1) << r.out;
    EXPECT_EQ(demo["interstitial"], "ready") << "closed by the simulated player and reloaded";
    auto shot = Texture2D::LoadPng(dir / "inter.png");
    ASSERT_TRUE(shot);
    // A pixel near the left edge at half height, well away from the middle, has the ad's ground
    // colour.
    EXPECT_EQ(shot->GetPixel32(5, shot->height() / 2), Color::Hex(0x101018).To32())
        << "the interstitial covers the demo";
}

TEST_F(AdsDemoRunTest, AdsOffAndOfflineLeaveNothingToShow) {
    struct Case {
        const char* flag;
        const char* state;
    };
    // The two flags fail with different reasons, so the state text tells them apart. Pressing the
    // rewarded button then pays nothing, and the run still ends normally.
    for (const Case c : {Case{"--ads=off", "load failed (no_fill)"},
                         Case{"--offline", "load failed (no_network)"}}) {
        ProgramResult r = Play("wait 1\nclick ShowRewarded\nwait 0.1\ndump\n", {c.flag});
        ASSERT_EQ(r.exitCode, 0) << c.flag << r.err;
        nlohmann::json demo = LastDump(r.out);
        EXPECT_EQ(demo["interstitial"], c.state) << c.flag;
        EXPECT_EQ(demo["coins"], 0);
    }
}

}  // namespace
}  // namespace rf::test
