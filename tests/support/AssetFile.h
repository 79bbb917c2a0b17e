#pragma once
// The authored data files of the game, as tests read them.

#include <fstream>
#include <sstream>
#include <string>

namespace rf::test {

// The path of a file under assets/data ("text.json").
inline std::string AssetDataPath(const std::string& name) {
    return std::string(RAGFIELD_SOURCE_DIR) + "/assets/data/" + name;
}

// Its whole text (empty when it cannot be read).
inline std::string ReadAssetData(const std::string& name) {
    std::ifstream in(AssetDataPath(name));
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace rf::test
