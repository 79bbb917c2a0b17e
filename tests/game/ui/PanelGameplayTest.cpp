// The in-game panel: the speed steps and their videos, the tabs and their popups, the drawer,
// the campaign lock of the categories, the badges and the campaign's prices.

#include "game/ui/PanelGameplay.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/TextNameObj.h"
#include "support/SandboxFixture.h"

namespace rf::test {
namespace {

class PanelGameplayTest : public SandboxFixture {
  protected:
    PanelGameplay& panel() { return *gm().panelGame; }
    std::string Popup() {
        for (const Ref<GameObject>& p : panel().listLevelObject)
            if (p)
                if (auto* t = p->GetComponent<TextNameObj>()) return t->txtName->text;
        return "";
    }
};

TEST_F(PanelGameplayTest, OneFreeRoundOfSpeedsThenEachStepCostsAWatchedVideo) {
    LoadSandbox();
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    Press("Btn_Speed");
    EXPECT_FLOAT_EQ(Time::timeScale, 1.3f);
    EXPECT_EQ(panel().spriteSpeed->sprite, panel().s2);
    Press("Btn_Speed");
    EXPECT_FLOAT_EQ(Time::timeScale, 1.6f);
    EXPECT_EQ(panel().spriteSpeed->sprite, panel().s3);
    Press("Btn_Speed");
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(Shown(panel().addAds));

    // The fourth press asks for a video; nothing changes until it is watched.
    ads->SetReady(AdFormat::Rewarded, true);
    Press("Btn_Speed");
    Frames(3);
    EXPECT_EQ(ads->Count("Show rewarded"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    MediationAdsDouble::ShowScript watched;
    watched.rewards = true;
    ads->showScript[AdFormat::Rewarded] = watched;
    ads->SetReady(AdFormat::Rewarded, true);
    Press("Btn_Speed");
    Frames(3);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.3f);
    EXPECT_TRUE(panel().isRewardSpeed);
    EXPECT_TRUE(Shown(panel().addAds));

    // Reset keeps the speed; a new showing of the panel starts again at x1.
    Press("Btn_Reset");
    EXPECT_FLOAT_EQ(Time::timeScale, 1.3f);
    panel().gameObject()->SetActive(false);
    panel().gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(panel().isRewardSpeed);
}

TEST_F(PanelGameplayTest, ATabClearsTheSelectionShowsItsPageAndItsNameForTwoSeconds) {
    LoadSandbox();
    ASSERT_TRUE(gm().isRagdoll_Xam);
    EXPECT_EQ(Popup(), "Ragdoll");
    Press("stabbing");
    EXPECT_FALSE(gm().isRagdoll_Xam);
    EXPECT_TRUE(gm().listLevelObject.empty());
    EXPECT_EQ(Popup(), "Melee");  // the item label gave way at once
    EXPECT_EQ(panel().listLevelObject.size(), 1u);
    EXPECT_TRUE(Shown(panel().content[1]));
    EXPECT_FALSE(Shown(panel().content[0]));
    EXPECT_TRUE(Shown(panel().select[1]));
    EXPECT_FALSE(Shown(panel().select[0]));
    // An item pick replaces the tab's popup.
    Press("sword");
    EXPECT_EQ(Popup(), "Sword");
    Press("magic");
    EXPECT_EQ(Popup(), "Magic");
    Press("Item_Accessory");
    EXPECT_EQ(Popup(), "Magic");
    EXPECT_TRUE(Shown(panel().content[8]));
    Seconds(2.1f);
    EXPECT_EQ(CountNamed("TabLabel"), 0);
}

TEST_F(PanelGameplayTest, TheDrawerClosesAndOpensAndResetOpensIt) {
    LoadSandbox();
    EXPECT_TRUE(Shown(panel().panelItem));
    EXPECT_TRUE(Shown(panel().btnOnItem));
    EXPECT_FALSE(Shown(panel().btnOffItem));
    Press("BtnOnItem");
    EXPECT_FALSE(Shown(panel().panelItem));
    EXPECT_TRUE(Shown(panel().btnOffItem));
    Press("BtnOffItem");
    EXPECT_TRUE(Shown(panel().panelItem));
    Press("BtnOnItem");
    Press("Btn_Reset");
    EXPECT_TRUE(Shown(panel().panelItem));
    EXPECT_FALSE(Shown(panel().btnOffItem));
}

TEST_F(PanelGameplayTest, TheCampaignOpensCategoriesByTheHighestLevelReached) {
    struct Case {
        int unlocked;
        std::vector<bool> open;  // Rag, Equid, Man, Pet, Bom, Magic, Accessory
    };
    const Case cases[] = {
        {2, {false, false, false, false, false, false, false}},
        {3, {true, false, false, false, false, false, false}},
        {6, {true, true, false, false, false, false, false}},
        {8, {true, true, false, false, true, false, false}},
        {9, {true, true, true, false, true, false, false}},
        {14, {true, true, true, true, true, false, false}},
        {15, {true, true, true, true, true, true, true}},
    };
    Campaign();
    GameData::TutorialDone(1);
    LoadBattle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        GameData::UnlockedLevel(c.unlocked);
        panel().InitCampaign();
        const Ref<GameObject>* marks[7] = {
            &panel().lockRag, &panel().lockEquid, &panel().lockMan,      &panel().lockPet,
            &panel().lockBom, &panel().lockMagic, &panel().lockAccessory};
        const Ref<Button>* buttons[7] = {&panel().btnRag,      &panel().btnEquid, &panel().btnMan,
                                         &panel().btnPet,      &panel().btnBom,   &panel().btnMagic,
                                         &panel().btnAccessory};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ((*buttons[i])->interactable(), c.open[i]) << i;
            EXPECT_EQ(Shown(*marks[i]), !c.open[i]) << i;
        }
    }
}

TEST_F(PanelGameplayTest, TheCampaignShowsCoinsAndPricesAndLabelsCarryThePrice) {
    Campaign();
    GameData::TutorialDone(1);
    LoadBattle();
    // The level's budget replaced the balance; the label shows what is stored.
    GameData::Coins(250);
    EXPECT_TRUE(Shown(panel().objCoin));
    EXPECT_FALSE(Shown(panel().btnXoaR));
    for (const Ref<GameObject>& price : panel().textCoin)
        EXPECT_TRUE(Shown(price));
    Press("stabbing");
    Press("sword");
    EXPECT_EQ(Popup(), "Sword (10 coins)");
    gc().UpdateCoin();
    EXPECT_EQ(gc().txt_Coin->text, "250");
}

TEST_F(PanelGameplayTest, TheSandboxHidesPricesAndTheNewBadgesShowOnlyInTheFirstSceneEver) {
    LoadSandbox();
    EXPECT_FALSE(Shown(panel().objCoin));
    for (const Ref<GameObject>& price : panel().textCoin)
        EXPECT_FALSE(Shown(price));
    ASSERT_FALSE(panel().textNew.empty());
    for (const Ref<GameObject>& badge : panel().textNew)
        EXPECT_TRUE(Shown(badge));
    EXPECT_EQ(GameData::NewBadgesSeen(), 1);
    LoadSandbox();
    for (const Ref<GameObject>& badge : panel().textNew)
        EXPECT_FALSE(Shown(badge));
}

}  // namespace
}  // namespace rf::test
