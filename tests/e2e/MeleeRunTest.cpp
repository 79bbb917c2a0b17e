// Whole-program battles with the melee and carried weapons, placed through the drawer as a
// player does it: a green ragdoll armed with each headline weapon beats an unarmed red one, and
// fifteen armed fighters a side fight for a minute. (That every melee kind strikes is checked
// in-process: half the melee tiles are locked behind a rewarded video at every battle start.)

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/GameData.h"
#include "game/ui/ItemDrawer.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

class MeleeRunTest : public ProgramFixture {
  protected:
    void SetUp() override {
        EarlierRun([] { GameData::TutorialDone(1); });
    }
    // Without ads, unless the run must unlock an item with a rewarded video.
    ProgramResult Play(const std::string& script, bool ads = false) {
        return PlayScript(script, {"--scene", "battle", "--ads", ads ? "on" : "off"});
    }
    // Selects the drawer tile `tile` of page `page` on the tab `tab`: the row is dragged left
    // until the tile shows (a drag moves it about seven tiles; eleven show at once).
    static std::string Select(const std::string& tab, int page, const std::string& tile,
                              bool locked = false) {
        const std::vector<std::string>& row = ItemDrawer::Pages()[page];
        int index = static_cast<int>(std::find(row.begin(), row.end(), tile) - row.begin());
        std::string s = "click " + tab + "\nwait 0.2\n";
        for (int shown = 9; shown < index; shown += 7)
            s += "drag 1000 60 200 60 0.3\nwait 0.5\n";
        // A locked tile plays its video first (the stand-in's runs 5 s), then selects.
        if (locked) s += "click " + tile + "\nwait 8\n";
        return s + "click " + tile + "\nwait 4\n";
    }
};

struct Headline {
    const char* name;
    const char* tab;
    int page;
    const char* tile;
    float at;     // where the item is dropped
    bool locked;  // behind a rewarded video
};

TEST_F(MeleeRunTest, EachHeadlineWeaponWinsForItsSideAgainstAnUnarmedFighter) {
    const Headline cases[] = {
        {"sword", "stabbing", 1, "sword", -5, false},
        {"two-blade weapon", "stabbing", 1, "dua_sword", -5, false},
        {"flying sword", "ranged", 2, "prisma", -5, true},
        {"claymore", "machine", 4, "m_clay", -2, false},
        {"broom", "equipment", 3, "a_broom", -5, true},
    };
    for (const Headline& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramResult r = Play(
            "wait 0.1\n"
            "tapworld -10 2\n"
            "tapworld 8 2\n" +
                Select(c.tab, c.page, c.tile, c.locked) + "tapworld " + std::to_string(c.at) +
                " 1\n"
                "wait 3\n"
                "dump\n"
                "click Btn_Battle\n"
                "waitfor panelGreenWin active 60\n"
                "dump\n",
            c.locked);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        auto dumps = Dumps(r.out);
        ASSERT_EQ(dumps.size(), 2u) << r.out;
        // The fighter and what it carries.
        EXPECT_EQ(dumps[0].at("sandbox").at("placed_Left"), 2);
        EXPECT_EQ(dumps[1].at("sandbox").at("winPanel"), "green");
        EXPECT_EQ(dumps[1].at("fighters").at("right"), 0);
    }
}

TEST_F(MeleeRunTest, FifteenArmedFightersASideFightForAMinute) {
    std::string script = "wait 0.1\n";
    for (int k = 0; k < 15; ++k) {
        // One unit apart, high enough to stay clear of the battle button.
        script += "tapworld " + std::to_string(-17 + k) + " 4\n";
        script += "tapworld " + std::to_string(3 + k) + " 4\n";
    }
    // Blades of five kinds on both sides, by every fighter's feet, chosen left to right along
    // the drawer's row (the row stays where it was scrolled). The hammer is left out: it is
    // locked behind a video, which a run without ads waits for behind the loading overlay.
    const char* blades[] = {"Wooden", "sword", "axe", "chainSword", "dua_sword"};
    for (int b = 0; b < 5; ++b) {
        script += Select("stabbing", 1, blades[b]);
        for (int k = b; k < 15; k += 5) {
            script += "tapworld " + std::to_string(-16.5f + k) + " 4\n";
            script += "tapworld " + std::to_string(3.5f + k) + " 4\n";
        }
    }
    script += Select("machine", 4, "m_clay") + "tapworld -2 4\ntapworld 2 4\n";
    script += "wait 3\ndump\nclick Btn_Battle\nwait 60\ndump\n";
    ProgramResult r = Play(script);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0].at("fighters"), (nlohmann::json{{"left", 15}, {"right", 15}}));
    EXPECT_GE(dumps[1].at("time").get<double>(), 60.0);
}

}  // namespace
}  // namespace rf::test
