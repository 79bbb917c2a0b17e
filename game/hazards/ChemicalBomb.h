#pragma once
// The chemical bomb: it waits for its own side's battle start, then from a second after it
// looks five times a second for the other side's fighters within a fixed 20 units (its
// `fieldoImpact` is only the circle drawn round it in an editor view). At the first
// one it lets out its gas cloud (`smokeEffect`, a child switched on) and removes itself, cloud
// and all, 5 s later; later finds only keep the cloud on.

#include "engine/core/Behaviour.h"
#include "engine/core/Tags.h"

namespace rf {

class GameObject;

class ChemicalBomb : public Behaviour {
  public:
    bool isLeft = false;
    LayerMask layerPoint_L;
    LayerMask layerPoint_R;
    float fieldoImpact = 0.0f;  // the circle an editor view draws; not the watch
    Ref<GameObject> smokeEffect;
    bool isDestroy = false;  // the removal is on its way

    static constexpr float kWatchRadius = 20.0f;
    static constexpr float kFirstCheck = 1.0f;
    static constexpr float kCheckPeriod = 0.2f;
    static constexpr float kRemoveAfter = 5.0f;

    void Battle();
    void DestroyObj();

  protected:
    void Awake() override;

  private:
    void CheckEnemy();
    bool HasTarget_L() const;
    bool HasTarget_R() const;
};

}  // namespace rf
