#include "game/ui/RewardTables.h"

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

// Every key of `object` must be one of `allowed`.
bool OnlyKnown(const std::string& file, const std::string& where, const json& object,
               std::initializer_list<const char*> allowed) {
    bool ok = true;
    for (const auto& item : object.items()) {
        bool known = false;
        for (const char* name : allowed)
            known = known || item.key() == name;
        if (!known) {
            Error(file, where + item.key(), "unknown field");
            ok = false;
        }
    }
    return ok;
}

// Three whole amounts above 0.
bool ReadAmounts(const std::string& file, const std::string& key, const json* value,
                 RewardTables::Amounts& out) {
    if (!value) {
        Error(file, key, "missing");
        return false;
    }
    if (!value->is_array() || value->size() != out.size()) {
        Error(file, key, "expected a list of three coin amounts");
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const json& v = (*value)[i];
        if (!IsWholeIn(v, 1, std::numeric_limits<int>::max())) {
            Error(file, key + "[" + std::to_string(i) + "]", "expected a whole number above 0");
            ok = false;
            continue;
        }
        out[i] = v.get<int>();
    }
    return ok;
}

const json* Field(const json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

RewardTables& RewardTables::Current() {
    return World::Current().System<RewardTables>();
}

bool RewardTables::Load(const std::string& path) {
    std::string source;
    if (!DataAssets::ReadFile(path, source)) return false;
    if (!Parse(path, source, *this)) return false;
    loaded_ = true;
    return true;
}

bool RewardTables::Parse(const std::string& file, const std::string& source, RewardTables& out) {
    json root;
    if (!DataAssets::ParseJson(file, source, root)) return false;
    if (!root.is_object()) {
        Error(file, "(file)", "expected an object with \"coinReward\" and \"endlessCoinReward\"");
        return false;
    }
    bool ok = OnlyKnown(file, "", root, {"coinReward", "endlessCoinReward"});

    std::array<std::string, 3> offers;
    std::vector<Amounts> levels;
    Amounts endless{};
    const json* coin = Field(root, "coinReward");
    if (!coin || !coin->is_object()) {
        Error(file, "coinReward",
              coin ? "expected an object with \"offers\" and \"levels\"" : "missing");
        ok = false;
    } else {
        ok = OnlyKnown(file, "coinReward.", *coin, {"offers", "levels"}) && ok;
        const json* texts = Field(*coin, "offers");
        if (!texts || !texts->is_array() || texts->size() != offers.size()) {
            Error(file, "coinReward.offers",
                  texts ? "expected a list of three offer texts" : "missing");
            ok = false;
        } else {
            for (std::size_t i = 0; i < offers.size(); ++i) {
                const json& t = (*texts)[i];
                if (!t.is_string() || t.get<std::string>().empty()) {
                    Error(file, "coinReward.offers[" + std::to_string(i) + "]",
                          "expected a text that is not empty");
                    ok = false;
                    continue;
                }
                offers[i] = t.get<std::string>();
            }
        }
        const json* rows = Field(*coin, "levels");
        if (!rows || !rows->is_array() || rows->size() != kLevelRows) {
            Error(file, "coinReward.levels",
                  rows ? "expected " + std::to_string(kLevelRows) +
                             " rows of three amounts, one "
                             "per campaign level"
                       : std::string("missing"));
            ok = false;
        } else {
            for (std::size_t i = 0; i < rows->size(); ++i) {
                Amounts row{};
                ok = ReadAmounts(file, "coinReward.levels[" + std::to_string(i) + "]", &(*rows)[i],
                                 row) &&
                     ok;
                levels.push_back(row);
            }
        }
    }
    ok = ReadAmounts(file, "endlessCoinReward", Field(root, "endlessCoinReward"), endless) && ok;
    if (!ok) return false;
    out.offers = std::move(offers);
    out.levels = std::move(levels);
    out.endless = endless;
    return true;
}

}  // namespace rf
