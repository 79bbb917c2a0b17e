#pragma once
// The authored data files of the game, as tests read them.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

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

// One faulty edit of an authored file: what it is, the edit, and the key its refusal names.
struct AssetFault {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    const char* key;
};

// Makes each fault's edit on the authored file `name` and hands the text to `parse`, which
// parses it as "file.json" into a record of its own, checks what the refusal leaves alone and
// returns the parser's answer: each must be refused with a message naming the fault's key.
inline void ExpectEachFaultRefused(
    const std::string& name, const std::vector<AssetFault>& faults,
    const std::function<bool(const std::string& text, const AssetFault& fault)>& parse) {
    const std::string authored = ReadAssetData(name);
    for (const AssetFault& c : faults) {
        nlohmann::json j = nlohmann::json::parse(authored);
        c.edit(j);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(parse(j.dump(), c)) << c.what;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(std::string("file.json: ") + c.key), std::string::npos)
            << c.what << ": " << log;
    }
}

}  // namespace rf::test
