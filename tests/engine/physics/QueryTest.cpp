#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PhysicsScene.h"

namespace rf::test {
namespace {

// A row of unit boxes centred on y = 0.5: a on layer 8 at x = 2, b on layer 9 at x = 4, the
// trigger t on layer 8 at x = 6 and c on layer 8 at x = 8; the ground (layer 0) below.
class QueryTest : public PhysicsScene {
  protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        Ground();
        Place("a", 2.0f, 8, false);
        Place("b", 4.0f, 9, false);
        Place("t", 6.0f, 8, true);
        Place("c", 8.0f, 8, false);
    }
    GameObject* Place(const std::string& name, float x, int layer, bool trigger) {
        GameObject* go = Box(name, {x, 0.5f}, {1.0f, 1.0f}, RigidbodyType2D::Static, false);
        go->layer = layer;
        go->GetComponent<BoxCollider2D>()->SetIsTrigger(trigger);
        return go;
    }
    static std::string NameOf(const RaycastHit2D& hit) {
        return hit ? hit.collider->name() : "none";
    }
    static std::string NameOf(const Collider2D* c) { return c ? c->name() : "none"; }
    static std::string Names(const std::vector<Collider2D*>& cs) {
        std::string s;
        for (Collider2D* c : cs)
            s += (s.empty() ? "" : ",") + c->name();
        return s;
    }
    static constexpr std::uint32_t L8 = 1u << 8, L9 = 1u << 9;
};

TEST_F(QueryTest, LinecastFindsTheFirstColliderInTheMask) {
    struct Case {
        Vector2 from, to;
        std::uint32_t mask;
        QueryTriggers triggers;
        const char* hit;
        float x;  // of the hit point
    };
    const Case cases[] = {
        {{0, 0.5f}, {10, 0.5f}, Physics2D::AllLayers, QueryTriggers::Include, "a", 1.5f},
        {{0, 0.5f}, {10, 0.5f}, L9, QueryTriggers::Include, "b", 3.5f},
        {{5, 0.5f}, {10, 0.5f}, L8, QueryTriggers::Include, "t", 5.5f},
        {{5, 0.5f}, {10, 0.5f}, L8, QueryTriggers::Ignore, "c", 7.5f},
        {{5, 0.5f}, {10, 0.5f}, L8, QueryTriggers::Default, "t", 5.5f},
        {{10, 0.5f}, {0, 0.5f}, L8 | L9, QueryTriggers::Ignore, "c", 8.5f},
        {{0, 0.5f}, {1, 0.5f}, Physics2D::AllLayers, QueryTriggers::Include, "none", 0.0f},
        {{0, 0.5f}, {10, 0.5f}, 1u << 3, QueryTriggers::Include, "none", 0.0f},
        {{2, 0.5f}, {10, 0.5f}, Physics2D::AllLayers, QueryTriggers::Include, "a", 2.0f},
    };
    for (const Case& c : cases) {
        RaycastHit2D hit = Physics2D::Linecast(c.from, c.to, c.mask, c.triggers);
        EXPECT_EQ(NameOf(hit), c.hit) << c.from.x << "->" << c.to.x << " mask " << c.mask;
        if (!hit) continue;
        EXPECT_NEAR(hit.point.x, c.x, 1e-3f);
        float length = (c.to - c.from).magnitude();
        EXPECT_NEAR(hit.distance, std::fabs(c.x - c.from.x), 1e-3f);
        EXPECT_NEAR(hit.fraction, hit.distance / length, 1e-4f);
        // The normal faces the caster; a cast that starts inside faces back along it.
        EXPECT_NEAR(hit.normal.x, c.to.x > c.from.x ? -1.0f : 1.0f, 1e-3f);
    }
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(NameOf(Physics2D::Linecast({5, 0.5f}, {10, 0.5f}, L8)), "c");
}

TEST_F(QueryTest, RaycastAndCircleCastReportThePointNormalAndDistance) {
    RaycastHit2D down = Physics2D::Raycast({3.0f, 2.0f}, {0.0f, -4.0f});
    EXPECT_EQ(NameOf(down), "ground");
    EXPECT_NEAR(down.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(down.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(down.distance, 2.0f, 1e-3f);
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0.5f}, {1, 0}, 1.0f)), "none");
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0.5f}, {1, 0}, 2.0f)), "a");
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0.5f}, {0, 0}, 5.0f)), "none");

    RaycastHit2D round = Physics2D::CircleCast({0.0f, 0.5f}, 0.25f, {1.0f, 0.0f});
    EXPECT_EQ(NameOf(round), "a");
    EXPECT_NEAR(round.point.x, 1.5f, 0.02f);
    EXPECT_NEAR(round.centroid.x, 1.25f, 0.02f);
    EXPECT_NEAR(round.distance, 1.25f, 0.02f);
    EXPECT_NEAR(round.normal.x, -1.0f, 1e-2f);
    // A circle that grazes: the ray along its centre misses, the circle does not.
    EXPECT_EQ(NameOf(Physics2D::Raycast({0.0f, 1.2f}, {1.0f, 0.0f}, 10.0f, L8)), "none");
    EXPECT_EQ(NameOf(Physics2D::CircleCast({0.0f, 1.2f}, 0.3f, {1.0f, 0.0f}, 10.0f, L8)), "a");
    EXPECT_EQ(NameOf(Physics2D::CircleCast({2.0f, 1.2f}, 0.3f, {1.0f, 0.0f}, 10.0f, L8)), "a");
}

TEST_F(QueryTest, OverlapsListCollidersInCreationOrder) {
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({5.0f, 0.5f}, 1.6f, Physics2D::AllLayers)),
              "ground,b,t");
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({5.0f, 0.5f}, 1.6f, L8 | L9)), "b,t");
    EXPECT_EQ(
        Names(Physics2D::OverlapCircleAll({5.0f, 0.5f}, 1.6f, L8 | L9, QueryTriggers::Ignore)),
        "b");
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({3.0f, 0.5f}, 1.6f, L8 | L9)), "a,b");
    EXPECT_EQ(Physics2D::OverlapCircle({3.0f, 0.5f}, 1.6f, L8 | L9)->name(), "a");
    EXPECT_EQ(Physics2D::OverlapCircle({3.0f, 0.5f}, 0.4f, L8 | L9), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({3.0f, 0.5f}, {0.8f, 0.2f}, 0.0f, L8 | L9), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({3.0f, 0.5f}, {1.6f, 0.2f}, 90.0f, L8 | L9), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({3.0f, 0.5f}, {1.6f, 0.2f}, 0.0f, L8 | L9)->name(), "a");
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({5.0f, 0.5f}, {3.2f, 0.2f}, 0.0f, L8 | L9)), "b,t");
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({5.0f, 0.5f}, {3.2f, 0.2f}, 0.0f, L8 | L9,
                                             QueryTriggers::Ignore)),
              "b");
    EXPECT_EQ(Physics2D::OverlapPoint({6.0f, 0.5f}, L8)->name(), "t");
    EXPECT_EQ(Physics2D::OverlapPoint({6.0f, 0.5f}, L8, QueryTriggers::Ignore), nullptr);
    Place("over_t", 6.2f, 9, true);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({6.1f, 0.5f}, L8 | L9)), "t,over_t");
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({6.1f, 0.5f}, L9)), "over_t");
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({6.1f, 0.5f}, L8 | L9, QueryTriggers::Ignore)), "");
}

TEST_F(QueryTest, TiesGoToTheEarlierColliderAndTheDefaultMaskSkipsIgnoreRaycast) {
    GameObject* late = Place("late", 2.0f, 8, false);
    EXPECT_EQ(NameOf(Physics2D::Linecast({0, 0.5f}, {10, 0.5f}, L8)), "a");
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.5f}, L8)->name(), "a");
    GameObject::Find("a")->layer = 2;  // "Ignore Raycast"
    EXPECT_EQ(NameOf(Physics2D::Linecast({0, 0.5f}, {10, 0.5f})), "late");
    EXPECT_EQ(NameOf(Physics2D::Linecast({0, 0.5f}, {10, 0.5f}, Physics2D::AllLayers)), "a");
    Destroy(late);
}

TEST_F(QueryTest, QueriesSeeMovesAndNewCollidersAtOnce) {
    GameObject::Find("a")->transform()->SetPosition({20.0f, 0.5f, 0.0f});
    EXPECT_EQ(NameOf(Physics2D::Linecast({0, 0.5f}, {10, 0.5f}, L8 | L9)), "b");
    Place("fresh", 1.0f, 9, false);
    EXPECT_EQ(NameOf(Physics2D::Linecast({0, 0.5f}, {10, 0.5f}, L8 | L9)), "fresh");
    GameObject::Find("fresh")->SetActive(false);
    EXPECT_EQ(NameOf(Physics2D::Linecast({0, 0.5f}, {10, 0.5f}, L8 | L9)), "b");
}

TEST_F(QueryTest, ColliderBoundsAreWhereTheShapesAreNow) {
    // Boxes carry the physics' thin skin (0.01) about them.
    Vector2 lo, hi;
    Collider2D* a = GameObject::Find("a")->GetComponent<BoxCollider2D>();
    ASSERT_TRUE(Physics2D::ColliderBounds(*a, lo, hi));
    EXPECT_NEAR(lo.x, 1.5f, 0.02f);
    EXPECT_NEAR(hi.y, 1.0f, 0.02f);
    // Moved and turned a quarter: a box of 1 by 1 turned 45 degrees spans its diagonal.
    a->transform()->SetPosition({10.0f, 3.0f, 0.0f});
    a->transform()->SetEulerAngles({0.0f, 0.0f, 45.0f});
    ASSERT_TRUE(Physics2D::ColliderBounds(*a, lo, hi));
    EXPECT_NEAR(lo.x, 10.0f - 0.7071f, 0.02f);
    EXPECT_NEAR(hi.y, 3.0f + 0.7071f, 0.02f);
    // One not in the world has none, and the corners are left as they were.
    a->gameObject()->SetActive(false);
    lo = {-1.0f, -1.0f};
    EXPECT_FALSE(Physics2D::ColliderBounds(*a, lo, hi));
    EXPECT_EQ(lo.x, -1.0f);
}

// Queries walk one tree of boxes per layer, kept apart from Box2D's own: a body that flew,
// fell, was carried by its parent or changed layer between steps is found where it is now, and
// never where it was.
TEST_F(QueryTest, QueriesFollowBodiesThatMoveInStepsAndLayersChangedBetweenThem) {
    GameObject* shot = Box("shot", {0.0f, 3.0f}, {0.2f, 0.2f});
    shot->layer = 9;
    Body(shot)->SetGravityScale(0.0f);
    Body(shot)->SetVelocity({50.0f, 0.0f});
    Step(10);  // 10 units along, above the row
    const float x = Pos(shot).x;
    EXPECT_GT(x, 9.0f);
    EXPECT_EQ(NameOf(Physics2D::Raycast({x, 10.0f}, {0, -1}, 20.0f, L9)), "shot");
    EXPECT_EQ(NameOf(Physics2D::Raycast({0.0f, 10.0f}, {0, -1}, 8.0f, L9)), "none");

    // Carried with its parent, then moved to layer 8 and back without a step between.
    GameObject* carrier = Object("carrier", {30.0f, 0.0f});
    GameObject* rider = Box("rider", {0.0f, 0.5f}, {1.0f, 1.0f}, RigidbodyType2D::Kinematic);
    rider->transform()->SetParent(carrier->transform(), false);
    rider->layer = 9;
    Step();
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({30.0f, 0.5f}, L9)), "rider");
    carrier->transform()->SetPosition({40.0f, 0.0f, 0.0f});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({30.0f, 0.5f}, L9)), "none");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({40.0f, 0.5f}, L9)), "rider");
    rider->layer = 8;
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({40.0f, 0.5f}, L9)), "none");
    EXPECT_EQ(NameOf(Physics2D::Linecast({35.0f, 0.5f}, {45.0f, 0.5f}, L8)), "rider");
    rider->layer = 9;
    EXPECT_EQ(NameOf(Physics2D::Linecast({35.0f, 0.5f}, {45.0f, 0.5f}, L9)), "rider");

    Destroy(rider);
    Step();
    EXPECT_EQ(NameOf(Physics2D::Linecast({35.0f, 0.5f}, {45.0f, 0.5f})), "none");
}

// A line through a crowd of other layers finds the first collider of its own mask, and the
// nearest of several layers wins whichever layer's tree it is in; at equal distance the earlier
// collider, whichever layer.
TEST_F(QueryTest, CastsThroughACrowdOfOtherLayersFindTheNearestOfTheMask) {
    for (int i = 0; i < 40; ++i) {
        GameObject* member =
            Box("crowd" + std::to_string(i), {20.0f + 0.25f * static_cast<float>(i), 0.5f},
                {1.0f, 1.0f}, RigidbodyType2D::Static, false);
        member->layer = 10;
    }
    Place("near9", 28.0f, 9, false);
    Place("far8", 29.0f, 8, false);
    Place("twin8", 28.0f, 8, false);  // as near as near9, created after it
    EXPECT_EQ(NameOf(Physics2D::Linecast({19.0f, 0.5f}, {40.0f, 0.5f}, L8)), "twin8");
    EXPECT_EQ(NameOf(Physics2D::Linecast({19.0f, 0.5f}, {40.0f, 0.5f}, L8 | L9)), "near9");
    EXPECT_EQ(NameOf(Physics2D::Linecast({19.0f, 0.5f}, {40.0f, 0.5f}, 1u << 10)), "crowd0");
    EXPECT_EQ(NameOf(Physics2D::Linecast({40.0f, 0.5f}, {19.0f, 0.5f}, L8 | L9)), "far8");
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({28.1f, 0.5f}, L8 | L9 | (1u << 10))),
              "crowd31,crowd32,crowd33,crowd34,near9,twin8");
}

}  // namespace
}  // namespace rf::test
