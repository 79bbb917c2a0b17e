// Whole-program runs of the game's advertising over the desktop stand-ins, as a player meets
// it: an interstitial from an item button held back by the capping interval, a rewarded video
// for the speed button paid only when watched to its end, the banner of the battle scene, the
// app-open ad after the boot screen, the resume interstitial, and one paid-impression record
// and event per shown ad.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "game/core/GameData.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

class AdsRunTest : public ProgramFixture {
  protected:
    void SetUp() override {
        EarlierRun([] { GameData::TutorialDone(1); });
    }
    ProgramResult Battle(const std::string& script, std::vector<std::string> extra = {}) {
        extra.insert(extra.begin(), {"--scene", "battle"});
        return PlayScript(script, extra);
    }
    // The events of the analytics file of the data directory with that name.
    int Events(const std::string& name) const {
        const std::vector<std::string> events = AnalyticsEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    static std::string Showing(const nlohmann::json& dump) {
        const nlohmann::json& s = dump.at("mediation_ads").at("showing");
        return s.is_null() ? "none" : s.get<std::string>();
    }
};

TEST_F(AdsRunTest, AnItemButtonOffersAnInterstitialAtOnceThenOnlyAfterTheCappingInterval) {
    // The default interval, 90 s: the flag is up again 88 s after the close.
    ProgramResult r = Battle(
        "wait 1\n"
        "click android\n"
        "dump\n"
        "wait 4.5\n"  // the countdown ends; the simulated player closes it
        "dump\n"
        "click ragdoll\n"  // not ready: this asks for the next one
        "wait 1\n"
        "click android\n"  // ready, capped
        "wait 0.1\n"
        "dump\n"
        "wait 80\n"
        "click ragdoll\n"  // still capped
        "wait 0.1\n"
        "dump\n"
        "wait 8\n"
        "click android\n"
        "wait 0.1\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto d = Dumps(r.out);
    ASSERT_EQ(d.size(), 5u) << r.out;
    EXPECT_EQ(Showing(d[0]), "interstitial");
    EXPECT_EQ(Showing(d[1]), "none");
    EXPECT_EQ(d[1].at("root").at("isCapInter"), false);
    EXPECT_EQ(Showing(d[2]), "none") << "capped";
    EXPECT_EQ(Showing(d[3]), "none") << "capped still, 82 s after the close";
    EXPECT_EQ(d[4].at("root").at("isCapInter"), true);
    EXPECT_EQ(Showing(d[4]), "interstitial") << "after the interval";
    EXPECT_EQ(Events("ads_inter_show"), 1) << "one closed so far";
    EXPECT_EQ(Events("ad_impression"), 2);
    EXPECT_EQ(d[4].at("ads").at("revenueRecords"), 2);
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
}

TEST_F(AdsRunTest, TheSpeedButtonsVideoPaysOnceWhenWatchedAndNothingWhenClosedEarly) {
    // Three presses run through the speeds back to x1; the fourth asks for a video.
    ProgramResult r = Battle(
        "wait 1\n"
        "click Btn_Speed\nclick Btn_Speed\nclick Btn_Speed\n"
        "dump\n"
        "click Btn_Speed\n"
        "wait 1\n"
        "dump\n"
        "click Close\n"  // closed after 1 s of the 5
        "wait 2\n"
        "dump\n"
        "click Btn_Speed\n"
        "wait 1\n"
        "screenshot " +
        (dir / "rewarded.png") +
        "\n"
        "wait 6\n"  // watched to its end; the simulated player closes it
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto d = Dumps(r.out);
    ASSERT_EQ(d.size(), 4u) << r.out;
    EXPECT_EQ(d[0].at("time_scale"), 1.0);
    EXPECT_EQ(Showing(d[1]), "rewarded");
    EXPECT_EQ(d[2].at("time_scale"), 1.0) << "closed early: no speed step";
    EXPECT_EQ(Showing(d[2]), "none");
    EXPECT_NEAR(d[3].at("time_scale").get<double>(), 1.3, 1e-6) << "watched: one step";
    EXPECT_EQ(Events("ads_reward_show_video"), 1);
    EXPECT_EQ(Events("ad_impression"), 2) << "both videos were shown";
    EXPECT_EQ(d[3].at("ads").at("rewardPending"), false);
    auto shot = Texture2D::LoadPng(dir / "rewarded.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->GetPixel32(5, shot->height() / 2), Color::Hex(0x101018).To32())
        << "the video covers the battle";
}

TEST_F(AdsRunTest, TheBannerShowsInTheBattleSceneNotOfflineAndGoesWithTheScene) {
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        const std::string shot = dir / (offline ? "offline.png" : "online.png");
        ProgramResult r =
            Battle("wait 1.5\ndump\nscreenshot " + shot +
                       "\nclick Btn_Setting\nclick Btn_Exit\nwait 4\ndump\n",
                   offline ? std::vector<std::string>{"--offline"} : std::vector<std::string>{});
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        auto d = Dumps(r.out);
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0].at("mediation_ads").at("banner"), !offline);
        EXPECT_EQ(d[1].at("scene"), "home");
        EXPECT_EQ(d[1].at("mediation_ads").at("banner"), false) << "it goes with the battle";
        auto png = Texture2D::LoadPng(shot);
        ASSERT_TRUE(png);
        // The strip at the right edge, vertically centred, on its black ground.
        const bool black =
            png->GetPixel32(png->width() - 4, png->height() / 2) == Color::black().To32();
        EXPECT_EQ(black, !offline);
    }
}

TEST_F(AdsRunTest, AnAppOpenAdFollowsTheBootScreenAndAReturnToTheAppShowsAnother) {
    ProgramResult r = PlayScript(
        "wait 5.2\n"
        "expect FullScreenAd active\n"
        "dump\n"
        "screenshot " +
        (dir / "appopen.png") +
        "\n"
        "wait 4\n"  // closed by the simulated player; the next one loads
        "dump\n"
        "background\n"
        "wait 0.5\n"
        "foreground\n"
        "wait 0.1\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto d = Dumps(r.out);
    ASSERT_EQ(d.size(), 3u) << r.out;
    EXPECT_EQ(d[0].at("scene"), "home");
    EXPECT_EQ(Showing(d[0]), "app_open");
    EXPECT_EQ(Showing(d[1]), "none");
    EXPECT_EQ(Showing(d[2]), "app_open") << "the return to the app";
    EXPECT_EQ(Events("ad_impression"), 2);
    EXPECT_EQ(d[2].at("ads").at("revenueRecords"), 2);
}

TEST_F(AdsRunTest, AReturnToTheBattleCoversItAndShowsTheResumeInterstitial) {
    ProgramResult r = Battle(
        "wait 1\n"
        "background\n"
        "wait 1\n"
        "foreground\n"
        "expect LoadAdResumeApp active\n"
        "screenshot " +
        (dir / "resume.png") +
        "\n"
        "wait 0.6\n"
        "dump\n"
        "waitfor LoadAdResumeApp inactive 5\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto d = Dumps(r.out);
    ASSERT_EQ(d.size(), 2u) << r.out;
    EXPECT_EQ(Showing(d[0]), "interstitial");
    EXPECT_EQ(d[0].at("ads").at("resumeOverlay"), true);
    EXPECT_EQ(Showing(d[1]), "none");
    EXPECT_EQ(Events("ads_inter_show"), 1);
}

TEST_F(AdsRunTest, TheShowcaseDrawsAtBothSizes) {
    DrawsAtBothSizes("ads-showcase", "1.5", "ads");
}

}  // namespace
}  // namespace rf::test
