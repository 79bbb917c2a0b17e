// The ad manager over the mediation double: its one set-up per launch, the interstitial under
// the switches with its load-failure rule, the banner, the resume interstitial and the paid
// impressions.

#include "game/ads/AdsManager.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "game/sandbox/GameController.h"
#include "support/AdsFixture.h"

namespace rf::test {
namespace {

using Strings = std::vector<std::string>;

class AdsManagerTest : public AdsFixture {};

TEST_F(AdsManagerTest, SetsUpOnceWhateverTheNumberOfStartReports) {
    root->isShowAds = false;  // the set-up and its first loads happen with ads off too
    StartManager();
    EXPECT_EQ(ads->calls,
              (Strings{"SetSdkKey", "Initialize", "CreateBanner", "SetBannerBackgroundColor",
                       "Load interstitial", "Load rewarded"}));
    EXPECT_EQ(ads->sdkKey, MobileSettings{}.sdkKey);
    EXPECT_EQ(ads->bannerPosition, BannerPosition::CenterRight);
    EXPECT_EQ(ads->bannerColor, Color::black());

    // The app-open ads start the package too: more start reports change nothing.
    ads->ReportStarted();
    ads->ReportStarted();
    Frame();
    EXPECT_EQ(Calls("CreateBanner"), 1);
    EXPECT_EQ(Calls("Load interstitial"), 1);

    // So each paid impression is reported once, the attribution record first.
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
        ads->ReportRevenuePaid(format);
    Frame();
    EXPECT_EQ(Records(), 2u);
    EXPECT_EQ(Events(ImpressionReport::kEventName), 2);
}

TEST_F(AdsManagerTest, InterstitialShowsOnlyWithAdsOnReadyAndCappingAllowing) {
    struct Case {
        const char* name;
        bool adsOn, ready, capping;
        Strings calls;  // asked of the package
        bool aoaAfter;
    };
    const Case cases[] = {
        {"ads off", false, true, true, {}, true},
        {"none ready", true, false, true, {"IsReady interstitial", "Load interstitial"}, true},
        {"capped", true, true, false, {"IsReady interstitial"}, true},
        {"shown", true, true, true, {"IsReady interstitial", "Show interstitial"}, false},
    };
    StartManager();
    Script(AdFormat::Interstitial, false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root->isShowAds = c.adsOn;
        root->isCapInter = c.capping;
        root->isShowAoA = true;
        ads->SetReady(AdFormat::Interstitial, c.ready);
        const std::size_t from = ads->calls.size();
        manager->showIntertital();
        EXPECT_EQ(CallsSince(from), c.calls);
        EXPECT_EQ(root->isShowAoA, c.aoaAfter);
    }
}

TEST_F(AdsManagerTest, AFailedLoadIsRetriedOncePerRunOfFailures) {
    ads->loadAnswer[AdFormat::Interstitial] = MediationAdsDouble::LoadAnswer::Failed;
    StartManager();
    Frames(3);
    EXPECT_EQ(Calls("Load interstitial"), 2) << "the first load and one retry";
    EXPECT_EQ(manager->countLoadIntertitical, 2);

    manager->LoadInter();
    Frames(3);
    EXPECT_EQ(Calls("Load interstitial"), 3);
    EXPECT_EQ(manager->countLoadIntertitical, 3);

    ads->loadAnswer[AdFormat::Interstitial] = MediationAdsDouble::LoadAnswer::Loaded;
    manager->LoadInter();
    Frames(2);
    EXPECT_EQ(manager->countLoadIntertitical, 0);

    ads->loadAnswer[AdFormat::Interstitial] = MediationAdsDouble::LoadAnswer::Failed;
    manager->LoadInter();
    Frames(3);
    EXPECT_EQ(Calls("Load interstitial"), 6) << "a new run of failures is retried once again";
    EXPECT_EQ(manager->countLoadIntertitical, 2);
}

TEST_F(AdsManagerTest, AClosedInterstitialAllowsTheAppOpenAdFromTheNextFrameAndLogsOnce) {
    StartManager();
    Script(AdFormat::Interstitial, true, false);
    ads->SetReady(AdFormat::Interstitial, true);
    manager->showIntertital();
    EXPECT_FALSE(root->isShowAoA);
    Frame();  // displayed, paid and closed
    EXPECT_FALSE(root->isShowAoA) << "the return to the game that comes with the close";
    Frame();
    EXPECT_TRUE(root->isShowAoA);
    EXPECT_EQ(Events(HandleFireBase::INTERSTITIAL_ADS), 1);
    EXPECT_EQ(Records(), 1u);
    EXPECT_EQ(Calls("Load interstitial"), 1) << "nothing reloads at the close itself";

    // A failed display gives the switch back too (nothing else would).
    ads->showScript[AdFormat::Interstitial].answer = MediationAdsDouble::ShowAnswer::DisplayFailed;
    ads->SetReady(AdFormat::Interstitial, true);
    manager->showIntertital();
    EXPECT_FALSE(root->isShowAoA);
    Frame();
    EXPECT_TRUE(root->isShowAoA);
    EXPECT_EQ(Events(HandleFireBase::INTERSTITIAL_ADS), 1);
}

TEST_F(AdsManagerTest, BannerShowsWithAdsOnAndHidesAgainOffline) {
    struct Case {
        const char* name;
        bool adsOn, online;
        Strings show, hide;  // what showBanner and HideBanner ask
    };
    const Case cases[] = {
        {"ads off", false, true, {}, {}},
        {"online", true, true, {"ShowBanner"}, {"HideBanner"}},
        {"offline", true, false, {"ShowBanner", "HideBanner"}, {"HideBanner"}},
    };
    StartManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root->isShowAds = c.adsOn;
        SetOnline(c.online);
        std::size_t from = ads->calls.size();
        manager->showBanner();
        EXPECT_EQ(CallsSince(from), c.show);
        from = ads->calls.size();
        manager->HideBanner();
        EXPECT_EQ(CallsSince(from), c.hide);
    }
    // A paid banner impression is only logged.
    ads->ReportRevenuePaid(AdFormat::Banner);
    Frame();
    EXPECT_EQ(Records(), 0u);
    EXPECT_EQ(Events(ImpressionReport::kEventName), 0);
}

TEST_F(AdsManagerTest, ResumeInterstitialCoversTheGameHalfASecondAndGoesWithTheAd) {
    StartManager();
    Script(AdFormat::Interstitial, false, false);

    SetOnline(false);
    manager->loadAd_ResumeApp->SetActive(true);
    std::size_t from = ads->calls.size();
    manager->showIntertitialFocus();
    EXPECT_FALSE(ResumeOverlay());
    EXPECT_EQ(CallsSince(from), Strings{});

    SetOnline(true);
    from = ads->calls.size();
    manager->showIntertitialFocus();
    EXPECT_EQ(CallsSince(from), (Strings{"IsReady interstitial", "Load interstitial"}));
    EXPECT_FALSE(ResumeOverlay());

    // Two calls 0.2 s apart: one show, 0.5 s after the second.
    ads->SetReady(AdFormat::Interstitial, true);
    manager->showIntertitialFocus();
    EXPECT_TRUE(ResumeOverlay());
    Seconds(0.2f);
    manager->showIntertitialFocus();
    Seconds(0.45f);
    EXPECT_EQ(Calls("Show interstitial"), 0);
    Seconds(0.1f);
    EXPECT_EQ(Calls("Show interstitial"), 1);
    EXPECT_TRUE(ResumeOverlay()) << "over the ad until it goes";
    ads->ReportHidden(AdFormat::Interstitial);
    Frame();
    EXPECT_FALSE(ResumeOverlay());

    // No longer ready after the half second: the overlay goes, nothing shows.
    ads->SetReady(AdFormat::Interstitial, true);
    manager->showIntertitialFocus();
    ads->SetReady(AdFormat::Interstitial, false);
    Seconds(0.55f);
    EXPECT_FALSE(ResumeOverlay());
    EXPECT_EQ(Calls("Show interstitial"), 1);

    // A display that fails (another ad on screen) takes the overlay down as well.
    ads->showScript[AdFormat::Interstitial].answer = MediationAdsDouble::ShowAnswer::DisplayFailed;
    ads->SetReady(AdFormat::Interstitial, true);
    manager->showIntertitialFocus();
    Seconds(0.55f);
    Frame();
    EXPECT_EQ(Calls("Show interstitial"), 2);
    EXPECT_FALSE(ResumeOverlay());
}

TEST_F(AdsManagerTest, AReturnToTheAppBringsOneAdAtMostAndTheBattlesBanner) {
    Instantiate(MaxAOA::kTemplate);
    StartManager();
    ads->showScript[AdFormat::AppOpen].answer = MediationAdsDouble::ShowAnswer::None;
    ads->showScript[AdFormat::Interstitial].answer = MediationAdsDouble::ShowAnswer::None;
    auto comeBack = [this] {
        Application::NotifyForeground(false);
        const std::size_t from = ads->calls.size();
        Application::NotifyForeground(true);
        Seconds(1.0f);  // longer than the resume interstitial's half second
        std::vector<std::string> shows;
        for (const std::string& call : CallsSince(from))
            if (call.starts_with("Show") || call.starts_with("Load")) shows.push_back(call);
        return shows;
    };
    struct Case {
        const char* name;
        bool battle, appOpenReady, capped;
        Strings calls;
    } cases[] = {
        {"an app-open ad ready", false, true, false, {"Show app_open"}},
        {"none ready: it is asked for, no interstitial instead",
         false,
         false,
         false,
         {"Load app_open"}},
        {"in a battle, capped", true, false, true, {"Load app_open", "ShowBanner"}},
        {"in a battle, uncapped", true, true, false, {"Show app_open", "ShowBanner"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.battle && !GameController::Instance)
            GameObject::Create("GameController")->AddComponent<GameController>();
        Frame();
        root->isCapInter = !c.capped;
        ads->SetReady(AdFormat::Interstitial, true);
        ads->SetReady(AdFormat::AppOpen, c.appOpenReady);
        EXPECT_EQ(comeBack(), c.calls);
        EXPECT_FALSE(ResumeOverlay());
    }
    root->isShowAds = false;
    EXPECT_EQ(comeBack(), Strings{}) << "with ads off nothing at all";
}

TEST_F(AdsManagerTest, AnImpressionIsOneRecordAndOneSixParameterEventWhateverFails) {
    StartManager();
    ads->revenue = 0.25;
    ads->ReportRevenuePaid(AdFormat::Interstitial);  // the double gives an empty placement
    Frame();
    ASSERT_EQ(Records(), 1u);
    const AdRevenueRecord& record = phone().attribution().tracked().back();
    EXPECT_EQ(record.source, ImpressionReport::kRevenueSource);
    EXPECT_EQ(record.revenue, 0.25);
    EXPECT_EQ(record.currency, "USD");
    EXPECT_EQ(record.network, "test network");
    EXPECT_EQ(record.adUnit, MobileSettings{}.adUnits.interstitial);
    EXPECT_EQ(record.placement, "");

    ASSERT_EQ(analytics->events.size(), 1u);
    const AnalyticsEvent& event = analytics->events.back();
    EXPECT_EQ(event.name, "ad_impression");
    ASSERT_EQ(event.parameters.size(), 6u);
    const Strings names = {"ad_platform", "ad_source", "ad_unit_name",
                           "ad_format",   "value",     "currency"};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(event.parameters[i].name, names[i]);
    EXPECT_EQ(std::get<std::string>(event.parameters[1].value), "test network");
    EXPECT_EQ(std::get<std::string>(event.parameters[3].value), "interstitial");
    EXPECT_EQ(std::get<double>(event.parameters[4].value), 0.25);
    EXPECT_EQ(std::get<std::string>(event.parameters[5].value), "USD");

    // A failing analytics package leaves no trace and stops nothing.
    analytics->failNextLog = true;
    manager->Analytics_SendEvent_ViewAds(ads->InfoFor(AdFormat::Rewarded));
    EXPECT_EQ(analytics->events.size(), 1u);
    manager->Analytics_SendEvent_ViewAds(ads->InfoFor(AdFormat::Rewarded));
    EXPECT_EQ(analytics->events.size(), 2u);
}

TEST_F(AdsManagerTest, ASecondManagerDestroysItselfAndLeavesTheFirst) {
    StartManager();
    Ref<GameObject> second = Instantiate(AdsManager::kTemplate);
    Frames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(AdsManager::Instance.get(), manager);
    EXPECT_EQ(Calls("Initialize"), 1);
}

}  // namespace
}  // namespace rf::test
