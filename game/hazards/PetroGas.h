#pragma once
// The petrol can: it lies on the field until something on one of the two shot layers hits it,
// before or during a battle, then it blows up once: every body of `layerPoint` within
// `fieldoImpact` is pushed away, every body part among them takes 800, the fire ball shows and
// the can is gone. A fighter walking into it, the ground or a blade does nothing.

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Tags.h"

namespace rf {

struct Template;

class PetroGas : public Behaviour {
  public:
    bool isLeft = false;  // the template's side; the can itself never reads it
    const Template* effect = nullptr;
    LayerMask layerPoint;
    float fieldoImpact = 0.0f;
    int force = 0;

    static constexpr int kBlastDamage = 800;
    // The layers whose touch sets it off: the shots of both sides.
    static const std::array<std::string, 2>& TriggerLayers();

    void Spawn_Topping(const Template* t);
    bool fired() const { return fired_; }

  protected:
    void OnCollisionEnter2D(const Collision2D& collision) override;

  private:
    void Explode();
    bool fired_ = false;
};

}  // namespace rf
