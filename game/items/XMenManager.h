#pragma once
// One head gadget item lying on the field, waiting for a fighter of its side to take it: the
// component on the item's root. It removes itself 10 s after its start unless a fighter took it
// by then. A taken item is removed by the fighter, which wears a copy of its own.

#include "game/core/XMenType.h"
#include "game/items/IXmenItem.h"
#include "game/items/PickUpItem.h"

namespace rf {

class XMenManager : public PickUpItem, public IXmenItem {
  public:
    XMenType item = XMenType::XmenBlast;

    static constexpr float kLifetime = 10.0f;

  protected:
    void Start() override;
};

}  // namespace rf
