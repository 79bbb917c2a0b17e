#include "tests/fuzz/FuzzTargets.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/DataAssets.h"
#include "game/modes/campaign/CampaignLevels.h"
#include "game/modes/endless/EndlessData.h"
#include "game/modes/endless/ShopTable.h"
#include "game/painting/PaintingTables.h"
#include "game/services/NotificationData.h"
#include "game/ui/DataText.h"
#include "game/ui/RewardTables.h"
#include "mobile/analytics/Analytics.h"
#include "mobile/config/RemoteConfig.h"
#include "mobile/consent/ConsentStandIn.h"
#include "mobile/core/MobilePackages.h"
#include "mobile/core/MobileSettings.h"
#include "mobile/notifications/LocalNotifications.h"

namespace rf::fuzz {
namespace {

std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A world of its own per input (one world exists at a time), with a few names registered as
// in a real start.
template <class Asset>
void Record(const std::uint8_t* data, std::size_t size) {
    World world;
    for (const char* name : {"Ragdoll_Xanh_L", "Map_1", "Level_1"})
        world.templates().Register(name, [] { return nullptr; });
    Asset out;
    int unresolved = 0;
    DataAssets::Parse("fuzz.json", Text(data, size), world.templates(), out, unresolved);
}

void ScriptTarget(const std::uint8_t* data, std::size_t size) {
    Script s;
    std::string error;
    Script::Parse(Text(data, size), "fuzz.txt", s, error);
}

void MagicTarget(const std::uint8_t* data, std::size_t size) {
    Data_Magic out;
    int unresolved = 0;
    DataAssets::Parse("fuzz.json", Text(data, size), DataAssets::SpriteLookup{}, out, unresolved);
}

void WoundsTarget(const std::uint8_t* data, std::size_t size) {
    PaintingTables t;
    t.ParseWounds("fuzz.json", Text(data, size));
}

void MarksTarget(const std::uint8_t* data, std::size_t size) {
    PaintingTables t;
    t.ParseMarks("fuzz.json", Text(data, size));
}

// A data table read from the input by its loader, in a world of its own (the loaders that
// resolve names look them up in the current world).
template <class Out, bool (*Parse)(const std::string&, const std::string&, Out&)>
void Table(const std::uint8_t* data, std::size_t size) {
    World world;
    Out out;
    Parse("fuzz.json", Text(data, size), out);
}

// A file of the data folder as a start finds it: the input written under `name` in an empty
// scratch data directory, then `read` in a new world, which reads it (keeping a damaged one
// aside) and writes it back.
template <class Read>
void InDataFolder(const char* name, const std::uint8_t* data, std::size_t size, Read read) {
    static const std::string dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ragfield-fuzz-XXXXXX").string();
        return std::string(::mkdtemp(pattern.data()) ? pattern : "");
    }();
    if (dir.empty()) return;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::remove_all(e.path(), ec);
    { std::ofstream(dir + "/" + name, std::ios::binary) << Text(data, size); }
    const std::string saved = Application::dataPath;
    Application::dataPath = dir;
    {
        World world;
        read(dir, Text(data, size));
    }
    Application::dataPath = saved;
}

void PrefsTarget(const std::uint8_t* data, std::size_t size) {
    InDataFolder("prefs", data, size, [](const std::string&, const std::string& text) {
        PlayerPrefs::GetInt("coins");
        PlayerPrefs::SetString("fuzz", text);
        PlayerPrefs::Save();
    });
}

void MobileSettingsTarget(const std::uint8_t* data, std::size_t size) {
    InDataFolder(MobileSettings::kFileName, data, size,
                 [](const std::string& dir, const std::string&) { MobileSettings::Load(dir); });
}

void RemoteConfigTarget(const std::uint8_t* data, std::size_t size) {
    InDataFolder(RemoteConfig::kFileName, data, size,
                 [](const std::string& dir, const std::string&) {
                     RemoteConfig config(MobilePackages::Current().environment(), dir);
                     config.Fetch(std::chrono::seconds(0), nullptr, {});
                     World::Current().Frame(1.0f / 60.0f);
                     World::Current().Frame(1.0f / 60.0f);
                 });
}

void NotificationStoreTarget(const std::uint8_t* data, std::size_t size) {
    InDataFolder(LocalNotifications::kFileName, data, size,
                 [](const std::string& dir, const std::string&) {
                     LocalNotifications n(MobilePackages::Current().environment(), dir);
                     n.CancelAll();
                 });
}

void ConsentTarget(const std::uint8_t* data, std::size_t size) {
    InDataFolder(ConsentStandIn::kFileName, data, size,
                 [](const std::string& dir, const std::string&) {
                     ConsentStandIn consent(MobilePackages::Current().environment(), "fuzz", dir);
                     consent.Reset();
                 });
}

void AnalyticsTarget(const std::uint8_t* data, std::size_t size) {
    InDataFolder(Analytics::kFileName, data, size, [](const std::string& dir, const std::string&) {
        Analytics analytics(dir);
        analytics.LogEvent("fuzz");
    });
}

}  // namespace

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"script", ScriptTarget},
        {"equids", Record<DataEquids>},
        {"armor", Record<DataArmor>},
        {"maps", Record<DataMap>},
        {"levels", Record<DataLevel>},
        {"magic", MagicTarget},
        {"wounds", WoundsTarget},
        {"marks", MarksTarget},
        {"text", Table<TextManager, DataText::Parse>},
        {"prefs", PrefsTarget},
        {"campaign", Table<std::vector<CampaignLevelData>, CampaignLevels::Parse>},
        {"shop", Table<ShopTable, ShopTable::Parse>},
        {"endless", Table<EndlessTable, EndlessData::Parse>},
        {"rewards", Table<RewardTables, RewardTables::Parse>},
        {"notification_days", Table<std::vector<NotificationDay>, NotificationData::Parse>},
        {"mobile_settings", MobileSettingsTarget},
        {"remote_config", RemoteConfigTarget},
        {"notification_store", NotificationStoreTarget},
        {"consent", ConsentTarget},
        {"analytics", AnalyticsTarget},
    };
    return targets;
}

const Target* FindTarget(const std::string& name) {
    for (const Target& t : Targets())
        if (name == t.name) return &t;
    return nullptr;
}

void Initialize() {
    Log::SetLevel(LogLevel::Off);
}

}  // namespace rf::fuzz
