// Runs the real program headless and checks the screenshots it writes through the offscreen
// target.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/core/GameData.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

namespace fs = std::filesystem;

class ScreenshotRunTest : public ProgramFixture {
  protected:
    // Runs ragfield with `args` and a data directory of its own.
    ProgramResult Ragfield(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", data()});
        return RunRagfield(args, dir);
    }
    // What the run printed, stdout and stderr.
    static std::string Output(const ProgramResult& r) { return r.out + r.err; }
};

TEST_F(ScreenshotRunTest, HeadlessDemoScreenshotShowsTheScene) {
    std::string shot = dir / "demo.png";
    ProgramResult r =
        Ragfield({"--headless", "--scene", "demo", "--seconds", "2", "--screenshot", shot});
    ASSERT_EQ(r.exitCode, 0) << Output(r);
    auto png = Texture2D::LoadPng(shot);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 1280);
    EXPECT_EQ(png->height(), 720);
    Color32 sky = png->GetPixel32(640, 700);    // near the top
    Color32 ground = png->GetPixel32(640, 40);  // near the bottom
    EXPECT_GT(sky.b, sky.r + 40) << "a blue sky";
    EXPECT_GT(ground.r, ground.b + 30) << "brown earth";
    // The green fighter's shirt stands left of the middle, the red one's right of it.
    auto count = [&png](int x0, int x1, auto pred) {
        int n = 0;
        for (int y = 200; y < 400; ++y)  // above the grass
            for (int x = x0; x < x1; ++x)
                n += pred(png->GetPixel32(x, y)) ? 1 : 0;
        return n;
    };
    auto green = [](Color32 c) { return c.g > 140 && c.r < 110 && c.b < 110; };
    auto red = [](Color32 c) { return c.r > 190 && c.g < 90 && c.b < 90; };
    EXPECT_GT(count(300, 640, green), 500);
    EXPECT_GT(count(640, 980, red), 500);
    EXPECT_LT(count(640, 980, green), 50);
}

TEST_F(ScreenshotRunTest, SizeSetsTheOffscreenTarget) {
    std::string shot = dir / "small.png";
    ProgramResult r =
        Ragfield({"--headless", "--seconds", "0.1", "--size", "320x200", "--screenshot", shot});
    ASSERT_EQ(r.exitCode, 0) << Output(r);
    auto png = Texture2D::LoadPng(shot);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 320);
    EXPECT_EQ(png->height(), 200);
}

TEST_F(ScreenshotRunTest, BadPathsAndSizesExitWithCode2AndSaySo) {
    struct Case {
        std::string flag;
        std::string value;
        std::string mentions;
    } cases[] = {
        {"--screenshot", "/no/such/dir/x.png", "/no/such/dir"},
        {"--screenshot", dir.path(), dir.path()},
        {"--screenshot", "picture.jpg", "--screenshot"},
        {"--size", "0x100", "--size"},
        {"--size", "640", "--size"},
        {"--size", "99999x10", "--size"},
    };
    for (const Case& c : cases) {
        ProgramResult r = Ragfield({"--headless", "--seconds", "0.1", c.flag, c.value});
        std::string out = Output(r);
        EXPECT_EQ(r.exitCode, 2) << c.flag << " " << c.value << ": " << out;
        EXPECT_NE(out.find(c.mentions), std::string::npos)
            << c.flag << " " << c.value << ": " << out;
    }
    // A folder that exists but cannot be written: the run ends, then the write fails loudly.
    fs::path locked = dir / "locked";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(locked.c_str(), W_OK) != 0) {  // root writes anywhere: nothing to check then
        ProgramResult r = Ragfield(
            {"--headless", "--seconds", "0.1", "--screenshot", (locked / "x.png").string()});
        EXPECT_EQ(r.exitCode, 2) << Output(r);
        EXPECT_NE(Output(r).find("x.png"), std::string::npos) << Output(r);
    }
    fs::permissions(locked, fs::perms::owner_all);
}

// Drawing reads the field and never moves it: a battle runs the same, frame for frame, whether
// its frames are drawn and saved along the way or not drawn at all.
TEST_F(ScreenshotRunTest, ABattleRunsTheSameDrawnAndNotDrawn) {
    EarlierRun([] { GameData::TutorialDone(1); });
    // A swordsman and a bare ragdoll a side, a wolf and a horse with its rider: blades, fists,
    // bites, wounds and a mount, all of them drawn.
    const std::string setup =
        "wait 0.1\nclick character\nclick ragdoll\ntapworld -12 2\ntapworld 12 2\n"
        "tapworld -6 2\ntapworld 6 2\nclick stabbing\nclick sword\ntapworld -6 2\n"
        "tapworld 6 2\nclick pet\nwait 0.2\nclick p_Horse\nwait 4\ntapworld -9 4\n"
        "tapworld 9 4\nclick p_Woft\ntapworld -3 2\ntapworld 3 2\nwait 2\ndump\n"
        "click Btn_Battle\n";
    std::string plain = setup, drawn = setup;
    for (int n = 0; n < 30; ++n) {
        plain += "wait 1\ndump\n";
        drawn +=
            "wait 1\nscreenshot " + (dir / ("frame" + std::to_string(n) + ".png")) + "\ndump\n";
    }
    ProgramResult a = PlayScript(plain, {"--scene", "battle", "--ads", "off"});
    ASSERT_EQ(a.exitCode, 0) << Output(a);
    ProgramResult b = PlayScript(drawn, {"--scene", "battle", "--ads", "off"});
    ASSERT_EQ(b.exitCode, 0) << Output(b);
    ASSERT_TRUE(fs::exists(dir / "frame29.png"));
    std::vector<nlohmann::json> x = Dumps(a.out), y = Dumps(b.out);
    ASSERT_EQ(x.size(), 31u);
    ASSERT_EQ(y.size(), x.size());
    for (std::size_t k = 0; k < x.size(); ++k) {
        SCOPED_TRACE(x[k].dump());
        EXPECT_EQ(x[k].at("frame"), y[k].at("frame"));
        EXPECT_EQ(x[k].at("pose_hash"), y[k].at("pose_hash"));
        EXPECT_EQ(x[k].at("sandbox"), y[k].at("sandbox"));
        EXPECT_EQ(x[k].at("pets"), y[k].at("pets"));
    }
    // The battle went somewhere: the field moved between the first dump and the last.
    EXPECT_NE(x.front().at("pose_hash"), x.back().at("pose_hash"));
}

}  // namespace
}  // namespace rf::test
