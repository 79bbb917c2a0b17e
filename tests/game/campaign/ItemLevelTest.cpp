// The campaign's level buttons on the home screen (locks by the highest unlocked level, the
// first level chosen whenever the panel opens, one mark on the pressed button) and the win
// panel's campaign progress (stored when the green panel opens, moved on by its button).

#include "game/modes/campaign/ItemLevel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "game/ui/HomeScene.h"
#include "game/ui/PanelWinAll.h"
#include "support/FrontEndFixture.h"

namespace rf::test {
namespace {

class ItemLevelTest : public FrontEndFixture {
  protected:
    ItemLevel& Level(int index) {
        GameObject* go = Find("BtnLevel_" + std::to_string(index + 1));
        EXPECT_NE(go, nullptr) << index;
        return *go->GetComponent<ItemLevel>();
    }
    bool Locked(int index) {
        ItemLevel& level = Level(index);
        const bool shown = level.lockObj && level.lockObj->activeSelf();
        EXPECT_EQ(shown, !level.btnPress->interactable()) << index;
        return shown;
    }
    // The button carrying the one level mark, or -1.
    int Marked() {
        if (home().listLevelObject.size() != 1 || !home().listLevelObject[0]) return -1;
        for (int i = 0; i < 30; ++i)
            if (home().listLevelObject[0]->transform()->parent() == Level(i).transform()) return i;
        return -1;
    }
};

TEST_F(ItemLevelTest, LevelsAboveTheHighestUnlockedOneAreLocked) {
    for (int unlocked : {0, 5, 29, 30}) {
        SCOPED_TRACE(unlocked);
        GameData::UnlockedLevel(unlocked);
        Enter("home");
        Press("BtnCampains");
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(Locked(i), i > unlocked) << i;
        EXPECT_EQ(Marked(), 0);
        EXPECT_EQ(GameData::CurrentLevel(), 0);
    }
}

TEST_F(ItemLevelTest, APressChoosesItsLevelAndOpeningThePanelAgainChoosesTheFirst) {
    GameData::UnlockedLevel(5);
    Enter("home");
    Press("BtnCampains");
    Press("BtnLevel_4");
    EXPECT_EQ(GameData::CurrentLevel(), 3);
    EXPECT_EQ(Marked(), 3);
    Press("BtnLevel_4");  // again: still one mark, same level
    EXPECT_EQ(Marked(), 3);
    EXPECT_EQ(CountNamed(HomeScene::kLevelMark), 1);
    Press("BtnLevel_3");
    EXPECT_EQ(Marked(), 2);
    EXPECT_EQ(GameData::CurrentLevel(), 2);
    // A locked level ignores the press.
    Press("BtnLevel_9");
    EXPECT_EQ(GameData::CurrentLevel(), 2);
    EXPECT_EQ(Marked(), 2);

    Press("BtnSandbox");
    Press("BtnCampains");
    EXPECT_EQ(Marked(), 0);
    EXPECT_EQ(GameData::CurrentLevel(), 0);
    // The lock is worked out again on each showing.
    GameData::UnlockedLevel(8);
    EXPECT_TRUE(Locked(8));
    Press("BtnSandbox");
    Press("BtnCampains");
    EXPECT_FALSE(Locked(8));
}

class WinProgressTest : public SandboxFixture {
  protected:
    PanelWinAll& Green() { return *gc().panelGreenWin->GetComponent<PanelWinAll>(); }
    void CampaignAt(int current, int unlocked) {
        GameData::UnlockedLevel(unlocked);
        LoadCampaignLevel(current);
    }
};

TEST_F(WinProgressTest, TheGreenPanelOpensTheNextLevelAndItsButtonMovesOnToIt) {
    struct Case {
        int current, unlocked;
        int unlockedOnWin;  // stored as the green panel shows
        int currentAfter;   // after its next-level button
    } cases[] = {
        {0, 0, 1, 1},      // the frontier
        {4, 4, 5, 5},      // the frontier further on
        {0, 3, 3, 1},      // replaying an earlier level
        {1, 2, 2, 2},      // replaying the level just below the frontier opens nothing new
        {29, 29, 30, 29},  // the last level: all won, the same level again
        {29, 30, 30, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.unlocked));
        CampaignAt(c.current, c.unlocked);
        gc().panelGreenWin->SetActive(true);
        Frame();
        EXPECT_EQ(GameData::UnlockedLevel(), c.unlockedOnWin);
        EXPECT_EQ(GameData::CurrentLevel(), c.current);
        Green().Btn_NextLevel();
        EXPECT_EQ(GameData::CurrentLevel(), c.currentAfter);
        EXPECT_EQ(GameData::UnlockedLevel(), c.unlockedOnWin);
        EXPECT_FALSE(gc().panelGreenWin->activeSelf());
    }
}

TEST_F(WinProgressTest, TheRedPanelAndTheSandboxLeaveTheProgressAlone) {
    CampaignAt(2, 2);
    gc().panelRedWin->SetActive(true);
    Frame();
    EXPECT_EQ(GameData::UnlockedLevel(), 2);

    Root().isCampaigns = false;
    LoadBattle();
    gc().panelGreenWin->SetActive(true);
    Frame();
    EXPECT_EQ(GameData::UnlockedLevel(), 2);
}

}  // namespace
}  // namespace rf::test
