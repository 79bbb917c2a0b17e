// The play field: people counts and their labels, the end-of-battle check and its win panels,
// clearing a side, and the reset of the whole field.

#include "game/sandbox/GameController.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/SandboxFixture.h"

namespace rf::test {
namespace {

// A placed person that lowers its side's count when it is destroyed, as fighters, pets and
// machines do.
class Person : public Behaviour {
  public:
    bool left = true;
    void OnDestroy() override {
        if (!GameController::Instance) return;
        if (left)
            GameController::Instance->minus_Left(gameObject(), 1);
        else
            GameController::Instance->minus_Right(gameObject(), 1);
    }
};

class GameControllerTest : public SandboxFixture {
  protected:
    GameObject* Place(bool left, bool person = true) {
        GameObject* go = GameObject::Create(left ? "L" : "R");
        if (person) {
            go->AddComponent<Person>()->left = left;
            if (left)
                gc().Addpeople_Left(go, 1);
            else
                gc().Addpeople_Right(go, 1);
        } else if (left) {
            gc().AddObject_Left(go, 1);
        } else {
            gc().AddObject_Right(go, 1);
        }
        return go;
    }
    void StartBattle() {
        gm().Btn_Battle();
        ASSERT_TRUE(gm().isBattle);
    }
};

TEST_F(GameControllerTest, CountsShowOnTheLabelsAndTheLastPersonOfASideOpensTheOtherSidesPanel) {
    LoadSandbox();
    GameObject* green = Place(true);
    Place(false);
    Place(false);
    Place(false);
    Place(true, false);
    EXPECT_EQ(gc().value_Left, 1);
    EXPECT_EQ(gc().value_Right, 3);
    EXPECT_EQ(gc().listObject_Left.size(), 2u);
    EXPECT_EQ(gc().txtNumberObj_Right->text, "3");
    EXPECT_TRUE(gc().HaveObj());
    StartBattle();

    Destroy(green);
    Frames(2);
    EXPECT_EQ(gc().value_Left, 0);
    EXPECT_EQ(gc().txtNumberObj_Left->text, GameController::kCountResetText);
    EXPECT_TRUE(Shown(gc().panelRedWin));
    EXPECT_FALSE(Shown(gc().panelGreenWin));
    EXPECT_TRUE(Shown(gc().hand));
    // A later decrement opens nothing more.
    gc().minus_Right(nullptr, 1);
    Frame();
    EXPECT_FALSE(Shown(gc().panelGreenWin));
    EXPECT_FALSE(gc().HaveObj());
}

TEST_F(GameControllerTest, BothLastPeopleRemovedInOneFrameAreADrawWhicheverGoesFirst) {
    for (bool greenFirst : {true, false}) {
        SCOPED_TRACE(greenFirst ? "green first" : "red first");
        LoadSandbox();
        GameObject* green = Place(true);
        GameObject* red = Place(false);
        StartBattle();
        Destroy(greenFirst ? green : red);
        Destroy(greenFirst ? red : green);
        Frames(3);
        EXPECT_EQ(gc().value_Left, 0);
        EXPECT_EQ(gc().value_Right, 0);
        EXPECT_FALSE(Shown(gc().panelGreenWin));
        EXPECT_FALSE(Shown(gc().panelRedWin));
        EXPECT_TRUE(Shown(gc().hand));
    }
}

TEST_F(GameControllerTest, TheLastPersonRemovedAFrameAfterTheOtherSidesLosesStill) {
    LoadSandbox();
    GameObject* green = Place(true);
    GameObject* red = Place(false);
    StartBattle();
    Destroy(red);
    Frame();
    Destroy(green);
    Frames(3);
    EXPECT_TRUE(Shown(gc().panelGreenWin));
    EXPECT_FALSE(Shown(gc().panelRedWin));
}

TEST_F(GameControllerTest, TheCampaignOpensThePanelWithoutTheHandAndTheEndlessModeOnlyTheHand) {
    struct Case {
        const char* what;
        bool campaign, endless, hand, panel;
    };
    for (const Case& c :
         {Case{"campaign", true, false, false, true}, Case{"endless", false, true, true, false}}) {
        SCOPED_TRACE(c.what);
        Root().isCampaigns = c.campaign;
        Root().isEndless = c.endless;
        GameData::TutorialDone(1);
        LoadBattle();
        Place(true);
        GameObject* red = Place(false);
        StartBattle();
        Destroy(red);
        Frames(2);
        EXPECT_EQ(Shown(gc().hand), c.hand);
        EXPECT_EQ(Shown(gc().panelGreenWin), c.panel);
    }
}

TEST_F(GameControllerTest, ADecrementOutsideABattleOrBelowZeroOpensNoPanel) {
    LoadSandbox();
    Place(true);
    gc().minus_Right(nullptr, 1);
    EXPECT_EQ(gc().value_Right, -1);
    Frame();
    EXPECT_FALSE(Shown(gc().panelGreenWin));
    StartBattle();
    gc().minus_Left(nullptr, 1);  // 0 left, -1 right: neither side wins
    Frame();
    EXPECT_FALSE(Shown(gc().panelGreenWin));
    EXPECT_FALSE(Shown(gc().panelRedWin));
    EXPECT_TRUE(Shown(gc().hand));
}

TEST_F(GameControllerTest, ClearingASideEmptiesItsListsAndDestroysWhatWasPlacedThere) {
    LoadSandbox();
    GameObject* person = Place(true);
    GameObject* item = Place(true, false);
    Place(false);
    ListSpy spy;
    spy.Attach(gm());
    Ref<GameObject> personRef = person, itemRef = item;
    Press("Btn_RemoveObject_L");
    EXPECT_EQ(gc().txtNumberObj_Left->text, GameController::kCountResetText);
    EXPECT_TRUE(gc().listObject_Left.empty());
    EXPECT_FALSE(personRef);
    EXPECT_FALSE(itemRef);
    EXPECT_EQ(gc().value_Left, 0);  // through the removal handler
    EXPECT_EQ(gc().value_Right, 1);
    EXPECT_FALSE(gm().isBattle);
    // The left side's eight lists are empty; the right side's still hold their callbacks.
    gm().m_StartAction_L.Fire();
    gm().m_FindBomb_L.Fire();
    gm().m_StartAction_R.Fire();
    EXPECT_EQ(spy.Take(), std::vector<std::string>{"m_StartAction_R"});
}

TEST_F(GameControllerTest, ResetAfterABattleClearsTheFieldWithoutAWinPanel) {
    LoadSandbox();
    Place(true);
    Place(true);
    Place(false);
    StartBattle();
    Press("Btn_Reset");
    EXPECT_FALSE(gm().isBattle);
    EXPECT_TRUE(gc().btn_Battle->gameObject()->activeSelf());
    EXPECT_EQ(gc().value_Left, 0);
    EXPECT_EQ(gc().value_Right, 0);
    EXPECT_EQ(gc().txtNumberObj_Left->text, GameController::kCountResetText);
    EXPECT_FALSE(Shown(gc().panelGreenWin));
    EXPECT_FALSE(Shown(gc().panelRedWin));
    EXPECT_FALSE(Shown(gc().hand));
}

TEST_F(GameControllerTest, TheWinPanelHidesItselfAndEndsTheTutorial) {
    GameData::TutorialDone(0);
    LoadBattle();
    EXPECT_FALSE(gc().btnReset->interactable());
    Place(true);
    GameObject* red = Place(false);
    StartBattle();
    Destroy(red);
    Frames(2);
    ASSERT_TRUE(Shown(gc().panelGreenWin));
    Frame();
    EXPECT_EQ(GameData::TutorialDone(), 1);
    EXPECT_TRUE(gc().btnReset->interactable());
    for (const Ref<Button>& tab : gc().btnChose)
        EXPECT_TRUE(tab->interactable());
    Seconds(3.1f);
    EXPECT_FALSE(Shown(gc().panelGreenWin));
}

}  // namespace
}  // namespace rf::test
