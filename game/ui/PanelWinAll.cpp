#include "game/ui/PanelWinAll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/core/DataAssets.h"
#include "game/core/GameData.h"
#include "game/core/RootManager.h"
#include "game/modes/endless/PanelProgessEndless.h"
#include "game/sandbox/GameController.h"
#include "game/ui/PanelGameplay.h"

namespace rf {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PanelWinAll::OnEnable() {
    const bool campaign = RootManager::Campaign();
    if (!campaign) Invoke(&PanelWinAll::OffGameObject, static_cast<float>(Time));
    if (isGreen) {
        Show(txtSan, !campaign);
        Show(txtCam, campaign);
        // The win opens the next level at once, so quitting from this panel keeps it.
        if (campaign) UnlockAfterWin(GameData::CurrentLevel());
    }
    // Endless: the winner's panel empties the loser's progress bar.
    if (RootManager::Endless() && PanelProgessEndless::Instance) {
        PanelProgessEndless* progress = PanelProgessEndless::Instance.get();
        const Ref<Slider>& bar = isGreen ? progress->objRight : progress->objLeft;
        if (bar) bar->SetValue(0.0f);
    }
}

void PanelWinAll::Start() {
    if (GameController::Instance) GameController::Instance->CompleteHint();
}

void PanelWinAll::OffGameObject() {
    gameObject()->SetActive(false);
}

void PanelWinAll::UnlockAfterWin(int won) {
    if (won + 1 > GameData::UnlockedLevel()) GameData::UnlockedLevel(won + 1);
}

void PanelWinAll::Btn_NextLevel() {
    const int levels = DataAssets::CampaignLevelCount();
    const int current = GameData::CurrentLevel();
    if (current < levels - 1) GameData::CurrentLevel(current + 1);
    UnlockAfterWin(current);
    if (gamePlay) gamePlay->NextLevel();
}

}  // namespace rf
