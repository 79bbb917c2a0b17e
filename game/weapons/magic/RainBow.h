#pragma once
// A rainbow placed on a side: once its side's battle starts it looks around itself every 0.2 s
// (first after 1 s); the first time any collider of the enemy side lies within 20 units it
// strikes once: every enemy body part inside `fieldoImpact` takes 1000 with no push, its strike
// effect shows for 5 s and the rainbow removes itself. Only fighters' body parts are hurt; the
// removal changes no count.

#include "engine/core/Behaviour.h"
#include "engine/core/Tags.h"

namespace rf {

struct Template;

class RainBow : public Behaviour {
  public:
    static constexpr float kFirstCheck = 1.0f;
    static constexpr float kCheckPeriod = 0.2f;
    static constexpr float kDetection = 20.0f;
    static constexpr int kDamage = 1000;
    static constexpr float kEffectLifetime = 5.0f;

    bool isLeft = false;
    LayerMask layerPoint_L;  // the left side's colliders (a right rainbow's targets)
    LayerMask layerPoint_R;  // the right side's colliders (a left rainbow's targets)
    float fieldoImpact = 0.0f;
    const Template* effect = nullptr;

    void Battle();
    void Spawn_Topping(const Template* t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void CheckEnemy();
    bool HasTarget_L() const;
    bool HasTarget_R() const;
    void AreaHit();

    bool armed_ = false;
    bool struck_ = false;
};

}  // namespace rf
