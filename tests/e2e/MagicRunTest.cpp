// Whole-program runs of the magic weapons through the drawer: a green book turns a red fighter
// green (the counts move and it fights its old side); a camera gadget's beam, the pumpkin
// thrower and a rainbow each win a battle for their side; fifteen fighters a side with laser
// gadgets, pumpkins and books fight for a minute without a sanitizer report; the showcase
// drawn mid-fight at 1280x720 and 800x600.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "game/core/GameData.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

// The ranged page dragged along until the book shows.
constexpr const char* kScrollToBook =
    "drag 1100 80 200 80 0.5\nwait 0.5\ndrag 1100 80 200 80 0.5\nwait 0.5\n";
// A locked item: the first click asks for its video, which the stand-in player watches; the
// second chooses it.
std::string Unlock(const std::string& button) {
    return "click " + button + "\nwait 7\nclick " + button + "\n";
}

class MagicRunTest : public ProgramFixture {
  protected:
    void SetUp() override {
        EarlierRun([] { GameData::TutorialDone(1); });
    }
    ProgramResult Play(const std::string& script) {
        return PlayScript(script, {"--scene", "battle"});
    }
};

TEST_F(MagicRunTest, AGreenBookTurnsARedFighterGreen) {
    ProgramResult r = Play(std::string("wait 0.1\n"
                                       "tapworld -8 2\n"
                                       "tapworld 6 2\n"
                                       "tapworld 9 2\n"
                                       "click ranged\n") +
                           kScrollToBook + Unlock("bookMagic") +
                           "tapworld -6 1\n"
                           "wait 3\n"
                           "dump\n"
                           "click Btn_Battle\n"
                           "waitfor txtNumberObj_Left text=2 20\n"
                           "dump\n"
                           "wait 6\n"
                           "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Left"), 1);
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Right"), 2);
    EXPECT_EQ(dumps[1].at("sandbox").at("value_Left"), 2);
    EXPECT_EQ(dumps[1].at("sandbox").at("value_Right"), 1);
    // The turned fighter fights its old side: the last red one falls or the fight goes on,
    // and green never loses its new member to the count of red.
    EXPECT_LE(dumps[2].at("sandbox").at("value_Right").get<int>(), 1);
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
}

TEST_F(MagicRunTest, TheTurnedFighterGoesBackWhenTheBookIsGone) {
    // The book's holder stands by the middle line with a red rainbow just over it: a second
    // into the battle the rainbow kills the holder, whose book goes with its body 4 s later.
    // The book has cast by then, so one red fighter turns green first and, once the book is
    // gone, goes back. A second fighter of each side far back keeps the battle going meanwhile
    // (the turned one takes its time to reach the other red one).
    ProgramResult r = Play(std::string("wait 0.1\n"
                                       "tapworld 12 2\n"
                                       "tapworld -14 2\n"
                                       "tapworld -2 2\n"
                                       "tapworld 20 2\n"
                                       "click ranged\n") +
                           kScrollToBook + Unlock("bookMagic") +
                           "tapworld -1.5 1\n"
                           "wait 8\n"
                           "click magic\n" +
                           Unlock("x_rainbow") +
                           "tapworld 2 3\n"
                           "wait 8\n"
                           "dump\n"
                           "click Btn_Battle\n"
                           "wait 2\n"
                           "dump\n"
                           "waitfor txtNumberObj_Right text=1 20\n"
                           "dump\n"
                           "waitfor txtNumberObj_Right text=2 20\n"
                           "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 4u) << r.out;
    EXPECT_EQ(dumps[0].at("fighters"), (nlohmann::json{{"left", 2}, {"right", 2}}));
    // The holder has fallen; its book still holds the red fighter it chose.
    EXPECT_EQ(dumps[1].at("fighters"), (nlohmann::json{{"left", 1}, {"right", 2}}));
    // Turned: one red fighter fights for green.
    EXPECT_EQ(dumps[2].at("fighters"), (nlohmann::json{{"left", 2}, {"right", 1}}));
    // The holder's body still lies there, counted until it goes.
    EXPECT_EQ(dumps[2].at("sandbox").at("value_Left"), 3);
    EXPECT_EQ(dumps[2].at("sandbox").at("value_Right"), 1);
    // The book is gone with its holder's body: the fighter is red again and counted there.
    EXPECT_EQ(dumps[3].at("fighters"), (nlohmann::json{{"left", 1}, {"right", 2}}));
    EXPECT_EQ(dumps[3].at("sandbox").at("value_Left"), 1);
    EXPECT_EQ(dumps[3].at("sandbox").at("value_Right"), 2);
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
}

TEST_F(MagicRunTest, EachWeaponWinsABattle) {
    struct Case {
        const char* name;
        std::string choose;  // opens the page and chooses the item
        const char* at;      // where it is placed
    };
    const Case cases[] = {
        {"camera gadget", "click Item_Accessory\nclick x_CameraBlast\n", "-6 1"},
        {"pumpkin", "click magic\nclick x_pumpkin\n", "-6 1"},
        {"rainbow", "click magic\n" + Unlock("x_rainbow"), "-2 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two green fighters against one red: the item decides that green wins whole.
        ProgramResult r = Play(
            "wait 0.1\n"
            "tapworld -8 2\n"
            "tapworld -10 2\n"
            "tapworld 6 2\n" +
            c.choose + "tapworld " + c.at +
            "\n"
            "wait 3\n"
            "click Btn_Battle\n"
            "waitfor panelGreenWin active 60\n"
            "dump\n");
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        auto dumps = Dumps(r.out);
        ASSERT_EQ(dumps.size(), 1u) << r.out;
        EXPECT_EQ(dumps[0].at("sandbox").at("winPanel"), "green");
        EXPECT_TRUE(SanitizerClean(r)) << r.err;
    }
}

TEST_F(MagicRunTest, FifteenASideWithMagicFightForAMinute) {
    auto at = [](int k, bool left) {
        return std::to_string((4.0f + 1.0f * static_cast<float>(k)) * (left ? -1.0f : 1.0f));
    };
    std::string script = "wait 0.1\n";
    for (int k = 0; k < 15; ++k)
        script += "tapworld " + at(k, true) + " 3\ntapworld " + at(k, false) + " 3\n";
    // A book for each side first (its video, then the interstitial that follows a choice, are
    // watched out), then gadgets and pumpkins dropped over both lines.
    script += "click ranged\n" + std::string(kScrollToBook) + Unlock("bookMagic") + "wait 8\n" +
              "tapworld " + at(7, true) + " 3\ntapworld " + at(7, false) + " 3\n";
    script += "click Item_Accessory\nclick x_CameraBlast\n";
    for (int k = 0; k < 15; k += 3)
        script += "tapworld " + at(k, true) + " 3\ntapworld " + at(k, false) + " 3\n";
    script += "wait 8\nclick x_Predator\n";
    for (int k = 1; k < 15; k += 3)
        script += "tapworld " + at(k, true) + " 3\ntapworld " + at(k, false) + " 3\n";
    script += "wait 8\nclick magic\nclick x_pumpkin\n";
    for (int k = 2; k < 15; k += 3)
        script += "tapworld " + at(k, true) + " 3\ntapworld " + at(k, false) + " 3\n";
    script += kMinuteOfBattle;
    ProgramResult r = Play(script);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    // Each line crowds round its book before the battle, and nobody falls there.
    EXPECT_EQ(dumps[0].at("fighters"), (nlohmann::json{{"left", 15}, {"right", 15}}));
    const auto& mid = dumps[1].at("fighters");
    EXPECT_LT(mid.at("left").get<int>() + mid.at("right").get<int>(), 30);
    EXPECT_GT(dumps[2].at("time").get<double>(), 64.0);
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
}

TEST_F(MagicRunTest, TheShowcaseIsDrawnMidFight) {
    DrawsAtBothSizes("magic-showcase", "10.5", "magic");
}

}  // namespace
}  // namespace rf::test
