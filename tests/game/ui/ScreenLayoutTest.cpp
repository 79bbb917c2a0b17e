// What the screens must leave clear at every supported shape of screen: the battle banner's strip
// at the right edge's middle (no control and no text under it), and the screen's own edges (the
// home screen's content stays on screen).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdmob.h"
#include "mobile/ui/PanelPresenter.h"
#include "support/FrontEndFixture.h"

namespace rf::test {
namespace {

// Long side over short: 5:4, exactly 1.3, 16:9, 21:9.
const Vector2 kScreens[] = {{1350, 1080}, {1404, 1080}, {1920, 1080}, {2520, 1080}};

class ScreenLayout : public FrontEndFixture {
  protected:
    static bool InPackages(GameObject* go) {
        return go->transform()->root()->gameObject()->name == "PhonePackages";
    }
    // Names of the shown controls and texts of the game whose rectangles meet `area`.
    static std::vector<std::string> Under(Rect area) {
        std::vector<std::string> found;
        auto check = [&](GameObject* go) {
            if (InPackages(go)) return;
            auto* rt = go->GetComponent<RectTransform>();
            if (rt && rt->screenRect().Overlaps(area)) found.push_back(go->name);
        };
        for (Selectable* s : GameObject::FindObjectsOfType<Selectable>())
            check(s->gameObject());
        for (Text* t : GameObject::FindObjectsOfType<Text>())
            if (!t->text.empty()) check(t->gameObject());
        return found;
    }
};

// The banner shows in the battle scenes only, at the right edge's middle. With it up, no
// control or text of the sandbox, campaign or endless screen lies under it, whichever of the
// screen's parts is up: every hidden object is shown in turn (with its hidden ancestors) and
// looked at alone.
TEST_F(ScreenLayout, NoControlOrTextSitsUnderTheBattleBanner) {
    PanelPresenter presenter(false);
    for (Vector2 size : kScreens) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Resize(size);
        presenter.ShowBanner({"unit", BannerPosition::CenterRight, Color::black(), nullptr});
        Frame();
        const Rect banner = RectTransform::Of(presenter.banner())->screenRect();
        for (const char* mode : {"sandbox", "campaign", "endless"}) {
            SCOPED_TRACE(mode);
            const std::string m = mode;
            Root().isCampaigns = m == "campaign";
            Root().isEndless = m == "endless";
            if (m == "endless") {
                ASSERT_TRUE(world.LoadSceneNow("endless"));
            } else {
                LoadSandbox();
            }
            Frames(2);
            EXPECT_EQ(Under(banner), std::vector<std::string>{}) << "as it starts";
            std::vector<Ref<GameObject>> hidden;
            for (GameObject* go : world.objects())
                if (go && go->alive() && !go->activeSelf() && !InPackages(go))
                    hidden.emplace_back(go);
            for (const Ref<GameObject>& go : hidden) {
                if (!go || go->activeSelf()) continue;
                std::vector<GameObject*> shown;
                for (Transform* t = go->transform(); t; t = t->parent())
                    if (!t->gameObject()->activeSelf()) shown.push_back(t->gameObject());
                for (auto it = shown.rbegin(); it != shown.rend(); ++it)
                    (*it)->SetActive(true);
                const std::vector<std::string> under = Under(banner);
                for (GameObject* s : shown)
                    s->SetActive(false);
                EXPECT_EQ(under, std::vector<std::string>{}) << go->name << " shown";
            }
        }
        presenter.HideBanner("unit");
    }
}

// Every part of the home screen lies on screen, whatever the ratio of its sides (the canvas
// matches the height at exactly 1.3, where it has least width).
TEST_F(ScreenLayout, HomeContentStaysOnScreen) {
    for (Vector2 size : kScreens) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Resize(size);
        for (const char* tab : {"BtnSandbox", "BtnCampains", "BtnEndless"}) {
            Enter("home");
            Press(tab);
            Frame();
            GameObject* panel = Find("PanelHome");
            ASSERT_TRUE(panel);
            for (RectTransform* rt : panel->GetComponentsInChildren<RectTransform>()) {
                Rect r = rt->screenRect();
                EXPECT_GE(r.xMin(), -0.5f) << tab << ": " << rt->gameObject()->name;
                EXPECT_LE(r.xMax(), size.x + 0.5f) << tab << ": " << rt->gameObject()->name;
            }
        }
    }
}

// The campaign tab at the narrowest canvas and at the small window sizes: the two native-ad cards
// lie on the plate with their views lent to them, no card meets a level button, and every level
// button stays big enough to tap.
TEST_F(ScreenLayout, TheCampaignAdsLeaveEveryLevelButtonClearAndTappable) {
    const Vector2 sizes[] = {{1404, 1080}, {1350, 1080}, {1280, 720}, {800, 600}};
    for (Vector2 size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Resize(size);
        Enter("home");
        Press("BtnCampains");
        Frame();
        const Rect plate = RectTransform::Of(Find("campains"))->screenRect();
        std::vector<Rect> levels;
        for (int i = 1; i <= 30; ++i) {
            GameObject* button = Find("BtnLevel_" + std::to_string(i));
            ASSERT_TRUE(button) << i;
            levels.push_back(RectTransform::Of(button)->screenRect());
            EXPECT_GE(std::min(levels.back().width, levels.back().height), 40.0f) << i;
        }
        for (int i = 0; i < 2; ++i) {
            const std::string name = "NativeCampainSlot_" + std::to_string(i);
            GameObject* slot = Find(name);
            ASSERT_TRUE(slot) << name;
            const Rect card = RectTransform::Of(slot)->screenRect();
            EXPECT_GE(card.xMin(), plate.xMin()) << name;
            EXPECT_LE(card.xMax(), plate.xMax()) << name;
            for (std::size_t l = 0; l < levels.size(); ++l)
                EXPECT_FALSE(card.Overlaps(levels[l])) << name << " meets level " << l + 1;
            ASSERT_EQ(slot->transform()->childCount(), 1) << name << " holds its view";
            EXPECT_TRUE(slot->transform()->GetChild(0)->gameObject()->activeSelf()) << name;
        }
        NativeAdmob::Instance->ResetPoistion();  // as the play button does before the screen goes
    }
}

// The ground (its top near y = 0) stays in the view above the open item drawer at every zoom:
// zoomed fully out and panned as far up or down as the camera goes, and zoomed in and panned
// fully down.
TEST_F(ScreenLayout, TheGroundShowsAboveTheDrawerAtEveryZoom) {
    for (Vector2 size : kScreens) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Resize(size);
        LoadSandbox();
        Frame();
        Camera* cam = Camera::main();
        ASSERT_TRUE(cam);
        GameObject* drawer = Find("panelItem");
        ASSERT_TRUE(drawer && drawer->activeInHierarchy());
        const float drawerTop = RectTransform::Of(drawer)->screenRect().yMax();
        for (float zoom : {1000.0f, 30.0f, 15.0f, 8.0f}) {
            for (float pan : {-1000.0f, 1000.0f}) {
                if (zoom < 100.0f && pan > 0.0f) continue;  // zoomed in, the sky may fill it
                SCOPED_TRACE(testing::Message() << "size " << zoom << " pan " << pan);
                cam->orthographicSize = zoom;
                cam->transform()->SetPosition({0.0f, pan, cam->transform()->position().z});
                Frame();
                float ground = cam->WorldToScreenPoint({0.0f, 0.0f, 0.0f}).y;
                EXPECT_GT(ground, drawerTop + 0.05f * size.y) << "under the drawer";
                EXPECT_LT(ground, size.y) << "above the screen";
            }
        }
    }
}

}  // namespace
}  // namespace rf::test
