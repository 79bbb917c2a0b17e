#include "game/modes/endless/PanelProgessEndless.h"

#include <string>

#include "engine/math/Mathf.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/sandbox/GameController.h"

namespace rf {

float PanelProgessEndless::BarValue(float distance) {
    return (kEmptyDistance - distance) / kEmptyDistance;
}

int PanelProgessEndless::IncomeAt(float leftBar) {
    const float x = (1.0f - leftBar) * kIncomeSpan;
    return static_cast<int>(x) + kIncomeBase;
}

void PanelProgessEndless::Start() {
    isStartCoin = false;
    SaveCoin();
}

void PanelProgessEndless::Update() {
    GameController* controller = GameController::Instance;
    if (!isStartCoin && controller && controller->value_Left >= 1) {
        StartCoin();
        isStartCoin = true;
    }
}

void PanelProgessEndless::ResetEndless() {
    GameData::EndlessCoins(kStartCoins);
    coin = kStartCoins;
    if (txtCoin) txtCoin->text = std::to_string(GameData::EndlessCoins());
}

void PanelProgessEndless::StartCoin() {
    InvokeRepeating(&PanelProgessEndless::AddIncome, kIncomeFirst, kIncomePeriod);
}

void PanelProgessEndless::ProgressLeft() {
    if (objLeft) objLeft->SetValue(BarValue(maxLeft));
}

void PanelProgessEndless::ProgressRight() {
    if (objRight) objRight->SetValue(BarValue(maxRight));
}

void PanelProgessEndless::AddIncome() {
    coin = GameData::EndlessCoins();
    // Without a bar the left side counts as far from the red tower (the full pay).
    const float left = objLeft ? objLeft->value() : 0.0f;
    coin = Mathf::SaturatedAdd(coin, IncomeAt(left));
    GameData::EndlessCoins(coin);
    if (txtCoin) txtCoin->text = std::to_string(GameData::EndlessCoins());
}

void PanelProgessEndless::SaveCoin() {
    GameData::EndlessCoins(coin);
    if (txtCoin) txtCoin->text = std::to_string(GameData::EndlessCoins());
}

}  // namespace rf
