// The endless run: its start, the purchases paid from the stored balance, the wave step and
// its cycle, and the tower-guard ladder.

#include "game/modes/endless/EndlessManager.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/EndlessFixture.h"

namespace rf::test {
namespace {

class EndlessManagerTest : public EndlessFixture {
  protected:
    int Named(const std::string& name) { return CountNamed(name); }
};

TEST_F(EndlessManagerTest, TheRunStartsWithHealedTowersFiveHundredCoinsAndTheBattleOn) {
    GameData::EndlessCoins(12345);
    LoadEndless();
    EXPECT_TRUE(gm().isBattle);
    EXPECT_EQ(GameData::EndlessCoins(), 500);
    EXPECT_EQ(progress().txtCoin->text, "500");
    EXPECT_EQ(green().healthy, table().towerHealth);
    EXPECT_EQ(red().healthy, table().towerHealth);
    EXPECT_EQ(green().txtGreen->text, std::to_string(table().towerHealth));
    EXPECT_EQ(em().wave, 0);
    EXPECT_EQ(em().numberReward, 1);
    // The first visit shows the hand and stores that it did; later runs keep it hidden.
    EXPECT_TRUE(Shown(em().hand));
    EXPECT_EQ(GameData::EndlessHintShown(), 1);
    ASSERT_TRUE(world.LoadSceneNow("endless"));
    Frame();
    EXPECT_FALSE(Shown(em().hand));
}

TEST_F(EndlessManagerTest, APurchaseNeedsTheWholePriceAndPaysItAfterTheSpawn) {
    LoadEndless();
    const Template* fighter = DataAssets::Current().dataEquids.data.Ragdoll_Xanh_L;
    const Template* sword = DataAssets::Current().dataEquids.data.sword_L;
    struct Case {
        int balance, price;
        bool person, bought;
    };
    const Case cases[] = {
        {300, 300, true, true},    // exactly enough, leaves 0
        {299, 300, true, false},   // one short: nothing placed, the notice
        {1000, 300, false, true},  // equipment: placed, not registered
        {0, 0, false, true},       // a free item on an empty balance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " for " << c.price);
        GameData::EndlessCoins(c.balance);
        gm().coinCurrent = c.price;
        gc().panelLimitCoin->SetActive(false);
        const int people = gc().value_Left;
        const std::size_t bought = em().listPeopel.size();
        const int swords = Named("sword_L");
        if (c.person)
            em().SpawnEntitiesPeopel(fighter, {-20, 3, 0});
        else
            em().SpawnEntitiesObj(sword, {-20, 3, 0});
        em().BuyCoin();
        Frame();
        EXPECT_EQ(GameData::EndlessCoins(), c.bought ? c.balance - c.price : c.balance);
        EXPECT_EQ(Shown(gc().panelLimitCoin), !c.bought);
        EXPECT_EQ(gc().value_Left, people + (c.bought && c.person ? 1 : 0));
        EXPECT_EQ(em().listPeopel.size(), bought + (c.bought && c.person ? 1 : 0));
        EXPECT_EQ(Named("sword_L"), swords + (c.bought && !c.person ? 1 : 0));
        if (c.bought) {
            EXPECT_EQ(em().txtCoin->text, std::to_string(c.balance - c.price));
        }
    }
}

TEST_F(EndlessManagerTest,
       TheWavesWaitForAGreenPersonThenComeEverySixSecondsWhileTheRedSideIsThin) {
    LoadEndless();
    Seconds(9.0f);
    EXPECT_EQ(em().wave, 0) << "no green person: no wave";
    PlaceGreen();
    // The next 2 s check finds it and sends wave 1 at once.
    Seconds(2.1f);
    EXPECT_EQ(em().wave, 1);
    EXPECT_EQ(gc().value_Right, 3);
    EXPECT_EQ(Named("Ragdoll_Do_R"), 3);
    EXPECT_EQ(Named("woon_R") + Named("knife_R") + Named("sword_R"), 3);
    EXPECT_FALSE(Shown(em().hand));
    // Three red people standing: the 6 s steps pass.
    Seconds(12.5f);
    EXPECT_EQ(em().wave, 1);
    // Two left is thin enough: the next step sends wave 2 whole.
    gc().value_Right = 2;
    Seconds(6.0f);
    EXPECT_EQ(em().wave, 2);
    EXPECT_EQ(gc().value_Right, 2 + 5);
}

TEST_F(EndlessManagerTest, AfterWaveThirtyComesWaveTwoAndEquipmentLandsBeforeItsFighters) {
    LoadEndless();
    em().wave = 29;
    em().Map1_Level_1();
    EXPECT_EQ(em().wave, 30);
    gc().value_Right = 0;
    em().Map1_Level_1();
    EXPECT_EQ(em().wave, 2);
    // Within a wave every piece of equipment is placed before the first person.
    gc().value_Right = 0;
    em().wave = 0;
    const std::size_t before = world.objects().size();
    em().Map1_Level_1();
    std::vector<std::string> order;
    for (std::size_t i = before; i < world.objects().size(); ++i) {
        GameObject* go = world.objects()[i];
        if (go && (go->name == "woon_R" || go->name == "knife_R" || go->name == "sword_R" ||
                   go->name == "Ragdoll_Do_R"))
            order.push_back(go->name);
    }
    const std::vector<std::string> expected{"woon_R",       "knife_R",      "sword_R",
                                            "Ragdoll_Do_R", "Ragdoll_Do_R", "Ragdoll_Do_R"};
    EXPECT_EQ(order, expected);
    // And at their points: point 0 for the first entry.
    EXPECT_NEAR(Find("woon_R")->transform()->position().x, table().pointRightX[0], 0.01f);
}

TEST_F(EndlessManagerTest, StopGameEndsTheWaveStepAndTwiceIsOnce) {
    LoadEndless();
    PlaceGreen();
    Seconds(2.1f);
    ASSERT_EQ(em().wave, 1);
    em().numberReward = 4;
    em().StopGame();
    em().StopGame();
    EXPECT_EQ(em().wave, 0);
    EXPECT_EQ(em().numberReward, 1);
    gc().value_Right = 0;
    Seconds(13.0f);
    EXPECT_EQ(em().wave, 0);
}

TEST_F(EndlessManagerTest, TheLadderBuysSixStepsOfGuardsAndTowerMachines) {
    LoadEndless();
    const int prices[6] = {1500, 3500, 7000, 10000, 14000, 20000};
    int spent = 0;
    GameData::EndlessCoins(100000);
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        const int people = gc().value_Left;
        em().Reward1();
        Frame();
        spent += prices[step - 1];
        // Growing income aside, the price went out of the stored balance.
        EXPECT_EQ(GameData::EndlessCoins(), 100000 - spent);
        EXPECT_EQ(gc().value_Left, people + 1) << "one guard or machine per step";
        EXPECT_EQ(em().numberReward, step < 6 ? step + 1 : 6);
        if (step < 6) {
            EXPECT_EQ(em().txtCoinArmor->text, std::to_string(prices[step]));
        }
    }
    EXPECT_FALSE(Shown(em().btnArmor));
    EXPECT_EQ(Named("Ragdoll_Xanh_L"), 4);
    EXPECT_EQ(Named("mcBallisa_L"), 2);
    EXPECT_EQ(Named("Bow_L") + Named("Shotgun_L") + Named("Rifle_L") + Named("ShotgunAuto_L"), 4);
    // The guard of step 1 stands at post 0.
    EXPECT_NEAR(Find("Bow_L")->transform()->position().x, table().pointLeftRewardX[0], 0.01f);
}

TEST_F(EndlessManagerTest, ALadderStepTooDearOpensTheNoticeAndChangesNothing) {
    LoadEndless();
    GameData::EndlessCoins(1499);
    em().Reward1();
    Frame();
    EXPECT_TRUE(Shown(gc().panelLimitCoin));
    EXPECT_EQ(GameData::EndlessCoins(), 1499);
    EXPECT_EQ(em().numberReward, 1);
    EXPECT_EQ(gc().value_Left, 0);
    // A ladder guard alone is a green person: it starts the waves.
    GameData::EndlessCoins(1500);
    em().Reward1();
    Seconds(2.1f);
    EXPECT_EQ(em().wave, 1);
}

TEST_F(EndlessManagerTest, TheNoticesHideAfterOneSecond) {
    LoadEndless();
    em().CheckHaveCharacter();
    em().ShowNotEquipment();
    Frame();
    EXPECT_TRUE(Shown(em().notCharacter));
    EXPECT_TRUE(Shown(em().notEquipment));
    Seconds(1.05f);
    EXPECT_FALSE(Shown(em().notCharacter));
    EXPECT_FALSE(Shown(em().notEquipment));
    // A live green fighter: no notice.
    gc().numCharacter = 1;
    em().CheckHaveCharacter();
    Frame();
    EXPECT_FALSE(Shown(em().notCharacter));
}

TEST_F(EndlessManagerTest, TheResetButtonPutsTheBalanceBackAndTheRunFightsOn) {
    LoadEndless();
    PlaceGreen();
    Seconds(2.1f);
    ASSERT_EQ(em().wave, 1);
    GameData::EndlessCoins(4000);
    em().Reward1();
    ASSERT_EQ(em().numberReward, 2);
    green().TakeDamage(5000);
    const int hurt = green().healthy;
    Press("Btn_Reset");
    EXPECT_EQ(GameData::EndlessCoins(), 500);
    EXPECT_EQ(progress().txtCoin->text, "500");
    // A player about to lose gets no tower back, and the waves and the ladder go on.
    EXPECT_EQ(green().healthy, hurt);
    EXPECT_EQ(em().wave, 1);
    EXPECT_EQ(em().numberReward, 2);
    EXPECT_EQ(em().txtCoinArmor->text, "3500");
    Frame();
    EXPECT_TRUE(gc().listObject_Right.empty()) << "the red side was cleared";
    // The battle is still on and the battle button stays away for the rest of the run.
    EXPECT_TRUE(gm().isBattle);
    EXPECT_FALSE(Shown(gc().btn_Battle->gameObject()));
    // (The stand-in people have no removal handlers that would lower the counts.)
    gc().value_Left = gc().value_Right = 0;
    Seconds(6.1f);
    EXPECT_EQ(em().wave, 2) << "the next wave comes to the empty red side";
    EXPECT_FALSE(Shown(gc().btn_Battle->gameObject()));
}

TEST_F(EndlessManagerTest, AfterTheEndNothingIsSoldAndNoBattleIsOffered) {
    LoadEndless();
    PlaceGreen();
    GameData::EndlessCoins(20000);
    em().Reward1();
    em().Reward1();
    ASSERT_EQ(em().txtCoinArmor->text, "7000");
    red().TakeDamage(red().healthy + 1);
    Frame();
    ASSERT_TRUE(Shown(red().panelEndGreen));
    EXPECT_FALSE(Shown(gc().btn_Battle->gameObject()));
    // The ladder is gone, its label true to the step a press would buy.
    EXPECT_FALSE(Shown(em().btnArmor));
    EXPECT_EQ(em().txtCoinArmor->text, "1500");
    progress().CancelInvoke();  // no income: the balance moves by purchases alone
    const int balance = GameData::EndlessCoins();
    const int people = gc().value_Left;
    em().Reward1();
    Press("ragdoll");
    Frame();
    EXPECT_EQ(GameData::EndlessCoins(), balance);
    EXPECT_EQ(gc().value_Left, people);
    EXPECT_EQ(CountNamed("Ragdoll_Xanh_L"), 0);
    // A reset after the end only puts the balance back; the battle stays off.
    Press("Btn_Reset");
    EXPECT_EQ(GameData::EndlessCoins(), 500);
    EXPECT_FALSE(gm().isBattle);
    EXPECT_FALSE(Shown(gc().btn_Battle->gameObject()));
}

TEST_F(EndlessManagerTest, OpenedDirectlyTheDrawerIsTheShopWithItsPrices) {
    // No root object yet and no mode chosen: the scene is the first the program opens.
    ASSERT_FALSE(RootManager::Instance);
    ASSERT_TRUE(world.LoadSceneNow("endless"));
    Frame();
    ASSERT_TRUE(RootManager::Endless());
    GameObject* price = Find("ragdoll")->transform()->Find("Price")->gameObject();
    EXPECT_TRUE(price->activeInHierarchy());
    progress().isStartCoin = true;  // no income: the balance moves by the purchase alone
    Press("ragdoll");
    EXPECT_EQ(gc().value_Left, 1);
    EXPECT_EQ(em().listPeopel.size(), 1u);
    EXPECT_EQ(GameData::EndlessCoins(), 500 - gm().coinCurrent);
    EXPECT_GT(gm().coinCurrent, 0);
}

TEST_F(EndlessManagerTest, TheFieldTakesNoTapsTheShopsTilesBuy) {
    GameData::TutorialDone(0);
    LoadEndless();
    // A tile's press selects its item and buys one through the manager (the shop).
    Press("ragdoll");
    const int price = gm().coinCurrent;
    ASSERT_GT(price, 0);
    EXPECT_EQ(gc().value_Left, 1);
    EXPECT_EQ(em().listPeopel.size(), 1u);
    // Taps on either half place nothing for free.
    TapWorld({-20, 2, 0});
    TapWorld({20, 2, 0});
    EXPECT_EQ(gc().value_Left, 1);
    EXPECT_EQ(gc().value_Right, 0);
    EXPECT_LE(GameData::EndlessCoins(), 500 - price + 70) << "paid, plus at most one tick";
}

}  // namespace
}  // namespace rf::test
