#pragma once
// What the two coin popups share (PanelRewardCoin of the battle scene, PanelRewardCoinEndless of
// the endless mode): coins for a rewarded video. Watching: online, the request goes to the
// advertising manager and only a callback with true pays; offline the no-internet notice shows.
// With advertising switched off the watch button pays at once (offline too), without a video
// request or analytics event. A video's answer after the popup's scene is gone is dropped.
// Each popup says what one grant pays and counts.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace rf {

class RewardTables;
class Text;

class CoinVideoPopup : public Behaviour {
  public:
    // The offer.
    Ref<Text> txtCoin;
    Ref<GameObject> panelNotInternet;
    // The amounts and offer texts (the running world's when not set).
    const RewardTables* tables = nullptr;

    // The watch button.
    void WatchAds_Coin();
    // The exit button: hides the popup.
    void BtnExit();
    // The video's result: true when it was watched to its end.
    void OnRewardedVideo(bool completed);

  protected:
    const RewardTables& Tables() const;
    // Pays the current amount, counts the grant and hides the popup; false when nothing was
    // due, so a paid video logs no event.
    virtual bool Grant() = 0;
    // The analytics event of a completed, paid video.
    virtual const char* RewardEvent() const = 0;
};

}  // namespace rf
