#pragma once
// The endless mode's coin panel: endless coins for a rewarded video, 1000, 3000 and 9000 for
// the first three grants within one endless scene (RewardTables::endless). A button of the
// endless scene opens it; it closes after each grant and through its exit button. Coins go into
// the stored GameData::EndlessCoins that purchases spend and the income raises.
//
// Watching: online, the request goes to the advertising manager and only a callback with true
// pays; offline the no-internet notice shows. With advertising switched off the button pays at
// once (offline too), without a video request or analytics event.
//
// After the third grant the panel has nothing more to give: its watch button is disabled and a
// note says so, so no video is watched for nothing; a late answer for one asked before pays
// nothing and logs no event. A video's answer after the panel's scene is gone is dropped.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace rf {

class Button;
class RewardTables;
class Text;

class PanelRewardCoinEndless : public Behaviour {
  public:
    // The analytics event of a completed, paid video.
    static constexpr const char* kRewardEvent = "ads_reward_show_coin_endless";
    static constexpr int kGrants = 3;

    // The amount on offer.
    Ref<Text> txtCoin;
    // A label of the endless balance, refreshed after a grant.
    Ref<Text> txtCoin2;
    Ref<GameObject> panelNotInternet;
    // Grants made so far in this scene.
    int number = 0;
    // The watch button and the note shown once every grant is used.
    Ref<Button> btnWatch;
    Ref<GameObject> txtAllUsed;
    // The amounts (the running world's when not set).
    const RewardTables* tables = nullptr;

    // The watch button.
    void WatchAds_Coin();
    // The exit button: hides the panel.
    void BtnExit();
    // The video's result: true when it was watched to its end.
    void OnRewardedVideo(bool completed);

  protected:
    // Each showing writes the offer.
    void OnEnable() override;

  private:
    // Pays the current amount; false when every grant is used.
    bool Grant();
    const RewardTables& Tables() const;
};

}  // namespace rf
