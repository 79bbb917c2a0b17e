// Whole-program runs of the game's advertising over the desktop stand-ins, as a player meets
// it: an interstitial from an item button held back by the capping interval, a rewarded video
// for the speed button paid only when watched to its end, the banner of the battle scene, the
// app-open ad after the boot screen and on a return (one ad per return at most), a battle that
// stands still under a full-screen ad, and one paid-impression record and event per shown ad.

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
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto d = Dumps(r.out);
    ASSERT_EQ(d.size(), 5u) << r.out;
    EXPECT_EQ(Showing(d[0]), "interstitial");
    EXPECT_EQ(Showing(d[1]), "none");
    EXPECT_EQ(d[1].at("root").at("isCapInter"), false);
    EXPECT_EQ(Showing(d[2]), "none") << "capped";
    EXPECT_EQ(Showing(d[3]), "none") << "capped still, 85 s of game time after the close";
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
        "dump\n"
        "click Close\n"  // closed at once, long before its 5 s
        "wait 2\n"
        "dump\n"
        "click Btn_Speed\n"
        "screenshot " +
        (dir / "rewarded.png") +
        "\n"
        "wait 1\n"  // game time, once the video is watched to its end and closed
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

TEST_F(AdsRunTest, ABattleStandsStillUnderAnInterstitialAndGoesOnOnceItCloses) {
    ProgramResult r = Battle(
        "wait 0.1\n"
        "click android\n"  // no interstitial ready yet: this one asks for it
        "tapworld -6 2\ntapworld -4 2\ntapworld 4 2\ntapworld 6 2\n"
        "click Btn_Battle\n"
        "wait 2\n"
        "click titan\n"  // ready and not capped: it covers the battle
        "dump\n"
        "wait 0.01\n"  // game time: it passes once the ad has closed
        "dump\n"
        "wait 1\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto d = Dumps(r.out);
    ASSERT_EQ(d.size(), 3u) << r.out;
    EXPECT_EQ(d[0].at("sandbox").at("isBattle"), true);
    EXPECT_EQ(Showing(d[0]), "interstitial");
    EXPECT_EQ(Showing(d[1]), "none");
    const double shown = d[0].at("time").get<double>(), closed = d[1].at("time").get<double>();
    EXPECT_LE(closed - shown, 1.0 / 60.0 + 1e-6) << "no game time passed under the ad";
    EXPECT_GT(d[1].at("frame").get<long>() - d[0].at("frame").get<long>(), 3 * 60)
        << "while its 3 s countdown ran";
    EXPECT_NEAR(d[2].at("time").get<double>() - closed, 1.0, 0.02) << "it goes on after it";
    EXPECT_NE(d[2].at("pose_hash"), d[1].at("pose_hash"));
    EXPECT_EQ(d[2].at("root").at("isCapInter"), false) << "the capping started at the close";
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
        "waitfor FullScreenAd active 6\n"
        "dump\n"
        "screenshot " +
        (dir / "appopen.png") +
        "\n"
        "wait 4\n"  // closed by the simulated player; the next one loads
        "dump\n"
        "background\n"
        "wait 0.5\n"
        "foreground\n"
        "dump\n"
        "wait 1\n"  // game time, once the simulated player has closed it: nothing follows
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto d = Dumps(r.out);
    ASSERT_EQ(d.size(), 4u) << r.out;
    EXPECT_EQ(d[0].at("scene"), "home");
    EXPECT_EQ(Showing(d[0]), "app_open");
    EXPECT_EQ(Showing(d[1]), "none");
    EXPECT_EQ(Showing(d[2]), "app_open") << "the return to the app";
    EXPECT_EQ(Showing(d[3]), "none") << "one ad per return";
    EXPECT_EQ(Events("ad_impression"), 2);
    EXPECT_EQ(d[3].at("ads").at("revenueRecords"), 2);
}

TEST_F(AdsRunTest, AReturnToTheBattleRaisesNoInterstitial) {
    // The battle started on its own has no app-open ads; a return brings the banner back and
    // no ad: the interstitial is the item buttons' and the capping's, not the return's.
    ProgramResult r = Battle(
        "wait 1\n"
        "background\n"
        "wait 1\n"
        "foreground\n"
        "wait 1\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto d = Dumps(r.out);
    ASSERT_EQ(d.size(), 1u) << r.out;
    EXPECT_EQ(Showing(d[0]), "none");
    EXPECT_EQ(d[0].at("ads").at("resumeOverlay"), false);
    EXPECT_EQ(d[0].at("mediation_ads").at("banner"), true);
    EXPECT_EQ(Events("ad_impression"), 0);
}

TEST_F(AdsRunTest, TheShowcaseDrawsAtBothSizes) {
    DrawsAtBothSizes("ads-showcase", "1.5", "ads");
}

}  // namespace
}  // namespace rf::test
