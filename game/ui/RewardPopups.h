#pragma once
// The two coin popups of the play scenes, built in one hand: a dim layer over the field, a
// window with a gold title, a big coin, the offer, a green watch button with the video mark and
// a red close button. The battle scene's popup (PanelRewardCoin) opens from the in-game
// panel's coin button; the endless one (PanelRewardCoinEndless) from its own button beside the
// endless balance. Objects are named after the methods their buttons call (WatchAds_Coin,
// BtnExit) and the popups after their fields (panelCoinReward, panelRewardCoinEndless).

#include <functional>

#include "engine/math/Vector2.h"

namespace rf {

class Behaviour;
class GameObject;
class PanelRewardCoin;
class PanelRewardCoinEndless;
class Text;
class Transform;

class RewardPopups {
  public:
    // Both hidden; `notInternet` is the scene's no-internet notice.
    static PanelRewardCoin* BuildCoinReward(Transform* ui, GameObject* notInternet);
    // The endless panel brings a no-internet notice of its own, over it; `balance` is the
    // label of the endless balance it refreshes.
    static PanelRewardCoinEndless* BuildEndlessCoinReward(Transform* ui, Text* balance);
    // The button that opens the endless panel: a green video button, `Btn_CoinEndless`,
    // centred `position` from the centre of `parent`.
    static void EndlessCoinButton(Transform* parent, Vector2 position,
                                  PanelRewardCoinEndless& panel);

    // The watch button of a coin popup: online, asks the advertising manager for a rewarded
    // video whose answer reaches `onAnswer` while `owner` lives; offline, shows `notInternet`.
    // True when advertising is switched off, so the popup pays at once.
    static bool AskForCoinVideo(Behaviour* owner, std::function<void(bool)> onAnswer,
                                GameObject* notInternet);
};

}  // namespace rf
