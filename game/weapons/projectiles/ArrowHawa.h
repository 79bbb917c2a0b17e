#pragma once
// The second arrow, which also sticks into pets and mounts: as ArrowBullet in flight and on
// body parts; a pet it touches (or merely overlaps through a trigger) gets it hung from the
// pet's anchor bone (`PetManager::bone2`), and an empty anchor leaves it where it stopped.

#include "game/weapons/projectiles/ArrowBullet.h"

namespace rf {

class ArrowHawa : public ArrowBullet {
  public:
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    void StickToPet(GameObject* pet);
};

}  // namespace rf
