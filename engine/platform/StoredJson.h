#pragma once
// A stored file of JSON, read through StoredFile: anything but a regular file of at most the
// file's limit, or text that is no JSON, is moved aside and named in one line; no read throws.

#include <nlohmann/json.hpp>

#include "engine/platform/StoredFile.h"

namespace rf {

// True with `out` set when the file holds JSON; false when it is missing, unreadable or was set
// aside (each of these said already, but for a missing file).
inline bool LoadStoredJson(StoredFile& file, nlohmann::json& out) {
    std::string text;
    if (file.Load(text) != StoredFile::Read::Ok) return false;
    out = nlohmann::json::parse(text, nullptr, false);
    if (!out.is_discarded()) return true;
    file.SetAside("it is not JSON");
    return false;
}

}  // namespace rf
