#pragma once
// The eagle's body as a part that can be hit, at any time: when its health runs out the body
// is set free to fall and the eagle dies.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/pets/IPetPartDamage.h"

namespace rf {

class BoxCollider2D;
class PetManager;
class Rigidbody2D;

class DameEagle : public Behaviour, public IPetPartDamage {
  public:
    int Healthy = 0;
    Ref<PetManager> pet;
    Ref<Rigidbody2D> rb;
    Ref<BoxCollider2D> box;

    void TakeDamage(int damage) override;
};

}  // namespace rf
