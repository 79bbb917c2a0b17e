#pragma once
// The analytics package: named events with no, one or several parameters, a collection switch,
// user properties, and the dependency check that tells whether the analytics and remote-config
// packages can run.
//
// Names are checked against AnalyticsNameRules; an event or property with a bad name is
// reported as an error in the log and not sent. While collection is off nothing is sent.
// The desktop stand-in writes what it sends as JSON lines to `analytics.jsonl` in the data
// directory:
//   {"time":"2031-05-04T10:15:00Z","event":"ads_inter_show","params":{}}
//   {"time":"...","user_property":"sign_up_method","value":"desktop"}
// AnalyticsDouble keeps them in memory instead.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/StoredFile.h"
#include "mobile/analytics/AnalyticsEvent.h"
#include "mobile/core/Package.h"

namespace rf {

// As the dependency check reports it: available, or one of seven reasons why not.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
// "Available", "UnavailableDisabled", ...
const char* DependencyStatusName(DependencyStatus status);

class Analytics : public Package {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // The package's standard names.
    static constexpr const char* kEventLevelStart = "level_start";
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kParameterLevel = "level";
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

    // `dataDir` empty sends into nothing (only the checks run).
    explicit Analytics(std::string dataDir);

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameter, double value);
    void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value);
    void LogEvent(const std::string& name, const std::string& parameter, int value);
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters);

    void SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }
    bool collectionEnabled() const { return collectionEnabled_; }
    void SetUserProperty(const std::string& name, const std::string& value);

    // Reports, in a later scheduler pass, whether the packages can run; `done` is skipped if
    // `owner` is destroyed first.
    void CheckAndFixDependencies(const Object* owner, std::function<void(DependencyStatus)> done);

    // Events and properties refused for a bad name so far.
    int rejectedCount() const { return rejected_; }

  protected:
    // Where accepted events and properties go.
    virtual void Send(const AnalyticsEvent& event);
    virtual void SendUserProperty(const std::string& name, const std::string& value);
    // What the dependency check finds.
    virtual DependencyStatus CheckDependencies() { return DependencyStatus::Available; }

  private:
    void WriteLine(const std::string& line);

    std::optional<StoredFile> log_;  // none: events are not kept
    bool collectionEnabled_ = true;
    int rejected_ = 0;
};

}  // namespace rf
