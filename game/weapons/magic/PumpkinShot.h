#pragma once
// A thrown pumpkin: at its start it leaves the hand it was placed in and is lobbed onto the
// nearest enemy's aim point, spinning; it lands within `flightTime` seconds. The shot's common
// bullet on the same object does the hurt.

#include "engine/core/Behaviour.h"

namespace rf {

class PumpkinShot : public Behaviour {
  public:
    float flightTime = 0.9f;  // seconds to the target, at most
    float speed = 14.0f;      // units per second along the ground, at most
    float spin = 360.0f;      // degrees per second

  protected:
    void Start() override;
};

}  // namespace rf
