// The towers: their health and label, the fall that ends the run once, and the end panels'
// replay.

#include "game/modes/endless/TowerManager.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/Text.h"
#include "game/modes/endless/EndlessScene.h"
#include "game/modes/endless/EndlessView.h"
#include "game/modes/endless/TowerHealthBar.h"
#include "support/EndlessFixture.h"

namespace rf::test {
namespace {

class TowerManagerTest : public EndlessFixture {};

TEST_F(TowerManagerTest, DamageLowersTheHealthAndTheLabelNeverShowsBelowZero) {
    LoadEndless();
    struct Case {
        int health, damage;
        int after;
        const char* label;
        bool stands;
    };
    const Case cases[] = {
        {100, 100, 0, "0", true},      // exactly 0 still stands
        {100, 0, 100, "100", true},    // no damage: the label is written again
        {100, -50, 150, "150", true},  // a heal raises it, with no upper bound
        {100, 101, -1, "0", false},    // below 0: falls, the label reads 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << " - " << c.damage);
        red().healthy = c.health;
        red().TakeDamage(c.damage);
        EXPECT_EQ(red().healthy, c.after);
        EXPECT_EQ(red().txtRed->text, c.label);
        EXPECT_EQ(red().gameObject()->activeSelf(), c.stands);
    }
}

TEST_F(TowerManagerTest, TheGreenTowersFallShowsTheRedPanelAndClearsTheField) {
    LoadEndless();
    PlaceGreen();
    Seconds(2.1f);
    ASSERT_EQ(em().wave, 1);
    ASSERT_EQ(gc().value_Right, 3);
    green().TakeDamage(green().healthy + 1);
    EXPECT_TRUE(Shown(green().panelEndRed));
    EXPECT_FALSE(Shown(green().panelEndGreen));
    EXPECT_EQ(green().txtGreen->text, "0");
    EXPECT_FALSE(green().gameObject()->activeSelf());
    EXPECT_FALSE(gm().isBattle);
    EXPECT_EQ(em().wave, 0);
    EXPECT_TRUE(gc().listObject_Left.empty());
    EXPECT_TRUE(gc().listObject_Right.empty());
    ASSERT_NE(Find(EndlessScene::kTowerFall), nullptr);
    // No more waves; the balance goes on growing.
    const int coins = GameData::EndlessCoins();
    gc().value_Right = 0;
    Seconds(13.0f);
    EXPECT_EQ(em().wave, 0);
    EXPECT_GT(GameData::EndlessCoins(), coins);
    EXPECT_EQ(CountNamed(EndlessScene::kTowerFall), 0) << "the effect went after 1 s";
}

TEST_F(TowerManagerTest, ATowerFallsOnceAndTheFirstToFallLoses) {
    LoadEndless();
    // Hits in the step of the fall: one fall, one effect.
    red().TakeDamage(red().healthy + 1);
    red().TakeDamage(5);
    EXPECT_EQ(CountNamed(EndlessScene::kTowerFall), 1);
    EXPECT_TRUE(Shown(red().panelEndGreen));
    // The green tower falling afterwards, in the same step, ends nothing more.
    green().TakeDamage(green().healthy + 1);
    EXPECT_FALSE(Shown(green().panelEndRed));
    EXPECT_EQ(CountNamed(EndlessScene::kTowerFall), 1);
    EXPECT_TRUE(green().gameObject()->activeSelf());
}

TEST_F(TowerManagerTest, HealthSaturatesAtTheIntsBounds) {
    LoadEndless();
    red().healthy = INT_MAX - 1;
    red().TakeDamage(-10);
    EXPECT_EQ(red().healthy, INT_MAX);
    red().healthy = 0;
    red().TakeDamage(INT_MAX);
    red().TakeDamage(INT_MAX);
    EXPECT_EQ(red().healthy, INT_MIN);
}

TEST_F(TowerManagerTest, TheReplayLoadsAFreshRun) {
    LoadEndless();
    PlaceGreen();
    Seconds(3.0f);
    red().TakeDamage(red().healthy + 1);
    Frame();
    Press("BntReplay");
    Frame();
    EXPECT_EQ(world.activeScene(), "endless");
    EXPECT_TRUE(red().gameObject()->activeSelf());
    EXPECT_EQ(red().healthy, table().towerHealth);
    EXPECT_FALSE(Shown(red().panelEndGreen));
    EXPECT_EQ(em().wave, 0);
    EXPECT_EQ(GameData::EndlessCoins(), 500);
    EXPECT_TRUE(gm().isBattle);
}

TEST(TowerViewTest, TheBarAndTheOpeningViewStayWithinTheirRanges) {
    struct Share {
        int health, full;
        float share;
    };
    for (Share c : {Share{6000, 12000, 0.5f}, Share{-5, 12000, 0.0f}, Share{20000, 12000, 1.0f},
                    Share{10, 0, 0.0f}, Share{10, -3, 0.0f}})
        EXPECT_FLOAT_EQ(TowerHealthBar::Share(c.health, c.full), c.share) << c.health;
    // 41 units either side: 16:9 keeps the battle's 22, 4:3 sees from further out, a screen
    // without area changes nothing.
    EXPECT_FLOAT_EQ(EndlessView::SizeFor(22.0f, 41.0f, 1920, 1080), 23.0625f);
    EXPECT_FLOAT_EQ(EndlessView::SizeFor(22.0f, 39.0f, 1920, 1080), 22.0f);
    EXPECT_FLOAT_EQ(EndlessView::SizeFor(22.0f, 41.0f, 800, 600), 30.75f);
    EXPECT_FLOAT_EQ(EndlessView::SizeFor(22.0f, 41.0f, 0, 600), 22.0f);
}

}  // namespace
}  // namespace rf::test
