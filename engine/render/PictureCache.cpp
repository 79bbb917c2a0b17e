#include "engine/render/PictureCache.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace rf {
namespace {

using Key = std::pair<std::string, std::vector<float>>;

struct Kept {
    std::mutex mutex;
    std::map<Key, std::shared_ptr<Sprite>, std::less<>> pictures;
};

Kept& Store() {
    static Kept kept;
    return kept;
}

}  // namespace

std::shared_ptr<Sprite> PictureCache::Get(std::string_view kind,
                                          std::initializer_list<float> inputs,
                                          const Painter& paint) {
    Kept& kept = Store();
    Key key{std::string(kind), std::vector<float>(inputs)};
    {
        std::lock_guard<std::mutex> lock(kept.mutex);
        if (auto it = kept.pictures.find(key); it != kept.pictures.end()) return it->second;
    }
    // Painted outside the lock: a painter may ask for the pictures it is made of.
    std::shared_ptr<Sprite> picture = paint();
    if (!picture) return picture;
    std::lock_guard<std::mutex> lock(kept.mutex);
    return kept.pictures.emplace(std::move(key), std::move(picture)).first->second;
}

std::size_t PictureCache::size() {
    Kept& kept = Store();
    std::lock_guard<std::mutex> lock(kept.mutex);
    return kept.pictures.size();
}

}  // namespace rf
