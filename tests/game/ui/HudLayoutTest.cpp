// The play screen as a player meets it at the screen shapes the game supports: the drawer's row
// scrolls from wherever a drag starts on it, every label fits its box, and no control or world
// object lies over a counter or a bar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/modes/endless/EndlessScene.h"
#include "game/modes/endless/TowerHealthBar.h"
#include "game/sandbox/BattleScene.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/ui/BattleHud.h"
#include "game/ui/ItemDrawer.h"
#include "game/ui/TextNameObj.h"
#include "support/FrontEndFixture.h"

namespace rf::test {
namespace {

// The small windows and the phone shapes: 4:3, 5:4, 16:9, 21:9.
const Vector2 kScreens[] = {{1280, 720}, {800, 600}, {1350, 1080}, {2520, 1080}};

class HudLayout : public FrontEndFixture {
  protected:
    // Names of the shown labels whose picture is wider or higher than their box, with both
    // sizes.
    static std::vector<std::string> Overflowing() {
        std::vector<std::string> found;
        for (Text* t : GameObject::FindObjectsOfType<Text>()) {
            if (t->text.empty() || !t->gameObject()->activeInHierarchy() || !t->enabled()) continue;
            const Vector2 drawn = t->preferredSize();
            const Rect box = t->rectTransform()->rect();
            if (drawn.x > box.width + 0.01f || drawn.y > box.height + 0.01f)
                found.push_back(t->gameObject()->name + " '" + t->text + "' " +
                                std::to_string(drawn.x) + "x" + std::to_string(drawn.y) + " in " +
                                std::to_string(box.width) + "x" + std::to_string(box.height));
        }
        return found;
    }
    void LoadMode(const char* mode) {
        GameData::TutorialDone(1);
        Root().isCampaigns = std::string(mode) == "campaign";
        Root().isEndless = std::string(mode) == "endless";
        ASSERT_TRUE(world.LoadSceneNow(Root().isEndless ? "endless" : "battle"));
        Frames(2);
    }
    Rect ScreenRectOf(const std::string& name) {
        GameObject* go = Find(name);
        EXPECT_TRUE(go) << name;
        return go ? RectTransform::Of(go)->screenRect() : Rect();
    }
};

// A drag that starts in the gap between two tiles, or under a tile, scrolls the row as one
// that starts on a tile does; so does the wheel there.
TEST_F(HudLayout, TheDrawerScrollsFromAnywhereOnItsRow) {
    for (Vector2 size : kScreens) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Resize(size);
        LoadSandbox();
        Press("stabbing");  // the longest page
        const Rect first = ScreenRectOf("Wooden");
        const Rect second = ScreenRectOf("knife");
        ASSERT_LT(first.xMax(), second.xMin());
        const Rect page = ScreenRectOf("Page_stabbing");
        const struct {
            const char* where;
            Vector2 at;
        } starts[] = {
            {"on a tile", {first.center().x, first.center().y}},
            {"in the gap", {(first.xMax() + second.xMin()) * 0.5f, first.center().y}},
            {"under a tile", {second.center().x, (page.yMin() + first.yMin()) * 0.5f}},
        };
        for (const auto& start : starts) {
            SCOPED_TRACE(start.where);
            ASSERT_TRUE(page.Contains(start.at));
            GameObject* content =
                Find("Page_stabbing")->GetComponent<ScrollRect>()->content()->gameObject();
            RectTransform* row = RectTransform::Of(content);
            row->SetAnchoredPosition({0, 0});
            Frame();
            const float before = ScreenRectOf("Wooden").xMin();
            Input::MouseMove(start.at);
            Frame();
            Input::MouseDown(start.at);
            Frame();
            for (int step = 1; step <= 6; ++step) {
                Input::MouseMove(start.at - Vector2{size.x * 0.05f * step, 0});
                Frame();
            }
            Input::MouseUp(start.at - Vector2{size.x * 0.3f, 0});
            Frame();
            EXPECT_LT(ScreenRectOf("Wooden").xMin(), before - size.x * 0.2f) << "dragged";

            row->SetAnchoredPosition({0, 0});
            Frame();
            Input::MouseMove(start.at);
            Frame();
            Input::Wheel(-3);
            Frame();
            EXPECT_LT(ScreenRectOf("Wooden").xMin(), before - 1.0f) << "wheel";
        }
    }
}

// The towers' health bars in the endless mode, as the player sees them: no button, counter or
// label of the interface lies over either bar at any screen shape, and the bar is drawn over
// everything of the field (a fighter or a pet passing in front of it does not hide it).
TEST_F(HudLayout, NothingCoversTheTowersHealthBars) {
    for (Vector2 size : kScreens) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Resize(size);
        LoadMode("endless");
        Frames(2);
        Camera* cam = Camera::main();
        ASSERT_TRUE(cam);
        int bars = 0;
        for (TowerHealthBar* bar : GameObject::FindObjectsOfType<TowerHealthBar>()) {
            SCOPED_TRACE(bar->transform()->parent()->gameObject()->name);
            auto* frame = bar->GetComponent<SpriteRenderer>();
            ASSERT_TRUE(frame);
            // The frame round the fill: the fill's length and a little more, 0.8 high.
            const Vector3 at = bar->transform()->position();
            const float half = (bar->length + 0.3f) * 0.5f;
            const Rect w(at.x - half, at.y - 0.4f, 2.0f * half, 0.8f);
            const Vector3 lo = cam->WorldToScreenPoint({w.xMin(), w.yMin(), 0});
            const Vector3 hi = cam->WorldToScreenPoint({w.xMax(), w.yMax(), 0});
            const Rect onScreen(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
            EXPECT_GT(onScreen.xMin(), 0.0f) << "on screen";
            EXPECT_LT(onScreen.xMax(), size.x) << "on screen";
            EXPECT_LT(onScreen.yMax(), size.y) << "on screen";
            std::vector<std::string> over;
            for (Selectable* c : GameObject::FindObjectsOfType<Selectable>())
                if (RectTransform::Of(c->gameObject())->screenRect().Overlaps(onScreen))
                    over.push_back(c->gameObject()->name);
            for (Text* t : GameObject::FindObjectsOfType<Text>())
                if (!t->text.empty() && t->rectTransform()->screenRect().Overlaps(onScreen))
                    over.push_back(t->gameObject()->name);
            EXPECT_EQ(over, std::vector<std::string>{});

            // Over every picture of the field: the fighters, blades, guns and pets a player buys.
            if (bars == 0 && size.x == kScreens[0].x) {
                for (int page : {0, 1, 2, 5})
                    for (const std::string& button : ItemDrawer::Pages()[page])
                        for (const ItemRow& row : ItemRows())
                            if (button == row.buttonName && world.templates().Has(row.leftName))
                                Instantiate(row.leftName, {0.0f, 40.0f, 0.0f});
                Instantiate(BattleScene::kSpawnEffect, {0.0f, 40.0f, 0.0f});
                Instantiate(EndlessScene::kTowerFall, {0.0f, 40.0f, 0.0f});
            }
            int highest = 0;
            std::string top;
            for (SpriteRenderer* sr : GameObject::FindObjectsOfType<SpriteRenderer>()) {
                if (sr->GetComponentInParent<TowerHealthBar>()) continue;
                if (sr->sortingOrder > highest) {
                    highest = sr->sortingOrder;
                    top = sr->gameObject()->name;
                }
            }
            EXPECT_GT(frame->sortingOrder, highest) << top;
            ++bars;
        }
        EXPECT_EQ(bars, 2);
    }
}

// The shown controls and counters of the play screen, each with the rectangle it shows in: a
// control's own labels and pictures belong to it, and what a list shows is clipped to the list.
struct ShownControl {
    std::string name;
    Transform* owner;
    Rect rect;
};
std::vector<ShownControl> ShownControls() {
    std::vector<ShownControl> out;
    auto clipOf = [](Transform* t, Rect r) {
        for (Transform* p = t; p; p = p->parent())
            if (auto* list = p->gameObject()->GetComponent<ScrollRect>()) {
                const Rect v = list->viewportScreenRect();
                const float x0 = std::max(r.xMin(), v.xMin()), x1 = std::min(r.xMax(), v.xMax());
                const float y0 = std::max(r.yMin(), v.yMin()), y1 = std::min(r.yMax(), v.yMax());
                r = x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
            }
        return r;
    };
    for (Selectable* c : GameObject::FindObjectsOfType<Selectable>()) {
        Rect r = clipOf(c->transform(), RectTransform::Of(c->gameObject())->screenRect());
        if (r.width > 0) out.push_back({c->gameObject()->name, c->transform(), r});
    }
    for (Text* t : GameObject::FindObjectsOfType<Text>()) {
        if (t->text.empty() || t->GetComponentInParent<Selectable>()) continue;
        Rect r = clipOf(t->transform(), t->rectTransform()->screenRect());
        if (r.width > 0) out.push_back({t->gameObject()->name, t->transform(), r});
    }
    return out;
}
bool Related(Transform* a, Transform* b) {
    for (Transform* p = a; p; p = p->parent())
        if (p == b) return true;
    for (Transform* p = b; p; p = p->parent())
        if (p == a) return true;
    return false;
}

// No button, counter or label of the play screen lies over another, in any mode and at any
// screen shape, with the selection label up.
TEST_F(HudLayout, NoControlOrCounterCoversAnother) {
    for (Vector2 size : kScreens) {
        for (const char* mode : {"sandbox", "campaign", "endless"}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " " << mode);
            Resize(size);
            LoadMode(mode);
            PressItem("Ragdoll_Xam");
            const std::vector<ShownControl> shown = ShownControls();
            std::vector<std::string> pairs;
            for (std::size_t i = 0; i < shown.size(); ++i)
                for (std::size_t j = i + 1; j < shown.size(); ++j)
                    if (!Related(shown[i].owner, shown[j].owner) &&
                        shown[i].rect.Overlaps(shown[j].rect))
                        pairs.push_back(shown[i].name + " / " + shown[j].name);
            EXPECT_EQ(pairs, std::vector<std::string>{});
        }
    }
}

// Every label lies within its box at every screen shape, in each mode, on every page of the
// drawer, with the longest texts it can be given: the selection label with each item's name and
// price, the counters with three digits and the balance with six.
TEST_F(HudLayout, EveryLabelFitsItsBoxWithTheLongestTexts) {
    const char* tabs[] = {"character", "stabbing", "ranged", "equipment",     "machine",
                          "pet",       "bom",      "magic",  "Item_Accessory"};
    for (Vector2 size : kScreens) {
        for (const char* mode : {"sandbox", "campaign", "endless"}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " " << mode);
            Resize(size);
            LoadMode(mode);
            for (const char* name : {"txtNumberObj_Left", "txtNumberObj_Right", "txt_Coin",
                                     "txtCoinEndless", "txtGreen", "txtRed"})
                if (GameObject* go = Find(name))
                    go->GetComponent<Text>()->text =
                        std::string(name).find("Coin") != std::string::npos ? "999999" : "103";
            EXPECT_EQ(Overflowing(), std::vector<std::string>{});

            for (const char* tab : tabs) {
                if (!Find(tab)->GetComponent<Button>()->interactable()) continue;
                Press(tab);  // its page and the tab's own label
                EXPECT_EQ(Overflowing(), std::vector<std::string>{}) << tab;
            }

            PressItem("Ragdoll_Xam");
            GameObject* label = Find(BattleHud::kItemLabel);
            ASSERT_TRUE(label);
            auto* name = label->GetComponent<TextNameObj>();
            for (const ItemRow& row : ItemRows()) {
                name->Content(gm().ItemName(row), gm().ItemPrice(row));
                EXPECT_EQ(Overflowing(), std::vector<std::string>{});
            }
        }
    }
}

}  // namespace
}  // namespace rf::test
