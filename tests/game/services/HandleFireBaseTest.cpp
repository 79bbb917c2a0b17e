// The analytics handler: its start-up chain over the analytics and remote-config packages, the
// event names it makes and refuses, and the capping interval served from the remote file.

#include "game/services/HandleFireBase.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/GameSetup.h"
#include "game/core/GameData.h"
#include "game/sandbox/GameController.h"
#include "game/services/Vibration.h"
#include "mobile/ads/MediationAdsDouble.h"
#include "mobile/analytics/AnalyticsDouble.h"
#include "mobile/analytics/AnalyticsNameRules.h"
#include "mobile/config/RemoteConfigDouble.h"
#include "support/MobileTestWorld.h"

namespace rf::test {
namespace {

class HandleFireBaseTest : public MobileTestWorld {
  protected:
    AnalyticsDouble* analytics = nullptr;
    RemoteConfigDouble* config = nullptr;

    void SetUp() override {
        MobileTestWorld::SetUp();
        analytics = &phone().Install(std::make_unique<AnalyticsDouble>());
        config = &phone().Install(std::make_unique<RemoteConfigDouble>(env()));
        HandleFireBase::Instance = nullptr;
    }

    HandleFireBase* Make() {
        auto* h = GameObject::Create("Analytics")->AddComponent<HandleFireBase>();
        Frames(3);  // first frame, the dependency report, the fetch report
        return h;
    }
};

TEST_F(HandleFireBaseTest, StartUpTurnsCollectionOnSetsDefaultsFetchesUncachedAndActivates) {
    analytics->SetAnalyticsCollectionEnabled(false);
    config->serverValues = {{GameController::kCappingKey, "45"}};
    HandleFireBase* h = Make();
    Frames(2);

    EXPECT_EQ(h->dependencyStatus, DependencyStatus::Available);
    EXPECT_TRUE(analytics->collectionEnabled());
    EXPECT_EQ(analytics->userProperties[Analytics::kUserPropertySignUpMethod],
              HandleFireBase::kSignUpMethod);
    EXPECT_EQ(config->GetValue(HandleFireBase::kDefaultTextKey).StringValue(),
              HandleFireBase::kDefaultTextValue);
    EXPECT_EQ(config->GetValue(HandleFireBase::kDefaultIntKey).StringValue(), "1");
    EXPECT_EQ(config->GetValue(HandleFireBase::kDefaultRealKey).StringValue(), "1.0");
    EXPECT_EQ(config->GetValue(HandleFireBase::kDefaultFlagKey).StringValue(), "false");
    EXPECT_EQ(config->fetches, 1);
    EXPECT_EQ(config->lastCacheExpiration.count(), 0.0);
    // Activated: the fetched value is served.
    EXPECT_EQ(config->GetValue(GameController::kCappingKey).StringValue(), "45");
}

TEST_F(HandleFireBaseTest, UnavailablePackagesStopTheChainButEventsStillGo) {
    analytics->dependencyStatus = DependencyStatus::UnavailableUpdateRequired;
    const int errors = Log::errorCount();
    HandleFireBase* h = Make();
    EXPECT_EQ(h->dependencyStatus, DependencyStatus::UnavailableUpdateRequired);
    EXPECT_EQ(Log::errorCount(), errors + 1);
    EXPECT_EQ(config->fetches, 0);
    EXPECT_EQ(config->GetValue(HandleFireBase::kDefaultIntKey).StringValue(), "");
    EXPECT_TRUE(analytics->userProperties.empty());
    h->LogEventWithString(HandleFireBase::INTERSTITIAL_ADS);
    EXPECT_EQ(analytics->EventNames(), std::vector<std::string>{"ads_inter_show"});
}

TEST_F(HandleFireBaseTest, OnlyASuccessfulLastFetchIsActivatedAndNothingRetries) {
    using A = RemoteConfigDouble;
    struct Case {
        const char* what;
        A::Answer answer;
        bool activated;
    };
    const Case cases[] = {
        {"success", A::Success(), true},
        {"canceled", A::Canceled(), false},
        {"error", A::Failure(FetchFailureReason::Error), false},
        {"throttled",
         A::Failure(FetchFailureReason::Throttled, FetchTaskOutcome::Faulted,
                    std::chrono::system_clock::now() + std::chrono::hours(1)),
         false},
        {"invalid", A::Failure(FetchFailureReason::Invalid), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config->fetches = 0;
        config->serverValues = {{GameController::kCappingKey, c.what}};
        config->answers = {c.answer};
        HandleFireBase::Instance = nullptr;
        HandleFireBase* h = Make();
        Frames(3);
        EXPECT_EQ(config->fetches, 1);
        const std::string served = config->GetValue(GameController::kCappingKey).StringValue();
        if (c.activated) {
            EXPECT_EQ(served, c.what);
        } else {
            EXPECT_NE(served, c.what);
        }
        Destroy(h->gameObject());
        Frame();
    }
}

TEST_F(HandleFireBaseTest, ASecondHandlerGoesAndTheFirstStays) {
    HandleFireBase* first = Make();
    Ref<GameObject> copy = GameObject::Create("Analytics");
    copy->AddComponent<HandleFireBase>();
    Frames(3);
    EXPECT_EQ(HandleFireBase::Instance.get(), first);
    EXPECT_FALSE(copy);
    EXPECT_EQ(config->fetches, 1);
}

TEST_F(HandleFireBaseTest, EventNamesAreMadeFitForTheRules) {
    struct Case {
        const char* prefix;
        const char* rest;
        const char* name;
    };
    const Case cases[] = {
        {HandleFireBase::SELECT_ITEM_STABB, "Sword", "select_item_stabbing_Sword"},
        {HandleFireBase::SELECT_ITEM_PET, "Horse", "select_item_PET_Horse"},
        {HandleFireBase::SELECT_ITEM_MACHINE, "Bomb Robot", "select_item_machine_Bomb_Robot"},
        {HandleFireBase::SELECT_ITEM_ARMOR, "Jet-pack (x2)!",
         "select_item_equipment_Jet_pack__x2__"},
        {HandleFireBase::SELECT_ITEM_RANGED, "Caf\xc3\xa9", "select_item_ranged_Caf__"},
        {HandleFireBase::SELECT_ITEM_SHIELD, "", "select_item_shield_"},
        {HandleFireBase::SELECT_ITEM_SHIELD, "A very long shield name indeed",
         "select_item_shield_A_very_long_shield_na"},
    };
    for (const Case& c : cases) {
        const std::string name = HandleFireBase::EventName(c.prefix, c.rest);
        EXPECT_EQ(name, c.name);
        EXPECT_TRUE(AnalyticsNameRules::IsValidEventName(name)) << name;
    }
}

TEST_F(HandleFireBaseTest, ARefusedOrFailedEventIsLoggedOnceWithItsReasonAndNotSent) {
    HandleFireBase* h = Make();
    const int errors = Log::errorCount();
    h->LogEventWithString("9lives");
    h->LogEventWithString("9lives");
    h->LogEventWithString("has space");
    h->LogEventWithFloat("speed_step", "bad name", 1.6f);
    EXPECT_EQ(Log::errorCount(), errors + 3);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(analytics->rejectedCount(), 0);  // never handed over

    analytics->failNextLog = true;
    h->LogEventWithString("select_mode_sandbox");  // the package throws: nothing escapes
    analytics->failNextLog = true;
    h->LogEventWithString("select_mode_sandbox");
    EXPECT_EQ(Log::errorCount(), errors + 4);
    h->LogEventWithString("select_mode_sandbox");
    EXPECT_EQ(analytics->EventNames(), std::vector<std::string>{"select_mode_sandbox"});
}

TEST_F(HandleFireBaseTest, ParameterEventsCarryTheirValues) {
    HandleFireBase* h = Make();
    h->LogEventWithFloat("speed_step", "speed", 1.6f);
    h->LogLevelStart(3);
    h->LogLevelEnd(4);
    h->LogCurrentScreen("home", "PanelHome");
    ASSERT_EQ(analytics->events.size(), 3u);
    EXPECT_EQ(std::get<double>(analytics->events[0].parameters.at(0).value),
              static_cast<double>(1.6f));
    EXPECT_EQ(analytics->events[1].name, Analytics::kEventLevelStart);
    EXPECT_EQ(std::get<std::int64_t>(analytics->events[1].parameters.at(0).value), 3);
    EXPECT_EQ(analytics->events[2].name, Analytics::kEventLevelUp);
    EXPECT_EQ(analytics->events[2].parameters.at(0).name, Analytics::kParameterLevel);
}

TEST_F(HandleFireBaseTest, VibrationRequestsReachTheDevice) {
    Vibrator& device = phone().vibrator();
    Vibration::Vibrate(6);
    Vibration::Vibrate();
    Vibration::Vibrate({0, 40, 20, 40}, 1);
    Vibration::Cancel();
    ASSERT_EQ(device.requests().size(), 4u);
    EXPECT_EQ(device.requests()[0].milliseconds, 6);
    EXPECT_EQ(device.requests()[1].kind, VibrationRequest::Kind::Default);
    EXPECT_EQ(device.requests()[2].repeat, 1);
    EXPECT_EQ(device.requests()[3].kind, VibrationRequest::Kind::Cancel);
    // The desktop has no vibrator, and says so.
    EXPECT_FALSE(Vibration::HasVibrator());
}

// The capping interval as the real remote-config stand-in serves it from its file.
class ServedCappingTest : public MobileTestWorld {
  protected:
    void SetUp() override {
        MobileTestWorld::SetUp();
        phone().Install(std::make_unique<MediationAdsDouble>());
        phone().Install(std::make_unique<AnalyticsDouble>());
        HandleFireBase::Instance = nullptr;
        ASSERT_FALSE(RegisterGame(world).empty());
    }
};

TEST_F(ServedCappingTest, TheBattleSceneStoresTheServedIntervalOrNinety) {
    struct Case {
        const char* file;  // remote_config.json; nullptr: none
        int stored;
    };
    const Case cases[] = {
        {R"({"inter_capping_seconds": "45"})", 45},
        {R"({"inter_capping_seconds": " -5 "})", -5},
        {R"({"inter_capping_seconds": 30})", 30},
        {R"({"inter_capping_seconds": "abc"})", 90},
        {R"({"inter_capping_seconds": 45.5})", 90},
        {R"({"inter_capping_seconds": "99999999999"})", 90},
        {R"({"other": "1"})", 90},
        {"not json", 90},
        {nullptr, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        if (c.file)
            WriteData(RemoteConfig::kFileName, c.file);
        else
            std::filesystem::remove(dataDir / RemoteConfig::kFileName);
        // A fresh run's packages and handler.
        phone().Install(std::make_unique<RemoteConfig>(env(), dataDir.string()));
        env().timings.fetch = 0.05f;
        if (HandleFireBase::Instance) Destroy(HandleFireBase::Instance->gameObject());
        Frame();
        Instantiate(HandleFireBase::kTemplate);
        RealSeconds(0.2f);
        GameData::InterCappingSeconds(12345);
        ASSERT_TRUE(world.LoadSceneNow("battle"));
        Frame();
        EXPECT_EQ(GameData::InterCappingSeconds(), c.stored);
    }
}

}  // namespace
}  // namespace rf::test
