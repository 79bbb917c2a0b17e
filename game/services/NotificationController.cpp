#include "game/services/NotificationController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/time/Random.h"
#include "game/core/RootManager.h"
#include "mobile/core/MobilePackages.h"

namespace rf {
namespace {

LocalNotifications& NotificationPackage() {
    return MobilePackages::Current().notifications();
}

std::string UpperIdentifier() {
    std::string id = Application::identifier;
    for (char& c : id)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

int SlotCount(const NotificationDay& day) {
    return static_cast<int>(day.list_Times.size());
}

}  // namespace

std::string NotificationController::FirstConnectionKey() {
    return KEY_NOTIFICATION_DAY_FIRST + UpperIdentifier();
}

std::string NotificationController::DayCounterKey() {
    return KEY_NOTIFICATION_DAY + UpperIdentifier();
}

void NotificationController::ScheduleCustom(int id, float delay, const std::string& message,
                                            const std::string& title) {
    LocalNotification n;
    n.id = id;
    n.delay = std::chrono::milliseconds(
        static_cast<std::int64_t>(std::llround(static_cast<double>(delay) * 1000.0)));
    n.title = title;
    n.message = message;
    n.ticker = kTicker;
    n.sound = true;
    n.vibrate = true;
    n.lights = true;
    n.smallIcon = NotificationSmallIcon::Bell;
    n.smallIconColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    n.largeIcon = kLargeIcon;
    NotificationPackage().Schedule(n);
}

void NotificationController::Cancel_ID(int id) {
    NotificationPackage().Cancel(id);
}

void NotificationController::CancelAll() {
    NotificationPackage().CancelAll();
}

std::vector<NotificationController::PlanEntry> NotificationController::Plan(
    const std::vector<NotificationDay>& days, int counter, bool firstDay, int gap) {
    std::vector<PlanEntry> plan;
    const int D = static_cast<int>(days.size());
    if (D == 0) return plan;
    const NotificationDay& last = days.back();
    // Each tail day has a block of ids of its own, as wide as the last day's slots.
    const int tailStride = std::max(1, SlotCount(last));
    auto tail = [&](int firstOffset, int firstId) {
        for (int k = 0; k < kTailDays; ++k)
            for (int t = 0; t < SlotCount(last); ++t)
                plan.push_back({D - 1, t, firstId + k * tailStride + t, false, firstOffset + k});
    };

    if (counter >= D) {
        tail(gap, last.id);
        return plan;
    }
    const int from = counter == kFirstRun ? 0 : counter + 1;
    const int shift = counter == kFirstRun ? 0 : counter;
    int L = D;
    if (counter == kFirstRun) {
        L += SlotCount(days[0]);
        if (firstDay)
            for (int t = 0; t < SlotCount(days[0]); ++t)
                plan.push_back({0, t, days[0].id + t, true, 0});
    }
    for (int d = std::max(from, 1); d < D; ++d) {
        L += SlotCount(days[d]);
        for (int t = 0; t < SlotCount(days[d]); ++t)
            plan.push_back({d, t, days[d].id + d + t, false, d - shift});
    }
    tail(gap + 8 - shift, last.id + L + 1);
    return plan;
}

void NotificationController::Push_Notification() {
    if (!notificationData) return;
    const TimePoint nowTime = NotificationPackage().now();
    const CivilTime N = LocalTime::ToCivil(nowTime);
    const int G = ServiceRandom::Range(1, 3);
    const std::string firstKey = FirstConnectionKey();
    const std::string dayKey = DayCounterKey();

    if (!PlayerPrefs::HasKey(firstKey)) {
        PlayerPrefs::SetString(firstKey, LocalTime::Format(N));
        PlayerPrefs::SetInt(dayKey, 1);
        PlayerPrefs::Save();
        NotificationPackage().CancelAll();
        const bool firstDay = N.hour >= kFirstDayFromHour && N.hour <= kFirstDayToHour;
        Schedule(Plan(notificationData->list_NotificationDays, kFirstRun, firstDay, G), N, nowTime);
        return;
    }

    const std::string text = PlayerPrefs::GetString(firstKey, LocalTime::Format(N));
    const int stored = PlayerPrefs::GetInt(dayKey, 0);
    CivilTime F;
    if (!LocalTime::Parse(text, F)) {
        Log::Once(LogLevel::Error, "notifications:first-connection",
                  "notifications: the stored first-connection date under " + firstKey +
                      " is not a date ('" + Log::Printable(text) +
                      "'); the pending notifications are kept and nothing is planned");
        return;
    }
    // The calendar day of this launch, counted from the first run's. The counter holds the day
    // of the last plan (+1): a launch on any other day plans again, on a later day as the
    // days go by, on an earlier one because the clock was set back (what is pending was timed
    // from a day still to come). A day before the first run's plans as the first run's day.
    const int day = LocalTime::DaysBetween(F, N);
    if (stored == day + 1) return;  // this day has its plan already
    Reschedule(N, nowTime, G, day);
}

void NotificationController::Reschedule(const CivilTime& now, TimePoint nowTime, int G, int day) {
    const int c = std::max(0, day);
    PlayerPrefs::SetInt(DayCounterKey(), day + 1);
    PlayerPrefs::Save();
    NotificationPackage().CancelAll();
    Schedule(Plan(notificationData->list_NotificationDays, c, false, G), now, nowTime);
}

void NotificationController::Schedule(const std::vector<PlanEntry>& plan, const CivilTime& now,
                                      TimePoint nowTime) {
    for (const PlanEntry& e : plan) {
        const NotificationTime& slot =
            notificationData->list_NotificationDays[static_cast<std::size_t>(e.day)]
                .list_Times[static_cast<std::size_t>(e.slot)];
        // The loader refuses such slots; a plan made in code may still hold one.
        if (slot.list_StrInfor.empty() || slot.list_Title.size() < slot.list_StrInfor.size())
            continue;
        double delay = 0.0;
        if (e.relative) {
            delay = slot.timePush * 3600.0;
        } else {
            const int minute = ServiceRandom::Range(0, 10) > 5 ? 30 : 0;
            const CivilTime at =
                LocalTime::AddDays(LocalTime::AtTime(now, slot.timePush, minute, 0), e.dayOffset);
            delay = std::chrono::duration<double>(LocalTime::FromCivil(at) - nowTime).count();
        }
        const int n = static_cast<int>(slot.list_StrInfor.size());
        const std::size_t r = static_cast<std::size_t>(n >= 2 ? ServiceRandom::Range(0, n) : 0);
        // A time already past would show at once; it is left out instead. One due right now
        // (a first-day slot of 0 hours) is the plan's own and goes.
        if (delay < 0.0) continue;
        ScheduleCustom(e.id, static_cast<float>(delay), slot.list_StrInfor[r], slot.list_Title[r]);
    }
}

void NotificationController::Start() {
    if (RootManager::Instance && RootManager::Instance->isTestNotifile)
        ScheduleCustom(kTestId, kTestDelay, kTestMessage, kTestTitle);
}

void NotificationController::RegisterTemplate(TemplateRegistry& templates) {
    templates.Register(kTemplate, [] {
        GameObject* go = GameObject::Create(kTemplate);
        auto* controller = go->AddComponent<NotificationController>();
        controller->notificationData = &NotificationData::Current();
        return go;
    });
}

}  // namespace rf
