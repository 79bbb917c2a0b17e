#pragma once
// A candy projectile's look: at its start every variant is hidden and one of the first three,
// drawn at random, is shown, so a volley looks mixed.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace rf {

class GameObject;

class CandyBulletRandom : public Behaviour {
  public:
    static constexpr int kLooks = 3;

    std::vector<Ref<GameObject>> obj;  // template: the variants

    void ShowRandom();

  protected:
    void Start() override { ShowRandom(); }
};

}  // namespace rf
