#pragma once
// The notification plan: which local notifications the game plans for the days after the
// player's first launch. Day 0 is the day of the first launch; the last day is also the
// pattern of 15 further repeating days. Each day has a base id and its slots; each slot an
// hour and its candidate texts (message m goes with title m).
//
// Authored in assets/data/notifications.json and loaded once at start, read-only afterwards:
//
//   {"list_NotificationDays": [
//     {"id": 100, "list_Times": [
//       {"timePush": 2, "list_Title": ["..."], "list_StrInfor": ["..."]}]}]}
//
// `timePush` of day 0's slots is a number of hours after the first launch; everywhere else,
// and always for the last day, it is an hour of the local day (0 to 23).
//
// Loading checks what the planner relies on: at least one day; every slot with at least one
// message and at least as many titles; hours in range; and that no two notifications of any
// plan the planner can make share an id, nor use the test notification's id 1. A fault is an
// error naming the file and the key, and the asset keeps its previous contents.

#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace rf {

struct NotificationTime {
    int timePush = 0;
    std::vector<std::string> list_Title;
    std::vector<std::string> list_StrInfor;
};

struct NotificationDay {
    int id = 0;
    std::vector<NotificationTime> list_Times;
};

class NotificationData : public EngineSystem {
  public:
    static constexpr const char* kFileName = "notifications.json";

    std::vector<NotificationDay> list_NotificationDays;

    // The running world's plan (empty until loaded).
    static NotificationData& Current();

    // Reads and checks `path`; true when it loaded.
    bool Load(const std::string& path);
    // Checks `json` (the contents of `file`, which names it in messages) and fills `out`.
    static bool Parse(const std::string& file, const std::string& json,
                      std::vector<NotificationDay>& out);
};

}  // namespace rf
