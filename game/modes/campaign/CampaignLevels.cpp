/*
 * Turns the campaign's JSON text into checked level data and serves it by index. Load reads the
 * file and hands the text to Parse, which runs ReadLevel on each entry; that in turn reads the
 * points first and then the two spawn lists that refer to them. The readers report a fault and
 * mostly carry on, so one run can list several mistakes. Results are built in local vectors and
 * moved into place only when everything passed, which is why a failed load leaves the table as it
 * was.
 */
#include "game/modes/campaign/CampaignLevels.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/JsonWhole.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/DataAssets.h"

namespace rf {
namespace {

using nlohmann::json;

void Error(const std::string& file, const std::string& key, const std::string& message) {
    RF_LOG_ERROR(file << ": " << key << ": " << message);
}

// Far beyond any arena, well within float.
constexpr double kLargestCoordinate = 1e6;

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Returns the member pointer that later picks the template out of an item table, or null when
// there is none. The suffix is tested first, so a name such as "sword_L" is refused even if the
// table has that field.
const Template* Equids::*RedField(const std::string& name) {
    if (!EndsWith(name, "_R")) return nullptr;
    for (const auto& f : Equids::Fields())
        if (name == f.name) return f.member;
    return nullptr;
}

bool ReadPoints(const std::string& file, const std::string& key, const json& list,
                std::vector<Vector2>& out) {
    if (!list.is_array() || list.empty()) {
        Error(file, key, "expected a list of [x, y] points");
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& p = list[i];
        const bool pair = p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
        // Read as double: a number beyond float's range must not be narrowed blindly.
        const double x = pair ? p[0].get<double>() : 0.0, y = pair ? p[1].get<double>() : 0.0;
        // Written as a negated <= so that NaN, for which the comparison is false, is refused too.
        // A coordinate of 2000000 fails here, before the narrowing to float.
        if (!pair || !(std::fabs(x) <= kLargestCoordinate) ||
            !(std::fabs(y) <= kLargestCoordinate)) {
            Error(file, key + "[" + std::to_string(i) + "]",
                  "expected [x, y] as two numbers within the world");
            ok = false;
            // Skipping a bad point shifts the later ones down, which does no harm because the
            // false result makes ReadLevel give up before any index is checked against this list.
            continue;
        }
        out.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return ok;
}

bool ReadSpawns(const std::string& file, const std::string& key, const json& list,
                std::size_t pointCount, std::vector<LevelSpawn>& out) {
    if (!list.is_array() || list.empty()) {
        Error(file, key, "expected a list of [point, template field] spawns");
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = key + "[" + std::to_string(i) + "]";
        const json& s = list[i];
        // The range check keeps the index within int and not negative, which the get<int> and the
        // cast to size_t below rely on.
        if (!s.is_array() || s.size() != 2 || !s[1].is_string() ||
            !IsWholeIn(s[0], 0, std::numeric_limits<int>::max())) {
            Error(file, at, "expected [point index, template field]");
            ok = false;
            continue;
        }
        LevelSpawn spawn;
        spawn.point = s[0].get<int>();
        spawn.field = s[1].get<std::string>();
        spawn.member = RedField(spawn.field);
        // With 3 points, indices 0 to 2 pass and 3 is an error.
        if (static_cast<std::size_t>(spawn.point) >= pointCount) {
            Error(file, at,
                  "point " + std::to_string(spawn.point) + " beyond the level's " +
                      std::to_string(pointCount) + " points");
            ok = false;
        }
        if (!spawn.member) {
            Error(file, at, "\"" + spawn.field + "\" is not a red field of the item table");
            ok = false;
        }
        // A spawn with a bad point or field is still added, so both faults get reported; the false
        // result keeps it from reaching the table.
        out.push_back(std::move(spawn));
    }
    return ok;
}

bool ReadLevel(const std::string& file, const std::string& key, const json& entry, int number,
               CampaignLevelData& out) {
    if (!entry.is_object()) {
        Error(file, key, "expected an object");
        return false;
    }
    // Has to pass before the lookups below, since operator[] on a const json object requires the
    // key to be present.
    if (!DataAssets::ExactFields(file, key, entry,
                                 {"level", "coin", "points", "equipment", "people"}))
        return false;
    bool ok = true;
    // A range of one value: the third entry must say exactly 3, so list position and level number
    // cannot drift apart.
    if (!IsWholeIn(entry["level"], number, number)) {
        Error(file, key + ".level", "expected " + std::to_string(number) + " (levels in order)");
        ok = false;
    }
    if (!IsWholeIn(entry["coin"], 0, std::numeric_limits<int>::max())) {
        Error(file, key + ".coin", "expected a whole number of coins, 0 or more");
        ok = false;
    } else {
        out.coin = entry["coin"].get<int>();
    }
    // Stops the level here, because checking spawns against an incomplete point list would report
    // indices that are in fact right.
    if (!ReadPoints(file, key + ".points", entry["points"], out.points)) return false;
    // ReadSpawns stands left of && so that it runs, and reports its faults, even when ok is
    // already false.
    ok = ReadSpawns(file, key + ".equipment", entry["equipment"], out.points.size(),
                    out.equipment) &&
         ok;
    ok = ReadSpawns(file, key + ".people", entry["people"], out.points.size(), out.people) && ok;
    return ok;
}

}  // namespace

CampaignLevels& CampaignLevels::Current() {
    return World::Current().System<CampaignLevels>();
}

// The pointer refers into levels, so it must not be kept across a successful Load, which replaces
// the vector. Index 25 gives the entry numbered 26.
const CampaignLevelData* CampaignLevels::Find(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= levels.size()) return nullptr;
    return &levels[static_cast<std::size_t>(index)];
}

bool CampaignLevels::Load(const std::string& path) {
    std::string text;
    if (!DataAssets::ReadFile(path, text)) return false;
    // Parsed aside first: on failure both levels and loaded_ keep their values, so an earlier good
    // table stays in use.
    std::vector<CampaignLevelData> fresh;
    if (!Parse(path, text, fresh)) return false;
    levels = std::move(fresh);
    loaded_ = true;
    return true;
}

bool CampaignLevels::Parse(const std::string& file, const std::string& text,
                           std::vector<CampaignLevelData>& out) {
    json root;
    if (!DataAssets::ParseJson(file, text, root)) return false;
    // Exactly one field, and it must be "levels"; an extra key beside it is refused as well.
    if (!root.is_object() || root.size() != 1 || !root.contains("levels")) {
        Error(file, "(file)", "expected an object with the one field \"levels\"");
        return false;
    }
    const json& list = root["levels"];
    if (!list.is_array() || list.size() != static_cast<std::size_t>(kLevelCount)) {
        Error(file, "levels", "expected a list of " + std::to_string(kLevelCount) + " levels");
        return false;
    }
    std::vector<CampaignLevelData> fresh(list.size());
    bool ok = true;
    // The call comes before && ok, so entries after a faulty one are still checked. The number
    // passed is i + 1, as levels count from 1 in the file.
    for (std::size_t i = 0; i < list.size(); ++i)
        ok = ReadLevel(file, "levels[" + std::to_string(i) + "]", list[i], static_cast<int>(i) + 1,
                       fresh[i]) &&
             ok;
    if (!ok) return false;
    // The one place where out is written; a caller whose parse failed finds its vector untouched.
    out = std::move(fresh);
    return true;
}

}  // namespace rf
