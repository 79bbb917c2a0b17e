#include "mobile/notifications/LocalNotifications.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/JsonWhole.h"
#include "engine/core/Log.h"
#include "engine/platform/StoredJson.h"

namespace rf {
namespace {

using nlohmann::json;
using std::chrono::milliseconds;
using std::chrono::system_clock;

std::int64_t ToUnixMs(system_clock::time_point t) {
    return std::chrono::duration_cast<milliseconds>(t.time_since_epoch()).count();
}

// Stored times are bounded before any arithmetic: the clock counts in finer steps than
// milliseconds, so a time far from now would overflow it. A thousand years either way is more
// than any schedule needs.
constexpr std::int64_t kLatestStoredMs = 1000LL * 365 * 24 * 3600 * 1000;

system_clock::time_point FromUnixMs(std::int64_t ms) {
    return system_clock::time_point(
        std::chrono::duration_cast<system_clock::duration>(milliseconds(ms)));
}

json ToJson(const PendingNotification& p) {
    const LocalNotification& n = p.notification;
    const Color& c = n.smallIconColor;
    return json{{"id", n.id},
                {"due_ms", ToUnixMs(p.due)},
                {"title", n.title},
                {"message", n.message},
                {"ticker", n.ticker},
                {"sound", n.sound},
                {"vibrate", n.vibrate},
                {"lights", n.lights},
                {"small_icon", n.smallIcon == NotificationSmallIcon::Bell ? "bell" : "default"},
                {"small_icon_color", {c.r, c.g, c.b, c.a}},
                {"large_icon", n.largeIcon}};
}

// Reads one stored entry; names the first bad key in `badKey` and answers false.
bool FromJson(const json& j, PendingNotification& out, std::string& badKey) {
    auto need = [&](const char* key, auto check) {
        auto it = j.find(key);
        if (it == j.end() || !check(*it)) {
            badKey = key;
            return false;
        }
        return true;
    };
    auto isText = [](const json& v) { return v.is_string(); };
    auto isFlag = [](const json& v) { return v.is_boolean(); };
    auto within = [](std::int64_t lo, std::int64_t hi) {
        return [lo, hi](const json& v) { return IsWholeIn(v, lo, hi); };
    };
    const auto isId = within(INT32_MIN, INT32_MAX);
    const auto isTime = within(-kLatestStoredMs, kLatestStoredMs);
    auto isColour = [](const json& v) {
        return v.is_array() && v.size() == 4 &&
               std::all_of(v.begin(), v.end(), [](const json& x) { return x.is_number(); });
    };
    if (!j.is_object()) {
        badKey = "pending[]";
        return false;
    }
    if (!need("id", isId) || !need("due_ms", isTime) || !need("title", isText) ||
        !need("message", isText) || !need("ticker", isText) || !need("sound", isFlag) ||
        !need("vibrate", isFlag) || !need("lights", isFlag) || !need("small_icon", isText) ||
        !need("small_icon_color", isColour) || !need("large_icon", isText))
        return false;
    LocalNotification& n = out.notification;
    n.id = j["id"].get<int>();
    out.due = FromUnixMs(j["due_ms"].get<std::int64_t>());
    n.title = j["title"].get<std::string>();
    n.message = j["message"].get<std::string>();
    n.ticker = j["ticker"].get<std::string>();
    n.sound = j["sound"].get<bool>();
    n.vibrate = j["vibrate"].get<bool>();
    n.lights = j["lights"].get<bool>();
    n.smallIcon = j["small_icon"].get<std::string>() == "bell" ? NotificationSmallIcon::Bell
                                                               : NotificationSmallIcon::Default;
    const json& c = j["small_icon_color"];
    n.smallIconColor =
        Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>());
    n.largeIcon = j["large_icon"].get<std::string>();
    return true;
}

}  // namespace

LocalNotifications::LocalNotifications(StandInEnvironment& env, std::string dataDir, Clock clock)
    : env_(env), clock_(std::move(clock)) {
    if (!dataDir.empty())
        file_.emplace((std::filesystem::path(dataDir) / kFileName).string(),
                      "notification schedule", StoredFile::kLimit);
    Load();
}

std::vector<PendingNotification> LocalNotifications::pending() const {
    std::vector<PendingNotification> out;
    for (const Slot& s : slots_)
        out.push_back(s.pending);
    return out;
}

int LocalNotifications::Schedule(const LocalNotification& notification) {
    std::erase_if(slots_,
                  [&](const Slot& s) { return s.pending.notification.id == notification.id; });
    Add({notification, clock_() + notification.delay});
    Save();
    return notification.id;
}

void LocalNotifications::Cancel(int id) {
    const auto before = slots_.size();
    std::erase_if(slots_, [&](const Slot& s) { return s.pending.notification.id == id; });
    if (slots_.size() != before) Save();
}

void LocalNotifications::CancelAll() {
    const bool had = !slots_.empty();
    slots_.clear();
    if (had) Save();
}

void LocalNotifications::Add(PendingNotification pending) {
    const std::uint64_t serial = nextSerial_++;
    const double wait = std::chrono::duration<double>(pending.due - clock_()).count();
    slots_.push_back({std::move(pending), serial});
    Post(static_cast<float>(std::max(0.0, wait)), [this, serial] { Fire(serial); });
}

void LocalNotifications::Fire(std::uint64_t serial) {
    auto it = std::find_if(slots_.begin(), slots_.end(),
                           [&](const Slot& s) { return s.serial == serial; });
    if (it == slots_.end()) return;  // cancelled or replaced meanwhile
    const LocalNotification n = it->pending.notification;
    slots_.erase(it);
    Save();
    ++shown_;
    env_.presenter().ShowToast(n.title, n.message);
}

void LocalNotifications::Load() {
    if (!file_) return;
    json root;
    if (!LoadStoredJson(*file_, root)) return;
    auto list = root.is_object() ? root.find("pending") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array()) {
        file_->SetAside("key 'pending' must be a list", "the schedule starts empty");
        return;
    }
    const std::string& path = file_->path();
    const auto now = clock_();
    for (const json& j : *list) {
        PendingNotification p;
        std::string badKey;
        if (!FromJson(j, p, badKey)) {
            RF_LOG_ERROR(path << ": a pending notification has a missing or bad key '" << badKey
                              << "'; it is dropped");
            continue;
        }
        if (p.due <= now) {
            ++shownWhileClosed_;  // the phone showed it while the game was closed
            continue;
        }
        Add(std::move(p));
    }
    if (shownWhileClosed_ > 0) Save();
}

void LocalNotifications::Save() const {
    if (!file_) return;
    json list = json::array();
    for (const Slot& s : slots_)
        list.push_back(ToJson(s.pending));
    file_->Save(json{{"pending", list}}.dump(1) + "\n");
}

}  // namespace rf
