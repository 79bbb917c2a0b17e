#pragma once
// The loose laser bomb: it lies where it fell until a fighter's body part touches it, then
// turns into its own side's laser bomb stuck on that fighter's torso (BomLaze), whichever side
// the fighter is on. Anything else that touches it changes nothing.

#include "engine/core/Behaviour.h"

namespace rf {

class DataArmor;
class GameObject;
struct Template;

class BomSpawn : public Behaviour {
  public:
    const DataArmor* dataArmor = nullptr;  // the stuck bombs of both sides
    bool isLeft = false;

    // Removes the loose bomb and fixes its side's stuck bomb on `target`.
    void LazeBom(GameObject* target);
    // A copy of `t` at `position`, turned like `parent` and hung under it, keeping its pose.
    static GameObject* Spawn_BodyArmor(const Template* t, Vector3 position, GameObject* parent);
    bool swapped() const { return swapped_; }

  protected:
    void OnCollisionEnter2D(const Collision2D& collision) override;

  private:
    bool swapped_ = false;
};

}  // namespace rf
