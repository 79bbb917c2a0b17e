#include "game/ui/PanelWinAll.h"

#include "engine/core/GameObject.h"
#include "game/core/DataAssets.h"
#include "game/core/GameData.h"
#include "game/core/RootManager.h"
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
    }
    // The endless mode's progress bars are emptied here once that mode has them.
}

void PanelWinAll::Start() {
    if (GameController::Instance) GameController::Instance->CompleteHint();
}

void PanelWinAll::OffGameObject() {
    gameObject()->SetActive(false);
}

void PanelWinAll::Btn_NextLevel() {
    const int levels = DataAssets::CampaignLevelCount();
    const int current = GameData::CurrentLevel();
    if (current < levels - 1) GameData::CurrentLevel(current + 1);
    if (GameData::CurrentLevel() >= GameData::UnlockedLevel())
        GameData::UnlockedLevel(GameData::UnlockedLevel() + 1);
    if (gamePlay) gamePlay->NextLevel();
}

}  // namespace rf
