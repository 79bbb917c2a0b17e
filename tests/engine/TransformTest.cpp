#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace rf::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The drawn pose of a transform: where its local x and y axes and origin land in the world.
struct Pose {
    Vector3 origin, xAxis, yAxis;
};
Pose DrawnPose(Transform* t) {
    return {t->TransformPoint({0, 0, 0}), t->TransformPoint({1, 0, 0}),
            t->TransformPoint({0, 1, 0})};
}

class TransformTest : public TestWorld {
  protected:
    Transform* Make(const char* name, Vector3 pos, float zDeg, Vector3 scale) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetLocalPosition(pos);
        t->SetLocalRotation(Quaternion::Euler(0, 0, zDeg));
        t->SetLocalScale(scale);
        return t;
    }
};

TEST_F(TransformTest, EulerRoundTripsAndAxesFollowRotation) {
    struct Case {
        Vector3 euler;
    };
    for (Case c : {Case{{0, 0, 30}}, Case{{0, 180, 0}}, Case{{10, 20, 30}}, Case{{0, 0, 270}}}) {
        Quaternion q = Quaternion::Euler(c.euler);
        ExpectNear(Quaternion::Euler(q.eulerAngles()) * Vector3{1, 2, 3}, q * Vector3{1, 2, 3});
    }
    Transform* t = Make("t", {}, 90, {1, 1, 1});
    ExpectNear(t->right(), {0, 1, 0});
    ExpectNear(t->up(), {-1, 0, 0});
    EXPECT_NEAR(t->eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TransformTest, LocalAndWorldConversionsUnderAScaledRotatedParent) {
    Transform* parent = Make("p", {2, 1, 0}, 90, {2, 2, 1});
    Transform* child = Make("c", {1, 0, 0}, 0, {1, 1, 1});
    child->SetParent(parent, false);
    ExpectNear(child->position(), {2, 3, 0});
    child->SetPosition({0, 0, 0});
    ExpectNear(child->localPosition(), {-0.5f, 1.0f, 0});
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, 4, 0})), {3, 4, 0});
    child->SetRotation(Quaternion::Euler(0, 0, 0));
    EXPECT_NEAR(child->localEulerAngles().z, 270.0f, 1e-3f);
}

// Parents have uniform scale magnitudes (as fighters' parts do): a rotated child under a
// non-uniformly scaled parent would need shear, which a position/rotation/scale cannot hold.
TEST_F(TransformTest, ReparentingKeepsTheDrawnPoseUnderMirroredParents) {
    struct Case {
        const char* name;
        Vector3 fromScale, toScale;
        float fromAngle, toAngle;
    };
    const Case cases[] = {
        {"plain to mirrored", {1, 1, 1}, {-1, 1, 1}, 0, 0},
        {"mirrored to plain", {-10, 10, 10}, {1, 1, 1}, 30, -45},
        {"mirrored to mirrored", {-1, 1, 1}, {-2, 2, 2}, 15, 60},
        {"fighter scale to world", {10, 10, 10}, {-10, 10, 10}, 0, 180},
    };
    for (const Case& c : cases) {
        Transform* a = Make("a", {1, 2, 0}, c.fromAngle, c.fromScale);
        Transform* b = Make("b", {-3, 0.5f, 0}, c.toAngle, c.toScale);
        Transform* item = Make("item", {0.3f, -0.2f, 0}, 25, {1, 1, 1});
        item->SetParent(a, false);
        Pose before = DrawnPose(item);
        ASSERT_TRUE(item->SetParent(b, true));
        Pose after = DrawnPose(item);
        SCOPED_TRACE(c.name);
        ExpectNear(after.origin, before.origin);
        ExpectNear(after.xAxis, before.xAxis);
        ExpectNear(after.yAxis, before.yAxis);
        item->SetParent(nullptr, true);
        ExpectNear(DrawnPose(item).xAxis, before.xAxis);
    }
}

// A gun mirrored by its own scale and hung under a mirrored hand keeping its drawn pose: the
// mirror moves into the parent and right() turns round; poseRight stays the axis it had.
TEST_F(TransformTest, PoseRightSurvivesReparentingUnderAMirroredParent) {
    for (float handAngle : {0.0f, -90.0f, 35.0f}) {
        SCOPED_TRACE(handAngle);
        Transform* hand = Make("hand", {1, 2, 0}, handAngle, {-10, 10, 10});
        Transform* gun = Make("gun", {1, 2, 0}, 90, {-1, 1, 1});
        const Vector3 before = gun->right();
        ExpectNear(gun->poseRight(), before);
        ASSERT_TRUE(gun->SetParent(hand, true));
        ExpectNear(gun->poseRight(), before);
        Transform* plain = Make("plain", {0, 0, 0}, 30, {2, 2, 2});
        ExpectNear(plain->poseRight(), plain->right());
    }
}

TEST_F(TransformTest, SetParentWithoutKeepingUsesTheLocalPose) {
    Transform* parent = Make("p", {5, 0, 0}, 0, {-1, 1, 1});
    Transform* child = Make("c", {1, 0, 0}, 0, {1, 1, 1});
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), {1, 0, 0});
    ExpectNear(child->position(), {4, 0, 0});  // mirrored by the parent
    EXPECT_LT(child->lossyScale().x, 0.0f);
}

TEST_F(TransformTest, CyclesAreRefusedAndChildOrderIsStable) {
    Transform* a = Make("a", {}, 0, {1, 1, 1});
    Transform* b = Make("b", {}, 0, {1, 1, 1});
    Transform* c = Make("c", {}, 0, {1, 1, 1});
    b->SetParent(a);
    c->SetParent(a);
    EXPECT_FALSE(a->SetParent(c));
    EXPECT_FALSE(a->SetParent(a));
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->GetChild(0), b);
    EXPECT_EQ(a->GetChild(1), c);
    EXPECT_EQ(a->GetChild(2), nullptr);
    c->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), c);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
}

}  // namespace
}  // namespace rf::test
