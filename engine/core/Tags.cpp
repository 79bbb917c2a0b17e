#include "engine/core/Tags.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace rf {
namespace {
std::vector<std::string>& TagNames() {
    static std::vector<std::string> names{"Untagged"};
    return names;
}
// The ids by name (tags are compared on every contact: no scan of the names).
std::unordered_map<std::string, int>& TagIds() {
    static std::unordered_map<std::string, int> ids{{"Untagged", 0}};
    return ids;
}
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names = [] {
        std::vector<std::string> n(32);
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
const std::string kEmpty;
}  // namespace

void Tags::Declare(const std::vector<std::string>& names) {
    for (const auto& n : names) {
        if (Known(n)) continue;
        TagIds().emplace(n, static_cast<int>(TagNames().size()));
        TagNames().push_back(n);
    }
}

bool Tags::Known(const std::string& name) {
    return TagIds().count(name) != 0;
}

int Tags::Id(const std::string& name) {
    const auto& ids = TagIds();
    if (auto it = ids.find(name); it != ids.end()) return it->second;
    Log::Once(LogLevel::Error, "tag:" + name, "unknown tag '" + name + "'");
    return -1;
}

const std::string& Tags::Name(int id) {
    const auto& names = TagNames();
    return id >= 0 && id < static_cast<int>(names.size()) ? names[id] : kEmpty;
}

void LayerMask::Declare(const std::vector<std::string>& names) {
    auto& layers = LayerNames();
    for (std::size_t i = 0; i < names.size() && i < 32; ++i)
        if (!names[i].empty()) layers[i] = names[i];
}

int LayerMask::NameToLayer(const std::string& name) {
    const auto& layers = LayerNames();
    for (int i = 0; i < 32; ++i)
        if (!layers[i].empty() && layers[i] == name) return i;
    Log::Once(LogLevel::Error, "layer:" + name, "unknown layer '" + name + "'");
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? LayerNames()[layer] : kEmpty;
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string> names) {
    std::uint32_t m = 0;
    for (const auto& n : names) {
        int l = NameToLayer(n);
        if (l >= 0) m |= 1u << l;
    }
    return LayerMask(m);
}

}  // namespace rf
