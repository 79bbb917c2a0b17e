#pragma once
// The coin popup of the battle scene (sandbox and campaign): coins for a rewarded video. The
// in-game panel's coin button shows it. The amount follows the stored campaign level (a row of
// RewardTables::levels, read in every mode) and the number of videos already rewarded in this
// scene (GameController::numWatched: 0, 1, then held at 2), so a row pays its first, second,
// and from then on its third amount. Coins go into the stored GameData::Coins and the play
// field's coin label shows them at once. Watching works as in every coin popup
// (CoinVideoPopup).
//
// A level outside the table writes no offer and pays nothing, though the view count still
// rises (and a watched video still logs its event). The popup pauses nothing.

#include "game/ui/CoinVideoPopup.h"

namespace rf {

class PanelRewardCoin : public CoinVideoPopup {
  public:
    // The analytics event of a completed video.
    static constexpr const char* kRewardEvent = "ads_reward_show_coin";
    static constexpr int kMaxCount = 2;

    // Writes the offer of the current view count from a row's three amounts.
    void SetCoin(int first, int second, int third);
    // Pays the amount of the current view count and refreshes the play field's coin label.
    void SetCoin2(int first, int second, int third);

  protected:
    // Each showing writes the offer: a prefix text and the amount.
    void OnEnable() override;
    // Pays, counts the view and hides the popup; always true, so every watched video logs.
    bool Grant() override;
    const char* RewardEvent() const override { return kRewardEvent; }

  private:
    void ShowOffer();
    void GrantCoins();
    void CountGrant();
};

}  // namespace rf
