#pragma once
// A shield lying on the field until a fighter takes it: its kind, its durability and whether it
// was taken. On its first collision with a body part it adds its durability to the health of
// every part of that fighter (once per shield, taken or not). Not taken within 10 s of its
// start, it removes itself.

#include "game/core/ShieldType.h"
#include "game/items/IShieldItem.h"
#include "game/items/PickUpItem.h"

namespace rf {

class ShieldManager : public PickUpItem, public IShieldItem {
  public:
    static constexpr float kUnpickedLifetime = 10.0f;

    // Template: the kind and the health it hands out.
    ShieldType item = ShieldType::Shield_Iron;
    int healthy = 0;
    // 1 once the health was handed over (to the first body part touched, taken or not).
    int i = 0;

  protected:
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace rf
