#pragma once
// Keeps its object at a fixed world offset from another object's position, after every
// frame's updates: the offset is the one between them when the follower starts. Only the
// position follows (rotation and scale stay the object's own), so a point kept beside a
// tumbling body neither turns nor mirrors with it. Without a target it stays where it is.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace rf {

class Transform;

class PositionFollower : public Behaviour {
  public:
    Ref<Transform> target;

    Vector3 offset() const { return offset_; }

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    Vector3 offset_;
};

}  // namespace rf
