#pragma once
// The proximity bomb a fighter wears on its chest: from a second after it was made it looks
// five times a second for the other side's fighters within 3 units, and at the first one it
// blows up once. The blast pushes every body of both sides within `fieldoImpact` away and hits
// every body part among them for 1000; the explosion shows where the bomb was and the bomb goes.
// It watches before and during a battle alike.

#include "engine/core/Behaviour.h"
#include "engine/core/Tags.h"

namespace rf {

struct Template;

class BombAttack : public Behaviour {
  public:
    bool isLeft = false;  // the side: which mask the proximity check watches
    int dame = 0;         // kept for the templates; the blast's damage is kBlastDamage
    const Template* effect = nullptr;
    LayerMask layerPoint;       // the left side's layers
    LayerMask layerPoint_R;     // the right side's layers
    float fieldoImpact = 0.0f;  // blast radius
    int force = 0;              // push of the blast and knock-back of each hit

    static constexpr float kFirstCheck = 1.0f;
    static constexpr float kCheckPeriod = 0.2f;
    static constexpr float kTriggerRadius = 3.0f;
    static constexpr int kBlastDamage = 1000;

    void CheckEnemy();
    // The blast now, whoever is near: once per bomb.
    void Detonate();
    bool HasTarget_L() const;
    bool HasTarget_R() const;
    void Explode();
    void Spawn_Topping(const Template* t);
    bool fired() const { return fired_; }

  protected:
    void Awake() override;

  private:
    bool fired_ = false;
};

}  // namespace rf
