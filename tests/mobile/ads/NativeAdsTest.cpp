#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "mobile/ads/NativeAdsDouble.h"
#include "mobile/ads/NativeAdsStandIn.h"
#include "mobile/ui/PanelKit.h"
#include "support/MobileTestWorld.h"

namespace rf::test {
namespace {

class NativeAdsTest : public MobileTestWorld {
  protected:
    std::vector<std::string> heard;
    std::shared_ptr<NativeAd> lastAd;

    // Makes a loader the way a native-ad view does (and drops it), listening as `owner`.
    void Request(NativeAds& package, Listener* owner, const std::string& unit = "native") {
        std::shared_ptr<NativeAdLoader> loader = package.CreateLoader(unit);
        loader->onAdLoaded.Add(owner, [this](const std::shared_ptr<NativeAd>& ad) {
            lastAd = ad;
            heard.push_back("loaded " + ad->headline());
        });
        loader->onAdFailedToLoad.Add(
            owner, [this](const NativeAdError& e) { heard.push_back("failed " + e.message); });
        loader->onAdOpening.Add(owner, [this] { heard.push_back("opening"); });
        loader->onAdClosed.Add(owner, [this] { heard.push_back("closed"); });
        loader->LoadAd();
    }
};

TEST_F(NativeAdsTest, StandInLoadsAHouseAdWithAnIconAfterHalfASecond) {
    NativeAds& ads = phone().nativeAds();
    Listener* view = MakeListener("view");
    Request(ads, view);
    RealSeconds(env().timings.load - 0.1f);
    EXPECT_TRUE(heard.empty());
    RealSeconds(0.15f);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_TRUE(lastAd);
    EXPECT_FALSE(lastAd->headline().empty());
    EXPECT_FALSE(lastAd->callToAction().empty());
    const std::shared_ptr<Texture2D>& icon = lastAd->iconTexture();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetPixel32(0, 0).a, 0) << "rounded corner";
    EXPECT_EQ(icon->GetPixel32(icon->width() / 2, icon->height() / 2),
              (Color32{255, 255, 255, 255}));

    // The icon on a canvas: a tap on it opens the ad.
    Canvas* canvas = PanelKit::MakeCanvas("canvas", 0);
    Image* iconImage = PanelKit::MakeImage(canvas->transform(), "icon", {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {0, 0}, {200, 200}, Color::white());
    iconImage->texture = icon;
    EXPECT_TRUE(lastAd->RegisterIconImageGameObject(iconImage->gameObject()));
    EXPECT_FALSE(lastAd->RegisterIconImageGameObject(nullptr));
    EXPECT_EQ(lastAd->iconImageObject(), iconImage->gameObject());
    NativeAd loose(nullptr, "", "", "", "", icon);
    EXPECT_FALSE(loose.RegisterIconImageGameObject(iconImage->gameObject()));

    Input::Click({Screen::width / 2.0f, Screen::height / 2.0f});
    Frames(3);
    EXPECT_EQ(heard.back(), "opening");
    RealSeconds(env().timings.nativeAway + 0.05f);
    EXPECT_EQ(heard.back(), "closed");

    Request(ads, view);
    RealSeconds(env().timings.load + 0.05f);
    EXPECT_NE(heard.back(), heard.front()) << "house ads are taken in turn";
}

TEST_F(NativeAdsTest, StandInAdsArePersonalisedOnlyWhileTheConsentRecordAllowsIt) {
    NativeAds& ads = phone().nativeAds();
    Listener* view = MakeListener("view");
    for (bool allowed : {false, true, false}) {
        SCOPED_TRACE(allowed);
        Request(ads, view);
        env().personalisedAds = allowed;  // what counts is the record when the load ends
        RealSeconds(env().timings.load + 0.05f);
        ASSERT_TRUE(lastAd);
        EXPECT_EQ(lastAd->personalised(), allowed);
        lastAd.reset();
    }
}

TEST_F(NativeAdsTest, StandInFailsOfflineAndWithAdsOff) {
    NativeAds& ads = phone().nativeAds();
    Listener* view = MakeListener("view");
    SetOnline(false);
    Request(ads, view);
    RealSeconds(env().timings.load + 0.05f);
    SetOnline(true);
    env().adsAvailable = false;
    Request(ads, view);
    RealSeconds(env().timings.load + 0.05f);
    Request(ads, view, "");
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"failed no network connection",
                                               "failed no ad to show", "failed empty ad unit id"}));
}

TEST_F(NativeAdsTest, ReportsForADestroyedViewAreDropped) {
    NativeAds& ads = phone().nativeAds();
    Listener* view = MakeListener("view");
    Request(ads, view);
    Destroy(view->gameObject());
    RealSeconds(env().timings.load + 0.05f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(NativeAdsTest, DoubleHoldsLoadsUntilTheTestAnswersThem) {
    auto& ads = phone().Install(std::make_unique<NativeAdsDouble>());
    Listener* view = MakeListener("view");
    int initialized = 0;
    ads.Initialize(view, [&](const NativeAdsStatus& s) { initialized += s.ready; });
    Request(ads, view, "n1");
    Request(ads, view, "n2");
    Frame();
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(ads.pending().size(), 2u);
    EXPECT_TRUE(ads.ReportNextFailed());
    EXPECT_TRUE(ads.ReportNextLoaded("second"));
    EXPECT_FALSE(ads.ReportNextLoaded());
    Frame();
    ASSERT_TRUE(lastAd);
    lastAd->Open();
    Frame();
    ads.ReportOpenedAdClosed();
    Frame();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"failed no fill", "loaded second", "opening", "closed"}));
    EXPECT_EQ(ads.requestedUnits, (std::vector<std::string>{"n1", "n2"}));
    EXPECT_EQ(ads.openings, 1);
}

}  // namespace
}  // namespace rf::test
