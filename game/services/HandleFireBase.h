#pragma once
// The analytics and remote-configuration handler, kept for the whole run.
//
// Every analytics event of the game goes through `HandleFireBase::Instance` and
// LogEventWithString. Names are built from the constants below (a constant ending in an
// underscore is a prefix to which the caller appends the rest of the name) with EventName,
// the one routine that makes a name fit the analytics rules. An event the package would
// refuse is not handed over; its name and the reason are logged once per run.
//
// Before its first frame the handler has the packages' dependency check run. When they are
// available it turns collection on, sets the sign-up-method user property, registers the four
// remote-configuration defaults, fetches the configuration (taking no cached copy) and
// activates what was fetched. The game reads one value of it, the interstitial capping
// interval, each time the battle scene starts.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "mobile/analytics/Analytics.h"
#include "mobile/analytics/AnalyticsNameRules.h"
#include "mobile/config/RemoteConfig.h"

namespace rf {

class TemplateRegistry;

class HandleFireBase : public Singleton<HandleFireBase> {
  public:
    static constexpr const char* SELECT_ITEM_CHARACTER = "select_item_character_";
    static constexpr const char* SELECT_ITEM_STABB = "select_item_stabbing_";
    static constexpr const char* SELECT_ITEM_RANGED = "select_item_ranged_";
    static constexpr const char* SELECT_ITEM_ARMOR = "select_item_equipment_";
    static constexpr const char* SELECT_ITEM_SHIELD = "select_item_shield_";
    static constexpr const char* SELECT_ITEM_MACHINE = "select_item_machine_";
    static constexpr const char* SELECT_ITEM_PET = "select_item_PET_";
    static constexpr const char* SELECT_MODE = "select_mode_";
    static constexpr const char* INTERSTITIAL_ADS = "ads_inter_show";
    static constexpr const char* REWARD_ADS = "ads_reward_show_";
    static constexpr const char* NATIVE_ADS = "ads_native_show";
    // Blasts, bombs, throwables and the other special items: a prefix of their own.
    static constexpr const char* kSelectItemSpecial = "select_item_special_";
    // The analytics package refuses longer event names.
    static constexpr std::size_t kMaxEventNameLength = AnalyticsNameRules::kMaxEventName;
    static constexpr const char* kTemplate = "HandleFireBase";

    // The build's fixed texts: the sign-up-method user property, the four remote defaults
    // (text, whole number, real, flag). The capping interval is served under
    // GameController::kCappingKey, which is no default: without a fetched value it reads 90.
    static constexpr const char* kSignUpMethod = "desktop";
    static constexpr const char* kDefaultTextKey = "config_text";
    static constexpr const char* kDefaultTextValue = "ragfield";
    static constexpr const char* kDefaultIntKey = "config_int";
    static constexpr const char* kDefaultRealKey = "config_real";
    static constexpr const char* kDefaultFlagKey = "config_flag";

    // `prefix` followed by `rest`, every character other than a letter, a digit or an
    // underscore turned into an underscore, cut to kMaxEventNameLength.
    static std::string EventName(std::string_view prefix, std::string_view rest);

    // One event with that name and no parameters.
    void LogEventWithString(const std::string& name);
    // One event with one real parameter.
    void LogEventWithFloat(const std::string& name, const std::string& parameter, float value);
    // The package's level-start and level-up events with its level parameter.
    void LogLevelStart(int level);
    void LogLevelEnd(int level);
    // Screen views and prepared parameters are not logged.
    void LogCurrentScreen(const std::string& screen, const std::string& screenClass) {
        (void)screen;
        (void)screenClass;
    }
    void LogEventParameter(const std::string& name, const AnalyticsParameter& parameter) {
        (void)name;
        (void)parameter;
    }

    // Starts another fetch of the remote configuration, activated when it succeeds.
    void FetchFireBase() { FetchDataAsync(); }
    void FetchDataAsync();

    // The dependency check's answer; UnavailableOther until it has come.
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    static void RegisterTemplate(TemplateRegistry& templates);

  protected:
    void Awake() override { TakeInstanceKeptAcrossLoads(); }
    // Runs the start-up chain once, on the instance.
    void Start() override;

  private:
    void OnDependenciesChecked(DependencyStatus status);
    void InitializeAnalytics();
    void SetRemoteConfigDefaults();
    void OnFetchCompleted(FetchTaskOutcome outcome);
    // Hands the event over unless its names break the rules; a refusal or a failure of the
    // package is logged once per event name.
    void Send(const std::string& name, std::vector<AnalyticsParameter> parameters);
};

}  // namespace rf
