#pragma once
// The laser bomb stuck on a fighter's torso (its carrier). It waits for its own side's battle
// start; from a second after it, it looks five times a second for the other side's fighters
// within `fieldoImpact`, and at the first one it fires once: an explosion and a laser burst
// appear on the carrier and follow it for a second, and the bomb goes. The bomb itself hurts
// nobody: the laser burst does (LaserBurst on the effect's template).

#include "engine/core/Behaviour.h"
#include "engine/core/Tags.h"

namespace rf {

class GameObject;
struct Template;

class BomLaze : public Behaviour {
  public:
    bool isLeft = false;
    const Template* effectLaze = nullptr;
    const Template* effectEx = nullptr;
    LayerMask layerPoint_L;
    LayerMask layerPoint_R;
    float fieldoImpact = 0.0f;

    static constexpr float kFirstCheck = 1.0f;
    static constexpr float kCheckPeriod = 0.2f;
    static constexpr float kEffectSeconds = 1.0f;

    void Battle();
    void Detonate();
    bool HasTarget_L() const;
    bool HasTarget_R() const;
    // The explosion: on the parent, turned like the template, its local scale then 1 (so it
    // takes the carrier's scale and mirror).
    static GameObject* SpawnEffEx(const Template* t, GameObject* parent);
    // The laser: on the parent with no rotation, its world size kept.
    static GameObject* SpawnEffect(const Template* t, GameObject* parent);
    bool fired() const { return fired_; }

  protected:
    void Awake() override;

  private:
    bool fired_ = false;
};

}  // namespace rf
