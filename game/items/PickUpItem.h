#pragma once
// What every item lying on the field for a fighter to take shares: whether a fighter took it,
// and its removal when nobody did in time. A taken item is removed by the fighter.

#include "engine/core/Behaviour.h"

namespace rf {

class PickUpItem : public Behaviour {
  public:
    bool isPicked = false;  // a fighter took it

  protected:
    // Removes the item `seconds` from now unless a fighter has taken it by then.
    void RemoveUnpickedAfter(float seconds);

  private:
    void DestroyIfUnpicked();
};

}  // namespace rf
