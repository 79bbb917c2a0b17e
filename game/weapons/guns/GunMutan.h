#pragma once
// The mutant's gun part: one second after its object starts it hangs itself under `parent`
// (keeping its world pose), so that from then on it moves with it. Nothing else: no battle,
// no search, no shots. Without a parent it stays loose.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace rf {

class GameObject;

class GunMutan : public Behaviour {
  public:
    static constexpr float kAttachAfter = 1.0f;

    Ref<GameObject> parent;  // template

  protected:
    void Start() override;

  private:
    void AttachToParent();
};

}  // namespace rf
