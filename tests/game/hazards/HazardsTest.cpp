/*
 * Drives the bombs, mines, traps, petrol can, gas and world limits through a simulated battle and
 * checks whom they hurt, when, and what is left. A test spawns a template, puts ragdolls or bare
 * dummies around it, steps simulated time and then reads health, logged hits, velocities or live
 * effect counts. Delays are tested by looking shortly before and shortly after the due moment,
 * ranges by a target on either side of the edge. A Ref is held to whatever may be destroyed, since
 * it turns false then, where a plain pointer would dangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animation.h"
#include "game/content/FighterKinds.h"
#include "game/core/DataArmor.h"
#include "game/core/GameData.h"
#include "game/hazards/Blast.h"
#include "game/hazards/BomLaze.h"
#include "game/hazards/BomSpawn.h"
#include "game/hazards/BombAttack.h"
#include "game/hazards/ChemicalBomb.h"
#include "game/hazards/ChemicalDame.h"
#include "game/hazards/LandMineCollider.h"
#include "game/hazards/LimitDestroy.h"
#include "game/hazards/PetroGas.h"
#include "game/hazards/TrapColider.h"
#include "tests/game/hazards/HazardWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;

class HazardsTest : public HazardWorld {
  protected:
    // A hazard template's copy lying on the ground at x.
    GameObject* Lay(const char* name, float x) { return Instantiate(name, {x, 0.05f, 0.0f}); }
    // A copy placed right on a fighter's foot, so the two touch at the next step.
    GameObject* UnderFoot(const char* name, CharacterController* f) {
        // Just x comes from the leg; y is fixed near the ground, so the hazard starts at sole
        // height whatever the pose.
        Vector3 foot = At(f->LowerLegLeft.get());
        return Instantiate(name, {foot.x, 0.02f, 0.0f});
    }
    // One part's own health, for tests where a whole fighter's total would blur which part was
    // hit.
    static float HealthOf(Blance* part) { return part->healthy; }
    // Kept where it was made, up in the air.
    static void Hold(GameObject* go) {
        // A kinematic body ignores gravity and pushes, so distances measured from the hazard stay
        // exact while a test waits. A copy with no body is left as it is.
        if (auto* rb = go->GetComponent<Rigidbody2D>()) rb->SetBodyType(RigidbodyType2D::Kinematic);
    }
};

// Total of six: near, far, centre and the bodiless post give one each, the double crate two. All
// lie within 3 units of the blast point, the furthest at 2.
TEST_F(HazardsTest, ABlastPushesEachColliderByItsOffsetTimesTheForceAndSkipsWhatHasNoBody) {
    GameObject* near = Crate({1.0f, 6.0f});
    GameObject* far = Crate({2.0f, 6.0f});
    GameObject* centre = Crate({0.0f, 6.0f});
    GameObject* twice = Crate({0.0f, 7.5f});
    twice->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});  // a second collider
    GameObject* bodiless = GameObject::Create("Post");
    bodiless->transform()->SetPosition({-1.0f, 6.0f, 0.0f});
    bodiless->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});

    // Every collider found counts, the bodiless one too (it is only not pushed).
    EXPECT_EQ(Blast::Push({0.0f, 6.0f}, 3.0f, LayerMask::All(), 100), 6);
    // A force shows up as velocity only after a physics step; the time is kept short so that the
    // crates hardly move.
    Seconds(0.04f);
    // The speed gained from an offset of 1 serves as the unit for the other checks, so the test
    // needs no step length or force formula.
    const float vNear = near->GetComponent<Rigidbody2D>()->velocity().x;
    EXPECT_GT(vNear, 0.5f);
    // Twice as far, twice the push; none (and no NaN) at the centre.
    EXPECT_NEAR(far->GetComponent<Rigidbody2D>()->velocity().x, 2.0f * vNear, 1e-3f);
    // The centre crate has a zero offset, where normalising a direction would divide by zero. Its
    // vertical speed is pure gravity, which makes it the reference for the double crate.
    Vector2 still = centre->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_FALSE(std::isnan(still.x) || std::isnan(still.y));
    EXPECT_FLOAT_EQ(still.x, 0.0f);
    // Two colliders 1.5 up, two pushes of 1.5 each (gravity taken out by the centre's fall).
    EXPECT_NEAR(twice->GetComponent<Rigidbody2D>()->velocity().y -
                    centre->GetComponent<Rigidbody2D>()->velocity().y,
                3.0f * vNear, 1e-3f);
}

// A body part stand-in that stays where it is put (no gravity) and writes down its hits.
class HitLog : public Behaviour, public IBodyPartDamage {
  public:
    // Damage and force of each hit, in order of arrival. Plain and stab hits share the list, so a
    // test can't tell them apart here.
    std::vector<std::pair<int, int>> hits;
    void TakeDamage(int damage, int force) override { hits.emplace_back(damage, force); }
    void TakeDamage_Stab(int damage, int force) override { hits.emplace_back(damage, force); }
    // Armour and shield hits are dropped, so the list's size counts plain and stab hits alone.
    void TakeDamage_Armor(int) override {}
    void TakeDamage_Shield(int) override {}
};

// The circle's radius of 0.02 is smaller than the 0.05 margins the tests use, so a dummy lies
// wholly on one side of an edge. Around a radius of 4, the inner one reaches out to 3.97 and the
// outer one starts at 4.03.
HitLog* Dummy(Vector2 at, int layer) {
    GameObject* go = GameObject::Create("Dummy");
    go->layer = layer;
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    go->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    go->AddComponent<CircleCollider2D>()->SetRadius(0.02f);
    return go->AddComponent<HitLog>();
}

TEST_F(HazardsTest, EachBlastHitsForItsOwnDamageJustInsideItsRadiusAndNothingJustOutside) {
    struct Case {
        const char* name;
        float radius;  // the template's blast radius
        int damage;
    };
    const Case cases[] = {
        {"Worn_bomb_Body_L", 4.0f, BombAttack::kBlastDamage},
        {"pertro_L", 5.0f, PetroGas::kBlastDamage},
    };
    // The table reads the constants and would follow any change to them; these two lines pin the
    // actual numbers.
    EXPECT_EQ(BombAttack::kBlastDamage, 1000);
    EXPECT_EQ(PetroGas::kBlastDamage, 800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector2 at{0.0f, 20.0f};
        Ref<GameObject> hazard = Instantiate(c.name, {at.x, at.y, 0.0f});
        ASSERT_TRUE(hazard);
        Hold(hazard.get());
        // A friend just inside (the blasts have no side) and an enemy just outside, above (out
        // of the way of the shot that sets the can off).
        HitLog* inside = Dummy({at.x - c.radius + 0.05f, at.y}, GameLayers::kFighter_L);
        HitLog* outside = Dummy({at.x, at.y + c.radius + 0.05f}, GameLayers::kFighter_R);
        // The bomb needs an enemy nearby and a second's wait, the can needs a shot, so the
        // component decides how the hazard is set off.
        if (hazard->GetComponent<BombAttack>()) {
            // An enemy to set it off, right on it.
            Dummy(at, GameLayers::kFighter_R);
            Seconds(1.1f);
        } else {
            // The bullet covers the 1.5 units in about 0.075 s. It starts to the right of the
            // inside dummy, at x = -4.95, and flies away from it, so that dummy's one hit has to
            // come from the blast.
            Fire(ProjectileKind::Bullet, true, {at.x - 1.5f, at.y, 0.0f}, {20.0f, 0.0f});
            Seconds(0.3f);
        }
        EXPECT_FALSE(hazard);
        // Exactly one hit: a blast that struck twice would fail here. It is an ASSERT because the
        // next line reads the first entry.
        ASSERT_EQ(inside->hits.size(), 1u);
        EXPECT_EQ(inside->hits[0].first, c.damage);
        EXPECT_TRUE(outside->hits.empty());
        Destroy(inside->gameObject());
        Destroy(outside->gameObject());
        // Lets the removals take effect, so that these two logs are not standing in the next
        // case's blast.
        Frame();
    }
}

TEST_F(HazardsTest, TheProximityBombGoesOffForAnEnemyJustInsideThreeUnitsOnly) {
    for (float d : {2.95f, 3.05f}) {
        SCOPED_TRACE(d);
        Ref<GameObject> bomb = Instantiate("Worn_bomb_Body_L", {0.0f, 20.0f, 0.0f});
        Hold(bomb.get());
        HitLog* enemy = Dummy({d, 20.0f}, GameLayers::kFighter_R);
        // Well past the one-second wait, so a bomb still there has not seen the enemy rather than
        // not yet looked.
        Seconds(1.5f);
        // Covers both directions at once: at 2.95 the bomb must be gone, at 3.05 it must remain.
        EXPECT_EQ(!bomb, d < 3.0f);
        if (bomb) Destroy(bomb.get());
        Destroy(enemy->gameObject());
        Frame();
    }
}

TEST_F(HazardsTest, TheProximityBombWaitsASecondThenBlowsUpOnceHurtingBothSidesInItsBlast) {
    CharacterController* friendNear = Place(FighterKind::Ragdoll, true, -2.0f);
    CharacterController* enemy = Place(FighterKind::Ragdoll, false, 1.5f);
    // Outside both the trigger range of 3 and the blast radius of 4, while the other two fighters
    // are within the blast.
    CharacterController* enemyFar = Place(FighterKind::Ragdoll, false, 15.0f);
    Ref<GameObject> bomb = Instantiate("Worn_bomb_Body_L", {0.0f, 2.5f, 0.0f});
    ASSERT_TRUE(bomb && bomb->GetComponent<BombAttack>());
    const float friendBefore = Health(friendNear), enemyBefore = Health(enemy),
                farBefore = Health(enemyFar);

    Seconds(0.9f);
    EXPECT_TRUE(bomb);
    EXPECT_FLOAT_EQ(Health(enemy), enemyBefore);
    // Now 1.15 s in all; with the check at 0.9 s this brackets the one-second delay.
    Seconds(0.25f);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(Count(HazardTemplates::kBlast), 1);
    // Several parts of each near fighter took the 1000.
    EXPECT_LT(Health(enemy), enemyBefore - 3000.0f);
    // The friend stands on the bomb's own side, so this loss shows that the side matters for
    // setting it off but not for the damage.
    EXPECT_LT(Health(friendNear), friendBefore - 1000.0f);
    EXPECT_FLOAT_EQ(Health(enemyFar), farBefore);
}

TEST_F(HazardsTest, TheProximityBombIgnoresEnemiesBeyondThreeUnitsAndGoesOffOnlyOnce) {
    // This one enemy serves both halves: it is 6 units from the quiet bomb at 0, but 1 unit from
    // the bomb at 5.
    Place(FighterKind::Ragdoll, false, 6.0f);
    Ref<GameObject> quiet = Instantiate("Worn_bomb_Body_L", {0.0f, 2.5f, 0.0f});
    Seconds(2.0f);
    EXPECT_TRUE(quiet);

    // Checked twice before its removal takes effect: one blast, one effect.
    GameObject* bomb = Instantiate("Worn_bomb_Body_L", {5.0f, 2.5f, 0.0f});
    auto* b = bomb->GetComponent<BombAttack>();
    // Called directly, the check skips the one-second wait. No frame passes between the two calls,
    // so the bomb still exists for the second, and its fired state has to stop another blast.
    b->CheckEnemy();
    b->CheckEnemy();
    EXPECT_TRUE(b->fired());
    Frame();
    EXPECT_EQ(Count(HazardTemplates::kBlast), 1);
}

TEST_F(HazardsTest, ALooseLaserBombSticksItsOwnSidesBombOnTheTorsoOfWhoeverItTouches) {
    // Both loose bombs get the address of this local, so it has to outlive every step in which
    // they may read it. Both sides' templates are filled in, so picking the wrong side would show
    // up in isLeft below.
    DataArmor armor;
    armor.data.bombLaze_Body_L = world.templates().Find("Worn_bombLaze_Body_L");
    armor.data.bombLaze_Body_R = world.templates().Find("Worn_bombLaze_Body_R");
    // On the ground it just lies there.
    Ref<GameObject> lying = Lay("bomLaze_L", 8.0f);
    lying->GetComponent<BomSpawn>()->dataArmor = &armor;
    // Dropped on a red fighter's head.
    CharacterController* red = Place(FighterKind::Ragdoll, false, 0.0f);
    Vector3 head = At(red->Head.get());
    Ref<GameObject> falling = Instantiate("bomLaze_L", {head.x, head.y + 1.0f, 0.0f});
    falling->GetComponent<BomSpawn>()->dataArmor = &armor;
    Seconds(1.0f);

    EXPECT_TRUE(lying);
    EXPECT_FALSE(falling);
    int stuck = 0;
    for (BomLaze* b : GameObject::FindObjectsOfType<BomLaze>()) {
        ++stuck;
        EXPECT_TRUE(b->isLeft);  // the bomb's side, not the carrier's
        // The bomb came down over the head, yet it must hang on the torso.
        EXPECT_EQ(b->transform()->parent(), red->Body2->transform());
    }
    // Catches a second bomb stuck by touching several parts, and also none at all, in which case
    // the loop above would check nothing.
    EXPECT_EQ(stuck, 1);
}

TEST_F(HazardsTest, AStuckLaserBombWaitsForItsSidesStartThenFiresOnceOnItsCarrier) {
    CharacterController* red = Place(FighterKind::Ragdoll, false, 0.0f);
    Ref<GameObject> bomb = Instantiate("Worn_bombLaze_Body_L", At(red->Body2.get()),
                                       Quaternion::identity(), red->Body2->transform());
    const float before = Health(red);
    // A left bomb on a red fighter watches the red side: its carrier, once the battle is on.
    Seconds(2.0f);
    EXPECT_TRUE(bomb);
    // Two seconds without this signal left the bomb alone, so the delay counts from the start
    // action and not from the spawn: still there at 0.9 s, gone by 1.15 s.
    gm().m_StartAction_L.Fire();
    Seconds(0.9f);
    EXPECT_TRUE(bomb);
    Seconds(0.25f);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(Count(HazardTemplates::kBlastSmall), 1);
    EXPECT_EQ(Count(HazardTemplates::kLaser_L), 1);
    // Finds the laser by name to look at its parent. With no laser this loop would pass silently,
    // which the count above rules out.
    for (Transform* t : GameObject::FindObjectsOfType<Transform>())
        if (t->gameObject()->name == HazardTemplates::kLaser_L) {
            EXPECT_EQ(t->parent(), red->Body2->transform());
        }
    EXPECT_LT(Health(red), before);
}

TEST_F(HazardsTest, TheLaserCutsOnlyTheOtherSide) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -2.0f);
    CharacterController* red = Place(FighterKind::Ragdoll, false, 2.0f);
    const float greenBefore = Health(green), redBefore = Health(red);
    Instantiate(HazardTemplates::kLaser_L, {0.0f, 2.5f, 0.0f});
    Frames(2);
    EXPECT_FLOAT_EQ(Health(green), greenBefore);
    EXPECT_LT(Health(red), redBefore);
}

TEST_F(HazardsTest, ALandMineLetsTheGroundAndCratesBeAndBlowsUnderTheFirstFoot) {
    Ref<GameObject> idle = Lay("landmine_L", 10.0f);
    Crate({10.0f, 1.5f});
    CharacterController* red = Place(FighterKind::Ragdoll, false, 0.0f);
    const float before = Health(red);
    Ref<GameObject> mine = UnderFoot("landmine_L", red);
    // The kick of 20000 along the mine's up axis throws the torso upward.
    float rise = 0.0f;
    // The upward speed peaks soon after the kick and then falls off, so it is sampled every frame
    // and the highest value kept.
    for (int k = 0; k < 12; ++k) {
        Frame();
        rise = std::max(rise, red->Body2->velocity().y);
    }
    EXPECT_FALSE(mine);
    EXPECT_EQ(Count(HazardTemplates::kBlast), 1);
    EXPECT_LT(Health(red), before);
    EXPECT_GT(rise, 3.0f);
    Seconds(1.0f);
    // The idle mine has had a crate dropped on it and has lain on the ground all this time.
    EXPECT_TRUE(idle);
    EXPECT_EQ(Count(HazardTemplates::kBlast), 0);  // the effect is gone after its second
}

TEST_F(HazardsTest, ABearTrapCatchesTheFirstPartOnlyAndHangsOnIt) {
    Ref<GameObject> idle = Lay("trap_R", 10.0f);
    Crate({10.0f, 1.5f});
    CharacterController* green = Place(FighterKind::Ragdoll, true, 0.0f);
    GameObject* trap = UnderFoot("trap_R", green);
    auto* t = trap->GetComponent<TrapColider>();
    Seconds(0.1f);
    // An ASSERT, since the next line follows the trap's parent, which exists only once it has
    // caught something.
    ASSERT_TRUE(t->snapped());
    Blance* caught = trap->transform()->parent()->gameObject()->GetComponent<Blance>();
    ASSERT_TRUE(caught);
    EXPECT_EQ(caught->player.get(), green);
    // With its collider off the trap can touch no second part, and as a kinematic body it is
    // carried by its parent instead of falling.
    EXPECT_FALSE(trap->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_TRUE(trap->GetComponent<Rigidbody2D>()->isKinematic());
    EXPECT_TRUE(t->anim->enabled());
    // It goes where the part goes.
    Vector3 offset = trap->transform()->position() - caught->transform()->position();
    caught->GetComponent<Rigidbody2D>()->AddForce({0.0f, 3000.0f});
    Seconds(0.2f);
    Vector3 after = trap->transform()->position() - caught->transform()->position();
    // Lengths are compared, not vectors: the part may turn as it flies, which swings the offset
    // round without changing its length.
    EXPECT_NEAR(Vector2(after).magnitude(), Vector2(offset).magnitude(), 0.05f);

    auto* open = idle->GetComponent<TrapColider>();
    EXPECT_FALSE(open->snapped());
}

TEST_F(HazardsTest, ABearTrapHoldsTheFootOfEveryBodyKindItCatches) {
    // The bite wounds the leg but breaks none off, so the trap is not switched off with a
    // broken limb a moment later.
    for (FighterKind kind : FighterKinds::All()) {
        SCOPED_TRACE(FighterKinds::TemplateName(kind, true));
        CharacterController* green = Place(kind, true, 0.0f);
        Ref<GameObject> trap = UnderFoot("trap_R", green);
        Seconds(0.1f);
        ASSERT_TRUE(trap->GetComponent<TrapColider>()->snapped());
        Seconds(3.0f);
        ASSERT_TRUE(trap);
        // The trap is a child of the leg. Were the limb switched off, the trap would still exist
        // but be inactive in the hierarchy, so existence alone would not prove enough.
        EXPECT_TRUE(trap->activeInHierarchy());
        EXPECT_FALSE(green->isDie);
        Destroy(green->gameObject());
        Frame();
    }
}

TEST_F(HazardsTest, TheTrapsSnapObeysTheSoundSwitch) {
    auto* trap = Lay("trap_L", 10.0f)->GetComponent<TrapColider>();
    // Silence is tested first, because a sound already playing would hide the result. The test
    // ends with the switch on, so the shared setting is not left off.
    GameData::SoundOn(false);
    trap->AudioOn();
    EXPECT_FALSE(trap->adio->isPlaying());
    GameData::SoundOn(true);
    trap->AudioOn();
    EXPECT_TRUE(trap->adio->isPlaying());
}

TEST_F(HazardsTest, APetrolCanGoesOffWhenAShotHitsItAndOnlyThen) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -2.5f);
    CharacterController* red = Place(FighterKind::Ragdoll, false, 2.5f);
    Ref<GameObject> can = Lay("pertro_L", 0.0f);
    Crate({0.0f, 2.0f});  // something of no side falling on it
    Seconds(1.0f);
    ASSERT_TRUE(can);
    // Read after the settling second, so that only what the explosion does is measured.
    const float greenBefore = Health(green), redBefore = Health(red);

    // A green bullet from the left passes its own side and meets the can.
    Fire(ProjectileKind::Bullet, true, {-1.2f, 0.6f, 0.0f}, {20.0f, 0.0f});
    Seconds(0.3f);
    EXPECT_FALSE(can);
    EXPECT_EQ(Count(HazardTemplates::kBlast), 1);
    // No side of its own: both fighters' parts took 800 each.
    EXPECT_LT(Health(green), greenBefore - 1600.0f);
    EXPECT_LT(Health(red), redBefore - 1600.0f);
}

TEST_F(HazardsTest, AChemicalBombReleasesItsCloudASecondAfterItsSidesStartAndGoesFiveSecondsLater) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -2.0f);
    Ref<GameObject> bomb = Lay("chemicalBom_R", 0.0f);
    auto* c = bomb->GetComponent<ChemicalBomb>();
    Seconds(2.0f);
    EXPECT_FALSE(c->smokeEffect->activeSelf());
    const float before = Health(green);
    // Times from here: no cloud at 0.9 s, cloud at 1.1 s, bomb present at 5.8 s and gone by 6.2 s,
    // which fits one second of waiting plus five of gas.
    gm().m_StartAction_R.Fire();
    Seconds(0.9f);
    EXPECT_FALSE(c->smokeEffect->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(c->smokeEffect->activeSelf());
    EXPECT_TRUE(c->isDestroy);
    Seconds(1.0f);
    EXPECT_LT(Health(green), before);
    Seconds(3.7f);  // 5.8 s after the start
    EXPECT_TRUE(bomb);
    Seconds(0.4f);
    EXPECT_FALSE(bomb);
}

TEST_F(HazardsTest, AChemicalBombWatchesTwentyUnitsWhateverItsDrawnCircle) {
    for (float d : {15.0f, 19.9f, 20.1f}) {
        SCOPED_TRACE(d);
        Ref<GameObject> bomb = Instantiate("chemicalBom_R", {0.0f, 20.0f, 0.0f});
        Hold(bomb.get());
        auto* c = bomb->GetComponent<ChemicalBomb>();
        // Makes sure that even the nearest dummy, at 15, is outside the drawn circle; otherwise
        // that case would prove nothing about the real range of 20.
        ASSERT_LT(c->fieldoImpact, 15.0f);
        HitLog* enemy = Dummy({-d, 20.0f}, GameLayers::kFighter_L);
        gm().m_StartAction_R.Fire();
        Seconds(1.3f);
        EXPECT_EQ(c->smokeEffect->activeSelf(), d < 20.0f);
        Destroy(bomb.get());
        Destroy(enemy->gameObject());
        // The action outlives each pass's bomb and is fired again in the next pass, so it is
        // cleared along with the objects.
        gm().m_StartAction_R.Clear();
        Frame();
    }
}

TEST_F(HazardsTest, TheCloudHurtsAPartOncePerStepHoweverManyOfItsCollidersAreInside) {
    CharacterController* plain = Place(FighterKind::Ragdoll, false, -2.0f);
    CharacterController* doubled = Place(FighterKind::Ragdoll, false, 2.0f);
    // The extra collider makes this head overlap the cloud twice, while the plain fighter's head
    // is the yardstick.
    doubled->Head->gameObject()->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    GameObject* cloud = GameObject::Create("Cloud");
    cloud->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    cloud->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* area = cloud->AddComponent<CircleCollider2D>();
    area->SetRadius(10.0f);
    area->SetIsTrigger(true);
    auto* hurt = cloud->AddComponent<ChemicalDame>();
    // Equal limits take the chance out of the damage, so the two heads' losses can be compared
    // exactly.
    hurt->damage_Min = hurt->damage_Max = 7;
    const float plainBefore = HealthOf(Part(plain, BP::Head));
    const float doubledBefore = HealthOf(Part(doubled, BP::Head));
    Seconds(0.2f);
    EXPECT_EQ(hurt->damage, 7);
    const float plainLost = plainBefore - HealthOf(Part(plain, BP::Head));
    // Without this, two unhurt heads would match at zero and the comparison below would pass for
    // nothing.
    EXPECT_GT(plainLost, 0.0f);
    EXPECT_FLOAT_EQ(doubledBefore - HealthOf(Part(doubled, BP::Head)), plainLost);
}

TEST_F(HazardsTest, TheWorldLimitTakesAFighterOutWholeAndDeadAndAnythingElseAlone) {
    CharacterController* green = Place(FighterKind::Ragdoll, true, -5.0f);
    Ref<CharacterController> red = Place(FighterKind::Ragdoll, false, 5.0f);
    gm().isBattle = true;
    EXPECT_EQ(gc().value_Right, 1);
    // A limit over the red fighter's head, and a solid one a crate falls on.
    GameObject* limit = GameObject::Create("Limit_Test");
    // The limit covers the head alone, so touching it with one part must be enough to remove the
    // whole fighter.
    limit->transform()->SetPosition(At(red->Head.get()));
    auto* box = limit->AddComponent<BoxCollider2D>();
    box->SetSize({1.0f, 1.0f});
    box->SetIsTrigger(true);
    limit->AddComponent<LimitDestroy>();
    GameObject* floor = GameObject::Create("Limit_Floor");
    floor->transform()->SetPosition({-12.0f, 1.0f, 0.0f});
    // Not a trigger, unlike the limit above, so the crate tests a solid contact. It falls from a
    // lower edge of 1.8 onto a top at 1.25.
    floor->AddComponent<BoxCollider2D>()->SetSize({2.0f, 0.5f});
    floor->AddComponent<LimitDestroy>();
    Ref<GameObject> crate = Crate({-12.0f, 2.0f});
    Seconds(0.6f);
    EXPECT_FALSE(red);
    // The right side's count drops from 1 to 0 with its fighter, while the left side keeps its
    // own.
    EXPECT_EQ(gc().value_Right, 0);
    EXPECT_EQ(gc().value_Left, 1);
    EXPECT_TRUE(green->gameObject());
    EXPECT_FALSE(crate);
}

TEST_F(HazardsTest, ALimbCutOffAFighterGoesAloneAtTheWorldLimit) {
    Ref<CharacterController> red = Place(FighterKind::Ragdoll, false, 5.0f);
    Place(FighterKind::Ragdoll, true, -5.0f);
    gm().isBattle = true;
    Seconds(0.5f);
    Blance* forearm = Part(red.get(), BP::LowerHandLeft);
    forearm->Break_Body(true);
    // Taken while the forearm still exists, so its removal can be seen later without touching a
    // dead pointer.
    Ref<GameObject> limb = forearm->gameObject();
    // Flung away from the body, into a limit.
    limb->transform()->SetPosition({20.0f, 6.0f, 0.0f});
    GameObject* limit = GameObject::Create("Limit_Test");
    limit->transform()->SetPosition({20.0f, 6.0f, 0.0f});
    auto* box = limit->AddComponent<BoxCollider2D>();
    box->SetSize({0.6f, 0.6f});
    box->SetIsTrigger(true);
    limit->AddComponent<LimitDestroy>();
    Seconds(0.3f);
    EXPECT_FALSE(limb);
    // The body must outlast its limb. This is an ASSERT because the next line reads through the
    // Ref.
    ASSERT_TRUE(red);
    EXPECT_FALSE(red->isDie);
    // A lost limb must not count as a lost fighter, so the right side still has its one.
    EXPECT_EQ(gc().value_Right, 1);
}

}  // namespace
}  // namespace rf::test
