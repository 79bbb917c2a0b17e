#include "game/ui/PanelRewardCoin.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/sandbox/GameController.h"
#include "game/ui/RewardTables.h"

namespace rf {
namespace {

int ViewCount() {
    return GameController::Instance ? GameController::Instance->numWatched : 0;
}

// The row of the stored level, or nullptr outside the table.
const RewardTables::Amounts* LevelRow(const RewardTables& tables) {
    const int level = GameData::CurrentLevel();
    if (level < 0 || level >= static_cast<int>(tables.levels.size())) return nullptr;
    return &tables.levels[level];
}

}  // namespace

void PanelRewardCoin::OnEnable() {
    ShowOffer();
}

void PanelRewardCoin::ShowOffer() {
    if (const RewardTables::Amounts* row = LevelRow(Tables()))
        SetCoin((*row)[0], (*row)[1], (*row)[2]);
}

void PanelRewardCoin::SetCoin(int first, int second, int third) {
    const int count = ViewCount();
    if (count < 0 || count > kMaxCount || !txtCoin) return;
    const int amounts[3] = {first, second, third};
    txtCoin->text = Tables().offers[count] + " " + std::to_string(amounts[count]);
}

void PanelRewardCoin::SetCoin2(int first, int second, int third) {
    const int count = ViewCount();
    if (count >= 0 && count <= kMaxCount) {
        const int amounts[3] = {first, second, third};
        // A balance near the top stays at the top rather than wrapping round.
        GameData::Coins(Mathf::SaturatedAdd(GameData::Coins(), amounts[count]));
    }
    if (GameController::Instance) GameController::Instance->UpdateCoin();
}

void PanelRewardCoin::GrantCoins() {
    if (const RewardTables::Amounts* row = LevelRow(Tables()))
        SetCoin2((*row)[0], (*row)[1], (*row)[2]);
}

void PanelRewardCoin::CountGrant() {
    if (GameController* controller = GameController::Instance)
        controller->numWatched = std::min(controller->numWatched + 1, kMaxCount);
}

bool PanelRewardCoin::Grant() {
    GrantCoins();
    CountGrant();
    gameObject()->SetActive(false);
    return true;
}

}  // namespace rf
