#include "mobile/analytics/Analytics.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "mobile/analytics/AnalyticsNameRules.h"
#include "mobile/core/OwnedCallback.h"

namespace rf {
namespace {

std::string UtcNow() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "";
}

Analytics::Analytics(std::string dataDir) {
    if (!dataDir.empty())
        log_.emplace((std::filesystem::path(dataDir) / kFileName).string(), "analytics events", 0);
}

void Analytics::LogEvent(const std::string& name) {
    LogEvent(name, std::vector<AnalyticsParameter>{});
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, double value) {
    LogEvent(name, {AnalyticsParameter::Real(parameter, value)});
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter,
                         std::int64_t value) {
    LogEvent(name, {AnalyticsParameter::Whole(parameter, value)});
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, int value) {
    LogEvent(name, parameter, static_cast<std::int64_t>(value));
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter,
                         const std::string& value) {
    LogEvent(name, {AnalyticsParameter::Text(parameter, value)});
}

void Analytics::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    if (!AnalyticsNameRules::IsValidEventName(name)) {
        ++rejected_;
        RF_LOG_ERROR("analytics: event name '"
                     << name
                     << "' breaks the naming rules (letters, digits and underscores, "
                        "starting with a letter, at most 40 characters); not sent");
        return;
    }
    if (parameters.size() > AnalyticsNameRules::kMaxParameters) {
        ++rejected_;
        RF_LOG_ERROR("analytics: event '" << name << "' has " << parameters.size()
                                          << " parameters, more than 25; not sent");
        return;
    }
    for (const AnalyticsParameter& p : parameters) {
        if (!AnalyticsNameRules::IsValidParameterName(p.name)) {
            ++rejected_;
            RF_LOG_ERROR("analytics: parameter name '" << p.name << "' of event '" << name
                                                       << "' breaks the naming rules; not sent");
            return;
        }
    }
    if (!collectionEnabled_) return;
    Send(AnalyticsEvent{name, std::move(parameters)});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!AnalyticsNameRules::IsValidUserPropertyName(name)) {
        ++rejected_;
        RF_LOG_ERROR("analytics: user property name '"
                     << name
                     << "' breaks the naming rules (letters, digits and underscores, "
                        "starting with a letter, at most 24 characters); not set");
        return;
    }
    if (!collectionEnabled_) return;
    SendUserProperty(name, value);
}

void Analytics::CheckAndFixDependencies(const Object* owner,
                                        std::function<void(DependencyStatus)> done) {
    OwnedCallback<DependencyStatus> callback(owner, std::move(done));
    const DependencyStatus status = CheckDependencies();
    Post(0.0f, [callback, status] { callback(status); });
}

void Analytics::Send(const AnalyticsEvent& event) {
    nlohmann::json params = nlohmann::json::object();
    for (const AnalyticsParameter& p : event.parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    WriteLine(nlohmann::json{{"time", UtcNow()}, {"event", event.name}, {"params", params}}.dump());
}

void Analytics::SendUserProperty(const std::string& name, const std::string& value) {
    WriteLine(nlohmann::json{{"time", UtcNow()}, {"user_property", name}, {"value", value}}.dump());
}

void Analytics::WriteLine(const std::string& line) {
    // A failure is said once; the events are dropped until a write works again.
    if (log_) log_->Append(line + "\n");
}

}  // namespace rf
