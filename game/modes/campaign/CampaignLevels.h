#pragma once
// The campaign's level table: for each of the thirty levels its coin budget, its spawn points
// on the red half of its map, and what it spawns there for the red side, in two ordered lists
// (the loose equipment first, then the people: fighters, machines and pets). Authored in
// assets/data/campaign_levels.json, one entry per level in level order:
//
//   {"levels": [{"level": 1, "coin": 90, "points": [[12.0, 1.6], ...],
//                "equipment": [[0, "woon_R"], ...], "people": [[0, "Ragdoll_Do_R"], ...]},
//               ...]}
//
// A spawn is [point index, Equids field]; the lists give the exact spawn order. Loading checks
// the whole file: exactly kLevelCount entries numbered 1.. in order, a budget of 0 or more,
// points as pairs of finite numbers, every spawn naming an existing point and a red field of
// the item table (ending in "_R"), and no unknown key. A fault is an error naming the file and
// the key, and the table keeps its previous contents.

#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector2.h"
#include "game/content/ArenaTemplates.h"
#include "game/core/Equids.h"

namespace rf {

struct LevelSpawn {
    int point = 0;
    std::string field;  // the Equids field, e.g. "sword_R"
    const Template* Equids::*member = nullptr;
};

struct CampaignLevelData {
    int coin = 0;
    std::vector<Vector2> points;  // world positions (the level object stands at the origin)
    std::vector<LevelSpawn> equipment;
    std::vector<LevelSpawn> people;
};

class CampaignLevels : public EngineSystem {
  public:
    // One entry per level object.
    static constexpr int kLevelCount = ArenaTemplates::kLevelCount;

    std::vector<CampaignLevelData> levels;

    // The running world's table (empty until loaded).
    static CampaignLevels& Current();
    // Level `index` (0-based), or nullptr outside the table.
    const CampaignLevelData* Find(int index) const;

    bool Load(const std::string& path);
    static bool Parse(const std::string& file, const std::string& text,
                      std::vector<CampaignLevelData>& out);
    bool loaded() const { return loaded_; }

  private:
    bool loaded_ = false;
};

}  // namespace rf
