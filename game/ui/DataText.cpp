#include "game/ui/DataText.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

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

}  // namespace

DataText& DataText::Current() {
    return World::Current().System<DataText>();
}

bool DataText::Load(const std::string& path) {
    std::string source;
    if (!DataAssets::ReadFile(path, source)) return false;
    TextManager fresh;
    if (!Parse(path, source, fresh)) return false;
    text = std::move(fresh);
    loaded_ = true;
    return true;
}

bool DataText::Parse(const std::string& file, const std::string& source, TextManager& out) {
    json root;
    if (!DataAssets::ParseJson(file, source, root)) return false;
    if (!root.is_object() || root.size() != 1 || !root.contains("text")) {
        Error(file, "(file)", "expected an object with the one field \"text\"");
        return false;
    }
    const json& data = root["text"];
    if (!data.is_object()) {
        Error(file, "text", "expected an object of item texts and prices");
        return false;
    }

    TextManager fresh;
    bool ok = true;
    std::set<std::string> known;
    // Every field of `fields` must be present and pass `fits`; `expected` says what fits.
    auto readAll = [&](const auto& fields, const char* expected, auto fits) {
        for (const auto& field : fields) {
            known.insert(field.name);
            const std::string key = std::string("text.") + field.name;
            auto it = data.find(field.name);
            if (it == data.end()) {
                Error(file, key, "missing");
                ok = false;
            } else if (!fits(*it)) {
                Error(file, key, expected);
                ok = false;
            } else {
                it->get_to(fresh.*field.member);
            }
        }
    };
    readAll(TextManager::TextFields(), "expected a text",
            [](const json& v) { return v.is_string(); });
    readAll(TextManager::PriceFields(), "expected a whole number of coins, 0 or more",
            [](const json& v) { return IsWholeIn(v, 0, std::numeric_limits<int>::max()); });
    for (const auto& item : data.items()) {
        if (!known.count(item.key())) {
            Error(file, "text." + item.key(), "unknown field");
            ok = false;
        }
    }
    if (ok) out = std::move(fresh);
    return ok;
}

}  // namespace rf
