#pragma once
// The 2D physics settings and queries of the current world.
//
// Layers: every collider is on its object's layer (0..31). The collision matrix says which
// layers touch; by default all do. IgnoreCollision keeps one pair of colliders apart.
//
// Queries look at the world as it is after pending edits (moved transforms, new bodies). They
// take a layer mask (a collider counts when its object's layer is in the mask) and whether
// trigger colliders count. A cast starting inside a collider hits it at distance 0. Ties and
// lists come in a stable order: nearest first, then colliders in creation order.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Tags.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace rf {

class Collider2D;

enum class QueryTriggers {
    Default,  // as Physics2D::queriesHitTriggers says
    Include,
    Ignore,
};

class Physics2D {
  public:
    // Every layer but "Ignore Raycast" (layer 2).
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << 2);
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Default (0, -9.81).
    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    // Whether queries count triggers when they are not told (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The layers that `layer` touches.
    static LayerMask GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, LayerMask mask);
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

    // First collider on the segment from start to end.
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, LayerMask mask = DefaultRaycastLayers,
                                 QueryTriggers triggers = QueryTriggers::Default);
    // First collider along a ray; `direction` need not be normalised.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                LayerMask mask = DefaultRaycastLayers,
                                QueryTriggers triggers = QueryTriggers::Default);
    // First collider a circle meets when it moves along a ray.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                   float distance = kInfinity,
                                   LayerMask mask = DefaultRaycastLayers,
                                   QueryTriggers triggers = QueryTriggers::Default);
    // Colliders overlapping a circle; the first one (in creation order), or all of them.
    static Collider2D* OverlapCircle(Vector2 point, float radius,
                                     LayerMask mask = DefaultRaycastLayers,
                                     QueryTriggers triggers = QueryTriggers::Default);
    static std::vector<Collider2D*> OverlapCircleAll(
        Vector2 point, float radius, LayerMask mask = DefaultRaycastLayers,
        QueryTriggers triggers = QueryTriggers::Default);
    // A box of `size` centred on `point`, turned by `angle` degrees.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle,
                                  LayerMask mask = DefaultRaycastLayers,
                                  QueryTriggers triggers = QueryTriggers::Default);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  LayerMask mask = DefaultRaycastLayers,
                                                  QueryTriggers triggers = QueryTriggers::Default);
    // Colliders containing a point; the first one (in creation order), or all of them.
    static Collider2D* OverlapPoint(Vector2 point, LayerMask mask = DefaultRaycastLayers,
                                    QueryTriggers triggers = QueryTriggers::Default);
    static std::vector<Collider2D*> OverlapPointAll(
        Vector2 point, LayerMask mask = DefaultRaycastLayers,
        QueryTriggers triggers = QueryTriggers::Default);

    // The box around a collider's shapes where they are in the world (pending edits applied):
    // its lower and upper corners, polygons with the thin skin (0.01) that Box2D keeps about
    // them. False, leaving both alone, for a collider that is not in the world (disabled, or
    // its object inactive).
    static bool ColliderBounds(const Collider2D& collider, Vector2& lower, Vector2& upper);
};

}  // namespace rf
