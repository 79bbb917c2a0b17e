// The endless panel: the distance bars, the coin income and its start, the reset.

#include "game/modes/endless/PanelProgessEndless.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/math/Mathf.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameTags.h"
#include "game/modes/endless/CheckProgress.h"
#include "game/modes/endless/TowerManager.h"
#include "support/EndlessFixture.h"

namespace rf::test {
namespace {

class PanelProgessEndlessTest : public EndlessFixture {};

TEST(PanelProgessEndlessMath, BarsAndIncomeFollowTheTable) {
    struct Case {
        float distance, bar;
    };
    for (Case c :
         {Case{0, 1}, Case{29.25f, 0.75f}, Case{58.5f, 0.5f}, Case{87.75f, 0.25f}, Case{117, 0}})
        EXPECT_FLOAT_EQ(PanelProgessEndless::BarValue(c.distance), c.bar) << c.distance;
    EXPECT_LT(PanelProgessEndless::BarValue(200), 0.0f);
    struct Pay {
        float bar;
        int paid;
    };
    for (Pay p : {Pay{0, 70}, Pay{0.25f, 65}, Pay{0.5f, 60}, Pay{0.75f, 55}, Pay{1, 50}})
        EXPECT_EQ(PanelProgessEndless::IncomeAt(p.bar), p.paid) << p.bar;
    EXPECT_EQ(Mathf::SaturatedAdd(INT_MAX - 10, 70), INT_MAX);
    EXPECT_EQ(Mathf::SaturatedAdd(INT_MIN + 1, -5), INT_MIN);
}

TEST_F(PanelProgessEndlessTest, TheIncomeStartsWithTheFirstGreenUnitAndKeepsEveryPurchase) {
    LoadEndless();
    // The bars are set by hand here: no scan moves them.
    for (CheckProgress* scan : GameObject::FindObjectsOfType<CheckProgress>())
        Destroy(scan->gameObject());
    Seconds(5.0f);
    EXPECT_EQ(GameData::EndlessCoins(), 500) << "no green unit, no income";
    progress().objLeft->SetValue(1.0f);
    PlaceGreen();
    Frame();  // the start check
    Seconds(0.45f);
    EXPECT_EQ(GameData::EndlessCoins(), 500);
    Seconds(0.1f);  // the first tick, 0.5 s after the start
    EXPECT_EQ(GameData::EndlessCoins(), 550);
    // A purchase of 300 between two ticks on 1000 with the bar full: the next tick shows 750.
    GameData::EndlessCoins(1000);
    Seconds(1.0f);
    EXPECT_EQ(GameData::EndlessCoins(), 1050);
    GameData::EndlessCoins(1000 - 300);
    Seconds(1.0f);
    EXPECT_EQ(GameData::EndlessCoins(), 750);
    EXPECT_EQ(progress().txtCoin->text, "750");
    // A reset puts the balance at 500 and the ticks go on from there; an empty bar pays 70.
    progress().ResetEndless();
    EXPECT_EQ(progress().txtCoin->text, "500");
    progress().objLeft->SetValue(0.0f);
    Seconds(1.0f);
    EXPECT_EQ(GameData::EndlessCoins(), 570);
    // The count falling back to 0 does not start a second income.
    gc().value_Left = 0;
    Seconds(0.5f);
    gc().value_Left = 1;
    Seconds(0.5f);
    EXPECT_EQ(GameData::EndlessCoins(), 640);
}

TEST_F(PanelProgessEndlessTest, TheScansMeasureToTheNearestAimPointOfTheirTag) {
    LoadEndless();
    CheckProgress* left = nullptr;
    for (CheckProgress* c : GameObject::FindObjectsOfType<CheckProgress>())
        if (c->isLeft) left = c;
    ASSERT_NE(left, nullptr);
    // Two green objects with aim points; the nearer one sets the bar.
    auto object = [&](float x) {
        GameObject* go = GameObject::Create("Probe");
        go->SetTag(GameTags::Team_L);
        for (int i = 0; i < 2; ++i) {
            GameObject* child = GameObject::Create("Child");
            child->transform()->SetParent(go->transform(), false);
        }
        go->transform()->SetPosition({x, 0, 0});
        go->transform()->GetChild(1)->SetPosition(left->transform()->position() - Vector3{x, 0, 0});
        return go;
    };
    object(58.5f);
    object(29.25f);
    GameObject* lone = GameObject::Create("NoAim");  // no second child: not measured
    lone->SetTag(GameTags::Team_L);
    lone->transform()->SetPosition(left->transform()->position());
    left->FindLeft();
    EXPECT_FLOAT_EQ(progress().maxLeft, 29.25f);
    EXPECT_FLOAT_EQ(progress().objLeft->value(), 0.75f);
}

TEST_F(PanelProgessEndlessTest, OnTheFieldTheBarsAndTheIncomeSpanTheirWholeRange) {
    LoadEndless();
    Seconds(1.1f);  // a scan each
    // Each scan finds only the other side's tower, at the far end of the field: both empty.
    EXPECT_FLOAT_EQ(progress().objLeft->value(), 0.0f);
    EXPECT_FLOAT_EQ(progress().objRight->value(), 0.0f);
    EXPECT_GE(progress().maxLeft, PanelProgessEndless::kEmptyDistance);
    PlaceGreen();
    Seconds(1.0f);  // the income's start and first tick
    const int home = GameData::EndlessCoins();
    Seconds(1.0f);
    EXPECT_EQ(GameData::EndlessCoins(), home + 70) << "the whole side at home pays the most";

    // A green fighter at the red tower's door and a red one at the green tower's fill both bars.
    auto probe = [&](const std::string& tag, const TowerManager& at) {
        GameObject* go = GameObject::Create("Probe");
        go->SetTag(tag);
        for (int i = 0; i < 2; ++i)
            GameObject::Create("Child")->transform()->SetParent(go->transform(), false);
        go->transform()->GetChild(1)->SetPosition(at.transform()->GetChild(1)->position() +
                                                  Vector3{at.isLeft ? 2.0f : -2.0f, 0, 0});
    };
    probe(GameTags::Team_L, red());
    probe(GameTags::Team_R, green());
    Seconds(1.0f);
    EXPECT_GT(progress().objLeft->value(), 0.95f);
    EXPECT_GT(progress().objRight->value(), 0.95f);
    const int front = GameData::EndlessCoins();
    Seconds(1.0f);
    EXPECT_EQ(GameData::EndlessCoins(), front + 50) << "a side at the enemy's door pays the least";
}

}  // namespace
}  // namespace rf::test
