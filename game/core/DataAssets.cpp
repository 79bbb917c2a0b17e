#include "game/core/DataAssets.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/platform/ReadFile.h"
#include "game/content/ArenaTemplates.h"

namespace rf {
namespace {

using nlohmann::json;

// The largest data file read: the shipped ones are a few dozen kilobytes.
constexpr std::size_t kLargestDataFile = 64u << 20;

void Error(const std::string& file, const std::string& key, const std::string& message) {
    RF_LOG_ERROR(file << ": " << key << ": " << message);
}

// Parses the text; on failure reports where and returns a discarded value.
json ParseOrDiscard(const std::string& file, const std::string& text) {
    json root;
    if (!DataAssets::ParseJson(file, text, root)) return json(json::value_t::discarded);
    return root;
}

// The top level must be an object holding exactly the asset's one field.
const json* AssetField(const std::string& file, const json& root, const char* field) {
    if (root.is_discarded()) return nullptr;
    if (!root.is_object()) {
        Error(file, "(file)", std::string("expected an object with the field \"") + field + "\"");
        return nullptr;
    }
    bool ok = true;
    for (const auto& item : root.items()) {
        if (item.key() != field) {
            Error(file, item.key(),
                  std::string("unknown field (the asset has only \"") + field + "\")");
            ok = false;
        }
    }
    auto it = root.find(field);
    if (it == root.end()) {
        Error(file, field, "missing");
        return nullptr;
    }
    return ok ? &*it : nullptr;
}

// A record of named references: every key of `data` must be a field of the record and hold
// a name (text). Names are resolved with `resolve`; an empty name leaves the field empty.
template <class Record, class Value, class Resolve>
bool FillRecord(const std::string& file, const std::string& text,
                const std::vector<RecordField<Record, Value>>& fields, const Resolve& resolve,
                Record& out, int& unresolved) {
    json root = ParseOrDiscard(file, text);
    const json* data = AssetField(file, root, "data");
    if (!data) return false;
    if (!data->is_object()) {
        Error(file, "data", "expected an object of field names to names");
        return false;
    }
    Record fresh{};
    int missing = 0;
    bool ok = true;
    // The format gives no field a default: a record with a field left out is refused. The
    // first few are named; a file missing most of them says how many more.
    constexpr int kNamed = 5;
    int absent = 0;
    for (const auto& f : fields)
        if (!data->contains(f.name) && ++absent <= kNamed)
            Error(file, std::string("data.") + f.name, "missing");
    if (absent > kNamed)
        Error(file, "data", std::to_string(absent - kNamed) + " more fields missing");
    ok = absent == 0;
    for (const auto& item : data->items()) {
        const std::string key = "data." + item.key();
        const RecordField<Record, Value>* field = nullptr;
        for (const auto& f : fields)
            if (item.key() == f.name) field = &f;
        if (!field) {
            Error(file, key, "unknown field name");
            ok = false;
            continue;
        }
        if (!item.value().is_string()) {
            Error(file, key, "expected a name (text)");
            ok = false;
            continue;
        }
        const std::string name = item.value().template get<std::string>();
        if (name.empty()) {
            Error(file, key, "empty name");
            ok = false;
            continue;
        }
        Value v = resolve(name);
        if (!v) ++missing;
        fresh.*(field->member) = std::move(v);
    }
    if (!ok) return false;
    out = std::move(fresh);
    unresolved += missing;
    return true;
}

auto TemplateResolver(const TemplateRegistry& templates) {
    // Has() first: Find reports an unknown name as an error, and a missing template is only
    // content that is not there yet.
    return [&templates](const std::string& name) -> const Template* {
        return templates.Has(name) ? templates.Find(name) : nullptr;
    };
}

}  // namespace

bool DataAssets::ReadFile(const std::string& path, std::string& text) {
    std::string why;
    if (ReadWholeFile(path, kLargestDataFile, text, why) != ReadFileResult::Ok) {
        Error(path, "(file)", "cannot be read (" + why + ")");
        return false;
    }
    return true;
}

bool DataAssets::ParseJson(const std::string& file, const std::string& text, json& out) {
    // Every failure of the JSON library, not only a syntax error (a number out of range, a
    // nesting too deep), is the file's fault.
    try {
        out = json::parse(text);
        return true;
    } catch (const json::parse_error& e) {
        Error(file, "(file)", std::string("malformed JSON: ") + e.what());
    } catch (const json::exception& e) {
        Error(file, "(file)", std::string("unreadable JSON: ") + e.what());
    }
    return false;
}

bool DataAssets::ExactFields(const std::string& file, const std::string& key, const json& entry,
                             std::initializer_list<const char*> names) {
    bool ok = true;
    for (const auto& item : entry.items()) {
        bool known = false;
        for (const char* name : names)
            known = known || item.key() == name;
        if (!known) {
            Error(file, key + "." + item.key(), "unknown field");
            ok = false;
        }
    }
    for (const char* name : names)
        if (!entry.contains(name)) {
            Error(file, key + "." + name, "missing");
            ok = false;
        }
    return ok;
}

DataAssets& DataAssets::Current() {
    return World::Current().System<DataAssets>();
}

int DataAssets::CampaignLevelCount() {
    if (!World::HasCurrent()) return -1;
    const DataAssets* assets = World::Current().FindSystem<DataAssets>();
    if (!assets || !assets->loaded_) return -1;
    return static_cast<int>(assets->dataLevel.entitys.size());
}

bool DataAssets::Parse(const std::string& file, const std::string& text,
                       const TemplateRegistry& templates, DataEquids& out, int& unresolved) {
    return FillRecord(file, text, Equids::Fields(), TemplateResolver(templates), out.data,
                      unresolved);
}

bool DataAssets::Parse(const std::string& file, const std::string& text,
                       const TemplateRegistry& templates, DataArmor& out, int& unresolved) {
    return FillRecord(file, text, Armor::Fields(), TemplateResolver(templates), out.data,
                      unresolved);
}

bool DataAssets::Parse(const std::string& file, const std::string& text,
                       const TemplateRegistry& templates, DataMap& out, int& unresolved) {
    return FillRecord(file, text, Maps::Fields(), TemplateResolver(templates), out.data,
                      unresolved);
}

bool DataAssets::Parse(const std::string& file, const std::string& text,
                       const SpriteLookup& sprites, Data_Magic& out, int& unresolved) {
    auto resolve = [&sprites](const std::string& name) -> std::shared_ptr<Sprite> {
        return sprites ? sprites(name) : nullptr;
    };
    return FillRecord(file, text, Magic::Fields(), resolve, out.data, unresolved);
}

bool DataAssets::Parse(const std::string& file, const std::string& text,
                       const TemplateRegistry& templates, DataLevel& out, int& unresolved) {
    json root = ParseOrDiscard(file, text);
    const json* list = AssetField(file, root, "entitys");
    if (!list) return false;
    if (!list->is_array()) {
        Error(file, "entitys", "expected a list of template names");
        return false;
    }
    auto resolve = TemplateResolver(templates);
    std::vector<const Template*> entitys;
    int missing = 0;
    bool ok = true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        if (!entry.is_string()) {
            Error(file, "entitys[" + std::to_string(i) + "]", "expected a template name (text)");
            ok = false;
            continue;
        }
        const std::string name = entry.get<std::string>();
        if (name.empty()) {
            Error(file, "entitys[" + std::to_string(i) + "]", "empty name");
            ok = false;
            continue;
        }
        const Template* t = resolve(name);
        if (!t) ++missing;
        entitys.push_back(t);
    }
    // The campaign is a fixed set of levels: a shorter list would leave stored progress
    // pointing past its end (and read as level 1), a longer one levels without buttons.
    if (list->size() != static_cast<std::size_t>(ArenaTemplates::kLevelCount)) {
        Error(file, "entitys",
              "the campaign has " + std::to_string(ArenaTemplates::kLevelCount) +
                  " levels, this list " + std::to_string(list->size()));
        ok = false;
    }
    if (!ok) return false;
    out.entitys = std::move(entitys);
    unresolved += missing;
    return true;
}

bool DataAssets::Load(const std::string& dir, const TemplateRegistry& templates,
                      const SpriteLookup& sprites) {
    bool ok = true;
    // Names that found nothing are reported by the start-up check of the kinds (CatalogCheck).
    auto load = [&](const char* name, auto& asset, const auto& resolver) {
        const std::string path = dir + "/" + name;
        std::string text;
        int unresolved = 0;
        if (!ReadFile(path, text) || !Parse(path, text, resolver, asset, unresolved)) {
            ok = false;
        }
    };
    load("equids.json", dataEquids, templates);
    load("armor.json", dataArmor, templates);
    load("magic_ragdoll.json", dataRagdoll, sprites);
    load("magic_android.json", dataAndroid, sprites);
    load("magic_bone.json", dataBone, sprites);
    load("magic_bambo.json", dataBambo, sprites);
    load("levels.json", dataLevel, templates);
    load("maps.json", dataMap, templates);
    loaded_ = loaded_ || ok;
    return ok;
}

}  // namespace rf
