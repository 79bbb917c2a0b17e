// The endless mode through the whole program, headless, as a player walks it: boot, home, the
// endless tab, play, then the run itself. One player buys an army with the endless coins (the
// shop's fighters and a sword for each, the tower-guard ladder), holds out
// past the fifth wave and brings the red tower down; the victory panel's replay starts a fresh
// run. The other buys one ragdoll and leaves the game alone until the red side has brought the
// green tower down.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/Texture2D.h"
#include "support/ProgramFixture.h"
#include "support/TempDir.h"

namespace rf::test {
namespace {

const char* kToTheRun = R"(# Boot, home, the endless tab and play.
wait 5.3
expect PanelHome active
wait 3.6
click BtnEndless
expect endless active
click BtnPlay
wait 3
expect btnArmor active
expect txtCoinEndless text=500
expect txtWave text=GET READY
dump
)";

// Four androids bought through the shop and a sword for each, then eight seconds of the fight;
// later rounds send three more of each and one more of each in turn (the field is long enough
// for the bars' whole range; a larger army would bring the tower down before the sixth wave).
const char* kArmy = R"(click character
click android
click android
click android
click android
click stabbing
click sword
click sword
click sword
click sword
wait 8
)";
const char* kReinforcement = R"(click character
click android
click android
click android
click stabbing
click sword
click sword
click sword
wait 8
)";
const char* kOneMore = R"(click character
click android
click stabbing
click sword
wait 8
)";

class EndlessRunTest : public ProgramFixture {
  protected:
    std::string Fill(std::string script) {
        for (std::size_t at; (at = script.find("{dir}")) != std::string::npos;)
            script.replace(at, 5, dir.path());
        return script;
    }
    ProgramResult Play(const std::string& script) {
        return PlayScript(Fill(script), {"--size", "1280x720", "--ads", "off"});
    }
};

TEST_F(EndlessRunTest, APlayerBuysAnArmyHoldsFiveWavesAndBringsTheRedTowerDown) {
    // An army in the first two rounds, three or one fighters more every eight seconds after, the
    // ladder as the coins allow, and a look at the state after each round.
    std::string script = kToTheRun;
    for (int round = 0; round < 19; ++round) {
        script += round < 2 ? kArmy : round % 2 == 0 ? kReinforcement : kOneMore;
        if (round == 3 || round == 14) script += "click btnArmor\n";
        script += "dump\n";
        if (round == 1) script += "screenshot {dir}/bought.png\n";
        if (round == 16) script += "screenshot {dir}/waves.png\n";
    }
    script += "waitfor panelEndGreen active 300\ndump\nscreenshot {dir}/victory.png\n";
    script += "expect panelEndRed inactive\nclick BntReplay\nwait 1\ndump\n";
    ProgramResult r = Play(script);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;

    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 22u) << r.out;
    const nlohmann::json& start = dumps[0].at("endless");
    EXPECT_EQ(dumps[0].at("scene"), "endless");
    EXPECT_EQ(dumps[0].at("root").at("mode"), "endless");
    EXPECT_EQ(start.at("coins"), 500);
    EXPECT_EQ(start.at("wave"), 0);
    // Bought with endless coins: four fighters and four swords, each paid out of the 500
    // while the income came in (the dump comes eight seconds into the fight).
    const nlohmann::json& bought = dumps[1].at("endless");
    EXPECT_EQ(bought.at("bought"), 4);
    EXPECT_GE(bought.at("green").get<int>(), 1);
    EXPECT_EQ(bought.at("wave"), 1) << "the first green person brings wave 1";
    // Five waves held: the sixth came while the green tower stood.
    int lastWave = 0;
    bool ladder = false;
    for (std::size_t i = 1; i + 2 < dumps.size(); ++i) {
        const nlohmann::json& e = dumps[i].at("endless");
        if (!e.at("endPanel").is_null()) break;
        lastWave = std::max(lastWave, e.at("wave").get<int>());
        ladder = ladder || e.at("ladderStep").get<int>() > 1;
        EXPECT_GT(e.at("towerGreen").get<int>(), 0) << dumps[i];
    }
    EXPECT_GE(lastWave, 6);
    EXPECT_TRUE(ladder) << "a ladder step was bought";
    // The red tower's fall: the victory panel, the run stopped, both sides cleared.
    const nlohmann::json& won = dumps[20].at("endless");
    EXPECT_EQ(won.at("endPanel"), "green");
    EXPECT_LT(won.at("towerRed").get<int>(), 0);
    EXPECT_GT(won.at("towerGreen").get<int>(), 0);
    EXPECT_EQ(won.at("wave"), 0);
    EXPECT_FALSE(dumps[20].at("sandbox").at("isBattle"));
    // The replay: a fresh run.
    const nlohmann::json& again = dumps[21].at("endless");
    EXPECT_EQ(dumps[21].at("scene"), "endless");
    EXPECT_TRUE(again.at("endPanel").is_null());
    EXPECT_EQ(again.at("towerRed"), start.at("towerRed"));
    EXPECT_EQ(again.at("towerGreen"), start.at("towerGreen"));
    EXPECT_EQ(again.at("wave"), 0);
    EXPECT_EQ(again.at("green"), 0);
    EXPECT_EQ(again.at("coins"), 500);
    EXPECT_TRUE(dumps[21].at("sandbox").at("isBattle"));
    for (const char* shot : {"bought.png", "waves.png", "victory.png"})
        EXPECT_NE(Texture2D::LoadPng(dir / shot), nullptr) << shot;
    // One mode event, from the play button.
    const std::string events = TempDir::Read(data() + "/analytics.jsonl");
    EXPECT_NE(events.find("\"select_mode_endless\""), std::string::npos) << events;
}

TEST_F(EndlessRunTest, LeftAloneAfterOneRagdollTheGreenTowerFallsAndRedWins) {
    std::string script = kToTheRun;
    script += "click ragdoll\nwait 1\ndump\n";
    script += "waitfor panelEndRed active 900\ndump\nscreenshot {dir}/defeat.png\n";
    script += "expect panelEndGreen inactive\nwait 2\ndump\n";
    ProgramResult r = Play(script);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 4u) << r.out;
    EXPECT_EQ(dumps[1].at("endless").at("green"), 1);
    // The bars span the field: empty with the lone ragdoll at home and the red side at its
    // tower, all but full when the red side stood at the green tower's door.
    EXPECT_LT(dumps[1].at("endless").at("barLeft").get<double>(), 0.15);
    EXPECT_LT(dumps[1].at("endless").at("barRight").get<double>(), 0.15);
    const nlohmann::json& lost = dumps[2].at("endless");
    EXPECT_EQ(lost.at("endPanel"), "red");
    EXPECT_LT(lost.at("towerGreen").get<int>(), 0);
    EXPECT_GT(lost.at("towerRed").get<int>(), 0);
    EXPECT_EQ(lost.at("red"), 0) << "both sides cleared";
    EXPECT_GT(lost.at("barRight").get<double>(), 0.9);
    EXPECT_EQ(lost.at("green"), 0);
    // A few minutes, not seconds.
    EXPECT_GT(dumps[2].at("time").get<double>() - dumps[1].at("time").get<double>(), 120.0);
    // The income goes on after the fall; the panel stays.
    EXPECT_GT(dumps[3].at("endless").at("coins").get<int>(), lost.at("coins").get<int>());
    EXPECT_EQ(dumps[3].at("endless").at("endPanel"), "red");
}

}  // namespace
}  // namespace rf::test
