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
    // With every grant used the note takes the offer's place and the watch button goes: a
    // button that only looks pressable would ask for a video that pays nothing.
    if (txtCoin) txtCoin->gameObject()->SetActive(left);
    if (btnWatch) {
        btnWatch->SetInteractable(left);
        btnWatch->gameObject()->SetActive(left);
    }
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
