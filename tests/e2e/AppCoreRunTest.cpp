// Whole-program runs: the root object and the stored values as the state dump shows them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

// Plays a script in a named start scene; an empty name leaves the flag out, so the program picks
// its own.
class AppCoreRunTest : public ProgramFixture {
  protected:
    ProgramResult Play(const std::string& script, const std::string& scene) {
        if (scene.empty()) return PlayScript(script);
        return PlayScript(script, {"--scene", scene});
    }
};

TEST_F(AppCoreRunTest, DumpShowsTheModeFlagsAndTheStoredCoinsInEveryStartScene) {
    // Stores values that differ from one another, so a dump that mixed up the two coin counts
    // would show.
    EarlierRun([] {
        GameData::Coins(1234);
        GameData::EndlessCoins(500);
        GameData::SoundOn(false);
    });
    for (const char* scene : {"", "menu", "empty"}) {
        SCOPED_TRACE(*scene ? scene : "default start scene");
        // One dump at the start and one after a second of play: the values must be there at once
        // and stay unchanged.
        ProgramResult r = Play("dump\nwait 1\ndump\n", scene);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        auto dumps = Dumps(r.out);
        ASSERT_EQ(dumps.size(), 2u) << r.out;
        for (const auto& d : dumps) {
            EXPECT_EQ(d.at("root").at("mode"), "sandbox");
            EXPECT_EQ(d.at("root").at("isCampaigns"), false);
            EXPECT_EQ(d.at("root").at("isEndless"), false);
            EXPECT_EQ(d.at("root").at("isShowAds"), true);
            EXPECT_EQ(d.at("stored").at("Coins"), 1234);
            EXPECT_EQ(d.at("stored").at("EndlessCoins"), 500);
            EXPECT_EQ(d.at("stored").at("SoundOn"), false);
        }
    }
}

TEST_F(AppCoreRunTest, CorruptStoredIndicesReadAsDefaultAndAreReported) {
    EarlierRun([] {
        // Written by key straight into the stored preferences rather than through a GameData
        // setter, one index too high and one negative.
        PlayerPrefs::SetInt(GameData::Key("SelectedMap"), 99);
        PlayerPrefs::SetInt(GameData::Key("CurrentLevel"), -4);
        PlayerPrefs::Save();
    });
    ProgramResult r = Play("dump\n", "empty");
    // Bad indices do not stop the start: the run ends with 0 and the dump shows index 0 for both.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].at("stored").at("SelectedMap"), 0);
    EXPECT_EQ(dumps[0].at("stored").at("CurrentLevel"), 0);
    // The report on the error output gives the name with the value found, 99 or -4, not the 0 used
    // instead.
    EXPECT_NE(r.err.find("SelectedMap is 99"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("CurrentLevel is -4"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace rf::test
