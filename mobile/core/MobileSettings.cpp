#include "mobile/core/MobileSettings.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/StoredJson.h"

namespace rf {
namespace {

using nlohmann::json;

// Copies a text value at `key` into `out`; anything but a text is reported and skipped.
void ReadText(const json& obj, const char* key, const std::string& where, std::string& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    if (!it->is_string() || it->get<std::string>().empty()) {
        RF_LOG_ERROR(where << key << "' must be a non-empty text; using the stand-in value");
        return;
    }
    out = it->get<std::string>();
}

void WarnUnknownKeys(const json& obj, std::initializer_list<const char*> known,
                     const std::string& where) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool ok = false;
        for (const char* k : known)
            ok = ok || it.key() == k;
        if (!ok) RF_LOG_WARN(where << it.key() << "' is not a known key; ignored");
    }
}

}  // namespace

MobileSettings MobileSettings::Load(const std::string& dataDir) {
    MobileSettings s;
    if (dataDir.empty()) return s;
    const std::string path = (std::filesystem::path(dataDir) / kFileName).string();
    StoredFile file(path, "mobile settings", StoredFile::kLimit);
    json root;
    if (!LoadStoredJson(file, root)) return s;
    if (!root.is_object()) {
        RF_LOG_ERROR(path << ": not a JSON object; using the stand-in identifiers");
        return s;
    }
    const std::string where = path + ": key '";
    WarnUnknownKeys(root, {"sdk_key", "ad_units", "test_device_id"}, where);
    ReadText(root, "sdk_key", where, s.sdkKey);
    ReadText(root, "test_device_id", where, s.testDeviceId);
    if (auto units = root.find("ad_units"); units != root.end()) {
        if (!units->is_object()) {
            RF_LOG_ERROR(where << "ad_units' must be an object; using the stand-in ad units");
        } else {
            const std::string unitWhere = where + "ad_units.";
            WarnUnknownKeys(*units, {"banner", "interstitial", "rewarded", "app_open", "native"},
                            unitWhere);
            ReadText(*units, "banner", unitWhere, s.adUnits.banner);
            ReadText(*units, "interstitial", unitWhere, s.adUnits.interstitial);
            ReadText(*units, "rewarded", unitWhere, s.adUnits.rewarded);
            ReadText(*units, "app_open", unitWhere, s.adUnits.appOpen);
            ReadText(*units, "native", unitWhere, s.adUnits.native);
        }
    }
    return s;
}

}  // namespace rf
