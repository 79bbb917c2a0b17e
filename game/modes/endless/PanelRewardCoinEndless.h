#pragma once
// The endless mode's coin panel: endless coins for a rewarded video, 1000, 3000 and 9000 for
// the first three grants within one endless scene (RewardTables::endless). A button of the
// endless scene opens it; it closes after each grant and through its exit button. Coins go into
// the stored GameData::EndlessCoins that purchases spend and the income raises. Watching works
// as in every coin popup (CoinVideoPopup).
//
// After the third grant the panel has nothing more to give: a note takes the offer's place and
// the watch button is hidden, so no video is watched for nothing; a late answer for one asked
// before pays nothing and logs no event.

#include "game/ui/CoinVideoPopup.h"

namespace rf {

class Button;
class Text;

class PanelRewardCoinEndless : public CoinVideoPopup {
  public:
    // The analytics event of a completed, paid video.
    static constexpr const char* kRewardEvent = "ads_reward_show_coin_endless";
    static constexpr int kGrants = 3;

    // A label of the endless balance, refreshed after a grant.
    Ref<Text> txtCoin2;
    // Grants made so far in this scene.
    int number = 0;
    // The watch button and the note shown once every grant is used.
    Ref<Button> btnWatch;
    Ref<GameObject> txtAllUsed;

  protected:
    // Each showing writes the offer.
    void OnEnable() override;
    // Pays the current amount; false when every grant is used.
    bool Grant() override;
    const char* RewardEvent() const override { return kRewardEvent; }
};

}  // namespace rf
