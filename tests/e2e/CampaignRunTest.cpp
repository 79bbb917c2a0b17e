// The campaign played from the home screen as a player does it: the campaign tab, level 1,
// green fighters and blades bought within each level's budget and placed through the drawer,
// the battle to the green win panel, the next-level button, and so on through level 3. A
// second run of the program then finds level 4 open on the home screen: the progress was
// stored.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/modes/campaign/CampaignShowcase.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

// Buys `count` of the drawer tile `item` on tab `tab`, placed from x0 leftwards, 3 units apart.
std::string Place(const char* tab, const char* item, int count, int x0) {
    std::string lines = std::string("click ") + tab + "\nclick " + item + "\n";
    for (int i = 0; i < count; ++i)
        lines += "tapworld " + std::to_string(x0 - 3 * i) + " 1\n";
    return lines;
}

// One level: the red side counted, the green side bought, the battle won.
std::string Level(int redPeople, const std::string& buy) {
    return "expect txtNumberObj_Right text=" + std::to_string(redPeople) + "\n" + buy +
           "dump\nclick Btn_Battle\nwaitfor panelGreenWin active 150\ndump\n";
}

class CampaignRunTest : public ProgramFixture {};

TEST_F(CampaignRunTest, LevelsOneTwoAndThreeAreWonInARowAndTheProgressSurvivesARestart) {
    std::string script =
        "wait 5.5\n"
        "click BtnCampains\n"
        "expect lockObj_1 inactive\n"
        "expect lockObj_2 active\n"
        "click BtnPlay\n"
        "wait 4\n";
    // Level 1: three androids with two swords.
    script += Level(3, Place("character", "android", 3, -10) + Place("stabbing", "sword", 2, -12));
    script += "click Btn_NextLevel\nwait 1.5\n";
    // Level 2: eight androids with eight swords.
    script += Level(5, Place("character", "android", 8, -8) + Place("stabbing", "sword", 8, -9));
    script += "click Btn_NextLevel\nwait 1.5\n";
    // Level 3: twelve androids with eleven axes.
    script += Level(6, Place("character", "android", 12, -8) + Place("stabbing", "axe", 11, -9));

    ProgramResult r = PlayScript(script, {"--size", "1280x720", "--ads", "off"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 6u) << r.out;
    // What each army costs; the level's budget is the file's.
    const int costs[3] = {80, 240, 372};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        const nlohmann::json& bought = dumps[2 * level];
        const nlohmann::json& won = dumps[2 * level + 1];
        EXPECT_EQ(bought.at("stored").at("CurrentLevel"), level);
        EXPECT_EQ(bought.at("campaign").at("level"), level + 1);
        const int budget = bought.at("campaign").at("coin");
        // Everything bought within the budget, nothing refused for want of coins.
        EXPECT_EQ(bought.at("sandbox").at("coins").get<int>(), budget - costs[level]);
        EXPECT_EQ(won.at("sandbox").at("winPanel"), "green");
        EXPECT_EQ(won.at("fighters").at("right"), 0);
        EXPECT_EQ(won.at("stored").at("UnlockedLevel"), level + 1);
    }

    // A new launch: home, the campaign tab shows levels 1 to 4 open and 5 locked.
    ProgramResult again = PlayScript(
        "wait 5.5\nclick BtnCampains\nexpect lockObj_4 inactive\nexpect lockObj_5 active\n"
        "click BtnLevel_4\ndump\n",
        {"--ads", "off"});
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    auto home = Dumps(again.out);
    ASSERT_EQ(home.size(), 1u) << again.out;
    EXPECT_EQ(home[0].at("stored").at("UnlockedLevel"), 3);
    EXPECT_EQ(home[0].at("stored").at("CurrentLevel"), 3);
}

TEST_F(CampaignRunTest, TheShowcaseSpawnsItsLevelAndFightsCleanAtBothScreenSizes) {
    DrawsAtBothSizes(CampaignShowcase::kName, "6", "campaign");
    ProgramResult r =
        PlayScript("wait 2\ndump\nwait 20\ndump\n", {"--scene", CampaignShowcase::kName});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    // Level 26's fifteen red people and the twelve green androids, then the battle.
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Right"), 15);
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Left"), 12);
    EXPECT_EQ(dumps[0].at("root").at("mode"), "campaign");
    EXPECT_TRUE(dumps[1].at("sandbox").at("isBattle"));
}

}  // namespace
}  // namespace rf::test
