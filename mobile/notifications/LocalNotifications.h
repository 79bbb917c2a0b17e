#pragma once
// The local-notification package: schedules notifications that show after a delay, also when
// the game is not running, and cancels them by id or all at once.
//
// The desktop stand-in keeps the schedule in `notifications.json` in the data directory, so
// it survives a restart. While the game runs, a notification that falls due shows as a toast
// through the environment's presenter and leaves the schedule; those that fell due while the
// game was closed count as shown then and are dropped at start. Scheduling an id that is
// pending replaces that notification, as phones do.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/StoredFile.h"
#include "mobile/core/Package.h"
#include "mobile/core/StandInEnvironment.h"
#include "mobile/notifications/LocalNotification.h"

namespace rf {

struct PendingNotification {
    LocalNotification notification;
    std::chrono::system_clock::time_point due;
};

class LocalNotifications : public Package {
  public:
    static constexpr const char* kFileName = "notifications.json";
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // `dataDir` empty keeps the schedule in memory only. `clock` tells the wall-clock time.
    LocalNotifications(
        StandInEnvironment& env, std::string dataDir,
        Clock clock = [] { return std::chrono::system_clock::now(); });

    // Returns the notification's id.
    virtual int Schedule(const LocalNotification& notification);
    virtual void Cancel(int id);
    virtual void CancelAll();

    // The wall-clock time the package measures delays from; callers that plan notifications
    // for set times of day read it here.
    std::chrono::system_clock::time_point now() const { return clock_(); }

    // Pending notifications in the order they were scheduled.
    std::vector<PendingNotification> pending() const;
    // Shown as toasts in this run, and found shown while the game was closed.
    int shownCount() const { return shown_; }
    int shownWhileClosedCount() const { return shownWhileClosed_; }

  private:
    struct Slot {
        PendingNotification pending;
        std::uint64_t serial;  // names the timer that shows it
    };
    void Add(PendingNotification pending);
    void Fire(std::uint64_t serial);
    void Load();
    void Save() const;

    StandInEnvironment& env_;
    mutable std::optional<StoredFile> file_;  // none: the schedule is kept in memory only
    Clock clock_;
    std::vector<Slot> slots_;
    std::uint64_t nextSerial_ = 1;
    int shown_ = 0;
    int shownWhileClosed_ = 0;
};

}  // namespace rf
