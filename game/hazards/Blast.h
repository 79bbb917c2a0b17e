#pragma once
// What the hazards share: the area test and the blast of a bomb, a mine or a can, and the
// effect copy they leave behind.
//
// A blast pushes every object with a collider of `mask` in the circle away from the centre, in
// the engine's force mode, along the unit direction times `force` (so the push is the same at
// every distance and an object exactly at the centre is not pushed: no direction, no NaN). An
// object without a rigid body of its own is left out. Each object counts once per blast, however
// many of its colliders the circle finds, so a fighter with more colliders is not hit harder.
// With `damage` above 0 every body part among them then takes `TakeDamage(damage, force)`.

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
    // objects it reached.
    static int Push(Vector2 centre, float radius, LayerMask mask, int force, int damage = 0);
    // A copy of `effect` at `position` with the template's own rotation and no parent, removed
    // a second later. Nothing for no template.
    static GameObject* SpawnEffect(const Template* effect, Vector3 position);
};

}  // namespace rf
