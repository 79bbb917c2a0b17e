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
// A purchase that cannot happen always says why: the no-fighter notice when the green side
// has no fighter, or no bought fighter is alive for a drop; the no-taker notice when bought
// fighters exist but none can take the item. Each purchase charges its own item's price.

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

    // Whether the fighter can take equipment of the rule.
    static bool Passes(ShopRule rule, const CharacterController& fighter);

  private:
    // The no-fighter notice, whatever the ladder guards count.
    static void ShowNoFighter();
};

}  // namespace rf
