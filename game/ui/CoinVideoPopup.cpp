#include "game/ui/CoinVideoPopup.h"

#include "game/ads/AdsManager.h"
#include "game/services/HandleFireBase.h"
#include "game/ui/RewardPopups.h"
#include "game/ui/RewardTables.h"

namespace rf {

const RewardTables& CoinVideoPopup::Tables() const {
    return tables ? *tables : RewardTables::Current();
}

void CoinVideoPopup::WatchAds_Coin() {
    CoinVideoPopup* self = this;
    // Advertising switched off: the coins come at once.
    if (RewardPopups::AskForCoinVideo(
            this, [self](bool completed) { self->OnRewardedVideo(completed); },
            panelNotInternet.get()))
        Grant();
}

void CoinVideoPopup::OnRewardedVideo(bool completed) {
    if (!completed) return;
    if (AdsManager::Instance) AdsManager::Instance->LoadRewardedAd();
    if (Grant() && HandleFireBase::Instance)
        HandleFireBase::Instance->LogEventWithString(RewardEvent());
}

void CoinVideoPopup::BtnExit() {
    gameObject()->SetActive(false);
}

}  // namespace rf
