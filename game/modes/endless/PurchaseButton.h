#pragma once
// One button of the endless shop (a row of ShopTable): pressed, it buys its item for the green
// side with endless coins. The button's first listener is the item's selection on the game
// manager (it sets GameManager::coinCurrent to the price, or asks for the video of a locked
// item); this component's Buy is the second, on the same press.
//
// Buy, in this order: a video-locked item does nothing (the selection has asked for its video);
// the target and the position by the row's shape; one spawn through the endless manager
// (SpawnEntitiesPeopel for units and the drops that act as units, SpawnEntitiesObj for the
// rest); then the manager's BuyCoin. The spawn places nothing and BuyCoin opens the
// not-enough-coins notice when the balance is below the price, so a press either places and
// pays, or places nothing and says why.
//
//   units      a random green spawn point, or the big fighters' point
//   equipment  the torso of the first bought fighter alive that can take it by the row's rule
//              (Passes); the fighter picks it up by touch
//   drops      beside the first bought fighter alive, by the row's placement
//
// Notices: equipment (but the bomb) asks the manager for the no-fighter notice first, which
// shows when the green side has no fighter at all, tower guards counted; the no-taker notice
// shows when the last entry of the bought list is a fighter that cannot take the item (never
// for a mount). A drop with no bought fighter alive does nothing. Dead bought fighters are
// passed over like destroyed ones, so nothing is bought for a corpse. Each purchase charges its
// own item's price, and nothing is sold once the run has ended.

#include "engine/core/Behaviour.h"

namespace rf {

class CharacterController;
enum class ShopRule;
struct ShopRow;

class PurchaseButton : public Behaviour {
  public:
    const ShopRow* row = nullptr;

    // The purchase (after the item's selection on the same press).
    void Buy();
    // A press as a player's runs it: the item's selection, then its purchase.
    void Press();

    // The shop's tile of a row, on its page shown or not; null when the scene has none.
    static PurchaseButton* Of(const ShopRow* row);

    // Whether the fighter can take equipment of the rule.
    static bool Passes(ShopRule rule, const CharacterController& fighter);
};

}  // namespace rf
