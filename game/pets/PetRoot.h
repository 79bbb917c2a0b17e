#pragma once
// A free pet's root answers hits for its pet. The root carries the rigid body, and a collision
// names the other body's object as the one it touched, while the pet's `PetManager` (with its
// box) sits on a child that the searches turn about y. Every hit that looks up `IPetDamage` on
// what it touched, bullets, stones, rockets and bare fists alike, reaches the pet through here.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/pets/IPetDamage.h"

namespace rf {

class GameObject;
class PetManager;

class PetRoot : public Behaviour, public IPetDamage {
  public:
    Ref<PetManager> pet;

    void TakeDamage(int damage) override;

    // The pet that `go` is, or is the root of (none for anything else).
    static PetManager* PetOf(GameObject* go);
};

}  // namespace rf
