#pragma once
// Keeps a body turned toward `targetRotation` (degrees about z): each frame the rigid body
// covers `force` x the frame time of the remaining angle, the shorter way round, through the
// physics engine's rotation move.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace rf {

class Rigidbody2D;

class EnemyToilet : public Behaviour {
  public:
    float targetRotation = 0.0f;
    Ref<Rigidbody2D> rb;
    float force = 0.0f;

    // The angle `current` turns to in one frame of `dt` (degrees, not wrapped).
    static float Toward(float current, float target, float force, float dt);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace rf
