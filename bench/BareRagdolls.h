#pragma once
// The ragdoll scene the benchmarks set beside our layer: ragdolls of 12 parts and 11 hinges
// each, awake, on a ground box, built in a Box2D world alone. This header includes Box2D
// itself, as the bare half of a comparison must. The part table also serves a benchmark that
// builds the same ragdolls from game objects.

#include <box2d/box2d.h>

#include <memory>

namespace rf::bench {

// One part of the ragdoll: where its centre is (standing), its size (a circle when round),
// its mass, its parent (-1 for the torso's middle) and where the hinge to the parent sits.
struct RagdollPart {
    const char* name;
    float x, y, w, h;
    bool round;
    float mass;
    int parent;
    float jointX, jointY;
};

struct BareRagdolls {
    static constexpr int kCount = 30;
    static constexpr float kGravityScale = 6.0f;
    static constexpr float kSpacing = 1.5f;  // between ragdolls along x
    static constexpr float kLimit = 45.0f;   // degrees either way at every hinge
    static constexpr RagdollPart kParts[12] = {
        {"Body2", 0.0f, 1.45f, 0.45f, 0.5f, false, 15.0f, -1, 0.0f, 0.0f},
        {"Body1", 0.0f, 2.0f, 0.5f, 0.6f, false, 10.0f, 0, 0.0f, 1.7f},
        {"Head", 0.0f, 2.6f, 0.44f, 0.44f, true, 4.0f, 1, 0.0f, 2.35f},
        {"Body3", 0.0f, 1.0f, 0.45f, 0.4f, false, 10.0f, 0, 0.0f, 1.2f},
        {"UpHandLeft", -0.35f, 1.9f, 0.15f, 0.5f, false, 3.0f, 1, -0.35f, 2.15f},
        {"LowerHandLeft", -0.35f, 1.4f, 0.14f, 0.5f, false, 2.0f, 4, -0.35f, 1.65f},
        {"UpHandRight", 0.35f, 1.9f, 0.15f, 0.5f, false, 3.0f, 1, 0.35f, 2.15f},
        {"LowerHandRight", 0.35f, 1.4f, 0.14f, 0.5f, false, 2.0f, 6, 0.35f, 1.65f},
        {"UpLegLeft", -0.13f, 0.6f, 0.18f, 0.5f, false, 8.0f, 3, -0.13f, 0.85f},
        {"LowerLegLeft", -0.13f, 0.1f, 0.16f, 0.5f, false, 6.0f, 8, -0.13f, 0.35f},
        {"UpLegRight", 0.13f, 0.6f, 0.18f, 0.5f, false, 8.0f, 3, 0.13f, 0.85f},
        {"LowerLegRight", 0.13f, 0.1f, 0.16f, 0.5f, false, 6.0f, 10, 0.13f, 0.35f},
    };

    // Each ragdoll starts a little tilted (radians) so that it falls and lies on the ground.
    static float Tilt(int ragdoll) { return 0.05f * static_cast<float>((ragdoll % 5) - 2); }

    // The scene in a fresh Box2D world, not yet stepped.
    static std::unique_ptr<b2World> Build() {
        auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
        world->SetAllowSleeping(false);
        b2BodyDef gd;
        b2Body* ground = world->CreateBody(&gd);
        b2PolygonShape gbox;
        gbox.SetAsBox(50.0f, 0.5f, b2Vec2(20.0f, -0.5f), 0.0f);
        b2FixtureDef gf;
        gf.shape = &gbox;
        gf.friction = 0.4f;
        gf.filter.categoryBits = 0x1;
        ground->CreateFixture(&gf);
        for (int r = 0; r < kCount; ++r) {
            float ox = static_cast<float>(r) * kSpacing;
            b2Body* bodies[12];
            for (int i = 0; i < 12; ++i) {
                const RagdollPart& p = kParts[i];
                b2BodyDef bd;
                bd.type = b2_dynamicBody;
                bd.position.Set(ox + p.x, p.y + 0.05f);
                bd.angle = Tilt(r);
                bd.gravityScale = kGravityScale;
                bd.angularDamping = 0.05f;
                bodies[i] = world->CreateBody(&bd);
                b2PolygonShape box;
                b2CircleShape circle;
                b2FixtureDef fd;
                if (p.round) {
                    circle.m_radius = p.w * 0.5f;
                    fd.shape = &circle;
                } else {
                    box.SetAsBox(p.w * 0.5f, p.h * 0.5f);
                    fd.shape = &box;
                }
                fd.density = 1.0f;
                fd.friction = 0.4f;
                fd.filter.categoryBits = 0x2;  // parts touch the ground, not each other
                fd.filter.maskBits = 0x1;
                bodies[i]->CreateFixture(&fd);
                b2MassData md;
                bodies[i]->GetMassData(&md);
                float k = p.mass / md.mass;
                md.I = (md.I - md.mass * b2Dot(md.center, md.center)) * k;
                md.mass = p.mass;
                bodies[i]->SetMassData(&md);
                if (p.parent < 0) continue;
                b2RevoluteJointDef jd;
                jd.Initialize(bodies[p.parent], bodies[i], b2Vec2(ox + p.jointX, p.jointY + 0.05f));
                jd.enableLimit = true;
                jd.lowerAngle = -kLimit * b2_pi / 180.0f;
                jd.upperAngle = kLimit * b2_pi / 180.0f;
                world->CreateJoint(&jd);
            }
        }
        return world;
    }
};

}  // namespace rf::bench
