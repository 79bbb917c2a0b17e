#include "game/ui/PanelReward.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/core/PrefsManager.h"
#include "game/core/RootManager.h"
#include "game/sandbox/GameController.h"
#include "game/services/HandleFireBase.h"

namespace rf {

void PanelReward::WatchVideo() {
    if (!PrefsManager::IsOnline()) {
        if (panelNotInternet) panelNotInternet->SetActive(true);
        return;
    }
    if (!AdsManager::Instance) return;
    Ref<PanelReward> self = this;
    AdsManager::Instance->ShowVideoReward([self](bool completed) {
        if (self) self->OnRewardedVideo(completed);
    });
    if (RootManager::Instance && !RootManager::Instance->isShowAds) gameObject()->SetActive(true);
}

void PanelReward::OnRewardedVideo(bool completed) {
    if (!completed) return;
    if (AdsManager::Instance) AdsManager::Instance->LoadRewardedAd();
    if (GameController* controller = GameController::Instance) {
        for (const LockRow& lock : LockRows()) {
            if (!(controller->*lock.press)) continue;
            if (const Ref<GameObject>& mark = this->*lock.mark) mark->SetActive(false);
            controller->*lock.lock = false;
        }
    }
    gameObject()->SetActive(false);
    if (HandleFireBase::Instance) HandleFireBase::Instance->LogEventWithString(kRewardEvent);
}

void PanelReward::Btn_OffPopup() {
    gameObject()->SetActive(false);
    if (GameController::Instance) GameController::Instance->ResetPress_ItemVideo();
}

}  // namespace rf
