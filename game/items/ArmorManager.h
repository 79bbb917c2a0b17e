#pragma once
// An armour item lying on the field (also the jet pack and the broom) until a fighter takes it:
// its kind, the health it hands out and whether it was taken. On its first trigger contact with
// a body part it adds its health to every part of that fighter (once per item). Not taken in
// time (7 s from its start, 4 s for a jet pack), it removes itself.

#include "game/core/ArmorType.h"
#include "game/items/IArmorItem.h"
#include "game/items/PickUpItem.h"

namespace rf {

class ArmorManager : public PickUpItem, public IArmorItem {
  public:
    static constexpr float kUnpickedLifetime = 7.0f;
    static constexpr float kJetPackLifetime = 4.0f;

    // Template: the kind and the health it hands out.
    ArmorType item = ArmorType::MilitaryArmor;
    int healthy = 0;
    // 1 once the health was handed over (to the first body part touched, taken or not).
    int i = 0;

  protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace rf
