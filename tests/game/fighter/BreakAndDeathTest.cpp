// Limb breaks (Break_Body and the fighter's eight breaks) and death (Dead, Die and removal).

#include "engine/physics/FixedJoint2D.h"
#include "tests/game/fighter/FighterWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;

class BreakAndDeath : public FighterWorld {
  protected:
    static bool Enabled(CharacterController* f, BP p) { return Part(f, p)->enabled(); }
    static HingeJoint2D* Hinge(CharacterController* f, BP p) {
        return f->Parts()[static_cast<int>(p)]->GetComponent<HingeJoint2D>();
    }
};

// (side flag, part) to what goes limp and loose. Any other pair changes nothing.
TEST_F(BreakAndDeath, BreakBodyTable) {
    struct Case {
        bool left;
        BP part;
        std::vector<BP> limp;  // parts switched off, the first one also comes loose
        bool arm;
    };
    const std::vector<Case> cases = {
        {true, BP::UpHandLeft, {BP::UpHandLeft, BP::LowerHandLeft}, true},
        {true, BP::LowerHandLeft, {BP::LowerHandLeft}, true},
        {true, BP::UpLegLeft, {BP::UpLegLeft, BP::LowerLegLeft}, false},
        {true, BP::LowerLegLeft, {BP::LowerLegLeft}, false},
        {false, BP::UpHandRight, {BP::UpHandRight, BP::LowerHandRight}, true},
        {false, BP::LowerHandRight, {BP::LowerHandRight}, true},
        {false, BP::UpLegRight, {BP::UpLegRight, BP::LowerLegRight}, false},
        {false, BP::LowerLegRight, {BP::LowerLegRight}, false},
        // The other side's flag, the head and the torso: nothing.
        {false, BP::UpHandLeft, {}, false},
        {true, BP::UpHandRight, {}, false},
        {true, BP::LowerLegRight, {}, false},
        {true, BP::Head, {}, false},
        {false, BP::Body2, {}, false},
    };
    float x = -30.0f;
    std::vector<CharacterController*> fighters;
    for (std::size_t k = 0; k < cases.size(); ++k, x += 4.5f)
        fighters.push_back(Place(FighterKind::Ragdoll, k % 2 == 0, x));
    Seconds(0.3f);
    for (std::size_t k = 0; k < cases.size(); ++k)
        Part(fighters[k], cases[k].part)->Break_Body(cases[k].left);
    Seconds(0.5f);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        CharacterController* f = fighters[k];
        SCOPED_TRACE(testing::Message() << "case " << k);
        for (int j = 0; j < 12; ++j) {
            BP p = static_cast<BP>(j);
            bool limp = std::find(c.limp.begin(), c.limp.end(), p) != c.limp.end();
            EXPECT_EQ(Enabled(f, p), !limp) << "part " << j;
            bool loose = !c.limp.empty() && p == c.limp.front();
            EXPECT_EQ(Hinge(f, p) == nullptr || Hinge(f, p)->enabled(), !loose) << "part " << j;
        }
        EXPECT_EQ(f->breakHand, c.arm);
        EXPECT_FALSE(f->isDie);
        // A broken limb bleeds (its effect shows), the others show nothing yet.
        EXPECT_EQ(Part(f, c.part)->valueEffect, c.limp.empty() ? 0 : 2);
    }
    // The broken limb's object goes 2 s after the break, the limb below it stays.
    Seconds(1.6f);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        for (int j = 0; j < 12; ++j) {
            BP p = static_cast<BP>(j);
            bool gone = !c.limp.empty() && p == c.limp.front();
            EXPECT_EQ(fighters[k]->Parts()[j]->gameObject()->activeSelf(), !gone)
                << "case " << k << " part " << j;
        }
    }
}

// A break stops the fighter's own routines (its walk); those on the body parts go on.
TEST_F(BreakAndDeath, ABreakStopsTheWalkNotTheBleeding) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
    Frame();
    f->Move_R->Start();
    Part(f, BP::Body1)->TakeHeal();
    EXPECT_TRUE(f->Move_R->running());
    Part(f, BP::UpLegRight)->Break_Body(false);
    EXPECT_FALSE(f->Move_R->running());
    EXPECT_EQ(Scheduler::Current().routineCount(Part(f, BP::Body1)), 1);
}

// Dead from all twelve parts in one step: one death, one bleed effect per part; the bamboo
// kind shows none. The fighter goes limp, its torso hinged, and its object goes 4 s later.
TEST_F(BreakAndDeath, DeadFromEveryPartDiesOnce) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, -4.0f);
    CharacterController* b = Place(FighterKind::Bambo, false, 4.0f);
    Seconds(0.3f);
    Part(f, BP::Head)
        ->Spawn_Effect(Part(f, BP::Head)->Effect_Bleed, Part(f, BP::Head)->transform());
    int headChildren = Part(f, BP::Head)->transform()->childCount();
    for (CharacterController* c : {f, b})
        for (Rigidbody2D* rb : c->Parts())
            CharacterController::PartOf(rb)->Dead();
    EXPECT_TRUE(f->isDie);
    EXPECT_TRUE(b->isDie);
    EXPECT_EQ(Part(f, BP::Head)->transform()->childCount(), headChildren);  // shown before
    for (int k = 0; k < 12; ++k) {
        EXPECT_FALSE(CharacterController::PartOf(f->Parts()[k])->enabled());
        EXPECT_EQ(CharacterController::PartOf(f->Parts()[k])->valueEffect, 2);
        EXPECT_EQ(CharacterController::PartOf(b->Parts()[k])->valueEffect, 0);
        EXPECT_TRUE(Hinge(f, static_cast<BP>(k)) == nullptr ||
                    Hinge(f, static_cast<BP>(k))->useLimits());
    }
    for (BP p : {BP::Body2, BP::Body3}) {
        EXPECT_FALSE(f->Parts()[static_cast<int>(p)]->GetComponent<FixedJoint2D>()->enabled());
        EXPECT_TRUE(Hinge(f, p)->enabled());
    }
    Ref<GameObject> body = f->gameObject();
    float headBefore = HeadHeight(f);
    Seconds(3.9f);
    ASSERT_TRUE(body);
    EXPECT_LT(HeadHeight(f), headBefore * 0.6f);  // it fell
    Seconds(0.2f);
    EXPECT_FALSE(body);
}

// A fighter killed while it walks falls as a ragdoll too: the walk's light body over heavy feet
// would otherwise hold the corpse upright until it is removed. Every part goes limp, also when
// the death comes by Die alone, and takes the standing weight back.
TEST_F(BreakAndDeath, AFighterKilledWalkingFallsLimp) {
    for (bool byDie : {false, true}) {
        SCOPED_TRACE(byDie ? "Die" : "Dead");
        CharacterController* f = Place(FighterKind::Ragdoll, true, -4.0f);
        Seconds(0.3f);
        f->HaveR = true;
        f->AdvanceToEnemy();
        Seconds(0.5f);
        float headBefore = HeadHeight(f);
        if (byDie) {
            f->Die();
        } else {
            Part(f, BP::Body1)->Dead();
        }
        for (Rigidbody2D* rb : f->Parts()) {
            EXPECT_FALSE(CharacterController::PartOf(rb)->enabled()) << rb->gameObject()->name;
            EXPECT_FLOAT_EQ(rb->gravityScale(), 6.0f) << rb->gameObject()->name;
        }
        Seconds(2.0f);
        EXPECT_LT(HeadHeight(f), headBefore * 0.5f) << "still upright";
        Destroy(f->gameObject());
        Frame();
    }
}

// Death and removal with the play field: death takes the dead fighter's entries out of every
// side list and leaves everybody else's; its removal 4 s later lowers its side's count once, so
// a later battle start calls nothing of it and still starts the others.
TEST_F(BreakAndDeath, RemovalCountsOnceAndLeavesTheLists) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -6.0f);
    CharacterController* red = Place(FighterKind::Android, false, 6.0f);
    Place(FighterKind::Bone, false, 10.0f);
    Frame();
    EXPECT_EQ(gc().numCharacter, 1);
    EXPECT_EQ(gc().value_Left, 1);
    EXPECT_EQ(gc().value_Right, 2);
    // Every fighter registers in both sides' lists.
    EXPECT_EQ(gm().m_StartAction_L.size(), 3u);
    EXPECT_EQ(gm().m_StartAction_R.size(), 3u);
    for (bool left : {true, false})
        for (int k = 0; k < GameManager::kFindListCount; ++k)
            EXPECT_EQ(gm().FindLists(left, k)->size(), 3u);

    Part(red, BP::Head)->Dead();
    Part(red, BP::Body1)->Dead();
    EXPECT_EQ(gm().m_StartAction_R.size(), 2u);
    EXPECT_EQ(gm().m_StartAction_L.size(), 2u);
    for (bool left : {true, false})
        for (int k = 0; k < GameManager::kFindListCount; ++k)
            EXPECT_EQ(gm().FindLists(left, k)->size(), 2u);
    Seconds(3.9f);
    EXPECT_EQ(gc().value_Right, 2);
    Seconds(0.2f);
    EXPECT_EQ(gc().value_Right, 1);
    EXPECT_EQ(gm().m_StartAction_L.size(), 2u);
    Seconds(5.0f);
    EXPECT_EQ(gc().value_Right, 1);

    green->isBattle = false;
    gm().m_StartAction_L.Fire();
    EXPECT_TRUE(green->isBattle);

    // Removal without death: both green counts fall.
    Destroy(green->gameObject());
    Frame();
    EXPECT_EQ(gc().numCharacter, 0);
    EXPECT_EQ(gc().value_Left, 0);
    EXPECT_EQ(gm().m_StartAction_R.size(), 1u);  // the bone fighter's
}

// The instant-kill removal: the object is destroyed at once and Die still runs once; the count
// falls once even though the 4 s removal was asked too.
TEST_F(BreakAndDeath, KilledOutrightCountsOnce) {
    CharacterController* f = Place(FighterKind::Ragdoll, false, 0.0f);
    Frame();
    Destroy(f->gameObject());
    f->Die();
    Frame();
    EXPECT_EQ(gc().value_Right, 0);
    Seconds(5.0f);
    EXPECT_EQ(gc().value_Right, 0);
}

}  // namespace
}  // namespace rf::test
