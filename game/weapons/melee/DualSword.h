#pragma once
// A blade that a fighter holds in its hand (the two-blade weapon's pair, the other hand copies,
// the flying sword): whatever enters its trigger area while the blade lies on a held-weapon
// layer is struck, a body part with a stab and the knock-back, a machine, pet or pet part with
// damage alone; each receiver gets its own draw. A blade that no fighter placed does nothing.

#include "engine/core/Behaviour.h"

namespace rf {

class DualSword : public Behaviour {
  public:
    int damge = 0;      // the latest draw
    int damge_Min = 0;  // template: a hit deals damge_Min .. damge_Max - 1
    int damge_Max = 0;
    int force = 0;  // template: knock-back of a body-part hit

  protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace rf
