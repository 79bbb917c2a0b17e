#pragma once
// The spawner on a campaign level object (one per level object, reached through Instance).
// At creation it stores the level's coin budget as the coin balance and shows it; half a
// second later it fills the red side: the level's loose equipment at its spawn points, then,
// unless the red side already counts 10 or more people, the level's fighters, machines and
// pets at the same points. Each spawn stands at its point's position with no rotation and no
// parent (the level object's removal leaves it on the field), shows the spawn effect, asks for
// the drop sound, and is registered with the red side as a person while a person flag of the
// game manager is set, as an object otherwise.
//
// The thirty level methods (Map1_Level_1 .. Map7_Level_30, the map number first) each run
// the level's two lists from the campaign table (CampaignLevels) in the same four steps; the
// dispatcher SpawnLevel picks one by `level` after clearing every person flag.
//
// The running level adds "campaign" to the state dump: its number, its budget and whether it
// has spawned yet.
//
// A spawn whose template the item table lacks, or whose point is gone, spawns nothing (a debug
// line); the table's loader already refuses points beyond the level's own.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"
#include "game/modes/campaign/CampainLevel.h"

namespace rf {

class DataEquids;
struct CampaignLevelData;
struct LevelSpawn;
struct Template;

// clang-format off
// X(method, level index)
#define RF_CAMPAIGN_LEVELS(X)                                                                   \
    X(Map1_Level_1, 0)   X(Map1_Level_2, 1)   X(Map1_Level_3, 2)                                \
    X(Map2_Level_4, 3)   X(Map2_Level_5, 4)   X(Map2_Level_6, 5)                                \
    X(Map3_Level_7, 6)   X(Map3_Level_8, 7)   X(Map3_Level_9, 8)   X(Map3_Level_10, 9)          \
    X(Map4_Level_11, 10) X(Map4_Level_12, 11) X(Map4_Level_13, 12) X(Map4_Level_14, 13)         \
    X(Map4_Level_15, 14)                                                                        \
    X(Map5_Level_16, 15) X(Map5_Level_17, 16) X(Map5_Level_18, 17) X(Map5_Level_19, 18)         \
    X(Map5_Level_20, 19)                                                                        \
    X(Map6_Level_21, 20) X(Map6_Level_22, 21) X(Map6_Level_23, 22) X(Map6_Level_24, 23)         \
    X(Map6_Level_25, 24)                                                                        \
    X(Map7_Level_26, 25) X(Map7_Level_27, 26) X(Map7_Level_28, 27) X(Map7_Level_29, 28)         \
    X(Map7_Level_30, 29)
// clang-format on

class CampainManager : public Singleton<CampainManager> {
  public:
    static constexpr float kSpawnDelay = 0.5f;
    static constexpr float kEffectSeconds = 1.0f;
    // More red people than this stops a level before its people.
    static constexpr int kRedPeopleLimit = 9;

    CampainLevel level = CampainLevel::level1;
    const DataEquids* dataEquids = nullptr;
    std::vector<Ref<Transform>> pointSpawn;
    int coin = 0;
    const Template* effect_Spawn = nullptr;

    // The dispatcher: clears the person flags and runs the level method of `level`.
    void SpawnLevel();
#define RF_CM_DECLARE_LEVEL(method, index) void method();
    RF_CAMPAIGN_LEVELS(RF_CM_DECLARE_LEVEL)
#undef RF_CM_DECLARE_LEVEL

    // One spawn of the red side at `position`.
    void SpawnEntities(const Template* entity, Vector3 position);
    void Spawn_Effect(Vector3 position);

    // The coin budget of the level being played: the running level object's, or, while none
    // stands (between a removal and the next placement), the table's for the stored level.
    static int CurrentBudget();

  protected:
    // Creation steps (after the base has taken Instance): the delayed spawn, the budget.
    void Awake() override;

  private:
    // The four steps every level method shares, over the table's entry of level `index`.
    void RunLevel(int index);
    void SpawnAll(const std::vector<LevelSpawn>& spawns);

    bool spawned_ = false;
};

}  // namespace rf
