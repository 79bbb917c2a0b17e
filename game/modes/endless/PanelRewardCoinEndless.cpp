#include "game/modes/endless/PanelRewardCoinEndless.h"

#include <string>

#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/ui/RewardTables.h"

namespace rf {

void PanelRewardCoinEndless::OnEnable() {
    const bool left = number >= 0 && number < kGrants;
    if (left && txtCoin) txtCoin->text = std::to_string(Tables().endless[number]);
    if (btnWatch) btnWatch->SetInteractable(left);
    if (txtAllUsed) txtAllUsed->SetActive(!left);
}

bool PanelRewardCoinEndless::Grant() {
    const bool paid = number >= 0 && number < kGrants;
    if (paid) {
        // A balance near the top stays at the top rather than wrapping round.
        GameData::EndlessCoins(
            Mathf::SaturatedAdd(GameData::EndlessCoins(), Tables().endless[number]));
        if (txtCoin2) txtCoin2->text = std::to_string(GameData::EndlessCoins());
    }
    ++number;
    gameObject()->SetActive(false);
    return paid;
}

}  // namespace rf
