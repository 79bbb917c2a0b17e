#pragma once
// One bomb item lying on the field, waiting for a fighter of its side to take it: the
// component on the item's root. It removes itself 10 s after its start unless a fighter took it
// by then. A taken item is removed by the fighter, which wears a copy of its own.

#include "game/core/BombType.h"
#include "game/items/IBombItem.h"
#include "game/items/PickUpItem.h"

namespace rf {

class BombManager : public PickUpItem, public IBombItem {
  public:
    BombType item = BombType::Bomb;

    static constexpr float kLifetime = 10.0f;

  protected:
    void Start() override;
};

}  // namespace rf
