#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/EventSystem.h"
#include "mobile/demo/AdsDemo.h"
#include "mobile/demo/MobileScenes.h"
#include "mobile/ui/FullScreenAdPanel.h"
#include "mobile/ui/PanelKit.h"
#include "mobile/ui/PanelPresenter.h"
#include "support/MobileTestWorld.h"

namespace rf::test {
namespace {

// The ads demo on a 1280x720 offscreen screen, with the drawing presenter.
class PanelPresenterTest : public MobileTestWorld {
  protected:
    PanelPresenter* panels = nullptr;
    AdsDemo* demo = nullptr;

    void SetUp() override {
        MobileTestWorld::SetUp();
        RenderSystem::Get().SetBackend(std::make_unique<SoftwareBackend>(1280, 720));
        auto presenter = std::make_unique<PanelPresenter>(false);
        panels = presenter.get();
        env().SetPresenter(std::move(presenter));
        RegisterMobileScenes(world);
        world.LoadSceneNow(AdsDemo::kSceneName);
        demo = GameObject::FindObjectOfType<AdsDemo>();
        ASSERT_TRUE(demo);
        RealSeconds(1.0f);  // started, both formats loaded
    }
    static void Press(const std::string& button) {
        GameObject* go = GameObject::Find(button);
        ASSERT_TRUE(go) << button;
        go->GetComponent<Button>()->Press();
    }
    std::shared_ptr<Texture2D> Shot() {
        RenderSystem::Get().Render();
        return RenderSystem::Get().backend()->ReadPixels();
    }
    // The pixel at a point given as fractions of the screen from the lower left.
    Color32 PixelAt(const std::shared_ptr<Texture2D>& shot, float fx, float fy) {
        return shot->GetPixel32(static_cast<int>(fx * shot->width()),
                                static_cast<int>(fy * shot->height()));
    }
};

TEST_F(PanelPresenterTest, RewardedVideoPanelCountsDownPaysAtItsEndAndCloses) {
    EXPECT_NE(demo->statusText().find("Rewarded video: ready"), std::string::npos)
        << demo->statusText();
    Press("ShowRewarded");
    FullScreenAdPanel* panel = panels->fullScreenPanel();
    ASSERT_TRUE(panel);
    Frame();
    EXPECT_EQ(panel->countdownText(), "Reward in 5 s");
    Text* closeLabel = panel->closeButton()->GetComponentInChildren<Text>();
    EXPECT_EQ(closeLabel->text, "Close: no reward");
    EXPECT_TRUE(EventSystem::IsPointerOverUI({10, 10})) << "the panel covers the screen";

    RealSeconds(5.1f);
    EXPECT_EQ(panel->countdownText(), "Reward earned");
    EXPECT_EQ(closeLabel->text, "Close");
    EXPECT_EQ(demo->coins(), 1);
    panel->closeButton()->Press();
    Frame();
    EXPECT_EQ(panels->fullScreenPanel(), nullptr);
    RealSeconds(1.0f);
    EXPECT_NE(demo->statusText().find("Rewarded video: ready"), std::string::npos)
        << "the next one was loaded: " << demo->statusText();
}

TEST_F(PanelPresenterTest, InterstitialPanelOffersItsCloseButtonAfterTheCountdown) {
    int clicks = 0;
    phone().ads().interstitial.clicked.Add(demo, [&](auto&, auto&) { ++clicks; });
    Press("ShowInterstitial");
    FullScreenAdPanel* panel = panels->fullScreenPanel();
    ASSERT_TRUE(panel);
    Frame();
    EXPECT_EQ(panel->countdownText(), "Close in 3");
    EXPECT_FALSE(panel->closeButton()->gameObject()->activeSelf());
    Press("Creative");
    Frame();
    EXPECT_EQ(clicks, 1);

    auto shot = Shot();
    const Color32 backdrop = Color::Hex(0x101018).To32();
    EXPECT_EQ(PixelAt(shot, 0.02f, 0.5f), backdrop);
    EXPECT_EQ(PixelAt(shot, 0.5f, 0.42f), Color::Hex(PanelKit::kCard).To32()) << "the creative";

    RealSeconds(3.1f);
    EXPECT_EQ(panel->countdownText(), "You can close this ad");
    EXPECT_TRUE(panel->closeButton()->gameObject()->activeSelf());
    Press("Close");
    Frame();
    EXPECT_EQ(panels->fullScreenPanel(), nullptr);
    EXPECT_EQ(PixelAt(Shot(), 0.02f, 0.5f), Color::Hex(0x24303F).To32()) << "the demo again";
}

TEST_F(PanelPresenterTest, BannerStripSitsAtItsEdgeAndGoesWhenHidden) {
    Press("ToggleBanner");
    Frame();
    ASSERT_TRUE(panels->banner());
    Rect r = RectTransform::Of(panels->banner())->screenRect();
    EXPECT_NEAR(r.yMin(), 0.0f, 0.5f) << "bottom edge";
    EXPECT_NEAR(r.center().x, 640.0f, 0.5f);
    EXPECT_EQ(PixelAt(Shot(), 0.5f, 0.01f), (Color32{0, 0, 0, 255})) << "its black background";
    Press("ToggleBanner");
    Frame();
    EXPECT_EQ(panels->banner(), nullptr);

    BannerView right{"unit", BannerPosition::CenterRight, Color::black(), nullptr};
    panels->ShowBanner(right);
    r = RectTransform::Of(panels->banner())->screenRect();
    EXPECT_NEAR(r.xMax(), 1280.0f, 0.5f);
    EXPECT_NEAR(r.center().y, 360.0f, 0.5f);
}

// A full-screen ad covers the banner, also one that shows while the ad is open: the banner stays
// the lowest layer of the packages' canvas.
TEST_F(PanelPresenterTest, FullScreenAdsDrawOverTheBanner) {
    Press("ShowInterstitial");
    Frame();
    ASSERT_TRUE(panels->fullScreenPanel());
    panels->ShowBanner({"unit", BannerPosition::TopCenter, Color::black(), nullptr});
    Frame();
    Rect r = RectTransform::Of(panels->banner())->screenRect();
    Color32 c = Shot()->GetPixel32(static_cast<int>(r.xMin()) + 4, static_cast<int>(r.yMax()) - 4);
    EXPECT_NE(c, (Color32{0, 0, 0, 255})) << "the banner's black shows through";
}

TEST_F(PanelPresenterTest, ConsentFormAnswersOnceAndToastsGoAfterAWhile) {
    std::vector<bool> answers;
    panels->ShowConsentForm([&](bool consented) { answers.push_back(consented); });
    ASSERT_TRUE(panels->consentForm());
    Press("DoNotConsent");
    Frame();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(panels->consentForm(), nullptr);

    panels->ShowToast("Your fighters miss you", "Come back for a battle");
    ASSERT_TRUE(panels->toast());
    EXPECT_FALSE(EventSystem::IsPointerOverUI({640, 690})) << "a toast takes no taps";
    RealSeconds(PanelPresenter::kToastSeconds + 0.1f);
    EXPECT_EQ(panels->toast(), nullptr);
}

TEST_F(PanelPresenterTest, WithoutAPlayerItClosesFinishedAdsAndConsents) {
    auto presenter = std::make_unique<PanelPresenter>(true);
    PanelPresenter* auto_ = presenter.get();
    env().SetPresenter(std::move(presenter));
    Press("ShowRewarded");
    ASSERT_TRUE(auto_->fullScreenPanel());
    RealSeconds(env().timings.rewardedLength + PanelPresenter::kReactionTime + 0.1f);
    EXPECT_EQ(auto_->fullScreenPanel(), nullptr);
    EXPECT_EQ(demo->coins(), 1);

    bool consented = false;
    auto_->ShowConsentForm([&](bool c) { consented = c; });
    RealSeconds(PanelPresenter::kReactionTime + 0.1f);
    EXPECT_TRUE(consented);
    EXPECT_EQ(auto_->consentForm(), nullptr);
}

}  // namespace
}  // namespace rf::test
