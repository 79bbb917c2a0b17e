#pragma once
// What a pet's strike hurts: a trigger (the bite, the claws, the fire, the sting) that deals
// a damage draw to every enemy receiver it touches, again at most every `interval` seconds per
// receiver. The pet shows and hides the object carrying it; a hidden strike hurts nothing.
// Enemies are what lies on the layers of `enemies`.

#include <cstdint>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Tags.h"
#include "engine/math/Vector3.h"

namespace rf {

class GameObject;

class PetStrike : public Behaviour {
  public:
    int damageMin = 0, damageMax = 0;
    int force = 0;  // knock-back of a hit on a head or trunk part
    float interval = 0.5f;
    LayerMask enemies;
    float blastRadius = 0.0f;  // a charge: Blast hurts every enemy receiver this near once

    void Blast(Vector3 centre);

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;

  private:
    void Hit(Collider2D* other);
    void Deal(GameObject* go);
    std::map<std::int64_t, double> next_;  // receiver's object id -> when it may be hit again
};

}  // namespace rf
