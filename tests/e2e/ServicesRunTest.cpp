// Whole-program runs of the services: a player's road from the boot screen into a sandbox
// battle, with the remote configuration served from the data directory, and what the run
// leaves there: its analytics events and the planned notifications.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/core/GameData.h"
#include "mobile/analytics/AnalyticsNameRules.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

class ServicesRunTest : public ProgramFixture {};

TEST_F(ServicesRunTest, ASandboxBattleLogsEveryEventWithAValidNameAndServesTheCapping) {
    EarlierRun([] { GameData::TutorialDone(1); });
    std::filesystem::create_directories(data());
    TempDir::Write(data() + "/remote_config.json", R"({"inter_capping_seconds": " 45 "})");
    ProgramResult r = PlayScript(
        "wait 5.2\n"
        "expect PanelHome active\n"
        "wait 3.6\n"
        "click BtnPlay\n"
        "wait 3\n"
        "expect Btn_Battle active\n"
        "wait 3.6\n"
        "click character\n"
        "click android\n"
        "tapworld -8 3\n"
        "tapworld 8 3\n"
        "click stabbing\n"
        "click sword\n"
        "tapworld -8 3\n"
        "click ranged\n"
        "click pistol\n"
        "tapworld 8 3\n"
        "click equipment\n"
        "click a_iron\n"
        "tapworld -8 3\n"
        "click pet\n"
        "click p_Horse\n"
        "click machine\n"
        "click m_robot\n"
        "click Item_Accessory\n"
        "click x_CameraBlast\n"
        "click character\n"
        "click android\n"
        "click android\n"
        "dump\n"
        "click Btn_Battle\n"
        "waitfor hand active 120\n"
        "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.err.find("analytics"), std::string::npos) << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0].at("stored").at("InterCappingSeconds"), 45);
    EXPECT_FALSE(dumps[1].at("sandbox").at("winPanel").is_null()) << dumps[1];

    const std::vector<std::string> events = AnalyticsEvents();
    std::set<std::string> kinds;
    for (const std::string& name : events) {
        EXPECT_TRUE(AnalyticsNameRules::IsValidEventName(name)) << name;
        kinds.insert(name);
    }
    for (const char* expected :
         {"select_mode_sandbox", "select_item_character_android", "select_item_stabbing_Sword",
          "select_item_ranged_Pistol", "select_item_PET_Horse", "ads_inter_show"})
        EXPECT_TRUE(kinds.count(expected)) << expected << " not among " << events.size();
    // Selecting the android again, which deselects it, logs the same event once more.
    EXPECT_GE(std::count(events.begin(), events.end(), "select_item_character_android"), 3);
}

TEST_F(ServicesRunTest, TheFirstRunPlansTheComingDaysAndALaterRunOnTheSameDayKeepsThem) {
    ProgramResult r = PlayScript("wait 0.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string stored = TempDir::Read(data() + "/notifications.json");
    const nlohmann::json first = nlohmann::json::parse(stored);
    // Days 1 to 6 (9 slots) and 15 tail days of two slots, with day 0's two slots when the
    // launch fell from 04:00 to 20:59.
    const std::size_t n = first.at("pending").size();
    EXPECT_TRUE(n == 39u || n == 41u) << n;
    std::set<int> ids;
    for (const nlohmann::json& p : first.at("pending"))
        EXPECT_TRUE(ids.insert(p.at("id").get<int>()).second) << p;

    r = PlayScript("wait 0.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(TempDir::Read(data() + "/notifications.json"), stored);
}

TEST_F(ServicesRunTest, TheServicesSceneListsThePlanAndShowsTheTestNotificationAfterFiveSeconds) {
    ProgramResult r = PlayScript(
        "wait 0.5\n"
        "dump\n"
        "click TestNotification\n"
        "click Vibrate\n"
        "dump\n"
        "wait 5.2\n"
        "dump\n",
        {"--scene", "services"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    const int planned = dumps[0].at("services").at("pending").get<int>();
    EXPECT_GE(planned, 39);
    EXPECT_EQ(dumps[1].at("services").at("pending"), planned + 1);
    EXPECT_EQ(dumps[1].at("services").at("vibrations"), 1);
    // Shown, and so no longer pending.
    EXPECT_EQ(dumps[2].at("services").at("pending"), planned);
    DrawsAtBothSizes("services", "1", "services");
}

}  // namespace
}  // namespace rf::test
