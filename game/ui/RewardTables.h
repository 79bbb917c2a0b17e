#pragma once
// The coin amounts that rewarded videos pay, authored in assets/data/rewards.json:
//
//   {"coinReward": {"offers": ["<first>", "<second>", "<third>"],
//                   "levels": [[600, 1000, 1500], ...one row per campaign level...]},
//    "endlessCoinReward": [1000, 3000, 9000]}
//
// The coin popup of the battle scene (PanelRewardCoin) offers a level's row by the number of
// videos already rewarded (first, second, third and later), each amount behind its own offer
// text; the endless coin panel (PanelRewardCoinEndless) pays its three amounts in turn.
//
// Loaded once at start and read-only afterwards. The check is complete: exactly kLevelRows
// rows of three amounts, every amount a whole number above 0, three non-empty offer texts and
// no unknown field; any fault is an error naming the file and the key, and the tables keep
// their previous contents.

#include <array>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace rf {

class RewardTables : public EngineSystem {
  public:
    // One row per campaign level.
    static constexpr int kLevelRows = 30;
    using Amounts = std::array<int, 3>;

    std::array<std::string, 3> offers;
    std::vector<Amounts> levels;  // index = campaign level, 0-based
    Amounts endless{};

    // The running world's tables (empty until loaded).
    static RewardTables& Current();

    bool Load(const std::string& path);
    static bool Parse(const std::string& file, const std::string& json, RewardTables& out);
    bool loaded() const { return loaded_; }

  private:
    bool loaded_ = false;
};

}  // namespace rf
