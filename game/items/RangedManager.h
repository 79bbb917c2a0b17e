#pragma once
// A ranged weapon lying on the field until a fighter takes it: its kind, whether it was taken,
// the sign its gun gives every shot, and the stop flag its gun's fire routines test. Not taken
// within 10 s of its start, it removes itself.
//
// The gun behaviour (Gun2D) sits on the same object and reads these fields.

#include "game/core/RangedType.h"
#include "game/items/IRangedItem.h"
#include "game/items/PickUpItem.h"

namespace rf {

class RangedManager : public PickUpItem, public IRangedItem {
  public:
    static constexpr float kUnpickedLifetime = 10.0f;

    // Template: the kind; read to choose the grip, the aim and the firing.
    RangedType itemTypeRanged = RangedType::Cross;
    // Set by the fighter that takes the item.
    // +1 toward the holder's enemy side, -1 reversed; written by the holder at each advance.
    int direction = 0;
    // Set when the holder is frozen, broken or dead: the fire routines stop at their next step.
    bool isStop = false;

  protected:
    void Start() override;
};

}  // namespace rf
