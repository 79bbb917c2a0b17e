#include "mobile/config/RemoteConfig.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/StoredFile.h"

namespace rf {
namespace {

constexpr int kServerFetchesPerHour = 5;
constexpr std::chrono::hours kThrottleWindow{1};

}  // namespace

RemoteConfig::RemoteConfig(StandInEnvironment& env, std::string dataDir, Clock clock)
    : env_(env), clock_(std::move(clock)) {
    if (!dataDir.empty()) path_ = (std::filesystem::path(dataDir) / kFileName).string();
}

std::string RemoteConfig::TextOf(const ConfigDefault& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                return nlohmann::json(v).dump();
            }
        },
        value);
}

void RemoteConfig::SetDefaults(const std::map<std::string, ConfigDefault>& defaults,
                               const Object* owner, std::function<void()> done) {
    defaults_.clear();
    for (const auto& [key, value] : defaults)
        defaults_[key] = TextOf(value);
    if (!done) return;
    OwnedCallback<> callback(owner, std::move(done));
    Post(0.0f, [callback] { callback(); });
}

void RemoteConfig::Fetch(std::chrono::duration<double> cacheExpiration, const Object* owner,
                         std::function<void(FetchTaskOutcome)> done) {
    OwnedCallback<FetchTaskOutcome> callback(owner, std::move(done));
    Post(FetchTime(), [this, cacheExpiration, callback] {
        FetchAnswer answer = AskServer(cacheExpiration);
        info_.lastFetchStatus = answer.status;
        if (answer.status == LastFetchStatus::Success) {
            if (!answer.fromCache) {
                fetched_ = std::move(answer.values);
                fetchedPending_ = true;
                everFetched_ = true;
                info_.fetchTime = clock_();
            }
        } else if (answer.status == LastFetchStatus::Failure) {
            info_.lastFetchFailureReason = answer.reason;
            if (answer.reason == FetchFailureReason::Throttled)
                info_.throttledEndTime = answer.throttledUntil;
        }
        callback(answer.task);
    });
}

RemoteConfig::FetchAnswer RemoteConfig::AskServer(std::chrono::duration<double> cacheExpiration) {
    const auto now = clock_();
    FetchAnswer answer;
    if (everFetched_ && now - info_.fetchTime < cacheExpiration) {
        answer.fromCache = true;
        return answer;
    }
    std::erase_if(serverFetches_, [&](auto t) { return now - t >= kThrottleWindow; });
    if (static_cast<int>(serverFetches_.size()) >= kServerFetchesPerHour) {
        return {FetchTaskOutcome::Faulted,
                LastFetchStatus::Failure,
                FetchFailureReason::Throttled,
                false,
                {},
                serverFetches_.front() + kThrottleWindow};
    }
    if (!StandInEnvironment::online())
        return {FetchTaskOutcome::Faulted,
                LastFetchStatus::Failure,
                FetchFailureReason::Error,
                false,
                {}};
    serverFetches_.push_back(now);
    ReadServerFile(answer);
    return answer;
}

void RemoteConfig::ReadServerFile(FetchAnswer& answer) const {
    if (path_.empty()) return;
    StoredFile file(path_, "remote config values", StoredFile::kLimit);
    std::string text;
    const StoredFile::Read read = file.Load(text);
    if (read == StoredFile::Read::Missing) return;  // a server without values
    // What the server sends is not changed here: a text that is no object fails the fetch.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (read != StoredFile::Read::Ok || root.is_discarded() || !root.is_object()) {
        if (read == StoredFile::Read::Ok)
            RF_LOG_ERROR(path_ << ": not a JSON object; the fetch fails");
        answer = {FetchTaskOutcome::Faulted,
                  LastFetchStatus::Failure,
                  FetchFailureReason::Error,
                  false,
                  {}};
        return;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        const nlohmann::json& v = it.value();
        if (v.is_string()) {
            answer.values[it.key()] = v.get<std::string>();
        } else if (v.is_number() || v.is_boolean()) {
            answer.values[it.key()] = v.dump();
        } else {
            RF_LOG_ERROR(path_ << ": key '" << it.key()
                               << "' must be a text, a number or true/false; skipped");
        }
    }
}

void RemoteConfig::Activate(const Object* owner, std::function<void(bool)> done) {
    OwnedCallback<bool> callback(owner, std::move(done));
    Post(0.0f, [this, callback] {
        const bool changed = fetchedPending_;
        if (changed) active_ = fetched_;
        fetchedPending_ = false;
        callback(changed);
    });
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end())
        return {it->second, ValueSource::Default};
    return {"", ValueSource::Static};
}

}  // namespace rf
