// Tap placement: the tap rule on the game clock, the interface in the way, the people limit,
// the campaign's coins, the side of the tap and the tutorial's one-shot rules.

#include "game/sandbox/TouchLR.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "support/SandboxFixture.h"

namespace rf::test {
namespace {

class TouchLRTest : public SandboxFixture {
  protected:
    void SetUp() override {
        SandboxFixture::SetUp();
        ProvideAll();
    }
    std::size_t Left() { return gc().listObject_Left.size(); }
    std::size_t Right() { return gc().listObject_Right.size(); }
};

TEST_F(TouchLRTest, ATapCountsUpToMaxDurationOfGameTimeAtEverySpeed) {
    struct Case {
        float speed;
        int frames;  // from press to release, at 1/60 s of real time each
        bool placed;
    };
    const Case cases[] = {
        {1.0f, 24, true},   // 0.400 s
        {1.0f, 25, false},  // 0.417 s
        {1.6f, 15, true},   // 0.400 s of game time in 0.25 s
        {1.6f, 16, false},  // 0.427 s
    };
    LoadSandbox();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", " << c.frames << " frames");
        Time::timeScale = c.speed;
        const std::size_t before = Left();
        TapWorld(LeftPoint(), c.frames);
        EXPECT_EQ(Left(), before + (c.placed ? 1 : 0));
    }
}

TEST_F(TouchLRTest, TheItemLandsAtThePressPointOnThePressedHalfsSide) {
    LoadSandbox();  // the ragdoll is selected
    // Released a little off the press point (a finger is never quite still).
    Input::TouchDown(1, ScreenOf(LeftPoint()));
    Frames(3);
    Input::TouchUp(1, ScreenOf(LeftPoint()) + Vector2{CameraController::kTapDistance - 5.0f, 0.0f});
    Frames(2);
    ASSERT_EQ(Left(), 1u);
    EXPECT_EQ(Right(), 0u);
    EXPECT_EQ(gc().listObject_Left[0]->name, "Ragdoll_Xanh_L");
    EXPECT_NEAR(gc().listObject_Left[0]->transform()->position().x, LeftPoint().x, 0.01f);
    EXPECT_NEAR(gc().listObject_Left[0]->transform()->position().y, LeftPoint().y, 0.01f);
    EXPECT_EQ(gc().value_Left, 1);
    EXPECT_EQ(gc().txtNumberObj_Left->text, "1");
    // The spawn effect shows there for one second.
    ASSERT_NE(Find("SpawnEffect"), nullptr);
    EXPECT_NEAR(Find("SpawnEffect")->transform()->position().x, LeftPoint().x, 0.01f);
    Seconds(1.05f);
    EXPECT_EQ(Find("SpawnEffect"), nullptr);
}

TEST_F(TouchLRTest, AQuickDragPansAndPlacesNothingAtEitherEnd) {
    LoadSandbox();  // the ragdoll is selected
    // Within the tap's time, dragged across to the other half and back short of the start.
    for (float back : {0.0f, 200.0f}) {
        SCOPED_TRACE(back);
        const Vector2 press = ScreenOf(LeftPoint());
        Input::TouchDown(1, press);
        Frame();
        for (int k = 1; k <= 4; ++k) {
            Input::TouchMove(1, press + Vector2{100.0f * static_cast<float>(k), 0.0f});
            Frame();
        }
        Input::TouchUp(1, press + Vector2{400.0f - back, 0.0f});
        Frames(2);
        EXPECT_EQ(Left() + Right(), 0u);
    }
}

TEST_F(TouchLRTest, PressesAndReleasesOverTheInterfacePlaceNothing) {
    LoadSandbox();
    // On the drawer.
    TapScreen({500, 100});
    // Pressed on the field, released on the battle button.
    Input::TouchDown(1, ScreenOf(RightPoint()));
    Frame();
    Input::TouchUp(1, {1700, 400});
    Frames(2);
    EXPECT_EQ(Left() + Right(), 0u);

    // A press on the drawer released on the field right after a tap does not place again at
    // the earlier tap's point.
    TapWorld(LeftPoint());
    ASSERT_EQ(Left(), 1u);
    Input::TouchDown(1, {500, 100});
    Frame();
    Input::TouchUp(1, ScreenOf(LeftPoint()));
    Frames(2);
    EXPECT_EQ(Left(), 1u);
    // Nothing selected: nothing either.
    gm().ResetData();
    TapWorld(LeftPoint());
    EXPECT_EQ(Left(), 1u);
}

TEST_F(TouchLRTest, FifteenPeopleFillASideForFightersButNotForMountsOrItems) {
    LoadSandbox();
    gc().value_Left = 15;  // fighters, pets and machines together
    TapWorld(LeftPoint());
    EXPECT_EQ(Left(), 0u);
    EXPECT_TRUE(Shown(gc().panelLimitHumanGreen));
    EXPECT_FALSE(Shown(gc().panelLimitHumanRed));
    // The other side still takes fighters.
    TapWorld(RightPoint());
    EXPECT_EQ(Right(), 1u);

    PressItem("Pet_Horse");
    TapWorld(LeftPoint());
    EXPECT_EQ(Left(), 1u);
    EXPECT_EQ(gc().value_Left, 16);
    PressItem("Stab_Axe");
    TapWorld(LeftPoint());
    EXPECT_EQ(Left(), 2u);
    EXPECT_EQ(gc().value_Left, 16);

    // Fourteen still take one more fighter.
    PressItem("Bone_Xam");
    gc().value_Right = 14;
    TapWorld(RightPoint());
    EXPECT_EQ(gc().value_Right, 15);
    TapWorld(RightPoint());
    EXPECT_EQ(gc().value_Right, 15);
    EXPECT_TRUE(Shown(gc().panelLimitHumanRed));
}

TEST_F(TouchLRTest, TheSideFullNoticeHidesOneSecondAfterItFirstShowed) {
    LoadSandbox();
    gc().value_Left = 15;
    TapWorld(LeftPoint());
    ASSERT_TRUE(Shown(gc().panelLimitHumanGreen));
    Seconds(0.5f);
    TapWorld(LeftPoint());  // again while shown: not prolonged
    Seconds(0.45f);
    EXPECT_FALSE(Shown(gc().panelLimitHumanGreen));
    // Shown again, it stays a full second from then.
    TapWorld(LeftPoint());
    Seconds(0.9f);
    EXPECT_TRUE(Shown(gc().panelLimitHumanGreen));
    Seconds(0.15f);
    EXPECT_FALSE(Shown(gc().panelLimitHumanGreen));
}

TEST_F(TouchLRTest, TheCampaignChargesThePriceAndRefusesOneCoinShort) {
    Campaign();
    GameData::TutorialDone(1);
    LoadBattle();
    ListSpy spy;
    spy.Attach(gm());
    PressItem("Stab_Sword");
    gm().coinCurrent = 100;

    GameData::Coins(99);
    TapWorld(LeftPoint());
    EXPECT_EQ(Left(), 0u);
    EXPECT_EQ(GameData::Coins(), 99);
    EXPECT_TRUE(Shown(gc().panelLimitCoin));
    // The sword's find list fires all the same.
    EXPECT_EQ(spy.Take(), std::vector<std::string>{"m_FindStab_L"});

    GameData::Coins(100);
    TapWorld(LeftPoint());
    EXPECT_EQ(Left(), 1u);
    EXPECT_EQ(GameData::Coins(), 0);
    EXPECT_EQ(gc().txt_Coin->text, "0");

    // A full side charges nothing.
    PressItem("Ragdoll_Xam");
    gm().coinCurrent = 10;
    GameData::Coins(50);
    gc().value_Left = 15;
    TapWorld(LeftPoint());
    EXPECT_EQ(GameData::Coins(), 50);
    EXPECT_TRUE(Shown(gc().panelLimitHumanGreen));
}

TEST_F(TouchLRTest, AnItemWithoutATemplateYetPlacesAndChargesNothing) {
    Campaign();
    GameData::TutorialDone(1);
    LoadBattle();
    DataAssets::Current().dataEquids.data.axe_L = nullptr;
    ListSpy spy;
    spy.Attach(gm());
    PressItem("Stab_Axe");
    GameData::Coins(500);
    TapWorld(LeftPoint());
    EXPECT_EQ(Left(), 0u);
    EXPECT_EQ(GameData::Coins(), 500);
    EXPECT_EQ(spy.Take(), std::vector<std::string>{"m_FindStab_L"});
}

TEST_F(TouchLRTest, TheTutorialPlacesOneRagdollASideGreenFirstAndOneSwordAndPistolInAll) {
    GameData::TutorialDone(0);
    LoadBattle();
    ListSpy spy;
    spy.Attach(gm());
    PressItem("Ragdoll_Xam");
    TapWorld(RightPoint());  // red before green: nothing
    EXPECT_EQ(Right(), 0u);
    TapWorld(LeftPoint());
    TapWorld(LeftPoint());  // a second green ragdoll: nothing
    EXPECT_EQ(Left(), 1u);
    TapWorld(RightPoint());
    TapWorld(RightPoint());
    EXPECT_EQ(Right(), 1u);

    PressItem("Stab_Sword");
    TapWorld(RightPoint());
    TapWorld(LeftPoint());  // one sword in all
    EXPECT_EQ(Right(), 2u);
    EXPECT_EQ(Left(), 1u);
    EXPECT_EQ(spy.Take(), std::vector<std::string>{"m_FindStab_R"});

    PressItem("Rang_Pistol");
    TapWorld(LeftPoint());
    TapWorld(LeftPoint());
    EXPECT_EQ(Left(), 2u);
    EXPECT_EQ(spy.Take(), std::vector<std::string>{"m_FindGun_L"});

    // Other items follow the normal rule during the tutorial.
    PressItem("Stab_Axe");
    TapWorld(LeftPoint());
    TapWorld(LeftPoint());
    EXPECT_EQ(Left(), 4u);
}

}  // namespace
}  // namespace rf::test
