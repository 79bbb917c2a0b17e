#include "engine/physics/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryIndex.h"

namespace rf {
namespace {

// Casts of unlimited length stop here.
constexpr float kMaxCastDistance = 100000.0f;

PhysicsWorld& Physics() {
    return World::Current().System<PhysicsWorld>();
}

// The physics world with every queued edit applied and its index up to date, as queries need it.
PhysicsWorld& Ready() {
    PhysicsWorld& w = Physics();
    w.SyncForQueries();
    return w;
}

bool CountTriggers(QueryTriggers q, const PhysicsWorld& w) {
    switch (q) {
        case QueryTriggers::Include:
            return true;
        case QueryTriggers::Ignore:
            return false;
        default:
            return w.queriesHitTriggers;
    }
}

// The collider of a fixture when it passes the mask and the trigger rule, else nullptr.
Collider2D* Accept(b2Fixture* f, LayerMask mask, bool triggers) {
    auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    if (!c) return nullptr;
    if (!mask.Contains(c->gameObject()->layer)) return nullptr;
    if (f->IsSensor() && !triggers) return nullptr;
    return c;
}

bool Earlier(const Collider2D* a, const Collider2D* b) {
    return a->GetInstanceID() < b->GetInstanceID();
}

// Calls `fn(fixture, collider)` for every fixture whose box overlaps the given box and that
// passes the mask and the trigger rule. Only the trees of the mask's layers are walked, so a
// crowd of other layers around a query costs nothing.
template <class Fn>
void ForEachCandidate(PhysicsWorld& w, Vector2 lo, Vector2 hi, LayerMask mask, bool triggers,
                      Fn&& fn) {
    struct Visit {
        const b2DynamicTree* tree;
        LayerMask mask;
        bool triggers;
        Fn* fn;
        bool QueryCallback(int32 proxyId) {
            auto* e = static_cast<const Collider2D::QueryEntry*>(tree->GetUserData(proxyId));
            if (Collider2D* c = Accept(e->fixture, mask, triggers)) (*fn)(e->fixture, c);
            return true;
        }
    };
    b2AABB box;
    box.lowerBound = ToB2(lo);
    box.upperBound = ToB2(hi);
    w.queries().ForEachTree(mask.value, [&](const b2DynamicTree& tree) {
        Visit visit{&tree, mask, triggers, &fn};
        tree.Query(&visit, box);
    });
}

// Colliders that overlap `shape` placed at `xf`, in creation order.
std::vector<Collider2D*> Overlapping(PhysicsWorld& w, const b2Shape& shape, const b2Transform& xf,
                                     LayerMask mask, bool triggers) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    std::vector<Collider2D*> out;
    ForEachCandidate(w, ToVector(box.lowerBound), ToVector(box.upperBound), mask, triggers,
                     [&](b2Fixture* f, Collider2D* c) {
                         if (std::find(out.begin(), out.end(), c) != out.end()) return;
                         const b2Transform& bxf = f->GetBody()->GetTransform();
                         for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                             if (b2TestOverlap(f->GetShape(), i, &shape, 0, bxf, xf)) {
                                 out.push_back(c);
                                 break;
                             }
                         }
                     });
    std::sort(out.begin(), out.end(), Earlier);
    return out;
}

// Calls `fn(collider)` for each fixture containing `p` (a collider with several such fixtures
// more than once).
template <class Fn>
void ForEachContaining(PhysicsWorld& w, Vector2 p, LayerMask mask, bool triggers, Fn&& fn) {
    Vector2 e{0.001f, 0.001f};
    b2Vec2 point = ToB2(p);
    ForEachCandidate(w, p - e, p + e, mask, triggers, [&](b2Fixture* f, Collider2D* c) {
        if (f->TestPoint(point)) fn(c);
    });
}

// Colliders containing `p`, in creation order.
std::vector<Collider2D*> Containing(PhysicsWorld& w, Vector2 p, LayerMask mask, bool triggers) {
    std::vector<Collider2D*> out;
    ForEachContaining(w, p, mask, triggers, [&out](Collider2D* c) {
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    });
    std::sort(out.begin(), out.end(), Earlier);
    return out;
}

// The earliest collider containing `p`, or nullptr.
Collider2D* FirstContaining(PhysicsWorld& w, Vector2 p, LayerMask mask, bool triggers) {
    Collider2D* first = nullptr;
    ForEachContaining(w, p, mask, triggers, [&first](Collider2D* c) {
        if (!first || Earlier(c, first)) first = c;
    });
    return first;
}

// Keeps the nearer hit; equal distances go to the earlier collider.
void Keep(RaycastHit2D& best, const RaycastHit2D& hit) {
    if (!best || hit.fraction < best.fraction ||
        (hit.fraction == best.fraction && Earlier(hit.collider, best.collider)))
        best = hit;
}

RaycastHit2D CastRay(PhysicsWorld& w, Vector2 origin, Vector2 dir, float length, LayerMask mask,
                     bool triggers) {
    RaycastHit2D best;
    if (Collider2D* inside = FirstContaining(w, origin, mask, triggers)) {
        best.collider = inside;
        best.point = best.centroid = origin;
        best.normal = -dir;
        return best;
    }
    if (!(length > 0.0f)) return best;
    // Each layer's tree in turn, clipped at the nearest hit so far (a hit at the same distance
    // still counts: ties go to the earlier collider, whichever tree found it).
    struct Ray {
        const b2DynamicTree* tree;
        LayerMask mask;
        bool triggers;
        float length;
        RaycastHit2D best;
        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            auto* e = static_cast<const Collider2D::QueryEntry*>(tree->GetUserData(proxyId));
            Collider2D* c = Accept(e->fixture, mask, triggers);
            if (!c) return -1.0f;  // not this one: go on as if it were not there
            b2RayCastOutput out;
            if (!e->fixture->RayCast(&out, input, e->child)) return input.maxFraction;
            RaycastHit2D hit;
            hit.collider = c;
            hit.point = hit.centroid =
                ToVector((1.0f - out.fraction) * input.p1 + out.fraction * input.p2);
            hit.normal = ToVector(out.normal);
            hit.fraction = out.fraction;
            hit.distance = out.fraction * length;
            Keep(best, hit);
            return out.fraction;
        }
    };
    Ray ray{nullptr, mask, triggers, length, {}};
    b2RayCastInput input;
    input.p1 = ToB2(origin);
    input.p2 = ToB2(origin + dir * length);
    w.queries().ForEachTree(mask.value, [&](const b2DynamicTree& tree) {
        ray.tree = &tree;
        input.maxFraction = ray.best ? ray.best.fraction : 1.0f;
        tree.RayCast(&ray, input);
    });
    return ray.best;
}

float CastLength(float distance) {
    if (!(distance > 0.0f)) return 0.0f;
    return std::min(distance, kMaxCastDistance);
}

}  // namespace

Vector2 Physics2D::gravity() {
    return Physics().gravity();
}

void Physics2D::SetGravity(Vector2 g) {
    Physics().SetGravity(g);
}

bool Physics2D::queriesHitTriggers() {
    return Physics().queriesHitTriggers;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
    Physics().queriesHitTriggers = hit;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld& w = Physics();
    if (layer2 < 0 || layer2 >= 32) {
        w.SetLayerMask(layer2, 0);  // reports the bad layer
        return;
    }
    std::uint32_t mask = w.LayerMaskOf(layer1);
    std::uint32_t bit = 1u << layer2;
    w.SetLayerMask(layer1, ignore ? (mask & ~bit) : (mask | bit));
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !Physics().LayersCollide(layer1, layer2);
}

LayerMask Physics2D::GetLayerCollisionMask(int layer) {
    return LayerMask(Physics().LayerMaskOf(layer));
}

void Physics2D::SetLayerCollisionMask(int layer, LayerMask mask) {
    Physics().SetLayerMask(layer, mask.value);
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    Physics().SetIgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    if (!a || !b) return false;
    return std::find(a->ignored_.begin(), a->ignored_.end(), b) != a->ignored_.end();
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, LayerMask mask,
                                 QueryTriggers triggers) {
    PhysicsWorld& w = Ready();
    Vector2 d = end - start;
    float length = d.magnitude();
    Vector2 dir = length > 0.0f ? d / length : Vector2{};
    return CastRay(w, start, dir, length, mask, CountTriggers(triggers, w));
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                                QueryTriggers triggers) {
    PhysicsWorld& w = Ready();
    Vector2 dir = direction.normalized();
    float length = dir.sqrMagnitude() > 0.0f ? CastLength(distance) : 0.0f;
    return CastRay(w, origin, dir, length, mask, CountTriggers(triggers, w));
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld& w = Ready();
    bool countTriggers = CountTriggers(triggers, w);
    Vector2 dir = direction.normalized();
    float length = dir.sqrMagnitude() > 0.0f ? CastLength(distance) : 0.0f;
    radius = std::max(radius, b2_linearSlop);
    Vector2 end = origin + dir * length;
    Vector2 r{radius, radius};
    Vector2 lo{std::min(origin.x, end.x), std::min(origin.y, end.y)};
    Vector2 hi{std::max(origin.x, end.x), std::max(origin.y, end.y)};

    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform start;
    start.Set(ToB2(origin), 0.0f);
    RaycastHit2D best;
    ForEachCandidate(w, lo - r, hi + r, mask, countTriggers, [&](b2Fixture* f, Collider2D* c) {
        const b2Transform& bxf = f->GetBody()->GetTransform();
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2DistanceInput din;
            din.proxyA.Set(f->GetShape(), i);
            din.proxyB.Set(&circle, 0);
            din.transformA = bxf;
            din.transformB = start;
            din.useRadii = true;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput dout;
            b2Distance(&dout, &cache, &din);
            RaycastHit2D hit;
            hit.collider = c;
            if (dout.distance <= 0.0f) {
                // Overlapping at the start.
                hit.point = ToVector(dout.pointA);
                hit.centroid = origin;
                hit.normal = -dir;
                Keep(best, hit);
                continue;
            }
            if (!(length > 0.0f)) continue;
            b2ShapeCastInput sin;
            sin.proxyA.Set(f->GetShape(), i);
            sin.proxyB.Set(&circle, 0);
            sin.transformA = bxf;
            sin.transformB = start;
            sin.translationB = ToB2(dir * length);
            b2ShapeCastOutput sout;
            if (!b2ShapeCast(&sout, &sin)) continue;
            hit.fraction = sout.lambda;
            hit.distance = sout.lambda * length;
            hit.point = ToVector(sout.point);
            hit.normal = ToVector(sout.normal);
            hit.centroid = origin + dir * hit.distance;
            Keep(best, hit);
        }
    });
    return best;
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, LayerMask mask,
                                     QueryTriggers triggers) {
    std::vector<Collider2D*> all = OverlapCircleAll(point, radius, mask, triggers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, LayerMask mask,
                                                     QueryTriggers triggers) {
    PhysicsWorld& w = Ready();
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform xf;
    xf.Set(ToB2(point), 0.0f);
    return Overlapping(w, circle, xf, mask, CountTriggers(triggers, w));
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, LayerMask mask,
                                  QueryTriggers triggers) {
    std::vector<Collider2D*> all = OverlapBoxAll(point, size, angle, mask, triggers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld& w = Ready();
    b2PolygonShape box;
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 0.001f),
                 std::max(std::fabs(size.y) * 0.5f, 0.001f));
    b2Transform xf;
    xf.Set(ToB2(point), angle * Mathf::Deg2Rad);
    return Overlapping(w, box, xf, mask, CountTriggers(triggers, w));
}

bool Physics2D::ColliderBounds(const Collider2D& collider, Vector2& lower, Vector2& upper) {
    Ready();
    bool any = false;
    b2AABB all;
    all.lowerBound.SetZero();
    all.upperBound.SetZero();
    for (b2Fixture* f : collider.fixtures_) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, i);
            if (any) {
                all.Combine(box);
            } else {
                all = box;
                any = true;
            }
        }
    }
    if (!any) return false;
    lower = ToVector(all.lowerBound);
    upper = ToVector(all.upperBound);
    return true;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld& w = Ready();
    return FirstContaining(w, point, mask, CountTriggers(triggers, w));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask mask,
                                                    QueryTriggers triggers) {
    PhysicsWorld& w = Ready();
    return Containing(w, point, mask, CountTriggers(triggers, w));
}

}  // namespace rf
