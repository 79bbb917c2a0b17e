#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "support/PhysicsScene.h"

namespace rf::test {
namespace {

class BodyTest : public PhysicsScene {};

// Box2D integrates velocity first, then position: after n steps of h the drop is
// g h^2 n (n + 1) / 2.
float Drop(float g, int n, float h) {
    return g * h * h * static_cast<float>(n * (n + 1)) * 0.5f;
}

TEST_F(BodyTest, FallsTheExpectedDistanceUnderItsGravityScale) {
    for (float scale : {1.0f, 6.0f, 0.0f, -1.0f}) {
        GameObject* box = Box("box", {0.0f, 0.0f}, {1.0f, 1.0f});
        Body(box)->SetGravityScale(scale);
        Step(50);
        float expected = -Drop(9.81f * scale, 50, kDt);
        EXPECT_NEAR(Pos(box).y, expected, 1e-3f * std::fabs(expected) + 1e-4f) << scale;
        EXPECT_NEAR(Body(box)->velocity().y, -9.81f * scale, 1e-3f) << scale;
        EXPECT_FLOAT_EQ(Pos(box).x, 0.0f);
        Destroy(box);
        Step();
    }
}

TEST_F(BodyTest, GravityScaleChangedAtRuntimeAppliesFromTheNextStep) {
    GameObject* box = Box("box", {0.0f, 0.0f}, {1.0f, 1.0f});
    Step(10);
    float v = Body(box)->velocity().y;
    Body(box)->SetGravityScale(6.0f);
    Step();
    EXPECT_NEAR(Body(box)->velocity().y - v, -9.81f * 6.0f * kDt, 1e-3f);
}

TEST_F(BodyTest, ForceActsOverTheNextStepAndImpulseAtOnce) {
    struct Case {
        ForceMode2D mode;
        float mass;
        float velocityBeforeStep;
        float velocityAfterStep;
    };
    const Case cases[] = {
        {ForceMode2D::Force, 2.0f, 0.0f, 10.0f / 2.0f * kDt},
        {ForceMode2D::Impulse, 2.0f, 5.0f, 5.0f},
        {ForceMode2D::Force, 0.5f, 0.0f, 10.0f / 0.5f * kDt},
    };
    for (const Case& c : cases) {
        GameObject* box = Box("box", {0.0f, 0.0f}, {1.0f, 1.0f});
        Rigidbody2D* rb = Body(box);
        rb->SetGravityScale(0.0f);
        rb->SetMass(c.mass);
        Step();
        rb->AddForce({10.0f, 0.0f}, c.mode);
        EXPECT_NEAR(rb->velocity().x, c.velocityBeforeStep, 1e-4f);
        Step();
        EXPECT_NEAR(rb->velocity().x, c.velocityAfterStep, 1e-4f);
        Step();  // a force lasts one step only
        EXPECT_NEAR(rb->velocity().x, c.velocityAfterStep, 1e-4f);
        Destroy(box);
        Step();
    }
}

TEST_F(BodyTest, ForceAddedBeforeTheBodyJoinsStillActs) {
    GameObject* box = Box("box", {0.0f, 0.0f}, {1.0f, 1.0f});
    Body(box)->SetGravityScale(0.0f);
    Body(box)->AddForce({0.0f, 50.0f});
    Step();
    EXPECT_NEAR(Body(box)->velocity().y, 50.0f * kDt, 1e-4f);
}

TEST_F(BodyTest, ZeroMassReadsAsAskedAndSimulatesSafely) {
    Ground();
    GameObject* box = Box("box", {0.0f, 2.0f}, {1.0f, 1.0f});
    Body(box)->SetMass(0.0f);
    EXPECT_EQ(Body(box)->mass(), 0.0f);
    Step(100);
    EXPECT_EQ(Body(box)->mass(), 0.0f);
    EXPECT_TRUE(std::isfinite(Pos(box).y));
    EXPECT_NEAR(Pos(box).y, 0.5f, 0.05f);  // resting on the ground
}

TEST_F(BodyTest, MassScalesTheResponseToAnImpulse) {
    GameObject* light = Box("light", {0.0f, 0.0f}, {1.0f, 1.0f});
    GameObject* heavy = Box("heavy", {5.0f, 0.0f}, {1.0f, 1.0f});
    Body(light)->SetGravityScale(0.0f);
    Body(heavy)->SetGravityScale(0.0f);
    Body(light)->SetMass(2.0f);
    Body(heavy)->SetMass(15.0f);
    Step();
    Body(light)->AddForce({30.0f, 0.0f}, ForceMode2D::Impulse);
    Body(heavy)->AddForce({30.0f, 0.0f}, ForceMode2D::Impulse);
    EXPECT_NEAR(Body(light)->velocity().x, 15.0f, 1e-3f);
    EXPECT_NEAR(Body(heavy)->velocity().x, 2.0f, 1e-3f);
}

// A weightless shape adds to what the body touches, not to where its mass sits: a post on one
// end of a plank leaves the plank's centre of mass in its middle; a post of full weight draws
// it toward the post.
TEST_F(BodyTest, AWeightlessShapeLeavesTheCentreOfMassWhereItWas) {
    for (float density : {0.0f, 1.0f}) {
        GameObject* plank = Box("plank", {0.0f, 0.0f}, {4.0f, 0.2f});
        Body(plank)->SetGravityScale(0.0f);
        auto* post = plank->AddComponent<BoxCollider2D>();
        post->SetSize({0.4f, 2.0f});
        post->SetOffset({1.8f, 1.0f});
        post->SetDensity(density);
        Step();
        const Vector2 c = Body(plank)->worldCenterOfMass();
        if (density == 0.0f) {
            EXPECT_NEAR(c.x, 0.0f, 1e-4f);
            EXPECT_NEAR(c.y, 0.0f, 1e-4f);
        } else {
            EXPECT_GT(c.x, 0.5f);
        }
        EXPECT_FLOAT_EQ(Body(plank)->mass(), 1.0f);  // the mass stays as asked
        Destroy(plank);
        Step();
    }
}

TEST_F(BodyTest, MovesReachTheTargetInOneStepAndGiveTheVelocityBack) {
    GameObject* kin = Box("kin", {0.0f, 0.0f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
    GameObject* dyn = Box("dyn", {0.0f, 5.0f}, {1.0f, 1.0f});
    Body(dyn)->SetGravityScale(0.0f);
    Step();
    Body(kin)->MovePosition({1.0f, 0.5f});
    Body(dyn)->MoveRotation(30.0f);
    Body(dyn)->MovePosition({-1.0f, 5.0f});
    Step();
    EXPECT_NEAR(Body(kin)->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Body(kin)->position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(Body(dyn)->rotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(Pos(dyn).x, -1.0f, 1e-4f);
    EXPECT_NEAR(Body(kin)->velocity().x, 0.0f, 1e-6f);
    EXPECT_NEAR(Body(dyn)->angularVelocity(), 0.0f, 1e-6f);
    Step();  // a move is one step only
    EXPECT_NEAR(Body(kin)->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Body(dyn)->rotation(), 30.0f, 1e-3f);
}

TEST_F(BodyTest, MoveKeepsContactsActing) {
    Box("wall", {2.0f, 0.0f}, {1.0f, 4.0f}, RigidbodyType2D::Static, false);
    GameObject* box = Box("box", {0.0f, 0.0f}, {1.0f, 1.0f});
    Body(box)->SetGravityScale(0.0f);
    Step();
    for (int i = 0; i < 5; ++i) {
        Body(box)->MovePosition({5.0f, 0.0f});
        Step();
    }
    // The wall's face is at x = 1.5: the box (half width 0.5) stops against it.
    EXPECT_LT(Pos(box).x, 1.1f);
    EXPECT_GT(Pos(box).x, 0.8f);
}

TEST_F(BodyTest, ConstraintsFreezeTheirAxes) {
    struct Case {
        RigidbodyConstraints2D constraints;
        bool xMoves, yMoves, turns;
    };
    const Case cases[] = {
        {None, true, true, true},
        {FreezePositionX, false, true, true},
        {FreezePositionY, true, false, true},
        {FreezeRotation, true, true, false},
        {FreezeAll, false, false, false},
    };
    for (const Case& c : cases) {
        GameObject* box = Box("box", {0.0f, 0.0f}, {1.0f, 1.0f});
        Rigidbody2D* rb = Body(box);
        rb->SetConstraints(c.constraints);
        rb->SetVelocity({3.0f, 0.0f});
        rb->SetAngularVelocity(90.0f);
        Step(10);
        EXPECT_EQ(std::fabs(Pos(box).x) > 0.1f, c.xMoves) << int(c.constraints);
        EXPECT_EQ(std::fabs(Pos(box).y) > 0.1f, c.yMoves) << int(c.constraints);
        EXPECT_EQ(std::fabs(rb->rotation()) > 1.0f, c.turns) << int(c.constraints);
        Destroy(box);
        Step();
    }
}

TEST_F(BodyTest, WritingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    GameObject* box = Box("box", {0.0f, 0.0f}, {1.0f, 1.0f});
    Rigidbody2D* rb = Body(box);
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({1.0f, 0.0f});
    Step(5);
    box->transform()->SetPosition({10.0f, 5.0f, 0.0f});
    box->transform()->SetEulerAngles({0.0f, 0.0f, 45.0f});
    EXPECT_NEAR(rb->position().x, 10.0f, 1e-5f);  // reads the new pose before the step
    Step();
    EXPECT_NEAR(Pos(box).x, 10.0f + kDt, 1e-4f);
    EXPECT_NEAR(Pos(box).y, 5.0f, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 45.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
}

TEST_F(BodyTest, BodiesUnderAMovedParentGoWithIt) {
    GameObject* root = Object("fighter", {0.0f, 0.0f});
    GameObject* a = Object("a", {0.0f, 1.0f}, root);
    GameObject* b = Object("b", {1.0f, 1.0f}, root);
    for (GameObject* go : {a, b}) {
        go->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        go->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    }
    Step();
    Body(a)->SetVelocity({0.0f, 1.0f});
    root->transform()->Translate({3.0f, 0.0f, 0.0f});  // as a walk step does
    Step();
    EXPECT_NEAR(Pos(a).x, 3.0f, 1e-4f);
    EXPECT_NEAR(Pos(a).y, 1.0f + kDt, 1e-4f);
    EXPECT_NEAR(Pos(b).x, 4.0f, 1e-4f);
    EXPECT_NEAR(Body(b)->position().x, 4.0f, 1e-4f);
}

TEST_F(BodyTest, KinematicAndFrozenBodiesRideAMovingParentBody) {
    GameObject* mount = Box("mount", {0.0f, 0.0f}, {2.0f, 1.0f});
    Body(mount)->SetGravityScale(0.0f);
    GameObject* seat = Object("seat", {0.0f, 1.0f}, mount);
    GameObject* rider = Object("rider", {0.0f, 0.5f}, seat);
    rider->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    rider->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
    GameObject* leg = Object("leg", {0.5f, 0.0f}, seat);
    leg->AddComponent<Rigidbody2D>()->SetConstraints(FreezePosition);
    leg->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
    Step();
    Body(mount)->SetVelocity({5.0f, 0.0f});
    Step(20);
    Vector2 m = Pos(mount);
    EXPECT_NEAR(m.x, 5.0f * 20 * kDt, 1e-3f);
    EXPECT_NEAR(Pos(rider).x - m.x, 0.0f, 1e-3f);
    EXPECT_NEAR(Pos(rider).y - m.y, 1.5f, 1e-3f);
    EXPECT_NEAR(Body(rider)->position().x, Pos(rider).x, 1e-3f);
    EXPECT_NEAR(Pos(leg).x - m.x, 0.5f, 1e-3f);
    EXPECT_NEAR(Pos(leg).y - m.y, 1.0f, 1e-3f);  // frozen against gravity, carried along
}

TEST_F(BodyTest, BodyTypeSwitchesAtRuntime) {
    GameObject* box = Box("box", {0.0f, 0.0f}, {1.0f, 1.0f});
    Rigidbody2D* rb = Body(box);
    Step(10);
    float v = rb->velocity().y;
    rb->SetIsKinematic(true);
    Step(10);
    EXPECT_NEAR(rb->velocity().y, v, 1e-5f);  // no gravity on a kinematic body
    rb->SetBodyType(RigidbodyType2D::Static);
    float y = Pos(box).y;
    Step(10);
    EXPECT_FLOAT_EQ(Pos(box).y, y);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    Step(10);
    EXPECT_LT(Pos(box).y, y - 0.1f);
}

TEST_F(BodyTest, RotationIsContinuousWhileTheTransformWraps) {
    GameObject* box = Box("box", {0.0f, 0.0f}, {1.0f, 1.0f});
    Rigidbody2D* rb = Body(box);
    rb->SetGravityScale(0.0f);
    rb->SetAngularVelocity(360.0f);
    Step();
    rb->SetAngularVelocity(360.0f);
    Step(74);  // 1.5 s in all, with the little angular damping
    EXPECT_GT(rb->rotation(), 500.0f);
    float drawn = box->transform()->eulerAngles().z;
    EXPECT_NEAR(std::remainder(drawn - rb->rotation(), 360.0f), 0.0f, 1e-2f);
}

TEST_F(BodyTest, MirroredBodyTurnsTheWayItIsDrawn) {
    // A body mirrored by its own scale keeps its z rotation as its angle; one under a mirrored
    // parent is drawn turned the other way, and its physics agrees with the drawing.
    GameObject* parent = Object("parent", {0.0f, 0.0f});
    parent->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    GameObject* child = Object("child", {0.0f, 0.0f}, parent);
    child->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    child->AddComponent<BoxCollider2D>()->SetSize({2.0f, 0.2f});
    child->transform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    Step();
    EXPECT_NEAR(Body(child)->rotation(), -30.0f, 1e-3f);
    Body(child)->SetAngularVelocity(-50.0f * 60.0f);  // one step turns it to -90
    Step();
    float a = Body(child)->rotation();
    // The drawn long axis (local x) must be where the body's shape is.
    Vector3 tip = child->transform()->TransformPoint({1.0f, 0.0f, 0.0f});
    float rad = a * Mathf::Deg2Rad;
    EXPECT_NEAR(std::fabs(tip.x), std::fabs(std::cos(rad)), 1e-3f);
    EXPECT_NEAR(std::fabs(tip.y), std::fabs(std::sin(rad)), 1e-3f);
    EXPECT_TRUE(child->GetComponent<BoxCollider2D>()->OverlapPoint({tip.x * 0.9f, tip.y * 0.9f}));
}

TEST_F(BodyTest, ContinuousDetectionStopsAFastBodyAtAThinOne) {
    // 2 units a step (Box2D's largest travel) against a plate 0.2 thick: a discrete body jumps
    // over it between two steps, a continuous one hits it (switched on before or after the body
    // joined the world).
    for (int mode = 0; mode < 3; ++mode) {
        GameObject* plate = Box("plate", {5.0f, 0.0f}, {0.2f, 2.0f});
        Body(plate)->SetGravityScale(0.0f);
        GameObject* shot = Box("shot", {0.0f, 0.0f}, {0.1f, 0.1f});
        Rigidbody2D* rb = Body(shot);
        rb->SetGravityScale(0.0f);
        if (mode == 1) rb->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
        Step();
        if (mode == 2) rb->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
        rb->SetVelocity({100.0f, 0.0f});
        Step(6);
        // A hit shares the shot's speed with the plate: the shot stays behind it.
        if (mode == 0)
            EXPECT_GT(Pos(shot).x, Pos(plate).x + 1.0f) << "discrete";
        else
            EXPECT_LT(Pos(shot).x, Pos(plate).x) << "continuous, mode " << mode;
        Destroy(plate);
        Destroy(shot);
        Step();
    }
}

}  // namespace
}  // namespace rf::test
