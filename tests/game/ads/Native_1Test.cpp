// The native-ad view's own ad cycle against the scripted native-ad package: the first request
// after the view's delay, a loaded ad's icon and headline, a failure asked again (at most once
// per the view's delay), an opened ad asking for a fresh one and holding back the app-open ad,
// and reports that reach a destroyed view.

#include "game/ads/Native_1.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/RootManager.h"
#include "game/services/HandleFireBase.h"
#include "mobile/ads/NativeAd.h"
#include "mobile/ads/NativeAdClickTarget.h"
#include "mobile/ads/NativeAdsDouble.h"
#include "mobile/analytics/AnalyticsDouble.h"
#include "support/MobileTestWorld.h"

namespace rf::test {
namespace {

class Native_1Test : public MobileTestWorld {
  protected:
    NativeAdsDouble* ads = nullptr;
    AnalyticsDouble* analytics = nullptr;

    void SetUp() override {
        MobileTestWorld::SetUp();
        ads = &phone().Install(std::make_unique<NativeAdsDouble>());
        analytics = &phone().Install(std::make_unique<AnalyticsDouble>());
        GameObject::Create("root")->AddComponent<RootManager>()->isShowAoA = true;
        GameObject::Create("analytics")->AddComponent<HandleFireBase>();
    }

    // A view as the templates make it: a loading and a loaded object, an icon and a headline.
    Native_1* MakeView(float delay) {
        GameObject* go = GameObject::Create("View");
        RectTransform::Of(go);
        GameObject* loading = GameObject::Create("AdLoading");
        loading->transform()->SetParent(go->transform(), false);
        GameObject* loaded = GameObject::Create("AdLoaded");
        loaded->transform()->SetParent(go->transform(), false);
        GameObject* icon = GameObject::Create("AdIconTexture");
        icon->transform()->SetParent(loaded->transform(), false);
        GameObject* title = GameObject::Create("AdTitle");
        title->transform()->SetParent(loaded->transform(), false);
        auto* view = go->AddComponent<Native_1>();
        view->time = delay;
        view->AdLoading = loading;
        view->AdLoaded = loaded;
        view->AdIconTexture = icon->AddComponent<Image>();
        view->AdTitle = title->AddComponent<Text>();
        return view;
    }
    static bool Loading(const Native_1* v) {
        return v->AdLoading->activeSelf() && !v->AdLoaded->activeSelf();
    }
    static bool Loaded(const Native_1* v) {
        return !v->AdLoading->activeSelf() && v->AdLoaded->activeSelf();
    }
};

TEST_F(Native_1Test, TheFirstRequestComesAfterTheViewsDelay) {
    struct Case {
        float delay;
        float before;  // seconds without a request (none for a delay of 0)
    } cases[] = {{0.0f, 0.0f}, {1.5f, 1.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        const int before = ads->loadRequests;
        Native_1* view = MakeView(c.delay);
        Frame();
        EXPECT_TRUE(Loading(view));
        if (c.before > 0) {
            Seconds(c.before);
            EXPECT_EQ(ads->loadRequests, before);
        }
        Seconds(0.2f);
        EXPECT_EQ(ads->loadRequests, before + 1);
        EXPECT_EQ(ads->requestedUnits.back(), phone().settings().adUnits.native);
        EXPECT_EQ(view->requests(), 1);
    }
}

TEST_F(Native_1Test, ALoadedAdShowsItsIconAndHeadlineAndItsIconOpensIt) {
    Native_1* view = MakeView(0.0f);
    Frames(2);
    ASSERT_TRUE(ads->ReportNextLoaded("First"));
    Frame();
    EXPECT_TRUE(Loaded(view));
    ASSERT_TRUE(view->nativeAd());
    EXPECT_EQ(view->AdIconTexture->texture, view->nativeAd()->iconTexture());
    EXPECT_EQ(view->AdTitle->text, "First");
    EXPECT_EQ(view->nativeAd()->iconImageObject(), view->AdIconTexture->gameObject());
    EXPECT_TRUE(view->AdIconTexture->gameObject()->GetComponent<NativeAdClickTarget>());

    // The player opens it: loading again, a fresh ad asked for, the app-open ad held back.
    const int requests = ads->loadRequests;
    view->nativeAd()->Open();
    Frame();
    EXPECT_TRUE(Loading(view));
    EXPECT_EQ(ads->loadRequests, requests + 1);
    EXPECT_FALSE(RootManager::Instance->isShowAoA);
    EXPECT_EQ(analytics->EventNames(), std::vector<std::string>{HandleFireBase::NATIVE_ADS});

    // Back in the game: the app-open ad is allowed again, nothing else changes.
    ads->ReportOpenedAdClosed();
    Frame();
    EXPECT_TRUE(RootManager::Instance->isShowAoA);
    EXPECT_TRUE(Loading(view));

    // The next ad replaces the first.
    ASSERT_TRUE(ads->ReportNextLoaded("Second"));
    Frame();
    EXPECT_TRUE(Loaded(view));
    EXPECT_EQ(view->AdTitle->text, "Second");
    EXPECT_EQ(view->nativeAd()->headline(), "Second");
}

TEST_F(Native_1Test, AFailedLoadIsAskedAgainAtMostOncePerTheViewsDelayUntilAnAdComes) {
    struct Case {
        float delay;
        float gap;  // the least time between two requests
    } cases[] = {{0.0f, Native_1::kMinimumRetrySeconds}, {2.0f, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        ads->loadAnswer = NativeAdsDouble::LoadAnswer::Failed;  // fails at once, every time
        Native_1* view = MakeView(c.delay);
        Seconds(c.delay + 0.05f);
        ASSERT_EQ(view->requests(), 1);
        Seconds(c.gap * 3 - 0.1f);
        EXPECT_EQ(view->requests(), 3) << "one request, then one after each gap";
        EXPECT_TRUE(Loading(view));
        EXPECT_FALSE(view->nativeAd());

        ads->loadAnswer = NativeAdsDouble::LoadAnswer::Loaded;
        Seconds(c.gap + 0.1f);
        EXPECT_EQ(view->requests(), 4);
        EXPECT_TRUE(Loaded(view)) << "the first ad that comes is shown";
        Seconds(c.gap * 2);
        EXPECT_EQ(view->requests(), 4) << "a loaded view asks no more";
        Destroy(view->gameObject());
        Frame();
    }
}

TEST_F(Native_1Test, HidingMovingAndShowingTheViewAsksForNothing) {
    Native_1* view = MakeView(0.0f);
    Frames(2);
    ASSERT_TRUE(ads->ReportNextLoaded());
    Frame();
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    view->gameObject()->SetActive(false);
    view->transform()->SetParent(elsewhere->transform(), true);
    view->gameObject()->SetActive(true);
    Seconds(2.0f);
    EXPECT_EQ(view->requests(), 1);
    EXPECT_TRUE(Loaded(view));
    // A view that is hidden still takes its ad.
    view->nativeAd()->Open();
    view->gameObject()->SetActive(false);
    Frame();
    ASSERT_TRUE(ads->ReportNextLoaded("While hidden"));
    Frame();
    EXPECT_EQ(view->AdTitle->text, "While hidden");
}

TEST_F(Native_1Test, ReportsForADestroyedViewReachNobody) {
    Native_1* view = MakeView(0.0f);
    Frames(2);
    ASSERT_EQ(ads->pending().size(), 1u);
    Destroy(view->gameObject());
    Frame();
    ASSERT_TRUE(ads->ReportNextLoaded());
    Frame();  // under the sanitizers, a report reaching the freed view would be caught here
    ads->loadAnswer = NativeAdsDouble::LoadAnswer::Failed;
    Native_1* other = MakeView(0.0f);
    Frames(2);
    Destroy(other->gameObject());
    Seconds(2.0f);
    EXPECT_EQ(ads->loadRequests, 2) << "a destroyed view asks no more";
}

}  // namespace
}  // namespace rf::test
