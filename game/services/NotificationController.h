#pragma once
// The game's local notifications: every notification goes to the notification package through
// ScheduleCustom, with the app's fixed look (ticker text, sound, vibration, light, the bell in
// white, the large icon).
//
// When the component is created it plans the notifications of the coming days from the plan
// asset (Push_Notification); before its first frame it schedules the test notification (id 1,
// 5 s) when the root object asks for it, after the plan so that the plan's cancel-all never
// removes it. The component sits in the boot scene, so the plan is made once per launch.
//
// The planner keeps its state in two plain stored settings, each key the constant followed by
// the upper-cased application id: the first-connection date (local date and time, in
// LocalTime's fixed text form) and the day counter (1 + the calendar day of the last plan).
//   - First run (no first-connection date): stores both, cancels everything pending, plans
//     day 0 (hours after the launch, only for a launch from 04:00 to 20:59), days 1 to D - 1
//     at their hour d days ahead, and 15 tail days repeating the last day's slots from
//     G + 8 days ahead (G, the gap, is 1 or 2, drawn at every launch).
//   - A launch on calendar day c after the first run other than the day of the last plan
//     (a later day, or an earlier one after the clock was set back): stores c + 1, cancels
//     everything pending, plans days c + 1 to D - 1 at d - c days ahead and the tail from
//     G + 8 - c days ahead; once c reaches D, only the tail, from G days ahead. A day before
//     the first run's is planned as the first run's day (c = 0) and stored as it is.
//   - Any other launch changes nothing.
// Days are local calendar days, so a notification keeps its hour across a DST change. A
// planned time that is already past is skipped (one due right now is kept). Each planned
// notification has an id of its own within a plan (the loader checks the asset for it).

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/LocalTime.h"
#include "game/services/NotificationData.h"

namespace rf {

class TemplateRegistry;

class NotificationController : public Behaviour {
  public:
    static constexpr const char* KEY_NOTIFICATION_DAY_FIRST =
        "KEY_NOTIFICATION_DAY_FIRST_CONNECTED";
    static constexpr const char* KEY_NOTIFICATION_DAY = "KEY_NOTIFICATION_DAY_CONNECTED";
    static constexpr const char* kTemplate = "NotificationController";

    // The app's fixed texts.
    static constexpr const char* kTicker = "Ragfield: the battle goes on";
    static constexpr const char* kLargeIcon = "icon_large";
    static constexpr const char* kTestTitle = "Ragfield test";
    static constexpr const char* kTestMessage = "Notifications reach this device.";
    static constexpr int kTestId = 1;
    static constexpr float kTestDelay = 5.0f;

    // Tail days repeating the last day's slots.
    static constexpr int kTailDays = 15;
    // A first run plans day 0 only when its local hour lies in this range.
    static constexpr int kFirstDayFromHour = 4;
    static constexpr int kFirstDayToHour = 20;

    // The plan asset; nothing is planned without one.
    const NotificationData* notificationData = nullptr;

    // Hands one notification to the package: `delay` seconds from now (to the millisecond).
    void ScheduleCustom(int id, float delay, const std::string& message, const std::string& title);
    void Cancel_ID(int id);
    void CancelAll();

    // The planner, run at creation.
    void Push_Notification();

    // The two stored keys of this application.
    static std::string FirstConnectionKey();
    static std::string DayCounterKey();

    // One notification of a plan, before its minute and text are drawn.
    struct PlanEntry {
        int day = 0;   // index in the asset
        int slot = 0;  // index in the day
        int id = 0;
        bool relative = false;  // hours after the launch (day 0 of a first run)
        int dayOffset = 0;      // else: calendar days after the launch day
    };
    static constexpr int kFirstRun = -1;
    // The notifications a plan holds, in the order they are handed on: a first run
    // (`counter` kFirstRun; day 0 only with `firstDay`) or a re-plan on calendar day
    // `counter` after the first run.
    static std::vector<PlanEntry> Plan(const std::vector<NotificationDay>& days, int counter,
                                       bool firstDay, int gap);

    static void RegisterTemplate(TemplateRegistry& templates);

  protected:
    void Awake() override { Push_Notification(); }
    void Start() override;

  private:
    using TimePoint = std::chrono::system_clock::time_point;
    // Plans again on calendar day `day` after the first run (before it when negative).
    void Reschedule(const CivilTime& now, TimePoint nowTime, int G, int day);
    void Schedule(const std::vector<PlanEntry>& plan, const CivilTime& now, TimePoint nowTime);
};

}  // namespace rf
