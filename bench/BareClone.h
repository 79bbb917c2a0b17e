#pragma once
// A copy of a Box2D world as bare Box2D would hold it: the same bodies (pose, velocity, mass,
// flags), shapes and joints, with the game's collision rules turned into Box2D's own filter
// data (a category bit per layer and crowd role in use, its mask from the layer matrix and the
// crowd rule, and a negative group for each set of colliders of one object tree that never
// touch each other). Contacts and
// solver impulses are not copied: a copy's first step builds them and should not be timed.
//
// This header includes Box2D itself, as the bare half of a comparison must.

#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace rf::bench {

// The filter data of every fixture of a world, keyed by fixture.
using BareFilters = std::map<const b2Fixture*, b2Filter>;

// The game's collision rules over the fixtures of `physics` as Box2D filter data; empty when
// they do not fit (more than 16 layer and crowd role pairs in use).
inline BareFilters BareFiltersOf(PhysicsWorld& physics) {
    auto colliderOf = [](const b2Fixture* f) {
        return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
    };
    std::vector<const b2Fixture*> fixtures;
    for (b2Body* b = physics.box2d().GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            fixtures.push_back(f);
    // A fixture's class for the filter: its layer and its body's crowd role.
    using Class = std::pair<int, CrowdRole2D>;
    auto classOf = [&](const b2Fixture* f) {
        Collider2D* c = colliderOf(f);
        Rigidbody2D* rb = c ? c->attachedRigidbody() : nullptr;
        return Class{c ? c->gameObject()->layer : 0, rb ? rb->crowdRole() : CrowdRole2D::None};
    };
    auto classesMeet = [&physics](const Class& a, const Class& b) {
        return physics.ClassesMeet(a.first, a.second, b.first, b.second);
    };
    std::map<Class, int> bitOfClass;
    for (const b2Fixture* f : fixtures) {
        Class k = classOf(f);
        if (!bitOfClass.count(k)) {
            int bit = static_cast<int>(bitOfClass.size());
            if (bit >= 16) {
                std::fprintf(stderr, "bare copy: more than 16 layer and crowd classes in use\n");
                return {};
            }
            bitOfClass[k] = bit;
        }
    }
    // Colliders of one object tree that may not touch although their layers do share a group.
    std::map<Transform*, std::vector<std::size_t>> byRoot;
    for (std::size_t i = 0; i < fixtures.size(); ++i)
        if (Collider2D* c = colliderOf(fixtures[i])) byRoot[c->transform()->root()].push_back(i);
    std::vector<std::size_t> group(fixtures.size());
    std::iota(group.begin(), group.end(), 0);
    auto find = [&group](std::size_t i) {
        while (group[i] != i)
            i = group[i] = group[group[i]];
        return i;
    };
    for (auto& [root, members] : byRoot)
        for (std::size_t x = 0; x < members.size(); ++x)
            for (std::size_t y = x + 1; y < members.size(); ++y) {
                Collider2D* a = colliderOf(fixtures[members[x]]);
                Collider2D* b = colliderOf(fixtures[members[y]]);
                if (a == b || fixtures[members[x]]->GetBody() == fixtures[members[y]]->GetBody())
                    continue;
                if (classesMeet(classOf(fixtures[members[x]]), classOf(fixtures[members[y]])) &&
                    !physics.CanCollide(a, b))
                    group[find(members[x])] = find(members[y]);
            }
    std::map<std::size_t, int> groupIndex;
    std::vector<int> groupSize(fixtures.size(), 0);
    for (std::size_t i = 0; i < fixtures.size(); ++i)
        ++groupSize[find(i)];
    BareFilters out;
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        Class k = classOf(fixtures[i]);
        b2Filter filter;
        filter.categoryBits = static_cast<std::uint16_t>(1u << bitOfClass[k]);
        filter.maskBits = 0;
        for (const auto& [other, bit] : bitOfClass)
            if (classesMeet(k, other))
                filter.maskBits = static_cast<std::uint16_t>(filter.maskBits | (1u << bit));
        std::size_t g = find(i);
        if (groupSize[g] > 1) {
            if (!groupIndex.count(g)) groupIndex[g] = -static_cast<int>(groupIndex.size() + 1);
            filter.groupIndex = static_cast<std::int16_t>(groupIndex[g]);
        }
        out[fixtures[i]] = filter;
    }
    return out;
}

// A copy of `from` with Box2D's default contact filter reading `filters` (fixtures not listed
// keep theirs).
inline std::unique_ptr<b2World> BareCopy(const b2World& from, const BareFilters& filters) {
    auto world = std::make_unique<b2World>(from.GetGravity());
    world->SetAllowSleeping(from.GetAllowSleeping());
    world->SetContinuousPhysics(from.GetContinuousPhysics());
    std::map<const b2Body*, b2Body*> copies;
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef bd;
        bd.type = b->GetType();
        bd.position = b->GetPosition();
        bd.angle = b->GetAngle();
        bd.linearVelocity = b->GetLinearVelocity();
        bd.angularVelocity = b->GetAngularVelocity();
        bd.linearDamping = b->GetLinearDamping();
        bd.angularDamping = b->GetAngularDamping();
        bd.allowSleep = b->IsSleepingAllowed();
        bd.awake = b->IsAwake();
        bd.fixedRotation = b->IsFixedRotation();
        bd.bullet = b->IsBullet();
        bd.enabled = b->IsEnabled();
        bd.gravityScale = b->GetGravityScale();
        b2Body* copy = world->CreateBody(&bd);
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();  // copied by CreateFixture
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.isSensor = f->IsSensor();
            auto it = filters.find(f);
            fd.filter = it != filters.end() ? it->second : f->GetFilterData();
            copy->CreateFixture(&fd);
        }
        if (b->GetType() == b2_dynamicBody) {
            b2MassData md;
            b->GetMassData(&md);
            copy->SetMassData(&md);
        }
        copy->SetAwake(b->IsAwake());
        copies[b] = copy;
    }
    for (const b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
        auto* jj = const_cast<b2Joint*>(j);
        b2Body* a = copies[jj->GetBodyA()];
        b2Body* b = copies[jj->GetBodyB()];
        switch (j->GetType()) {
            case e_revoluteJoint: {
                auto* r = static_cast<b2RevoluteJoint*>(jj);
                b2RevoluteJointDef d;
                d.bodyA = a;
                d.bodyB = b;
                d.localAnchorA = r->GetLocalAnchorA();
                d.localAnchorB = r->GetLocalAnchorB();
                d.referenceAngle = r->GetReferenceAngle();
                d.enableLimit = r->IsLimitEnabled();
                d.lowerAngle = r->GetLowerLimit();
                d.upperAngle = r->GetUpperLimit();
                d.enableMotor = r->IsMotorEnabled();
                d.motorSpeed = r->GetMotorSpeed();
                d.maxMotorTorque = r->GetMaxMotorTorque();
                d.collideConnected = r->GetCollideConnected();
                world->CreateJoint(&d);
                break;
            }
            case e_weldJoint: {
                auto* w = static_cast<b2WeldJoint*>(jj);
                b2WeldJointDef d;
                d.bodyA = a;
                d.bodyB = b;
                d.localAnchorA = w->GetLocalAnchorA();
                d.localAnchorB = w->GetLocalAnchorB();
                d.referenceAngle = w->GetReferenceAngle();
                d.stiffness = w->GetStiffness();
                d.damping = w->GetDamping();
                d.collideConnected = w->GetCollideConnected();
                world->CreateJoint(&d);
                break;
            }
            case e_distanceJoint: {
                auto* s = static_cast<b2DistanceJoint*>(jj);
                b2DistanceJointDef d;
                d.bodyA = a;
                d.bodyB = b;
                d.localAnchorA = s->GetLocalAnchorA();
                d.localAnchorB = s->GetLocalAnchorB();
                d.length = s->GetLength();
                d.minLength = s->GetMinLength();
                d.maxLength = s->GetMaxLength();
                d.stiffness = s->GetStiffness();
                d.damping = s->GetDamping();
                d.collideConnected = s->GetCollideConnected();
                world->CreateJoint(&d);
                break;
            }
            case e_wheelJoint: {
                auto* w = static_cast<b2WheelJoint*>(jj);
                b2WheelJointDef d;
                d.bodyA = a;
                d.bodyB = b;
                d.localAnchorA = w->GetLocalAnchorA();
                d.localAnchorB = w->GetLocalAnchorB();
                d.localAxisA = w->GetLocalAxisA();
                d.enableMotor = w->IsMotorEnabled();
                d.motorSpeed = w->GetMotorSpeed();
                d.maxMotorTorque = w->GetMaxMotorTorque();
                d.stiffness = w->GetStiffness();
                d.damping = w->GetDamping();
                d.collideConnected = w->GetCollideConnected();
                world->CreateJoint(&d);
                break;
            }
            default:
                std::fprintf(stderr, "bare copy: a joint of type %d is left out\n", j->GetType());
                break;
        }
    }
    return world;
}

// Bare Box2D's milliseconds per step over copies of the `samples`: each copy takes one
// untimed step (to build its contacts), then `steps` timed ones (0 without samples).
// With `continuous` false the copies step without Box2D's continuous pass.
inline double BareMsPerStep(const std::vector<std::unique_ptr<b2World>>& samples, int steps,
                            bool continuous = true) {
    const BareFilters none;
    double ms = 0.0;
    for (const auto& sample : samples) {
        auto copy = BareCopy(*sample, none);
        copy->SetContinuousPhysics(continuous);
        copy->Step(0.02f, 8, 3);
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < steps; ++i)
            copy->Step(0.02f, 8, 3);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                  .count();
    }
    if (samples.empty() || steps <= 0) return 0.0;
    return ms / static_cast<double>(samples.size() * static_cast<std::size_t>(steps));
}

}  // namespace rf::bench
