#pragma once
// The laser of a laser bomb: the moment it appears it cuts every body part of `targets` within
// `radius` once for `damage`, with `force` of push away from it; the beams it draws turn for
// the second the effect lives.

#include "engine/core/Behaviour.h"
#include "engine/core/Tags.h"

namespace rf {

class LaserBurst : public Behaviour {
  public:
    LayerMask targets;
    float radius = 0.0f;
    int damage = 0;
    int force = 0;
    float spin = 360.0f;  // degrees a second of the drawn beams

    int reached() const { return reached_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    int reached_ = 0;
};

}  // namespace rf
