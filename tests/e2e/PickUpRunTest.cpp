// Whole-program runs through the item drawer: green ragdolls that take placed iron armour beat
// bare red ones, a jet pack wearer takes off 2 s after the battle start, and a fighter that
// walks into a portal comes out at the mirrored exit. `dump` shows `transport` (jet packs in
// flight, fighters that passed a portal, fighters on the way).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/GameData.h"
#include "support/ProgramFixture.h"

namespace rf::test {
namespace {

class PickUpRunTest : public ProgramFixture {
  protected:
    void SetUp() override {
        EarlierRun([] { GameData::TutorialDone(1); });
    }
    ProgramResult Play(const std::string& script, const std::string& seed = "1",
                       const std::string& ads = "on") {
        return PlayScript(script, {"--scene", "battle", "--seed", seed, "--ads", ads});
    }
    // Two ragdolls a side at the given x; the ragdoll is selected at start-up.
    static std::string People(const char* extra) {
        return std::string(
                   "wait 0.1\n"
                   "tapworld -9 2\n"
                   "tapworld -6 2\n") +
               extra +
               "click character\n"
               "click ragdoll\n"
               "tapworld 6 2\n"
               "tapworld 9 2\n";
    }
};

TEST_F(PickUpRunTest, GreenRagdollsInIronArmourBeatBareRedOnes) {
    int greenWins = 0;
    for (const char* seed : {"1", "2", "3"}) {
        ProgramResult r = Play(People("click equipment\n"
                                      "click a_iron\n"
                                      "tapworld -8 3\n"
                                      "tapworld -5 3\n") +
                                   "wait 3\n"
                                   "dump\n"
                                   "click Btn_Battle\n"
                                   "waitfor panelGreenWin active 90\n"
                                   "dump\n",
                               seed);
        auto dumps = Dumps(r.out);
        ASSERT_FALSE(dumps.empty()) << r.out << r.err;
        EXPECT_EQ(dumps[0].at("fighters"), (nlohmann::json{{"left", 2}, {"right", 2}})) << seed;
        if (r.exitCode == 0 && dumps.size() == 2) ++greenWins;
    }
    EXPECT_GE(greenWins, 2) << "armoured green won " << greenWins << " of 3";
}

TEST_F(PickUpRunTest, AJetPackWearerTakesOffTwoSecondsAfterTheStart) {
    ProgramResult r = Play(People("click equipment\n"
                                  "click a_JetPack\n"
                                  "tapworld -8 3\n") +
                           "wait 3\n"
                           "click Btn_Battle\n"
                           "wait 1.8\n"
                           "dump\n"
                           "wait 0.4\n"
                           "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0].at("transport").at("jetPacksFlying"), 0);
    EXPECT_EQ(dumps[1].at("transport").at("jetPacksFlying"), 1);
}

TEST_F(PickUpRunTest, AFighterPassesAPortalAndArrivesWhole) {
    // The portal is locked behind a rewarded video at every battle start; once it is open, the
    // portal goes in the green fighters' way and the battle starts at once (it lives 6 s).
    ProgramResult r = Play(People("") +
                           "wait 1\n"
                           "click magic\n"
                           "click x_Teleport\n"
                           "wait 8\n"
                           "click x_Teleport\n"
                           "waitfor Btn_Battle active 20\n"
                           "tapworld -3 2\n"
                           "click Btn_Battle\n"
                           "wait 1\n"
                           "dump\n"
                           "wait 5\n"
                           "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    const nlohmann::json& transport = dumps[1].at("transport");
    EXPECT_GE(transport.at("teleported"), 1) << dumps[1];
    EXPECT_EQ(transport.at("inTransit"), 0);
    // Nobody lost on the way: every fighter still alive is still counted on its side.
    EXPECT_GE(dumps[1].at("sandbox").at("value_Left"), dumps[1].at("fighters").at("left"));
    EXPECT_GE(dumps[1].at("sandbox").at("value_Right"), dumps[1].at("fighters").at("right"));
}

TEST_F(PickUpRunTest, FifteenASideInArmourAndGadgetsFightAMinuteWithoutAReport) {
    std::string script = "wait 0.1\nclick character\nclick ragdoll\n";
    for (int k = 0; k < 15; ++k) {
        const std::string at = std::to_string(8.0f + 0.9f * static_cast<float>(k));
        script += "tapworld -" + at + " 3\ntapworld " + at + " 3\n";
    }
    // Unlocked armour, a jet pack and a head gadget, one of each side, among the lines.
    const char* items[][2] = {{"equipment", "a_iron"},
                              {"equipment", "a_leather"},
                              {"equipment", "a_military"},
                              {"equipment", "a_JetPack"},
                              {"equipment", "a_persian"},
                              {"equipment", "a_musk"},
                              {"Item_Accessory", "x_CameraBlast"}};
    float x = 8.5f;
    for (const auto& item : items) {
        script += std::string("click ") + item[0] + "\nclick " + item[1] + "\n";
        script += "tapworld " + std::to_string(-x) + " 4\ntapworld " + std::to_string(x) + " 4\n";
        x += 1.6f;
    }
    script += "wait 2\ndump\nclick Btn_Battle\nwait 30\ndump\nwait 30\ndump\n";
    // No ads: an interstitial after an item choice would cover the drawer.
    ProgramResult r = Play(script, "1", "off");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(SanitizerClean(r)) << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 3u) << r.out;
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Left"), 15);
    EXPECT_EQ(dumps[0].at("sandbox").at("value_Right"), 15);
}

}  // namespace
}  // namespace rf::test
