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
#include "game/painting/PaintingTables.h"
#include "game/ui/DataText.h"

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

void TextTarget(const std::uint8_t* data, std::size_t size) {
    TextManager out;
    DataText::Parse("fuzz.json", Text(data, size), out);
}

void CampaignTarget(const std::uint8_t* data, std::size_t size) {
    std::vector<CampaignLevelData> out;
    CampaignLevels::Parse("fuzz.json", Text(data, size), out);
}

// The settings file as a start finds it: written to the data directory, read by a new world's
// store, which keeps a damaged one aside.
void PrefsTarget(const std::uint8_t* data, std::size_t size) {
    static const std::string dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ragfield-fuzz-XXXXXX").string();
        return std::string(::mkdtemp(pattern.data()) ? pattern : "");
    }();
    if (dir.empty()) return;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::remove_all(e.path(), ec);
    { std::ofstream(dir + "/prefs", std::ios::binary) << Text(data, size); }
    const std::string saved = Application::dataPath;
    Application::dataPath = dir;
    {
        World world;
        PlayerPrefs::GetInt("coins");
        PlayerPrefs::SetString("fuzz", Text(data, size));
        PlayerPrefs::Save();
    }
    Application::dataPath = saved;
}

}  // namespace

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"script", ScriptTarget},  {"equids", Record<DataEquids>}, {"armor", Record<DataArmor>},
        {"maps", Record<DataMap>}, {"levels", Record<DataLevel>},  {"magic", MagicTarget},
        {"wounds", WoundsTarget},  {"marks", MarksTarget},         {"text", TextTarget},
        {"prefs", PrefsTarget},    {"campaign", CampaignTarget},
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
