#include "game/services/HandleFireBase.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/LocalTime.h"
#include "mobile/analytics/AnalyticsNameRules.h"
#include "mobile/core/MobilePackages.h"

namespace rf {
namespace {

Analytics& AnalyticsPackage() {
    return MobilePackages::Current().analytics();
}

RemoteConfig& Config() {
    return MobilePackages::Current().remoteConfig();
}

std::string TimeText(std::chrono::system_clock::time_point t) {
    return LocalTime::Format(LocalTime::ToCivil(t));
}

}  // namespace

std::string HandleFireBase::EventName(std::string_view prefix, std::string_view rest) {
    std::string name(prefix);
    name += rest;
    for (char& c : name)
        if (!AnalyticsNameRules::IsNameCharacter(c)) c = '_';
    if (name.size() > kMaxEventNameLength) name.resize(kMaxEventNameLength);
    return name;
}

void HandleFireBase::LogEventWithString(const std::string& name) {
    Send(name, {});
}

void HandleFireBase::LogEventWithFloat(const std::string& name, const std::string& parameter,
                                       float value) {
    Send(name, {AnalyticsParameter::Real(parameter, static_cast<double>(value))});
}

void HandleFireBase::LogLevelStart(int level) {
    Send(Analytics::kEventLevelStart,
         {AnalyticsParameter::Whole(Analytics::kParameterLevel, level)});
}

void HandleFireBase::LogLevelEnd(int level) {
    Send(Analytics::kEventLevelUp, {AnalyticsParameter::Whole(Analytics::kParameterLevel, level)});
}

void HandleFireBase::Send(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    std::string problem = AnalyticsNameRules::EventNameProblem(name);
    for (const AnalyticsParameter& p : parameters)
        if (problem.empty() && !AnalyticsNameRules::IsValidParameterName(p.name))
            problem = "parameter '" + Log::Printable(p.name) + "' breaks the naming rules";
    if (!problem.empty()) {
        Log::Once(LogLevel::Error, "analytics refused:" + name,
                  "analytics: event '" + Log::Printable(name) + "' is not sent: " + problem);
        return;
    }
    try {
        AnalyticsPackage().LogEvent(name, std::move(parameters));
    } catch (const std::exception& e) {
        Log::Once(LogLevel::Error, "analytics failed:" + name,
                  "analytics: event '" + name + "' was lost: " + Log::Printable(e.what()));
    }
}

void HandleFireBase::Start() {
    if (Instance.get() != this) return;  // a copy about to go
    AnalyticsPackage().CheckAndFixDependencies(
        this, [this](DependencyStatus status) { OnDependenciesChecked(status); });
}

void HandleFireBase::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    RF_LOG_DEBUG("analytics: dependency status " << DependencyStatusName(status));
    if (status != DependencyStatus::Available) {
        RF_LOG_ERROR("analytics: the analytics and remote-config packages are unavailable: "
                     << DependencyStatusName(status));
        return;
    }
    InitializeAnalytics();
    SetRemoteConfigDefaults();
}

void HandleFireBase::InitializeAnalytics() {
    AnalyticsPackage().SetAnalyticsCollectionEnabled(true);
    AnalyticsPackage().SetUserProperty(Analytics::kUserPropertySignUpMethod, kSignUpMethod);
}

void HandleFireBase::SetRemoteConfigDefaults() {
    Config().SetDefaults({{kDefaultTextKey, ConfigDefault(std::string(kDefaultTextValue))},
                          {kDefaultIntKey, ConfigDefault(std::int64_t{1})},
                          {kDefaultRealKey, ConfigDefault(1.0)},
                          {kDefaultFlagKey, ConfigDefault(false)}});
    RF_LOG_DEBUG("remote config: defaults registered");
    FetchDataAsync();
}

void HandleFireBase::FetchDataAsync() {
    RF_LOG_DEBUG("remote config: fetching");
    Config().Fetch(std::chrono::duration<double>(0.0), this,
                   [this](FetchTaskOutcome outcome) { OnFetchCompleted(outcome); });
}

void HandleFireBase::OnFetchCompleted(FetchTaskOutcome outcome) {
    switch (outcome) {
        case FetchTaskOutcome::Canceled:
            RF_LOG_DEBUG("remote config: fetch canceled");
            break;
        case FetchTaskOutcome::Faulted:
            RF_LOG_DEBUG("remote config: fetch faulted");
            break;
        case FetchTaskOutcome::Completed:
            RF_LOG_DEBUG("remote config: fetch completed");
            break;
    }
    const ConfigInfo& info = Config().info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success:
            Config().Activate();
            RF_LOG_DEBUG("remote config: fetched at " << TimeText(info.fetchTime));
            break;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                RF_LOG_DEBUG("remote config: fetches throttled until "
                             << TimeText(info.throttledEndTime));
            else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                RF_LOG_DEBUG("remote config: the fetch failed");
            break;
        case LastFetchStatus::Pending:
            RF_LOG_DEBUG("remote config: the last fetch is still pending");
            break;
    }
}

void HandleFireBase::RegisterTemplate(TemplateRegistry& templates) {
    templates.Register(kTemplate, [] {
        GameObject* go = GameObject::Create(kTemplate);
        go->AddComponent<HandleFireBase>();
        return go;
    });
}

}  // namespace rf
