// The home screen: every entry starts in the sandbox on map 0, the tabs set the play mode,
// the map buttons the stored map, the level buttons' marks, the play button's hand-over and
// its analytics event, and the once-per-launch native-ad views.

#include "game/ui/PanelHome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/NativeAdmob.h"
#include "game/core/AudioManager.h"
#include "game/core/GameData.h"
#include "game/core/RootManager.h"
#include "game/ui/HomeScene.h"
#include "mobile/analytics/AnalyticsDouble.h"
#include "support/FrontEndFixture.h"

namespace rf::test {
namespace {

class PanelHomeTest : public FrontEndFixture {
  protected:
    // The map marks shown, by index.
    std::vector<int> MarksShown() {
        std::vector<int> shown;
        for (std::size_t i = 0; i < home().select.size(); ++i)
            if (Shown(home().select[i])) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // Which content is up: "sandbox", "campains", "endless", or a list when several are.
    std::string ContentShown() {
        std::string up;
        for (const auto* c : {&home().sandbox, &home().campains, &home().endless})
            if (Shown(*c)) up += (up.empty() ? "" : "+") + (*c)->name;
        return up;
    }
    void ExpectFreshStart() {
        EXPECT_EQ(FaceOf(home().btnSandBox), home().coSelect);
        EXPECT_EQ(FaceOf(home().btnCampaign), home().coOld);
        EXPECT_EQ(FaceOf(home().btnEndless), home().coOld);
        EXPECT_EQ(ContentShown(), "sandbox");
        EXPECT_EQ(MarksShown(), std::vector<int>{0});
        EXPECT_EQ(GameData::SelectedMap(), 0);
        EXPECT_FALSE(root().isCampaigns);
        EXPECT_FALSE(root().isEndless);
    }
    // Whether a button click sounded since the last call (the effect voices are stopped).
    bool ClickSounded() {
        bool any = false;
        for (const Ref<AudioSource>& voice : AudioManager::Instance->listFxSound)
            if (voice && voice->isPlaying()) {
                any = true;
                voice->Stop();
            }
        return any;
    }
};

TEST_F(PanelHomeTest, EveryEntryStartsInTheSandboxOnMapZero) {
    GameData::SelectedMap(5);  // a choice of an earlier visit
    Enter("home");
    ExpectFreshStart();
    EXPECT_FALSE(Shown(home().selectEndless));
    EXPECT_FALSE(Shown(home().panelLoadingGame));

    Press("SelectMap_4");
    Press("BtnEndless");
    EXPECT_EQ(GameData::SelectedMap(), 4);
    Enter("battle");
    Enter("home");
    ExpectFreshStart();
    EXPECT_FALSE(Shown(home().selectEndless));  // the scene's own state again
}

TEST_F(PanelHomeTest, TabsSetTheModeFlagsAndShowTheirContentAlone) {
    Enter("home");
    ClickSounded();
    struct Step {
        const char* tab;
        bool campaign, endless;
        const char* content;
    } steps[] = {
        {"BtnCampains", true, false, "campains"}, {"BtnEndless", false, true, "endless"},
        {"BtnSandbox", false, false, "sandbox"},  {"BtnEndless", false, true, "endless"},
        {"BtnCampains", true, false, "campains"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tab);
        Press(s.tab);
        EXPECT_TRUE(ClickSounded());
        EXPECT_EQ(root().isCampaigns, s.campaign);
        EXPECT_EQ(root().isEndless, s.endless);
        EXPECT_EQ(ContentShown(), s.content);
        const Ref<Button>* chosen = s.campaign  ? &home().btnCampaign
                                    : s.endless ? &home().btnEndless
                                                : &home().btnSandBox;
        for (const auto* tab : {&home().btnSandBox, &home().btnCampaign, &home().btnEndless})
            EXPECT_EQ(FaceOf(*tab), tab == chosen ? home().coSelect : home().coOld);
        // The endless mark comes with the first press of its tab and then stays.
        EXPECT_EQ(Shown(home().selectEndless), &s - steps >= 1);
        // No tab touches the map.
        EXPECT_EQ(MarksShown(), std::vector<int>{0});
    }
}

TEST_F(PanelHomeTest, AMapButtonMarksItsMapAloneAndStoresItsIndex) {
    Enter("home");
    ClickSounded();
    Press("SelectMap_2");
    EXPECT_TRUE(ClickSounded());
    EXPECT_EQ(MarksShown(), std::vector<int>{2});
    EXPECT_EQ(GameData::SelectedMap(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(GameData::Key("SelectedMap"), -1), 2);  // saved at once

    // An index no button passes changes nothing but the click.
    for (int wrong : {-1, 7, 100}) {
        home().SelectMap(wrong);
        EXPECT_TRUE(ClickSounded());
        EXPECT_EQ(MarksShown(), std::vector<int>{2}) << wrong;
        EXPECT_EQ(GameData::SelectedMap(), 2) << wrong;
    }
    Press("SelectMap_6");
    EXPECT_EQ(MarksShown(), std::vector<int>{6});
    EXPECT_EQ(GameData::SelectedMap(), 6);
}

TEST_F(PanelHomeTest, TheStoredMapSurvivesARestartUntilTheHomeScreenStartsAfresh) {
    Enter("home");
    Press("SelectMap_3");
    Press("BtnCampains");
    ASSERT_EQ(GameData::SelectedMap(), 3);
    const std::string dataPath = Application::dataPath;

    // A new run of the game over the same stored settings.
    worldOwner.reset();
    worldOwner = std::make_unique<World>();
    World& second = *worldOwner;
    ASSERT_FALSE(RegisterGame(second).empty());
    EXPECT_EQ(Application::dataPath, dataPath);
    EXPECT_EQ(GameData::SelectedMap(), 3);  // what the battle scene would read
    second.LoadSceneNow("home");
    second.Frame(kStep);
    // The mode lives in the root object only, and a new home screen starts afresh.
    EXPECT_FALSE(RootManager::Instance->isCampaigns);
    EXPECT_EQ(GameData::SelectedMap(), 0);
}

TEST_F(PanelHomeTest, OnlyTheLastPressedLevelButtonCarriesAMarkAtScaleOne) {
    Enter("home");
    Press("BtnCampains");
    Transform* levels = Find("LevelButtons")->transform();
    std::vector<GameObject*> buttons;
    for (int i = 0; i < 2; ++i) {
        GameObject* b = GameObject::Create("Level_" + std::to_string(i));
        RectTransform::Of(b)->SetSizeDelta({150, 150});
        b->transform()->SetParent(levels, false);
        b->transform()->SetLocalScale({0.8f, 0.8f, 1});
        buttons.push_back(b);
    }
    Frame();
    // What a level button does when pressed.
    for (GameObject* pressed : buttons) {
        home().RemoveToppingPrefabs();
        home().Spawn_Select(pressed);
        Frame();
    }
    ASSERT_EQ(home().listLevelObject.size(), 1u);
    EXPECT_EQ(CountNamed(HomeScene::kLevelMark), 1);
    GameObject* mark = home().listLevelObject[0];
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->transform()->parent(), buttons[1]->transform());
    EXPECT_EQ(mark->transform()->localScale(), (Vector3{1, 1, 1}));
    EXPECT_NEAR(mark->transform()->position().x, buttons[1]->transform()->position().x, 0.01f);

    home().RemoveToppingPrefabs();
    home().RemoveToppingPrefabs();  // an empty list: nothing
    Frame();
    EXPECT_TRUE(home().listLevelObject.empty());
    EXPECT_EQ(CountNamed(HomeScene::kLevelMark), 0);
}

TEST_F(PanelHomeTest, PlayHandsOverToTheLoadingPanelAndLogsOneEventForTheMode) {
    struct Case {
        const char* name;
        const char* tab;
        bool alsoCampaign;  // the campaign flag set behind the screen's back
        const char* event;
        const char* scene;
    } cases[] = {
        {"sandbox", "BtnSandbox", false, PanelHome::kSandboxEvent, "battle"},
        {"campaign", "BtnCampains", false, PanelHome::kCampaignEvent, "battle"},
        {"endless", "BtnEndless", false, PanelHome::kEndlessEvent, "endless"},
        {"endless tested first", "BtnEndless", true, PanelHome::kEndlessEvent, "endless"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter("home");
        Press(c.tab);
        if (c.alsoCampaign) root().isCampaigns = true;
        // A native-ad view out on the screen goes back to its pool.
        GameObject* view = GameObject::Create("NativeView");
        NativeAdmob::Instance->listItem.emplace_back(view);
        analytics->events.clear();
        ClickSounded();

        Press("BtnPlay");
        EXPECT_TRUE(ClickSounded());
        EXPECT_FALSE(home().gameObject()->activeSelf());
        EXPECT_TRUE(Shown(home().panelLoadingGame));
        EXPECT_EQ(analytics->EventNames(), std::vector<std::string>{c.event});
        EXPECT_FALSE(view->activeSelf());
        EXPECT_EQ(view->transform()->parent(), NativeAdmob::Instance->parent.get());
        EXPECT_EQ(world.activeScene(), "home");  // the loading panel loads, not the button

        RunUntilSceneLeaves("home", 5.0);
        EXPECT_EQ(world.activeScene(), c.scene);
        EXPECT_EQ(analytics->EventNames().size(), 1u);
    }
}

TEST_F(PanelHomeTest, NativeAdViewsArePlacedOnTheFirstHomeScreenAfterTheBootOnly) {
    Enter("boot");
    auto placed = [] {
        return NativeAdmob::Instance->listItem.size() + NativeAdmob::Instance->listChose.size();
    };
    EXPECT_EQ(placed(), 0u);
    RunUntilSceneLeaves("boot", 6.0);
    Frame();
    ASSERT_EQ(world.activeScene(), "home");
    EXPECT_EQ(placed(), 34u);
    EXPECT_EQ(GameData::NativeItemShown(), 1);

    Enter("battle");
    Enter("home");
    EXPECT_EQ(placed(), 34u);  // back from play: not again

    Enter("boot");  // the next launch
    RunUntilSceneLeaves("boot", 6.0);
    Frame();
    EXPECT_EQ(placed(), 68u);
}

}  // namespace
}  // namespace rf::test
