#include "engine/physics/PhysicsDebugDraw.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace rf {
namespace {

constexpr int kCircleSegments = 16;
constexpr Color kDynamic{0.9f, 0.7f, 0.7f};
constexpr Color kAsleep{0.6f, 0.6f, 0.6f};
constexpr Color kKinematic{0.5f, 0.5f, 0.9f};
constexpr Color kStatic{0.5f, 0.9f, 0.5f};
constexpr Color kTrigger{0.95f, 0.9f, 0.3f};
constexpr Color kJoint{0.5f, 0.8f, 0.8f};

Color BodyColor(const b2Body* b) {
    switch (b->GetType()) {
        case b2_staticBody:
            return kStatic;
        case b2_kinematicBody:
            return kKinematic;
        default:
            return b->IsAwake() ? kDynamic : kAsleep;
    }
}

void AddFixture(const b2Fixture* f, std::vector<PhysicsDebugDraw::Outline>& out) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    Color color = f->IsSensor() ? kTrigger : BodyColor(f->GetBody());
    const b2Shape* shape = f->GetShape();
    switch (shape->GetType()) {
        case b2Shape::e_circle: {
            auto* c = static_cast<const b2CircleShape*>(shape);
            b2Vec2 center = b2Mul(xf, c->m_p);
            PhysicsDebugDraw::Outline ring{{}, true, color};
            for (int i = 0; i < kCircleSegments; ++i) {
                float a = 2.0f * Mathf::PI * static_cast<float>(i) / kCircleSegments;
                ring.points.push_back(
                    ToVector(center + c->m_radius * b2Vec2(std::cos(a), std::sin(a))));
            }
            out.push_back(std::move(ring));
            // A spoke shows the turn.
            b2Vec2 spoke = center + c->m_radius * b2Mul(xf.q, b2Vec2(1.0f, 0.0f));
            out.push_back({{ToVector(center), ToVector(spoke)}, false, color});
            break;
        }
        case b2Shape::e_polygon: {
            auto* p = static_cast<const b2PolygonShape*>(shape);
            PhysicsDebugDraw::Outline poly{{}, true, color};
            for (int32 i = 0; i < p->m_count; ++i)
                poly.points.push_back(ToVector(b2Mul(xf, p->m_vertices[i])));
            out.push_back(std::move(poly));
            break;
        }
        case b2Shape::e_edge: {
            auto* e = static_cast<const b2EdgeShape*>(shape);
            out.push_back({{ToVector(b2Mul(xf, e->m_vertex1)), ToVector(b2Mul(xf, e->m_vertex2))},
                           false,
                           color});
            break;
        }
        case b2Shape::e_chain: {
            auto* ch = static_cast<const b2ChainShape*>(shape);
            PhysicsDebugDraw::Outline line{{}, false, color};
            for (int32 i = 0; i < ch->m_count; ++i)
                line.points.push_back(ToVector(b2Mul(xf, ch->m_vertices[i])));
            out.push_back(std::move(line));
            break;
        }
        default:
            break;
    }
}

}  // namespace

bool PhysicsDebugDraw::enabled() {
    PhysicsWorld* w = World::Current().FindSystem<PhysicsWorld>();
    return w && w->debugDrawEnabled;
}

void PhysicsDebugDraw::SetEnabled(bool on) {
    World::Current().System<PhysicsWorld>().debugDrawEnabled = on;
}

std::vector<PhysicsDebugDraw::Outline> PhysicsDebugDraw::Collect() {
    std::vector<Outline> out;
    PhysicsWorld* w = World::Current().FindSystem<PhysicsWorld>();
    if (!w) return out;
    w->Sync();
    b2World& world = w->box2d();
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            AddFixture(f, out);
    for (b2Joint* j = world.GetJointList(); j; j = j->GetNext()) {
        Vector2 ca = ToVector(j->GetBodyA()->GetPosition());
        Vector2 cb = ToVector(j->GetBodyB()->GetPosition());
        Vector2 pa = ToVector(j->GetAnchorA());
        Vector2 pb = ToVector(j->GetAnchorB());
        bool groundA = j->GetBodyA() == w->groundBody();
        if (groundA) {
            out.push_back({{pa, pb, cb}, false, kJoint});
        } else {
            out.push_back({{ca, pa, pb, cb}, false, kJoint});
        }
    }
    return out;
}

}  // namespace rf
