// The player's road through the whole program, headless, as the mouse would walk it: the
// boot screen, the home screen (sandbox, map 3, play), the loading bar, the battle scene with
// two fighters a side and the battle started, then the settings popup's way back home.
// Screenshots of the boot, home and battle screens are taken on the way.
//
// The wait for a win panel joins this road once fighters fight each other; until then no side
// ever empties.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/core/GameData.h"
#include "support/ProgramFixture.h"
#include "support/TempDir.h"

namespace rf::test {
namespace {

const char* kRoad = R"(# Boot: the spinner turns until the home scene loads at 5 s.
expect PanelLoadingMain active
expect load active
screenshot {dir}/boot.png
wait 4.8
expect PanelLoadingMain active
wait 0.4
# Home, fresh: sandbox, map 0. The app-open ad covers it for its countdown.
expect PanelHome active
expect sandbox active
expect campains inactive
expect select_0 active
wait 3.6
screenshot {dir}/home.png
click BtnCampains
expect campains active
expect sandbox inactive
click BtnSandbox
expect sandbox active
click SelectMap_3
expect select_3 active
expect select_0 inactive
dump
click BtnPlay
expect PanelHome inactive
expect panelLoadingGame active
wait 3
# Battle on map 3; an interstitial is offered as the ragdoll is picked at the start.
expect Btn_Battle active
dump
wait 3.6
tapworld -20 8
tapworld -12 8
tapworld 12 8
tapworld 20 8
expect txtNumberObj_Left text=2
expect txtNumberObj_Right text=2
click Btn_Battle
expect Btn_Battle inactive
wait 2
screenshot {dir}/battle.png
# The pointing hand comes with the win panel, whichever side won.
waitfor hand active 120
dump
screenshot {dir}/win.png
# Back home through the settings popup.
click Btn_Setting
expect panelSetting active
expect Btn_SoundOn active
click Btn_Exit
expect panelSetting inactive
expect panelLoadHome active
expect Btn_Battle active
wait 3.5
expect PanelHome active
expect select_0 active
dump
)";

class FrontEndRoadTest : public ProgramFixture {};

TEST_F(FrontEndRoadTest, BootHomeSandboxMapThreePlayPlaceBattleAndBackHome) {
    // A player who has finished the tutorial (it would lead the first battle step by step).
    EarlierRun([] { GameData::TutorialDone(1); });
    std::string script = kRoad;
    for (std::size_t at; (at = script.find("{dir}")) != std::string::npos;)
        script.replace(at, 5, dir.path());
    ProgramResult r = PlayScript(script, {"--size", "1280x720"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;

    auto dumps = Dumps(r.out);
    ASSERT_EQ(dumps.size(), 4u) << r.out;
    EXPECT_EQ(dumps[0].at("scene"), "home");
    EXPECT_EQ(dumps[0].at("root").at("mode"), "sandbox");
    EXPECT_EQ(dumps[0].at("stored").at("SelectedMap"), 3);
    EXPECT_EQ(dumps[1].at("scene"), "battle");
    EXPECT_EQ(dumps[1].at("stored").at("SelectedMap"), 3);
    EXPECT_EQ(dumps[2].at("scene"), "battle");
    const nlohmann::json& fight = dumps[2].at("sandbox");
    ASSERT_FALSE(fight.at("winPanel").is_null()) << dumps[2];
    const char* loser = fight.at("winPanel") == "green" ? "right" : "left";
    EXPECT_EQ(dumps[2].at("fighters").at(loser), 0) << dumps[2];
    EXPECT_EQ(dumps[3].at("scene"), "home");
    EXPECT_EQ(dumps[3].at("stored").at("SelectedMap"), 0);

    for (const char* shot : {"boot.png", "home.png", "battle.png", "win.png"}) {
        auto picture = Texture2D::LoadPng(dir / shot);
        ASSERT_NE(picture, nullptr) << shot;
        EXPECT_EQ(picture->width(), 1280) << shot;
        EXPECT_EQ(picture->height(), 720) << shot;
    }
    // One mode event, from the play button.
    const std::string events = TempDir::Read(data() + "/analytics.jsonl");
    EXPECT_NE(events.find("\"select_mode_sandbox\""), std::string::npos) << events;
}

}  // namespace
}  // namespace rf::test
