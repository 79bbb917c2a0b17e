#pragma once
// What the hazards share: the area test and the blast of a bomb, a mine or a can, and the
// effect copy they leave behind.
//
// A blast goes through every collider of `mask` in the circle, in the query's order. Each one's
// object is pushed away from the centre, in the engine's force mode, by its offset from the
// centre times `force`: the offset is not normalised, so an object twice as far is pushed twice
// as hard and one exactly at the centre not at all. An object without a rigid body of its own is
// not pushed. With `damage` above 0 a body part among them then takes `TakeDamage(damage,
// force)`. Every collider counts: an object with two colliders in the circle is pushed and hit
// twice.

#include "engine/core/Tags.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace rf {

class GameObject;
struct Template;

class Blast {
  public:
    // An effect copy lives this long.
    static constexpr float kEffectSeconds = 1.0f;

    // True when a collider of `mask` overlaps the circle.
    static bool AreaTest(Vector2 centre, float radius, LayerMask mask);
    // The push (and with `damage` > 0 the hit) of one blast over one mask. Returns how many
    // colliders it reached.
    static int Push(Vector2 centre, float radius, LayerMask mask, int force, int damage = 0);
    // A copy of `effect` at `position` with the template's own rotation and no parent, removed
    // a second later. Nothing for no template.
    static GameObject* SpawnEffect(const Template* effect, Vector3 position);
};

}  // namespace rf
