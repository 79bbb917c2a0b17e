#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "support/PhysicsScene.h"

namespace rf::test {
namespace {

class ContactTest : public PhysicsScene {
  protected:
    Journal journal;
    ContactLog* Log(GameObject* go, const std::string& label) {
        auto* log = go->AddComponent<ContactLog>();
        log->journal = &journal;
        log->label = label;
        return log;
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(journal.lines.begin(), journal.lines.end(), line));
    }
    // The lines of one label with runs folded: "x" "x" "x" -> "x*3".
    std::vector<std::string> Side(const std::string& label) const {
        std::vector<std::string> lines, out;
        for (const std::string& l : journal.lines)
            if (l.rfind(label, 0) == 0) lines.push_back(l);
        int run = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ++run;
            if (i + 1 < lines.size() && lines[i + 1] == lines[i]) continue;
            out.push_back(run > 1 ? lines[i] + "*" + std::to_string(run) : lines[i]);
            run = 0;
        }
        return out;
    }
    // A box dropped onto a resting one, both set up by `setUp(lower, upper)`: whether it comes
    // to rest on the lower box (else it falls through onto the ground); the field is cleared.
    bool Stacks(const std::function<void(GameObject*, GameObject*)>& setUp,
                const std::string& name) {
        GameObject* ground = Ground();
        GameObject* lower = Box("lower", {0.0f, 0.5f}, {1.0f, 1.0f});
        GameObject* upper = Box("upper", {0.0f, 2.0f}, {1.0f, 1.0f});
        setUp(lower, upper);
        Step(60);
        EXPECT_NEAR(Pos(lower).y, 0.5f, 0.05f) << name;  // the ground holds both kinds
        const float y = Pos(upper).y;
        EXPECT_TRUE(std::fabs(y - 1.5f) < 0.05f || std::fabs(y - 0.5f) < 0.05f) << name << " " << y;
        Destroy(ground);
        Destroy(lower);
        Destroy(upper);
        Step();
        return y > 1.0f;
    }
};

TEST_F(ContactTest, SolidContactEntersStaysEveryStepAndExits) {
    GameObject* ground = Ground();
    GameObject* box = Box("box", {0.0f, 0.55f}, {1.0f, 1.0f});
    Body(box)->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    Log(ground, "G.");
    Log(box, "B.");
    Step(30);
    ASSERT_GE(Count("B.Enter:ground"), 1);
    EXPECT_EQ(Count("B.Enter:ground"), 1);
    EXPECT_EQ(Count("G.Enter:box"), 1);
    // Both sides hear each step, the one created first first.
    EXPECT_EQ(journal.lines[0], "G.Enter:box");
    EXPECT_EQ(journal.lines[1], "B.Enter:ground");
    int stays = Count("B.Stay:ground");
    EXPECT_GE(stays, 25);
    EXPECT_EQ(Count("G.Stay:box"), stays);
    box->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    Step(3);
    EXPECT_EQ(Count("B.Exit:ground"), 1);
    EXPECT_EQ(Count("G.Exit:box"), 1);
    EXPECT_EQ(journal.lines.back(), "B.Exit:ground");
    EXPECT_EQ(Count("B.Stay:ground"), stays);  // a teleport counts from the next step
}

TEST_F(ContactTest, TriggerEntersStaysAndExitsAsABodyPassesThrough) {
    GameObject* zone = Box("zone", {3.0f, 0.0f}, {2.0f, 2.0f}, RigidbodyType2D::Static, false);
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    GameObject* ball = Object("ball", {0.0f, 0.0f});
    ball->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    Body(ball)->SetVelocity({5.0f, 0.0f});
    Log(zone, "Z.");
    Log(ball, "B.");
    Step(60);
    // Each side: one entry, a stay on every further step of overlap (2.5 units at 5 units per
    // second is 25 steps), one exit.
    EXPECT_EQ(Side("Z."), (std::vector<std::string>{"Z.TriggerEnter:ball", "Z.TriggerStay:ball*24",
                                                    "Z.TriggerExit:ball"}));
    EXPECT_EQ(Side("B."), (std::vector<std::string>{"B.TriggerEnter:zone", "B.TriggerStay:zone*24",
                                                    "B.TriggerExit:zone"}));
    // A trigger does not push.
    EXPECT_NEAR(Body(ball)->velocity().x, 5.0f, 1e-4f);
}

// Two resting bodies fall asleep; a trigger of one switched on over the other still meets it.
TEST_F(ContactTest, ATriggerSwitchedOnOverASleepingBodyReportsItsEntry) {
    Ground();
    GameObject* a = Box("a", {0.0f, 0.5f}, {1.0f, 1.0f});
    GameObject* b = Box("b", {2.0f, 0.5f}, {1.0f, 1.0f});
    GameObject* reach = Object("reach", {1.5f, 0.5f});
    reach->transform()->SetParent(a->transform(), true);
    reach->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    reach->GetComponent<BoxCollider2D>()->SetSize({2.0f, 0.5f});
    Log(reach, "R.");
    reach->SetActive(false);
    Step(120);
    ASSERT_FALSE(Body(a)->IsAwake());
    ASSERT_FALSE(Body(b)->IsAwake());
    reach->SetActive(true);
    Step(2);
    EXPECT_EQ(Count("R.TriggerEnter:b"), 1);
}

// Destroys what it touches, from the callback.
class Destroyer : public Behaviour {
  public:
    Journal* journal = nullptr;
    void OnCollisionEnter2D(const Collision2D& c) override {
        journal->Add("D.Enter:" + c.collider()->name());
        Destroy(c.gameObject());
        // More edits from inside a callback: a query and a new body.
        Physics2D::OverlapCircle({0.0f, 0.0f}, 10.0f);
        GameObject* spawned = GameObject::Create("spawned");
        spawned->AddComponent<Rigidbody2D>();
        spawned->AddComponent<CircleCollider2D>();
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        journal->Add(std::string("D.Exit:") + (c.collider() ? c.collider()->name() : "gone") +
                     (c.gameObject() ? "" : "/no object"));
    }
};

TEST_F(ContactTest, ObjectDestroyedInACallbackStillHearsThatStepAndTheOtherHearsItsExit) {
    // The destroyer is created first, so it hears the contact first and destroys the target
    // before the target's own callback runs.
    GameObject* bullet = Object("bullet", {0.0f, 0.0f});
    bullet->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    bullet->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    bullet->AddComponent<Destroyer>()->journal = &journal;
    Body(bullet)->SetVelocity({10.0f, 0.0f});
    GameObject* target = Box("target", {2.0f, 0.0f}, {1.0f, 1.0f});
    Body(target)->SetGravityScale(0.0f);
    Log(target, "T.");
    Ref<GameObject> targetRef(target);
    Step(30);
    EXPECT_FALSE(targetRef);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"D.Enter:target", "T.Enter:bullet",
                                                       "D.Exit:gone/no object"}));
    EXPECT_NE(GameObject::Find("spawned"), nullptr);
}

// Switches off what enters it and turns itself into a bigger solid box, from the callback.
class Switcher : public Behaviour {
  public:
    int entries = 0;
    void OnTriggerEnter2D(Collider2D* other) override {
        ++entries;
        other->gameObject()->SetActive(false);
        GetComponent<BoxCollider2D>()->SetSize({4.0f, 4.0f});
        GetComponent<BoxCollider2D>()->SetIsTrigger(false);
    }
};

TEST_F(ContactTest, CallbacksMayDisableAndReshapeWhatTheyTouch) {
    GameObject* zone = Box("zone", {0.0f, 0.0f}, {1.0f, 1.0f}, RigidbodyType2D::Static, false);
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* switcher = zone->AddComponent<Switcher>();
    GameObject* a = Box("a", {-0.2f, 0.0f}, {0.2f, 0.2f});
    GameObject* b = Box("b", {0.2f, 0.0f}, {0.2f, 0.2f});
    Log(a, "A.");
    Log(b, "B.");
    Step(5);
    // Both entries of the step reached the zone although its shape changed in between; the
    // objects it switched off before their own turn heard nothing.
    EXPECT_EQ(switcher->entries, 2);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(zone->GetComponent<BoxCollider2D>()->isTrigger());
    EXPECT_NE(Physics2D::OverlapPoint({1.9f, 1.9f}), nullptr);
    a->SetActive(true);  // back, inside a solid box now: it is pushed, not a trigger entry
    Step(5);
    EXPECT_EQ(switcher->entries, 2);
    EXPECT_EQ(Count("A.Enter:zone"), 1);
}

TEST_F(ContactTest, ResizedOrFlippedTriggerReportsNoNewEntryForWhatStayedInside) {
    for (bool sleeps : {false, true}) {
        journal.Clear();
        GameObject* zone = Box("zone", {0.0f, 0.0f}, {2.0f, 2.0f}, RigidbodyType2D::Static, false);
        auto* box = zone->GetComponent<BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetOffset({0.2f, 0.0f});
        GameObject* inside = Box("inside", {0.0f, 0.0f}, {0.3f, 0.3f});
        Body(inside)->SetGravityScale(0.0f);
        if (!sleeps) Body(inside)->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        Log(zone, "Z.");
        Step(40);  // long enough to fall asleep when it may
        EXPECT_EQ(Body(inside)->IsAwake(), !sleeps);
        box->SetSize({3.0f, 3.0f});
        Step(3);
        zone->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
        Step(3);
        box->SetSize({1.0f, 1.0f});
        Step(3);
        EXPECT_EQ(Count("Z.TriggerEnter:inside"), 1) << sleeps;
        EXPECT_EQ(Count("Z.TriggerExit:inside"), 0) << sleeps;
        if (!sleeps) {
            EXPECT_EQ(Count("Z.TriggerStay:inside"), 48);
        }
        // Shrunk away from it, it leaves.
        box->SetSize({0.1f, 0.1f});
        box->SetOffset({1.0f, 0.0f});
        Step(3);
        EXPECT_EQ(Count("Z.TriggerExit:inside"), 1) << sleeps;
        Destroy(zone);
        Destroy(inside);
        Step();
    }
}

TEST_F(ContactTest, ContactsReachTheColliderObjectAndTheBodyObject) {
    GameObject* ground = Ground();
    GameObject* body = Object("body", {0.0f, 1.0f});
    body->AddComponent<Rigidbody2D>();
    GameObject* foot = Object("foot", {0.0f, -0.4f}, body);
    foot->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.2f});
    ContactLog* groundLog = Log(ground, "G.");
    Log(body, "P.");
    Log(foot, "F.");
    Step(40);
    EXPECT_EQ(Count("P.Enter:ground"), 1);
    EXPECT_EQ(Count("F.Enter:ground"), 1);
    EXPECT_EQ(Count("G.Enter:foot"), 1);
    ASSERT_FALSE(groundLog->collisions.empty());
    const Collision2D& c = groundLog->collisions.front();
    EXPECT_EQ(c.collider(), foot->GetComponent<BoxCollider2D>());
    EXPECT_EQ(c.otherCollider(), ground->GetComponent<BoxCollider2D>());
    EXPECT_EQ(c.rigidbody(), Body(body));
    EXPECT_EQ(c.otherRigidbody(), nullptr);
    EXPECT_EQ(c.gameObject(), body);  // the touching object is the one with the body
    ASSERT_GT(c.contactCount(), 0);
    // From the ground's side the normal points from the foot toward the ground: down.
    EXPECT_NEAR(c.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);
    ContactLog* footLog = foot->GetComponent<ContactLog>();
    EXPECT_NEAR(footLog->collisions.front().GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(footLog->collisions.front().gameObject(), ground);
    // Entering, the foot was falling onto the ground: the ground moves up relative to it.
    EXPECT_GE(footLog->collisions.front().relativeVelocity().y, -1e-3f);
}

TEST_F(ContactTest, LayerMatrixAndIgnoredPairsDecideWhatTouches) {
    struct Case {
        const char* name;
        int boxLayer, groundLayer;
        int ignoreA, ignoreB;  // -1: none
        bool ignorePair;
        bool trigger;
        bool touches;
    };
    const Case cases[] = {
        {"default", 0, 0, -1, -1, false, false, true},
        {"layers ignored", 8, 9, 8, 9, false, false, false},
        {"layers ignored other way", 8, 9, 9, 8, false, false, false},
        {"other pair ignored", 8, 9, 8, 8, false, false, true},
        {"pair ignored", 0, 0, -1, -1, true, false, false},
        {"trigger on ignored layers", 8, 9, 8, 9, false, true, false},
        {"trigger", 8, 9, -1, -1, false, true, true},
    };
    for (const Case& c : cases) {
        journal.Clear();
        GameObject* ground = Ground();
        ground->layer = c.groundLayer;
        ground->GetComponent<BoxCollider2D>()->SetIsTrigger(c.trigger);
        GameObject* box = Box("box", {0.0f, 0.6f}, {1.0f, 1.0f});
        box->layer = c.boxLayer;
        Log(box, "B.");
        if (c.ignoreA >= 0) Physics2D::IgnoreLayerCollision(c.ignoreA, c.ignoreB);
        if (c.ignorePair)
            Physics2D::IgnoreCollision(box->GetComponent<BoxCollider2D>(),
                                       ground->GetComponent<BoxCollider2D>());
        Step(20);
        bool touched = Count("B.Enter:ground") + Count("B.TriggerEnter:ground") > 0;
        EXPECT_EQ(touched, c.touches) << c.name;
        bool resting = Pos(box).y > 0.4f;
        EXPECT_EQ(resting, c.touches && !c.trigger) << c.name;
        if (c.ignoreA >= 0) {
            EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(c.ignoreB, c.ignoreA)) << c.name;
            Physics2D::IgnoreLayerCollision(c.ignoreA, c.ignoreB, false);
        }
        Destroy(ground);
        Destroy(box);
        Step();
    }
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(8).value, 0xFFFFFFFFu);
}

TEST_F(ContactTest, ChangingALayerOrAnIgnoredPairAtRuntimeRefilters) {
    GameObject* ground = Ground();
    GameObject* box = Box("box", {0.0f, 0.55f}, {1.0f, 1.0f});
    auto* boxCollider = box->GetComponent<BoxCollider2D>();
    auto* groundCollider = ground->GetComponent<BoxCollider2D>();
    Log(box, "B.");
    Step(20);
    EXPECT_NEAR(Pos(box).y, 0.5f, 0.02f);
    Physics2D::IgnoreCollision(boxCollider, groundCollider);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(groundCollider, boxCollider));
    Step(10);
    EXPECT_EQ(Count("B.Exit:ground"), 1);
    EXPECT_LT(Pos(box).y, 0.3f);
    Physics2D::IgnoreCollision(boxCollider, groundCollider, false);
    box->transform()->SetPosition({0.0f, 0.55f, 0.0f});
    Body(box)->SetVelocity({});
    Step(20);
    EXPECT_NEAR(Pos(box).y, 0.5f, 0.02f);
    Physics2D::IgnoreLayerCollision(12, 0);
    box->layer = 12;  // as a weapon taken into a hand is moved to another layer
    Step(10);
    EXPECT_LT(Pos(box).y, 0.4f);
    EXPECT_EQ(Count("B.Exit:ground"), 2);
}

TEST_F(ContactTest, BodiesOfOneCollisionGroupPassThroughEachOtherAndTouchTheRest) {
    // A resting box and one dropped onto it: one group lets it fall through onto the ground,
    // no group or two groups stack them, and the layer matrix still counts within no group.
    struct Case {
        const char* name;
        int lower, upper;
        bool stacks;
    };
    const int a = Rigidbody2D::NewCollisionGroup(), b = Rigidbody2D::NewCollisionGroup();
    EXPECT_NE(a, b);
    const Case cases[] = {
        {"no group", 0, 0, true},
        {"one group", a, a, false},
        {"two groups", a, b, true},
        {"one of them in a group", a, 0, true},
    };
    for (const Case& c : cases) {
        bool stacks = Stacks(
            [&c](GameObject* lower, GameObject* upper) {
                Body(lower)->SetCollisionGroup(c.lower);
                Body(upper)->SetCollisionGroup(c.upper);
                EXPECT_EQ(Body(upper)->collisionGroup(), c.upper);
            },
            c.name);
        EXPECT_EQ(stacks, c.stacks) << c.name;
    }
}

TEST_F(ContactTest, AGroupOrACrowdRoleChangedAtRuntimeRefilters) {
    // A box resting on another falls through it once a change lets it pass.
    using Boxes = std::function<void(GameObject * lower, GameObject * upper)>;
    struct Case {
        const char* name;
        Boxes before, change;
    };
    const Case cases[] = {
        {"one group for both", [](GameObject*, GameObject*) {},
         [](GameObject* lower, GameObject* upper) {
             const int group = Rigidbody2D::NewCollisionGroup();
             Body(lower)->SetCollisionGroup(group);
             Body(upper)->SetCollisionGroup(group);
         }},
        {"a crowd core becomes a limb",
         [](GameObject* lower, GameObject* upper) {
             Body(lower)->SetCrowdRole(CrowdRole2D::Core);
             Body(upper)->SetCrowdRole(CrowdRole2D::Core);
         },
         [](GameObject*, GameObject* upper) { Body(upper)->SetCrowdRole(CrowdRole2D::Limb); }},
    };
    for (const Case& c : cases) {
        GameObject* ground = Ground();
        GameObject* lower = Box("lower", {0.0f, 0.5f}, {1.0f, 1.0f});
        GameObject* upper = Box("upper", {0.0f, 1.55f}, {1.0f, 1.0f});
        c.before(lower, upper);
        const std::string label = std::string(c.name) + ".";
        Log(upper, label);
        Step(20);
        EXPECT_NEAR(Pos(upper).y, 1.5f, 0.05f) << c.name;
        c.change(lower, upper);
        Step(30);
        EXPECT_EQ(Count(label + "Exit:lower"), 1) << c.name;
        EXPECT_NEAR(Pos(upper).y, 0.5f, 0.05f) << c.name;
        EXPECT_NEAR(Pos(lower).y, 0.5f, 0.05f) << c.name;
        Destroy(ground);
        Destroy(lower);
        Destroy(upper);
        Step();
    }
}

TEST_F(ContactTest, CrowdBodiesOfOneLayerMeetCoreToCoreOnly) {
    // A box dropped onto a resting one: within one layer's crowd only two cores stack; a limb
    // falls through the other member onto the ground; a body outside the crowd, or one on
    // another layer, meets a limb as before.
    using R = CrowdRole2D;
    struct Case {
        const char* name;
        R lower, upper;
        int upperLayer;
        bool stacks;
    };
    const Case cases[] = {
        {"no roles", R::None, R::None, 0, true},
        {"two cores", R::Core, R::Core, 0, true},
        {"a limb on a core", R::Core, R::Limb, 0, false},
        {"a core on a limb", R::Limb, R::Core, 0, false},
        {"two limbs", R::Limb, R::Limb, 0, false},
        {"a limb on a body outside the crowd", R::None, R::Limb, 0, true},
        {"two limbs of two layers", R::Limb, R::Limb, 13, true},
    };
    for (const Case& c : cases) {
        bool stacks = Stacks(
            [&c](GameObject* lower, GameObject* upper) {
                upper->layer = c.upperLayer;
                Body(lower)->SetCrowdRole(c.lower);
                Body(upper)->SetCrowdRole(c.upper);
                EXPECT_EQ(Body(upper)->crowdRole(), c.upper);
            },
            c.name);
        EXPECT_EQ(stacks, c.stacks) << c.name;
    }
}

TEST_F(ContactTest, ShapesThatDoNotPushEachOtherPassThroughAndStillReportTheirContact) {
    // A box dropped onto a resting one: it stacks only when each pushes the other's layer;
    // otherwise it falls through onto the ground, which it still rests on, and both boxes
    // hear the contact.
    struct Case {
        const char* name;
        std::uint32_t lowerPushes, upperPushes;
        bool stacks;
    };
    constexpr std::uint32_t kAll = ~std::uint32_t{0};
    const std::uint32_t notLayer9 = kAll & ~(1u << 9), notLayer8 = kAll & ~(1u << 8);
    const Case cases[] = {
        {"both push all", kAll, kAll, true},
        {"the upper one leaves the lower's layer out", kAll, notLayer8, false},
        {"the lower one leaves the upper's layer out", notLayer9, kAll, false},
        {"a layer of neither left out", kAll & ~(1u << 12), kAll & ~(1u << 12), true},
    };
    for (const Case& c : cases) {
        journal.Clear();
        const std::string label = std::string(c.name) + ".";
        bool stacks = Stacks(
            [&](GameObject* lower, GameObject* upper) {
                lower->layer = 8;
                upper->layer = 9;
                lower->GetComponent<BoxCollider2D>()->SetPushLayers(c.lowerPushes);
                upper->GetComponent<BoxCollider2D>()->SetPushLayers(c.upperPushes);
                Log(upper, label);
                Log(lower, label + "lower.");
            },
            c.name);
        EXPECT_EQ(stacks, c.stacks) << c.name;
        EXPECT_EQ(Count(label + "Enter:lower"), 1) << c.name;
        EXPECT_EQ(Count(label + "lower.Enter:upper"), 1) << c.name;
    }
}

// A body held in place and moved by hand through a free one does not shove it when it leaves
// the free one's layer out of what it pushes.
TEST_F(ContactTest, AHeldBodyMovedThroughAFreeOneShovesItOnlyWhenItPushesItsLayer) {
    Physics2D::SetGravity({0.0f, 0.0f});
    for (bool pushes : {true, false}) {
        GameObject* free = Box("free", {0.0f, 0.0f}, {1.0f, 1.0f});
        free->layer = 8;
        GameObject* held = Box("held", {-3.0f, 0.0f}, {1.0f, 1.0f});
        held->layer = 9;
        Body(held)->SetConstraints(FreezeAll);
        if (!pushes) held->GetComponent<BoxCollider2D>()->SetPushLayers(~(1u << 8));
        for (int k = 0; k < 60; ++k) {
            held->transform()->SetPosition({-3.0f + 0.1f * static_cast<float>(k), 0.0f, 0.0f});
            Step();
        }
        EXPECT_EQ(std::fabs(Pos(free).x) > 0.5f, pushes) << Pos(free).x;
        if (pushes) {
            EXPECT_GT(Pos(free).x, 0.5f) << "shoved the way the held body moved";
        }
        Destroy(free);
        Destroy(held);
        Step();
    }
}

TEST_F(ContactTest, AContinuousBodyStopsAtAThinBodyThatADiscreteOnePassesThrough) {
    Physics2D::SetGravity({0.0f, 0.0f});
    for (auto mode : {CollisionDetectionMode2D::Discrete, CollisionDetectionMode2D::Continuous}) {
        GameObject* plank = Box("plank", {5.0f, 0.0f}, {0.1f, 4.0f});
        Body(plank)->SetMass(50.0f);
        GameObject* shot = Box("shot", {0.0f, 0.0f}, {0.1f, 0.1f});
        Body(shot)->SetCollisionDetectionMode(mode);
        EXPECT_EQ(Body(shot)->collisionDetectionMode(), mode);
        Body(shot)->SetVelocity({95.0f, 0.0f});
        Step(10);
        bool through = Pos(shot).x > 5.2f;
        EXPECT_EQ(through, mode == CollisionDetectionMode2D::Discrete);
        Destroy(plank);
        Destroy(shot);
        Step();
    }
}

}  // namespace
}  // namespace rf::test
