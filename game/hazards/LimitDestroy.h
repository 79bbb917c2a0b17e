#pragma once
// The world limit, on the boxes that stand around the arena: whatever reaches one is
// destroyed at once (a solid contact: the object carrying the touching body; a trigger entry:
// the entering collider's own object). Whatever it is, it goes through its own removal: a
// fighter's body part takes its whole fighter, dead, out of the battle (so the side's count,
// its lists and the win panel stay right), a limb already cut off goes alone, and a pet's part
// takes its pet.

#include "engine/core/Behaviour.h"

namespace rf {

class GameObject;

class LimitDestroy : public Behaviour {
  public:
    // Removes `go` as the limit does.
    static void Remove(GameObject* go);

  protected:
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace rf
