#pragma once
// The endless mode's data asset, authored in assets/data/endless.json: the towers' starting
// health, where the towers, the spawn points and the ladder's posts stand, the six steps of the
// tower-guard ladder and the thirty red waves.
//
//   {"towerHealth": 2500,
//    "towerX": 52, "pointLeftX": [...], "pointBossX": -40, "pointLeftRewardX": [...],
//    "pointRightX": [...16 or more...], "spawnHeight": 2.5,
//    "ladder": [{"price": 1500, "spawns": [["Ragdoll_Xanh_L", "guard"], ["Bow_L", "item"]]}, ...],
//    "waves": [{"wave": 1, "equipment": 3, "people": 3,
//               "points": [[0, "woon_R", "Ragdoll_Do_R"], [[4, 5], "pike_R", ...], ...]}, ...]}
//
// Points stand at x positions; the scene puts each on the chosen map's ground. A wave's points
// list, per red point (or per range [from, to] of points), the templates spawned there in
// their order; a template that is a fighter, pet or machine is a red person, anything else is
// equipment. The equipment and people counts of each wave are checked against its entries, so
// a mistyped row fails the load. Every name must be an `Equids` field of the side it is used
// for; any fault is an error naming the file and the key.

#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "game/core/Equids.h"

namespace rf {

using EquidsField = const Template* Equids::*;

struct EndlessWaveEntry {
    int point = 0;
    EquidsField field = nullptr;
    std::string name;
    bool person = false;
};

struct EndlessWave {
    // In the table's order: by point, and at each point in the listed order.
    std::vector<EndlessWaveEntry> entries;
    int equipment = 0;
    int people = 0;
};

struct EndlessLadderSpawn {
    enum class Role { Guard, Machine, Item };
    EquidsField field = nullptr;
    std::string name;
    Role role = Role::Item;
};

struct EndlessLadderStep {
    int price = 0;
    std::vector<EndlessLadderSpawn> spawns;
};

// The asset's contents.
struct EndlessTable {
    static constexpr int kWaveCount = 30;
    static constexpr int kLadderSteps = 6;
    static constexpr int kMinRedPoints = 16;

    int towerHealth = 0;
    float towerX = 0.0f;
    float spawnHeight = 0.0f;
    std::vector<float> pointLeftX;
    float pointBossX = 0.0f;
    std::vector<float> pointLeftRewardX;
    std::vector<float> pointRightX;
    std::vector<EndlessLadderStep> ladder;
    // Waves 1..30 at indices 0..29.
    std::vector<EndlessWave> waves;
};

class EndlessData : public EngineSystem {
  public:
    EndlessTable table;

    // The running world's asset (empty until loaded).
    static EndlessData& Current();
    // Whether a red template is a person (fighter, pet or machine) rather than equipment.
    static bool IsRedPerson(const std::string& field);

    bool Load(const std::string& path);
    static bool Parse(const std::string& file, const std::string& text, EndlessTable& out);
    bool loaded() const { return loaded_; }

  private:
    bool loaded_ = false;
};

}  // namespace rf
