// The notification planner: what a first run and later launches schedule (ids, local due
// times, texts), the plan asset's checks, local calendar days across DST changes, and the
// test notification.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/GameSetup.h"
#include "game/core/RootManager.h"
#include "game/services/NotificationController.h"
#include "mobile/notifications/LocalNotificationsDouble.h"
#include "support/MobileTestWorld.h"
#include "support/ScopedTimeZone.h"

namespace rf::test {
namespace {

using Clock = std::chrono::system_clock;

NotificationTime Slot(int hour, std::vector<std::string> titles,
                      std::vector<std::string> messages) {
    return {hour, std::move(titles), std::move(messages)};
}

NotificationTime Slot(int hour, const std::string& text) {
    return Slot(hour, {text}, {"msg " + text});
}

// Three days: day 0 (id 100) at 2 and 6 hours after the launch, day 1 (id 200) at 12 and 19
// o'clock, day 2 (id 300) at 10 o'clock.
std::vector<NotificationDay> ThreeDays() {
    return {{100, {Slot(2, "d0a"), Slot(6, "d0b")}},
            {200, {Slot(12, "d1a"), Slot(19, "d1b")}},
            {300, {Slot(10, "d2")}}};
}

class NotificationPlannerTest : public MobileTestWorld {
  protected:
    // Central European time with its summer-time rules, written out so no zone file is needed.
    ScopedTimeZone zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
    Clock::time_point now;
    LocalNotificationsDouble* package = nullptr;

    // One scheduled notification as the player would see it.
    struct Seen {
        int id;
        CivilTime due;  // local
        double delay;   // seconds
        std::string title, message;
    };

    void SetUp() override {
        MobileTestWorld::SetUp();
        package = &phone().Install(
            std::make_unique<LocalNotificationsDouble>(env(), "", [this] { return now; }));
        NotificationData::Current().list_NotificationDays = ThreeDays();
    }

    // The gap the next launch will draw (1 or 2), read off a copy of the shared generator.
    static int NextGap() {
        RandomGenerator copy = ServiceRandom::gen();
        return copy.Range(1, 3);
    }

    // Creates the controller at local time `at` and runs its first frame; answers what it
    // scheduled, and whether it cancelled everything first.
    std::vector<Seen> Launch(const CivilTime& at, bool* cancelledAll = nullptr) {
        now = LocalTime::FromCivil(at);
        const std::size_t before = package->calls.size();
        GameObject* go = GameObject::Create("Notifications");
        go->SetActive(false);
        auto* c = go->AddComponent<NotificationController>();
        c->notificationData = &NotificationData::Current();
        go->SetActive(true);
        Frame();
        std::vector<Seen> seen;
        if (cancelledAll) *cancelledAll = false;
        for (std::size_t i = before; i < package->calls.size(); ++i) {
            const auto& call = package->calls[i];
            if (call.kind == LocalNotificationsDouble::Call::Kind::CancelAll) {
                EXPECT_TRUE(seen.empty()) << "cancel-all after a schedule";
                if (cancelledAll) *cancelledAll = true;
                continue;
            }
            const LocalNotification& n = call.notification;
            const double delay = std::chrono::duration<double>(n.delay).count();
            seen.push_back({n.id, LocalTime::ToCivil(now + n.delay), delay, n.title, n.message});
        }
        Destroy(go);
        Frame();
        return seen;
    }

    // A clock slot's due time: `days` after `from`'s date at `hour`, minute 0 or 30.
    static void ExpectAt(const Seen& s, const CivilTime& from, int days, int hour) {
        const CivilTime date = LocalTime::AddDays(from, days);
        EXPECT_EQ(LocalTime::DaysBetween(date, s.due), 0) << "id " << s.id;
        EXPECT_EQ(s.due.hour, hour) << "id " << s.id;
        EXPECT_TRUE(s.due.minute == 0 || s.due.minute == 30) << "id " << s.id;
        EXPECT_EQ(s.due.second, 0) << "id " << s.id;
    }
};

constexpr CivilTime kFirst{2031, 5, 6, 10, 15, 0};

TEST_F(NotificationPlannerTest, AFirstRunPlansDayZeroInHoursTheDaysAtTheirHourAndFifteenTailDays) {
    const int G = NextGap();
    bool cancelled = false;
    const std::vector<Seen> seen = Launch(kFirst, &cancelled);
    EXPECT_TRUE(cancelled);
    ASSERT_EQ(seen.size(), 5u + 15u);

    // The plan days: id, days after the launch, hour, title.
    struct Row {
        int id, days, hour;
        const char* title;
    };
    const Row rows[] = {{201, 1, 12, "d1a"}, {202, 1, 19, "d1b"}, {302, 2, 10, "d2"}};
    EXPECT_EQ(seen[0].id, 100);
    EXPECT_EQ(seen[0].delay, 2 * 3600.0);
    EXPECT_EQ(seen[0].title, "d0a");
    EXPECT_EQ(seen[0].message, "msg d0a");
    EXPECT_EQ(seen[1].id, 101);
    EXPECT_EQ(seen[1].delay, 6 * 3600.0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].title);
        const Seen& s = seen[static_cast<std::size_t>(2 + i)];
        EXPECT_EQ(s.id, rows[i].id);
        EXPECT_EQ(s.title, rows[i].title);
        ExpectAt(s, kFirst, rows[i].days, rows[i].hour);
    }
    // The tail: the last day's slot, G + 8 + k days ahead, ids 309 + k (L = 3 + 5 slots).
    for (int k = 0; k < 15; ++k) {
        const Seen& s = seen[static_cast<std::size_t>(5 + k)];
        EXPECT_EQ(s.id, 309 + k);
        EXPECT_EQ(s.title, "d2");
        ExpectAt(s, kFirst, G + 8 + k, 10);
    }
    // Both values stored.
    EXPECT_EQ(PlayerPrefs::GetString(NotificationController::FirstConnectionKey()),
              "2031-05-06 10:15:00");
    EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::DayCounterKey()), 1);
}

TEST_F(NotificationPlannerTest, LaterDaysReplanOncePerCalendarDayFromTheDaysSinceTheFirstRun) {
    Launch(kFirst);
    const std::string keyPrefix = NotificationController::KEY_NOTIFICATION_DAY;
    EXPECT_EQ(NotificationController::DayCounterKey(), keyPrefix + "ORG.RAGFIELD.GAME");

    // Again on the first day: nothing at all.
    bool cancelled = true;
    EXPECT_TRUE(Launch({2031, 5, 6, 22, 0, 0}, &cancelled).empty());
    EXPECT_FALSE(cancelled);

    struct Step {
        CivilTime at;
        int counterAfter;
        std::vector<int> planIds;  // the plan days' ids, then the tail from tailId
        int tailId;
        int tailDaysAfterFirst;  // without G: the tail's first day counted from the first run
        bool gapFromLaunch;      // the tail starts G days after the launch instead
    };
    const Step steps[] = {
        // The next calendar day, early: day 2 tomorrow, tail ids from 300 + 4 + 1.
        {{2031, 5, 7, 8, 0, 0}, 2, {302}, 305, 8, false},
        // Two days after: no plan day left; tail ids from 300 + 3 + 1.
        {{2031, 5, 8, 9, 0, 0}, 3, {}, 304, 8, false},
        // A day skipped, then day 5: the counter is the calendar day, past D: only the tail.
        {{2031, 5, 11, 9, 0, 0}, 6, {}, 300, 0, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(LocalTime::Format(step.at));
        const int G = NextGap();
        const std::vector<Seen> seen = Launch(step.at, &cancelled);
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::DayCounterKey()), step.counterAfter);
        ASSERT_EQ(seen.size(), step.planIds.size() + 15);
        for (std::size_t i = 0; i < step.planIds.size(); ++i) {
            EXPECT_EQ(seen[i].id, step.planIds[i]);
            ExpectAt(seen[i], kFirst, 2, 10);
        }
        for (int k = 0; k < 15; ++k) {
            const Seen& s = seen[step.planIds.size() + static_cast<std::size_t>(k)];
            EXPECT_EQ(s.id, step.tailId + k);
            if (step.gapFromLaunch)
                ExpectAt(s, step.at, G + k, 10);
            else
                ExpectAt(s, kFirst, G + step.tailDaysAfterFirst + k, 10);
        }
        // A second launch the same day changes nothing.
        EXPECT_TRUE(Launch(LocalTime::AtTime(step.at, 23, 59, 0), &cancelled).empty());
        EXPECT_FALSE(cancelled);
        EXPECT_EQ(PlayerPrefs::GetInt(NotificationController::DayCounterKey()), step.counterAfter);
    }
}

TEST_F(NotificationPlannerTest, AClockSetBackPlansAgainFromTheDayItShows) {
    Launch(kFirst);  // 6 May
    struct Step {
        const char* name;
        CivilTime at;
        bool plans;
        std::vector<int> planIds;  // the plan days' ids, then 15 tail days from tailId
        int tailId;
    };
    const Step steps[] = {
        {"three days on: the tail only", {2031, 5, 9, 9, 0, 0}, true, {}, 300},
        {"set back to the day after the first run", {2031, 5, 7, 8, 0, 0}, true, {302}, 305},
        {"again that day", {2031, 5, 7, 22, 0, 0}, false, {}, 0},
        {"set back before the first run: planned as its day",
         {2031, 4, 20, 9, 0, 0},
         true,
         {201, 202, 302},
         307},
        {"again that day", {2031, 4, 20, 23, 0, 0}, false, {}, 0},
        {"the year before, later in it", {2030, 12, 20, 9, 0, 0}, true, {201, 202, 302}, 307},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        bool cancelled = false;
        const std::vector<Seen> seen = Launch(step.at, &cancelled);
        EXPECT_EQ(cancelled, step.plans);
        if (!step.plans) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        ASSERT_EQ(seen.size(), step.planIds.size() + 15);
        for (std::size_t i = 0; i < step.planIds.size(); ++i)
            EXPECT_EQ(seen[i].id, step.planIds[i]);
        EXPECT_EQ(seen[step.planIds.size()].id, step.tailId);
        for (const Seen& s : seen) {
            EXPECT_GT(s.delay, 0.0) << s.id;
            EXPECT_LT(s.delay, 40 * 24 * 3600.0) << "timed from this day, not a later one";
        }
        if (!step.planIds.empty()) ExpectAt(seen[0], step.at, 1, step.planIds[0] == 302 ? 10 : 12);
    }
}

TEST_F(NotificationPlannerTest, AFirstDaySlotOfNoHoursIsDueAtOnce) {
    NotificationData::Current().list_NotificationDays = {
        {100, {Slot(0, "now"), Slot(6, "later")}},
        {200, {Slot(12, "b")}},
    };
    const std::vector<Seen> seen = Launch(kFirst);
    ASSERT_EQ(seen.size(), 3u + 15u);
    EXPECT_EQ(seen[0].id, 100);
    EXPECT_EQ(seen[0].title, "now");
    EXPECT_EQ(seen[0].delay, 0.0);
    EXPECT_EQ(seen[1].delay, 6 * 3600.0);
}

TEST_F(NotificationPlannerTest, DayZeroIsPlannedOnlyForAFirstRunFromFourToTwentyFiftyNine) {
    struct Case {
        int hour, minute;
        bool dayZero;
    };
    const Case cases[] = {{3, 59, false}, {4, 0, true}, {20, 59, true}, {21, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        PlayerPrefs::DeleteKey(NotificationController::FirstConnectionKey());
        const std::vector<Seen> seen = Launch({2031, 5, 6, c.hour, c.minute, 0});
        ASSERT_EQ(seen.size(), (c.dayZero ? 5u : 3u) + 15u);
        // Day 0's slots count towards the tail's ids either way.
        EXPECT_EQ(seen[seen.size() - 15].id, 309);
        if (c.dayZero) {
            // Hours after the launch, across midnight too.
            EXPECT_EQ(seen[1].delay, 6 * 3600.0);
            EXPECT_EQ(seen[1].due.hour, (c.hour + 6) % 24);
        }
    }
}

TEST_F(NotificationPlannerTest, PlanningAtAnyHourLeavesTheGameplayDrawsAlone) {
    // How many notifications a launch plans depends on the hour; the battles that follow must
    // not: the gameplay generator gives the same next draw after a first run at any hour.
    for (int hour : {3, 12, 22}) {
        SCOPED_TRACE(hour);
        PlayerPrefs::DeleteKey(NotificationController::FirstConnectionKey());
        RandomGenerator before = Random::gen();
        EXPECT_FALSE(Launch({2031, 5, 6, hour, 0, 0}).empty());
        EXPECT_EQ(Random::gen().Next(), before.Next());
    }
}

TEST_F(NotificationPlannerTest, DaysAreLocalCalendarDaysAcrossDaylightSavingChanges) {
    // Summer time starts at 02:00 on 30 March 2031 and ends at 03:00 on 26 October.
    struct Case {
        CivilTime first;
        double day1Hours;  // to 12:00 the next day, before the minute
    };
    const Case cases[] = {
        {{2031, 3, 29, 10, 15, 0}, 25.75 - 1.0},
        {{2031, 10, 25, 10, 15, 0}, 25.75 + 1.0},
        {{2031, 5, 6, 10, 15, 0}, 25.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LocalTime::Format(c.first));
        PlayerPrefs::DeleteKey(NotificationController::FirstConnectionKey());
        const std::vector<Seen> seen = Launch(c.first);
        ASSERT_GE(seen.size(), 3u);
        const Seen& noon = seen[2];
        EXPECT_EQ(noon.id, 201);
        ExpectAt(noon, c.first, 1, 12);
        const double minute = noon.due.minute * 60.0;
        EXPECT_DOUBLE_EQ(noon.delay, c.day1Hours * 3600.0 + minute);
    }
}

TEST_F(NotificationPlannerTest, TimesAlreadyPastAreLeftOut) {
    // Twelve days of one slot at 20:00; the re-plan on day 11 puts part of the tail before
    // the launch.
    std::vector<NotificationDay> days;
    for (int d = 0; d < 12; ++d) {
        std::string title = "d";
        title += std::to_string(d);
        days.push_back({100 * (d + 1), {Slot(20, title)}});
    }
    NotificationData::Current().list_NotificationDays = days;
    Launch({2031, 5, 1, 10, 0, 0});
    const int G = NextGap();
    const std::vector<Seen> seen = Launch({2031, 5, 12, 21, 0, 0});
    // Tail offsets G - 3 + k; only those from tomorrow on are kept.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(11 + G));
    for (const Seen& s : seen)
        EXPECT_GT(s.delay, 0.0) << s.id;
}

TEST_F(NotificationPlannerTest, TextsAreDrawnAmongTheMessagesWithTheirOwnTitles) {
    NotificationData::Current().list_NotificationDays = {
        {100, {Slot(2, {"A", "B", "C", "unused 1", "unused 2"}, {"a", "b", "c"})}},
        {200, {Slot(12, {"only"}, {"one"})}},
    };
    std::set<std::string> pairs;
    for (int run = 0; run < 12; ++run) {
        PlayerPrefs::DeleteKey(NotificationController::FirstConnectionKey());
        for (const Seen& s : Launch(kFirst)) {
            pairs.insert(s.title + "/" + s.message);
        }
    }
    EXPECT_EQ(pairs, (std::set<std::string>{"A/a", "B/b", "C/c", "only/one"}));

    // A slot without texts (which the loader refuses) is passed over.
    NotificationData::Current().list_NotificationDays = {{100, {Slot(2, {}, {})}},
                                                         {200, {Slot(12, "b")}}};
    PlayerPrefs::DeleteKey(NotificationController::FirstConnectionKey());
    EXPECT_EQ(Launch(kFirst).size(), 16u);
}

TEST_F(NotificationPlannerTest, EveryPlanGivesEachNotificationAnIdOfItsOwn) {
    // The last day has two slots: each tail day takes a block of two ids.
    const std::vector<NotificationDay> days = {{100, {Slot(2, "a")}},
                                               {200, {Slot(12, "b"), Slot(19, "c")}}};
    for (int counter : {NotificationController::kFirstRun, 1, 2, 5}) {
        SCOPED_TRACE(counter);
        const auto plan = NotificationController::Plan(days, counter, true, 2);
        std::set<int> ids;
        for (const auto& e : plan)
            EXPECT_TRUE(ids.insert(e.id).second) << "id " << e.id << " twice";
        EXPECT_EQ(plan.size(), (counter == NotificationController::kFirstRun ? 3u : 0u) + 30u);
    }
    const auto first =
        NotificationController::Plan(days, NotificationController::kFirstRun, true, 2);
    // L = 2 days + 3 slots; tail day k slot t: 200 + 6 + 2k + t, G + 8 + k days ahead.
    EXPECT_EQ(first[3].id, 206);
    EXPECT_EQ(first[4].id, 207);
    EXPECT_EQ(first[5].id, 208);
    EXPECT_EQ(first[5].dayOffset, 11);
}

TEST_F(NotificationPlannerTest, AnUnreadableFirstConnectionDateKeepsWhatIsPending) {
    Launch(kFirst);
    PlayerPrefs::SetString(NotificationController::FirstConnectionKey(), "06/05/2031 10:15");
    const int errors = Log::errorCount();
    bool cancelled = true;
    EXPECT_TRUE(Launch({2031, 5, 8, 9, 0, 0}, &cancelled).empty());
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(Log::errorCount(), errors + 1);
    EXPECT_EQ(package->pending().size(), 20u);
}

TEST_F(NotificationPlannerTest, TheTestNotificationFollowsThePlanAndShowsAfterFiveSeconds) {
    GameObject* rootObj = GameObject::Create("Root");
    rootObj->SetActive(false);
    auto* root = rootObj->AddComponent<RootManager>();
    root->isTestNotifile = true;
    rootObj->SetActive(true);
    now = Clock::now();

    GameObject* go = GameObject::Create("Notifications");
    go->SetActive(false);
    go->AddComponent<NotificationController>()->notificationData = &NotificationData::Current();
    go->SetActive(true);
    Frame();
    const std::vector<LocalNotification> scheduled = package->Scheduled();
    ASSERT_FALSE(scheduled.empty());
    const LocalNotification& test = scheduled.back();
    EXPECT_EQ(test.id, 1);
    EXPECT_EQ(test.delay, std::chrono::milliseconds(5000));
    EXPECT_EQ(test.title, NotificationController::kTestTitle);
    EXPECT_EQ(test.message, NotificationController::kTestMessage);
    EXPECT_EQ(test.ticker, NotificationController::kTicker);
    EXPECT_EQ(test.largeIcon, NotificationController::kLargeIcon);
    EXPECT_EQ(test.smallIcon, NotificationSmallIcon::Bell);
    EXPECT_EQ(test.smallIconColor, Color(1, 1, 1, 1));
    EXPECT_TRUE(test.sound && test.vibrate && test.lights);

    const std::string toast = std::string("toast ") + NotificationController::kTestTitle;
    auto shown = [&] {
        return std::count(presenter().journal.begin(), presenter().journal.end(), toast);
    };
    RealSeconds(4.9f);
    EXPECT_EQ(shown(), 0);
    RealSeconds(0.2f);
    EXPECT_EQ(shown(), 1);

    // Switched off: only the plan.
    root->isTestNotifile = false;
    package->calls.clear();
    PlayerPrefs::DeleteKey(NotificationController::FirstConnectionKey());
    EXPECT_EQ(Launch(kFirst).size(), 20u);
    for (const LocalNotification& n : package->Scheduled())
        EXPECT_NE(n.id, 1);
}

// The plan asset's file.
class NotificationDataTest : public MobileTestWorld {};

TEST_F(NotificationDataTest, TheShippedPlanLoads) {
    NotificationData plan;
    ASSERT_TRUE(plan.Load(GameAssetsPath() + "/data/" + NotificationData::kFileName));
    EXPECT_GE(plan.list_NotificationDays.size(), 2u);
}

TEST_F(NotificationDataTest, APlanBreakingWhatThePlannerReliesOnIsRefusedNamingTheKey) {
    auto day = [](int id, const std::string& slots) {
        return "{\"id\":" + std::to_string(id) + ",\"list_Times\":[" + slots + "]}";
    };
    auto slot = [](const std::string& hour, const std::string& titles,
                   const std::string& messages) {
        return "{\"timePush\":" + hour + ",\"list_Title\":" + titles +
               ",\"list_StrInfor\":" + messages + "}";
    };
    const std::string ok = slot("12", "[\"t\"]", "[\"m\"]");
    auto file = [](const std::string& days) {
        return "{\"list_NotificationDays\":[" + days + "]}";
    };
    struct Case {
        std::string what, json;
        bool loads;
    };
    const Case cases[] = {
        {"two good days", file(day(100, ok) + "," + day(200, ok)), true},
        {"no days", file(""), false},
        {"not an object", "[]", false},
        {"unknown field", "{\"list_NotificationDays\":[" + day(100, ok) + "],\"x\":1}", false},
        {"day without id", file("{\"list_Times\":[]}"), false},
        {"no message", file(day(100, slot("2", "[\"t\"]", "[]"))), false},
        {"fewer titles", file(day(100, slot("2", "[\"t\"]", "[\"m\",\"n\"]"))), false},
        {"hour 24 on day 1", file(day(100, ok) + "," + day(200, slot("24", "[\"t\"]", "[\"m\"]"))),
         false},
        {"30 hours on day 0", file(day(100, slot("30", "[\"t\"]", "[\"m\"]")) + "," + day(200, ok)),
         true},
        {"30 hours on the only day", file(day(100, slot("30", "[\"t\"]", "[\"m\"]"))), false},
        {"a text that is a number", file(day(100, slot("2", "[1]", "[\"m\"]"))), false},
        {"ids that meet", file(day(100, ok + "," + ok + "," + ok) + "," + day(101, ok)), false},
        {"the test id", file(day(1, ok)), false},
        {"an empty day", file(day(100, "") + "," + day(200, ok)), true},
        // Past the signed 64-bit range: read as -1000 once, an id inside the range.
        {"an id of 2^64 - 1000",
         file("{\"id\":18446744073709550616,\"list_Times\":[" + ok + "]}," + day(200, ok)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<NotificationDay> out;
        const int errors = Log::errorCount();
        EXPECT_EQ(NotificationData::Parse("plan.json", c.json, out), c.loads);
        EXPECT_EQ(Log::errorCount() > errors, !c.loads);
    }
}

}  // namespace
}  // namespace rf::test
