#pragma once
// The two coin popups of the play scenes, built in one hand: a dim layer over the field, a
// window with a gold title, a big coin, the offer, a green watch button with the video mark and
// a red close button. The battle scene's popup (PanelRewardCoin) opens from the in-game
// panel's coin button; the endless one (PanelRewardCoinEndless) from its own button beside the
// endless balance. Objects are named after the methods their buttons call (WatchAds_Coin,
// BtnExit) and the popups after their fields (panelCoinReward, panelRewardCoinEndless).

namespace rf {

class GameObject;
class PanelRewardCoin;
class PanelRewardCoinEndless;
class Text;
class Transform;

class RewardPopups {
  public:
    // Both hidden; `notInternet` is the scene's no-internet notice.
    static PanelRewardCoin* BuildCoinReward(Transform* ui, GameObject* notInternet);
    static PanelRewardCoinEndless* BuildEndlessCoinReward(Transform* ui, GameObject* notInternet,
                                                          Text* balance);
};

}  // namespace rf
