#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "mobile/ads/MediationAdsStandIn.h"
#include "support/MobileTestWorld.h"

namespace rf::test {
namespace {

constexpr const char* kUnit = "unit-a";

class MediationAdsStandInTest : public MobileTestWorld {
  protected:
    std::vector<std::string> journal;
    Listener* listener = nullptr;

    MediationAds& ads() { return phone().ads(); }

    void SetUp() override {
        MobileTestWorld::SetUp();
        listener = MakeListener();
    }
    // Records every event of `format` in the journal as "<event> <unit>".
    void Watch(AdFormat format) {
        AdEvents& ev = ads().events(format);
        auto add = [this](const std::string& what) { journal.push_back(what); };
        ev.loaded.Add(listener, [add](auto& u, auto&) { add("loaded " + u); });
        ev.loadFailed.Add(listener, [add](auto& u, const AdError& e) {
            add("loadFailed " + u + " " + AdErrorCodeName(e.code));
        });
        ev.displayFailed.Add(listener, [add](auto& u, const AdError& e, auto&) {
            add("displayFailed " + u + " " + AdErrorCodeName(e.code));
        });
        ev.displayed.Add(listener, [add](auto& u, auto&) { add("displayed " + u); });
        ev.clicked.Add(listener, [add](auto& u, auto&) { add("clicked " + u); });
        ev.hidden.Add(listener, [add](auto& u, auto&) { add("hidden " + u); });
        ev.rewardReceived.Add(listener, [add](auto& u, const AdReward& r, auto&) {
            add("reward " + u + " " + r.label + " " + std::to_string(r.amount));
        });
        ev.revenuePaid.Add(listener, [add](auto& u, const AdInfo& info) {
            add("revenuePaid " + u + " " + info.format + (info.revenue > 0 ? " paid" : " free"));
        });
    }
    void Start() {
        ads().SetSdkKey(phone().settings().sdkKey);
        ads().Initialize();
        RealSeconds(env().timings.start + 0.05f);
        ASSERT_TRUE(ads().IsInitialized());
    }
    void LoadReady(AdFormat format) {
        ads().Load(format, kUnit);
        RealSeconds(env().timings.load + 0.05f);
        ASSERT_TRUE(ads().IsReady(format, kUnit));
        journal.clear();
    }
};

TEST_F(MediationAdsStandInTest, AdsArePersonalisedOnlyWhileTheConsentRecordAllowsIt) {
    Start();
    std::vector<bool> heard;
    ads().events(AdFormat::Interstitial).loaded.Add(listener, [&](auto&, const AdInfo& info) {
        heard.push_back(info.personalised);
    });
    for (bool allowed : {false, true}) {
        env().personalisedAds = allowed;
        ads().Load(AdFormat::Interstitial, std::string(kUnit) + (allowed ? "-b" : "-a"));
        RealSeconds(env().timings.load + 0.05f);
    }
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(MediationAdsStandInTest, StartsOnceForCallsMadeWhileStartingAndNeedsAKey) {
    int first = 0, second = 0;
    ads().started.Add(listener, [&](auto&) { ++first; });
    ads().started.Add(MakeListener("other"), [&](auto&) { ++second; });
    const int errors = Log::errorCount();
    ads().Initialize();  // no key yet
    EXPECT_EQ(Log::errorCount(), errors + 1);
    ads().SetSdkKey("key");
    ads().Initialize();
    ads().Initialize();
    EXPECT_FALSE(ads().IsInitialized());
    RealSeconds(env().timings.start - 0.05f);
    EXPECT_EQ(first + second, 0);
    RealSeconds(0.1f);
    EXPECT_TRUE(ads().IsInitialized());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(MediationAdsStandInTest, LoadsTakeHalfASecondAndFailForNetworkAdsOffOrNoStart) {
    struct Case {
        const char* name;
        bool started, online, adsAvailable;
        std::string unit;
        std::string expected;
        float after;  // seconds the answer takes
    };
    const Case cases[] = {
        {"ready", true, true, true, kUnit, "loaded unit-a", 0.5f},
        {"offline", true, false, true, kUnit, "loadFailed unit-a no_network", 0.5f},
        {"ads off", true, true, false, kUnit, "loadFailed unit-a no_fill", 0.5f},
        {"empty unit", true, true, true, "", "loadFailed  invalid_ad_unit", 0.0f},
        {"before start", false, true, true, kUnit, "loadFailed unit-a not_initialized", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediationAdsStandIn& standIn =
            phone().Install(std::make_unique<MediationAdsStandIn>(env()));
        journal.clear();
        Watch(AdFormat::Interstitial);
        if (c.started) Start();
        SetOnline(c.online);
        env().adsAvailable = c.adsAvailable;
        standIn.Load(AdFormat::Interstitial, c.unit);
        standIn.Load(AdFormat::Interstitial, c.unit);  // answered by the same load
        EXPECT_TRUE(journal.empty()) << "nothing inside the call";
        if (c.after > 0) {
            RealSeconds(c.after - 0.1f);
            EXPECT_TRUE(journal.empty()) << "not ready yet";
            EXPECT_FALSE(standIn.IsReady(AdFormat::Interstitial, c.unit));
        }
        RealSeconds(0.2f);
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.front(), c.expected);
        EXPECT_EQ(standIn.IsReady(AdFormat::Interstitial, c.unit),
                  c.expected.rfind("loaded", 0) == 0);
        SetOnline(true);
        env().adsAvailable = true;
    }
}

TEST_F(MediationAdsStandInTest, RewardedVideoPaysWhenItRunsToItsEndThenHides) {
    Watch(AdFormat::Rewarded);
    Start();
    LoadReady(AdFormat::Rewarded);
    ads().Show(AdFormat::Rewarded, kUnit, "speed");
    EXPECT_FALSE(ads().IsReady(AdFormat::Rewarded, kUnit)) << "showing uses the ad up";
    ASSERT_TRUE(presenter().fullScreenAd());
    EXPECT_EQ(presenter().fullScreenAd()->placement(), "speed");
    Frame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"displayed unit-a", "revenuePaid unit-a rewarded paid"}));
    RealSeconds(env().timings.rewardedLength - 0.1f);
    EXPECT_EQ(journal.size(), 2u) << "no reward before the end";
    RealSeconds(0.15f);
    EXPECT_EQ(journal.back(), "reward unit-a coins 1");
    RealSeconds(presenter().reactionTime + 0.05f);
    EXPECT_EQ(journal.back(), "hidden unit-a");
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(presenter().journal, (std::vector<std::string>{"open rewarded", "close"}));
}

TEST_F(MediationAdsStandInTest, RewardedVideoClosedEarlyPaysNothing) {
    Watch(AdFormat::Rewarded);
    Start();
    LoadReady(AdFormat::Rewarded);
    ads().Show(AdFormat::Rewarded, kUnit);
    RealSeconds(2.0f);
    std::shared_ptr<FullScreenAd> ad = presenter().fullScreenAd();
    ASSERT_TRUE(ad);
    EXPECT_GT(ad->remaining(), 2.5f);
    ad->Click();
    ad->Close();
    ad->Close();
    RealSeconds(env().timings.rewardedLength + 1.0f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"displayed unit-a", "revenuePaid unit-a rewarded paid",
                                        "clicked unit-a", "hidden unit-a"}));
}

TEST_F(MediationAdsStandInTest, ShowFailsWhenNothingIsLoadedOrAnotherAdIsOnScreen) {
    Watch(AdFormat::Interstitial);
    Watch(AdFormat::AppOpen);
    Start();
    ads().Show(AdFormat::Interstitial, kUnit);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"displayFailed unit-a ad_not_ready"}));

    LoadReady(AdFormat::Interstitial);
    LoadReady(AdFormat::AppOpen);
    ads().Show(AdFormat::Interstitial, kUnit);
    ads().Show(AdFormat::AppOpen, kUnit);
    Frame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"displayed unit-a", "revenuePaid unit-a interstitial paid",
                                        "displayFailed unit-a already_showing"}));
    EXPECT_TRUE(ads().IsReady(AdFormat::AppOpen, kUnit)) << "a failed show keeps the ad";
    RealSeconds(env().timings.interstitialLength + presenter().reactionTime + 0.05f);
    EXPECT_EQ(journal.back(), "hidden unit-a");
}

TEST_F(MediationAdsStandInTest, BannerShowsOnceLoadedPaysOncePerLoadAndHides) {
    Watch(AdFormat::Banner);
    ads().ShowBanner(kUnit);  // before CreateBanner: kept for the banner to come
    Start();
    ads().CreateBanner(kUnit, BannerPosition::CenterRight);
    ads().SetBannerBackgroundColor(kUnit, Color::black());
    EXPECT_FALSE(presenter().bannerVisible()) << "not loaded yet";
    RealSeconds(env().timings.load + 0.05f);
    EXPECT_TRUE(presenter().bannerVisible());
    ads().HideBanner(kUnit);
    EXPECT_FALSE(presenter().bannerVisible());
    ads().ShowBanner(kUnit);
    Frame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"loaded unit-a", "revenuePaid unit-a banner paid"}));
    EXPECT_EQ(presenter().journal, (std::vector<std::string>{"banner", "hide banner", "banner"}));

    SetOnline(false);
    journal.clear();
    ads().CreateBanner(kUnit, BannerPosition::CenterRight);
    EXPECT_FALSE(presenter().bannerVisible()) << "a new banner starts hidden";
    RealSeconds(env().timings.load + 0.05f);
    EXPECT_EQ(journal, (std::vector<std::string>{"loadFailed unit-a no_network"}));
}

TEST_F(MediationAdsStandInTest, RunsInRealTimeWhileTheGameIsPaused) {
    Watch(AdFormat::Interstitial);
    Start();
    Time::timeScale = 0.0f;
    ads().Load(AdFormat::Interstitial, kUnit);
    RealSeconds(env().timings.load + 0.05f);
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded unit-a"}));
}

TEST_F(MediationAdsStandInTest, AFullScreenAdPausesTheGameUntilItCloses) {
    // A behaviour that counts the physics steps it is given.
    struct Stepper : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* stepper = GameObject::Create("stepper")->AddComponent<Stepper>();
    Start();
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        SCOPED_TRACE(AdFormatName(format));
        LoadReady(format);
        ads().Show(format, kUnit);
        const double shownAt = Time::time;
        const int steps = stepper->steps;
        RealSeconds(1.0f);
        ASSERT_TRUE(presenter().fullScreenAd());
        EXPECT_EQ(Time::time, shownAt) << "game time stands still under the ad";
        EXPECT_EQ(Time::deltaTime, 0.0f);
        EXPECT_EQ(stepper->steps, steps) << "no physics step";
        RealSeconds(env().timings.rewardedLength + 1.0f);  // finished and closed
        ASSERT_FALSE(presenter().fullScreenAd());
        const double closedAt = Time::time;
        Frames(30);
        EXPECT_NEAR(Time::time - closedAt, 0.5, 1e-3) << "and goes on once it has closed";
        EXPECT_GT(stepper->steps, steps);
    }

    // A package that goes while its ad is up lets the game go on.
    LoadReady(AdFormat::Interstitial);
    ads().Show(AdFormat::Interstitial, kUnit);
    EXPECT_TRUE(Time::clockHeld());
    phone().Install(std::make_unique<MediationAdsStandIn>(env()));
    EXPECT_FALSE(Time::clockHeld());
}

TEST_F(MediationAdsStandInTest, LateReportsSkipDestroyedOwnersAndDieWithThePackage) {
    Start();
    int heard = 0;
    Listener* gone = MakeListener("gone");
    ads().interstitial.loaded.Add(gone, [&](auto&, auto&) { ++heard; });
    ads().Load(AdFormat::Interstitial, kUnit);
    Destroy(gone->gameObject());
    RealSeconds(env().timings.load + 0.05f);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(ads().IsReady(AdFormat::Interstitial, kUnit));

    // A package replaced while its reports are under way takes them with it.
    ads().interstitial.displayed.Add(listener, [&](auto&, auto&) { ++heard; });
    ads().Show(AdFormat::Interstitial, kUnit);
    phone().Install(std::make_unique<MediationAdsStandIn>(env()));
    EXPECT_EQ(presenter().fullScreenAd(), nullptr) << "its ad left the screen";
    RealSeconds(env().timings.interstitialLength + 1.0f);
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace rf::test
