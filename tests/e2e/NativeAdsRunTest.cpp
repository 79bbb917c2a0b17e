// Whole-program runs of the native ads and the consent flow: the pool's views lent to the home
// screen, its campaign tab and the item drawer and taken back across scene changes (an endless
// replay included) without new ones being made, a load that fails while the network is down and
// is shown once it is back, and the consent form at the first start only.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

// Runs the whole game from a script of clicks and waits, then judges the run by the JSON dumps the
// script asked for along the way. Each scripted test checks the exit code and the number of dumps
// first, because it reads the dumps by position, in the order the script took them. The ad checks
// compare running counts between those moments: views made, lent and loaded, and requests sent. A
// count that should stay level shows that nothing was rebuilt, while the lent count must go up and
// down with the screen on show.
class NativeAdsRunTest : public ProgramFixture {
  protected:
    // A dump without a "native" section gives a null value, which counts as empty, so a caller can
    // test for that before reading counts.
    static nlohmann::json Native(const nlohmann::json& dump) {
        return dump.value("native", nlohmann::json{});
    }
};

// Past the boot screen (5 s) and the app-open ad that follows it.
const char* kToHome = "wait 9.5\n";

// The four dumps follow one launch through home, campaign tab, battle and home again, so every
// count after the first is judged against the same pool.
TEST_F(NativeAdsRunTest, TheHomeScreenAndTheDrawerBorrowThePoolsViewsAcrossSceneChanges) {
    // The std::string wrapper is needed because two plain character pointers cannot be joined with
    // +.
    ProgramResult r = PlayScript(std::string(kToHome) +
                                 "waitfor NativeSandbox_0/AdLoaded active 3\n"
                                 "expect NativeSandbox_0/AdLoading inactive\n"
                                 "screenshot " +
                                 (dir / "home.png") +
                                 "\n"
                                 "dump\n"
                                 "click BtnCampains\n"
                                 "waitfor NativeCampain_0/AdLoaded active 3\n"
                                 "expect NativeCampain_1/AdLoaded active\n"
                                 "screenshot " +
                                 (dir / "campaign.png") +
                                 "\n"
                                 "dump\n"
                                 "click BtnPlay\n"
                                 "wait 4\n"
                                 "waitfor NativeItem_0/AdLoaded active 5\n"
                                 "expect NativeItem_1/AdLoaded active\n"
                                 "expect NativeChose_0/AdLoaded active\n"
                                 "expect NativeChose_1/AdLoaded active\n"
                                 "wait 4\n"
                                 "screenshot " +
                                 (dir / "battle.png") +
                                 "\n"
                                 "dump\n"
                                 "click Btn_Setting\n"
                                 "click Btn_Exit\n"
                                 "wait 4\n"
                                 "waitfor NativeSandbox_0/AdLoaded active 3\n"
                                 "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
    std::vector<nlohmann::json> dumps = Dumps(r.out);
    // Must stop the test on failure: the lines below index dumps 0 to 3, and reading past the end
    // of the vector is undefined.
    ASSERT_EQ(dumps.size(), 4u) << r.out;
    const nlohmann::json home = Native(dumps[0]), campaign = Native(dumps[1]),
                         battle = Native(dumps[2]), back = Native(dumps[3]);
    // Stops here when the section is missing, since looking up a key in a const null value throws
    // instead of failing an expectation.
    ASSERT_FALSE(home.empty()) << r.out;
    // One sandbox view, 15 campaign, 32 item and 2 choice views, made once for the launch.
    EXPECT_EQ(home["listBig"], 1);
    EXPECT_EQ(home["listCampain"], 15);
    EXPECT_EQ(home["listItem"], 32);
    EXPECT_EQ(home["listChose"], 2);
    // The sum of the four lists: 1 + 15 + 32 + 2 = 50.
    EXPECT_EQ(home["made"], 50);
    EXPECT_EQ(home["lent"], 1) << "the map card's ad";
    EXPECT_EQ(dumps[0]["scene"], "home");

    EXPECT_EQ(campaign["made"], 50);
    EXPECT_EQ(campaign["lent"], 3) << "the map card's ad and one on each side of the levels";

    EXPECT_EQ(dumps[2]["scene"], "battle");
    EXPECT_EQ(battle["made"], 50) << "the drawer borrows, it makes nothing";
    // Also shows that the home screen gave its views back: had the three lent on the campaign tab
    // stayed out, four more would make 7.
    EXPECT_EQ(battle["lent"], 4) << "two item tiles on the first page and two by the tabs";

    EXPECT_EQ(dumps[3]["scene"], "home");
    EXPECT_EQ(back["made"], 50);
    // The drawer's four views are back and only the map card's is out; without the return the
    // count would be 5.
    EXPECT_EQ(back["lent"], 1);
    EXPECT_EQ(back["listItem"], 32) << "the item views are not made again on a later home screen";
}

// Dumps are taken in the first endless battle, after the replay and in a sandbox battle reached
// through the home screen. All three must show the same counts, so a view kept by a discarded
// drawer would show up as a difference.
TEST_F(NativeAdsRunTest, AnEndlessReplayHandsTheViewsBackSoTheNextDrawerShowsItsAds) {
    // The endless end panel's replay loads the scene again without the play button's reset;
    // the views lent to the shop's drawer must come back, and be lent again, all launch long.
    ProgramResult r = PlayScript(
        "waitfor PanelHome active 12\n"
        "wait 0.5\n"  // game time, once the app-open ad is closed
        "click BtnEndless\n"
        "click BtnPlay\n"
        "wait 3\n"
        "click ragdoll\n"
        "wait 1\n"
        "dump\n"
        "waitfor panelEndRed active 900\n"
        "click BntReplay\n"
        "wait 3\n"
        "dump\n"
        "click Btn_Setting\n"
        "click Btn_Exit\n"
        "wait 4\n"
        "click BtnSandbox\n"
        "click BtnPlay\n"
        "wait 4\n"
        "waitfor NativeItem_0/AdLoaded active 5\n"
        "expect NativeChose_1/AdLoaded active\n"
        "screenshot " +
        (dir / "drawer.png") +
        "\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    std::vector<nlohmann::json> dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    for (const nlohmann::json& d : dumps) {
        // Adds the whole dump to any failure in the loop, which tells which of the three moments
        // went wrong.
        SCOPED_TRACE(d.dump());
        const nlohmann::json native = Native(d);
        EXPECT_EQ(native["made"], 50);
        EXPECT_EQ(native["lent"], 4) << "two item tiles and two by the tabs";
        EXPECT_EQ(native["loaded"], 50) << "no view lost its ad";
    }
    EXPECT_EQ(dumps[1]["scene"], "endless") << "the replay";
    EXPECT_EQ(dumps[2]["scene"], "battle");
}

// The network goes off before the first wait, so that the loads made during start-up fail too.
TEST_F(NativeAdsRunTest, ALoadThatFailsWhileOfflineIsAskedAgainAndShownOnceTheNetworkIsBack) {
    ProgramResult r = PlayScript(std::string("network off\n") + kToHome +
                                 "expect NativeSandbox_0/AdLoading active\n"
                                 "expect NativeSandbox_0/AdLoaded inactive\n"
                                 "screenshot " +
                                 (dir / "offline.png") +
                                 "\n"
                                 "dump\n"
                                 "wait 3\n"
                                 "dump\n"
                                 "network on\n"
                                 "waitfor NativeSandbox_0/AdLoaded active 3\n"
                                 "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    std::vector<nlohmann::json> dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    const nlohmann::json first = Native(dumps[0]), later = Native(dumps[1]),
                         online = Native(dumps[2]);
    EXPECT_EQ(first["loaded"], 0);
    EXPECT_EQ(later["loaded"], 0);
    // Every view asks again after each failure, but not more than once a second.
    const int more = later["requests"].get<int>() - first["requests"].get<int>();
    // The dumps are 3 s apart, so about 150 requests are expected. The lower bound is two per view
    // less 10 for timing, 100 - 10 = 90.
    EXPECT_GE(more, 50 * 2 - 10) << "each of the 50 views asked about once a second";
    // Four per view, 200 in all, because a 3 s window can catch a fourth request at its edges.
    EXPECT_LE(more, 50 * 4) << "at most once a second each";
    // Only the home screen's view was waited for, so the other 49 may still be loading.
    EXPECT_GE(online["loaded"], 1);
}

// Two runs in one test: the second must find the answer saved by the first, so their order
// matters.
TEST_F(NativeAdsRunTest, TheConsentFormShowsAtTheFirstStartOnlyWhileConsentIsRequired) {
    // The form is checked and pictured while it is still up; the extra second before the dump
    // leaves time for the answer.
    const std::string firstStart =
        "wait 0.75\n"
        "expect ConsentForm active\n"
        "screenshot " +
        (dir / "consent.png") +
        "\n"
        "wait 1\n"
        "dump\n";
    ProgramResult r = PlayScript(firstStart);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    std::vector<nlohmann::json> dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u) << r.out;
    const nlohmann::json consent = dumps[0].value("consent", nlohmann::json{});
    EXPECT_EQ(consent["formsShown"], 1) << r.out;
    EXPECT_EQ(consent["status"], "obtained") << "the player in a headless run consents";
    EXPECT_EQ(consent["personalisedAds"], true);

    // The answer is kept: the next start asks nothing.
    r = PlayScript("wait 2\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 1u) << r.out;
    // The count is per run, so it is 0 here although the first run showed one form. The status
    // below proves that the answer was remembered and not merely left unasked.
    EXPECT_EQ(dumps[0]["consent"]["formsShown"], 0) << r.out;
    EXPECT_EQ(dumps[0]["consent"]["status"], "obtained");
}

// Opening the ad puts its view back to loading at once, and the two dumps catch the player away
// and returned.
TEST_F(NativeAdsRunTest, AnOpenedAdHoldsBackTheAppOpenAdUntilThePlayerIsBack) {
    ProgramResult r = PlayScript(std::string(kToHome) +
                                 "waitfor NativeSandbox_0/AdLoaded active 3\n"
                                 "click NativeSandbox_0/AdLoaded/AdIconTexture\n"
                                 "expect NativeSandbox_0/AdLoading active\n"
                                 "dump\n"
                                 "wait 2.5\n"
                                 "expect NativeSandbox_0/AdLoaded active\n"
                                 "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    std::vector<nlohmann::json> dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0]["root"]["isShowAoA"], false) << "away in the ad";
    EXPECT_EQ(dumps[1]["root"]["isShowAoA"], true) << "back in the game";
    // Equal totals mean that the replacement was requested before the first dump and that coming
    // back sent no second request.
    EXPECT_EQ(Native(dumps[1])["requests"].get<int>(), Native(dumps[0])["requests"].get<int>())
        << "the fresh ad was asked for at the opening";
    const std::vector<std::string> events = AnalyticsEvents();
    // Checks only that the event was logged, not how often or when.
    EXPECT_NE(std::find(events.begin(), events.end(), "ads_native_show"), events.end());
}

// Has no script or expectation of its own; the helper it calls decides whether it passes.
TEST_F(NativeAdsRunTest, TheShowcaseDrawsEveryKindOfViewAtBothSizes) {
    DrawsAtBothSizes("native-ads", "1.75", "native");
}

}  // namespace
}  // namespace rf::test
