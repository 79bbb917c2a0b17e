#pragma once
// The coin popup of the battle scene (sandbox and campaign): coins for a rewarded video. The
// in-game panel's coin button shows it. The amount follows the stored campaign level (a row of
// RewardTables::levels, read in every mode) and the number of videos already rewarded in this
// scene (GameController::numWatched: 0, 1, then held at 2), so a row pays its first, second,
// and from then on its third amount. Coins go into the stored GameData::Coins and the play
// field's coin label shows them at once.
//
// Watching: online, the request goes to the advertising manager and only a callback with true
// pays; offline the no-internet notice shows. With advertising switched off the button pays
// at once (offline too), without a video request or analytics event.
//
// A level outside the table writes no offer and pays nothing, though the view count still
// rises. The popup pauses nothing. A video's answer after the popup's scene is gone is dropped.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace rf {

class RewardTables;
class Text;

class PanelRewardCoin : public Behaviour {
  public:
    // The analytics event of a completed video.
    static constexpr const char* kRewardEvent = "ads_reward_show_coin";
    static constexpr int kMaxCount = 2;

    // The offer: a prefix text and the amount.
    Ref<Text> txtCoin;
    Ref<GameObject> panelNotInternet;
    // The amounts and offer texts (the running world's when not set).
    const RewardTables* tables = nullptr;

    // Writes the offer of the current view count from a row's three amounts.
    void SetCoin(int first, int second, int third);
    // Pays the amount of the current view count and refreshes the play field's coin label.
    void SetCoin2(int first, int second, int third);
    // The watch button.
    void WatchAds_Coin();
    // The exit button: hides the popup.
    void BtnExit();
    // The video's result: true when it was watched to its end.
    void OnRewardedVideo(bool completed);

  protected:
    // Each showing writes the offer.
    void OnEnable() override;

  private:
    void ShowOffer();
    void GrantCoins();
    void CountGrant();
    const RewardTables& Tables() const;
};

}  // namespace rf
