/*
 * Turns the text of the plan asset into checked days, all or nothing. Load reads the file and
 * hands the text to Parse, which walks days and slots in order, building them in a local list.
 * IdsApart then runs the real planner over the finished list to find clashing ids. Only when every
 * step has passed does the new list reach the caller, and from there the live asset. Each check
 * inside Parse logs the file and the key path before returning false.
 */
#include "game/services/NotificationData.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/JsonWhole.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/DataAssets.h"
#include "game/services/NotificationController.h"

namespace rf {
namespace {

using nlohmann::json;

void Error(const std::string& file, const std::string& key, const std::string& message) {
    RF_LOG_ERROR(file << ": " << key << ": " << message);
}

// Ids get offsets added; keeping them well inside 32 bits keeps the sums there too.
constexpr long long kLargestId = 1'000'000'000;

// Only the named fields, each present.
bool Fields(const std::string& file, const std::string& key, const json& v,
            std::initializer_list<const char*> names) {
    if (!v.is_object()) {
        Error(file, key.empty() ? "(file)" : key, "expected an object");
        return false;
    }
    // Full key path for messages: `id` inside `list_NotificationDays[2]` becomes
    // `list_NotificationDays[2].id`, while a field of the root, whose key is empty, stands alone.
    auto at = [&](const std::string& name) { return key.empty() ? name : key + "." + name; };
    // Faults are collected rather than returned at once, so a misspelt field is reported twice in
    // one go: the right name as missing and the wrong one as unknown.
    bool ok = true;
    for (const char* name : names)
        if (!v.contains(name)) {
            Error(file, at(name), "missing");
            ok = false;
        }
    for (const auto& item : v.items()) {
        bool known = false;
        for (const char* name : names)
            known = known || item.key() == name;
        if (!known) {
            Error(file, at(item.key()), "unknown field");
            ok = false;
        }
    }
    return ok;
}

// Appends to `out` as it goes, so a bad entry leaves the earlier texts behind; Parse then drops
// the whole slot with its other locals.
bool Texts(const std::string& file, const std::string& key, const json& v,
           std::vector<std::string>& out) {
    if (!v.is_array()) {
        Error(file, key, "expected a list of texts");
        return false;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string()) {
            Error(file, key + "[" + std::to_string(i) + "]", "expected a text");
            return false;
        }
        out.push_back(v[i].get<std::string>());
    }
    return true;
}

// No two notifications of one plan may share an id, nor take the test notification's.
bool IdsApart(const std::string& file, const std::vector<NotificationDay>& days) {
    const int D = static_cast<int>(days.size());
    // One trial plan per counter value. Any counter of D or more yields the same tail with the
    // same ids, so D stands for all later days. The fixed arguments lose nothing: the gap of 1
    // moves only day offsets, not ids, and `firstDay` true adds day 0's entries to the first-run
    // plan.
    std::vector<int> counters{NotificationController::kFirstRun};
    for (int c = 1; c <= D; ++c)
        counters.push_back(c);
    for (int counter : counters) {
        // Starts empty for each counter because the planner cancels everything pending before it
        // schedules a new plan; the same id may therefore come back in different plans.
        std::map<int, NotificationController::PlanEntry> seen;
        for (const auto& e : NotificationController::Plan(days, counter, true, 1)) {
            const std::string where = "list_NotificationDays[" + std::to_string(e.day) +
                                      "].list_Times[" + std::to_string(e.slot) + "]";
            if (e.id == NotificationController::kTestId) {
                Error(file, where,
                      "plans a notification with id 1, the test notification's; move the "
                      "day's id");
                return false;
            }
            // emplace keeps the entry already there, so on a clash `it` names the earlier holder.
            // Example for a first run: day 0 with id 100 and three slots takes 100 to 102; day 1
            // with id 100 gets 100 + 1 + 0 = 101 for its slot 0, which day 0 slot 1 already has.
            auto [it, fresh] = seen.emplace(e.id, e);
            if (!fresh) {
                Error(file, where,
                      "plans id " + std::to_string(e.id) + ", which day " +
                          std::to_string(it->second.day) + " slot " +
                          std::to_string(it->second.slot) +
                          " has in the same plan; move the days' ids further apart");
                return false;
            }
        }
    }
    return true;
}

}  // namespace

NotificationData& NotificationData::Current() {
    return World::Current().System<NotificationData>();
}

bool NotificationData::Load(const std::string& path) {
    std::string source;
    if (!DataAssets::ReadFile(path, source)) return false;
    // Parsing fills a separate list, so a failed load leaves the current days untouched. The asset
    // object itself stays in place, which keeps a controller's pointer to it valid across a
    // reload.
    std::vector<NotificationDay> fresh;
    if (!Parse(path, source, fresh)) return false;
    list_NotificationDays = std::move(fresh);
    return true;
}

// Stops at the first day or slot that fails, and writes `out` only at the very end.
bool NotificationData::Parse(const std::string& file, const std::string& source,
                             std::vector<NotificationDay>& out) {
    json root;
    if (!DataAssets::ParseJson(file, source, root)) return false;
    if (!Fields(file, "", root, {"list_NotificationDays"})) return false;
    const json& list = root["list_NotificationDays"];
    if (!list.is_array() || list.empty()) {
        Error(file, "list_NotificationDays", "expected a list of at least one day");
        return false;
    }
    std::vector<NotificationDay> days;
    const std::size_t D = list.size();
    for (std::size_t d = 0; d < D; ++d) {
        const std::string dayKey = "list_NotificationDays[" + std::to_string(d) + "]";
        const json& day = list[d];
        // Has to come before the lookups below: indexing a const json object with a key it lacks
        // is undefined behaviour, and Fields has proved that both keys exist.
        if (!Fields(file, dayKey, day, {"id", "list_Times"})) return false;
        if (!IsWholeIn(day["id"], -kLargestId, kLargestId)) {
            Error(file, dayKey + ".id", "expected a whole number from -10^9 to 10^9");
            return false;
        }
        if (!day["list_Times"].is_array()) {
            Error(file, dayKey + ".list_Times", "expected a list of slots");
            return false;
        }
        NotificationDay parsed;
        parsed.id = day["id"].get<int>();
        // An empty slot list is accepted. Such a day adds no notifications, and if it is the last
        // day the tail is empty too.
        const json& times = day["list_Times"];
        for (std::size_t t = 0; t < times.size(); ++t) {
            const std::string key = dayKey + ".list_Times[" + std::to_string(t) + "]";
            const json& slot = times[t];
            if (!Fields(file, key, slot, {"timePush", "list_Title", "list_StrInfor"})) return false;
            NotificationTime time;
            // Day 0's hours count from the launch, except that the last day is also the
            // tail's pattern, whose hours are of the day.
            const bool hourOfDay = d > 0 || d + 1 == D;
            const json& push = slot["timePush"];
            // With three days, day 0 may hold up to 24 * 365 = 8760 hours and days 1 and 2 only 0
            // to 23. With a single day, d + 1 == D already holds for day 0, so it is limited to 0
            // to 23 as well.
            if (!IsWholeIn(push, 0, hourOfDay ? 23 : 24 * 365)) {
                Error(file, key + ".timePush",
                      hourOfDay ? "expected an hour of the day, 0 to 23"
                                : "expected a number of hours, 0 to a year's");
                return false;
            }
            time.timePush = push.get<int>();
            if (!Texts(file, key + ".list_Title", slot["list_Title"], time.list_Title) ||
                !Texts(file, key + ".list_StrInfor", slot["list_StrInfor"], time.list_StrInfor))
                return false;
            if (time.list_StrInfor.empty()) {
                Error(file, key + ".list_StrInfor", "expected at least one message");
                return false;
            }
            // The scheduler draws one index below the number of messages and uses it for both
            // lists. Three messages thus need at least three titles; a fourth title is accepted
            // but never drawn.
            if (time.list_Title.size() < time.list_StrInfor.size()) {
                Error(file, key + ".list_Title",
                      "expected a title for each message (" +
                          std::to_string(time.list_StrInfor.size()) + ")");
                return false;
            }
            parsed.list_Times.push_back(std::move(time));
        }
        days.push_back(std::move(parsed));
    }
    // Needs the complete list: the planner derives the tail's ids from the last day and from the
    // slot counts of the days it plans.
    if (!IdsApart(file, days)) return false;
    out = std::move(days);
    return true;
}

}  // namespace rf
