// The melee and carried weapons: the one blade hit, the blade trigger, the cerberus edge, the
// harmful trigger area, the claymore, the flying sword, the broom, the spinning staff and
// wheel, the thrown hatchet and javelin, the candy looks, and the weapons' battle start.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Random.h"
#include "game/content/EquipmentBuilder.h"
#include "game/content/MeleeTemplates.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/core/Kinds.h"
#include "game/items/BladeHit.h"
#include "game/modes/endless/ITowerDamage.h"
#include "game/pets/IMachineDamage.h"
#include "game/pets/IPetDamage.h"
#include "game/pets/IPetPartDamage.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/ui/ItemDrawer.h"
#include "game/weapons/melee/Broom.h"
#include "game/weapons/melee/CandyBulletRandom.h"
#include "game/weapons/melee/Cerberus_Col.h"
#include "game/weapons/melee/Claymore.h"
#include "game/weapons/melee/DragonDame.h"
#include "game/weapons/melee/DualSword.h"
#include "game/weapons/melee/FlameMutan.h"
#include "game/weapons/melee/MoveHatche.h"
#include "game/weapons/melee/MoveJavan.h"
#include "game/weapons/melee/RotationWheel.h"
#include "game/weapons/melee/RuyiRotation.h"
#include "game/weapons/melee/SwordAttack.h"
#include "tests/game/fighter/BattleWorld.h"

namespace rf::test {
namespace {

// Every receiver at once, each call written down as "kind damage [force]".
class Receivers : public Behaviour,
                  public IBodyPartDamage,
                  public IMachineDamage,
                  public IPetDamage,
                  public IPetPartDamage,
                  public ITowerDamage {
  public:
    std::vector<std::string> calls;
    void TakeDamage(int d, int f) override { calls.push_back("part " + N(d) + " " + N(f)); }
    void TakeDamage_Stab(int d, int f) override { calls.push_back("stab " + N(d) + " " + N(f)); }
    void TakeDamage_Armor(int) override {}
    void TakeDamage_Shield(int) override {}
    void TakeDamage(int d) override { calls.push_back("one " + N(d)); }

  private:
    static std::string N(int v) { return std::to_string(v); }
};

class Melee : public BattleWorld {
  public:
    void Step() { Frame(); }

  protected:
    void SetUp() override {
        BattleWorld::SetUp();
        MeleeTemplates::Register(world.templates());
    }
    // A kinematic trigger box on `layer` at `at`.
    static GameObject* Trigger(const char* name, int layer, Vector3 at, Vector2 size = {1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->SetPosition(at);
        go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return go;
    }
    // A floating target with every receiver, on `layer`.
    static Receivers* Target(int layer, Vector3 at) {
        GameObject* go = GameObject::Create("target");
        go->layer = layer;
        go->transform()->SetPosition(at);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        go->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return go->AddComponent<Receivers>();
    }
};

// ---- the one blade hit ----

TEST_F(Melee, ABladeHitDrawsForEachReceiverInItsOrder) {
    Receivers* r = Target(0, {0, 30, 0});
    int last = 0;
    unsigned hit = BladeHit::Strike(r->gameObject(), BladeHit::All, {15, 15, 700}, last);
    EXPECT_EQ(hit, static_cast<unsigned>(BladeHit::All));
    // Body part first with the knock-back, then machine, pet, pet part and tower.
    EXPECT_EQ(r->calls,
              (std::vector<std::string>{"stab 15 700", "one 15", "one 15", "one 15", "one 15"}));
    r->calls.clear();
    hit = BladeHit::Strike(r->gameObject(), BladeHit::BodyPart, {9, 9, 1, false}, last);
    EXPECT_EQ(r->calls, (std::vector<std::string>{"part 9 1"}));
    EXPECT_EQ(last, 9);
    // Nothing found, nothing hit; no object, no crash.
    GameObject* bare = GameObject::Create("bare");
    EXPECT_EQ(BladeHit::Strike(bare, BladeHit::All, {1, 2, 0}, last), 0u);
    EXPECT_EQ(BladeHit::Strike(nullptr, BladeHit::All, {1, 2, 0}, last), 0u);
}

TEST_F(Melee, ADamageDrawStaysBelowItsUpperBound) {
    std::set<int> seen;
    int last = 0;
    for (int n = 0; n < 400; ++n)
        seen.insert(BladeHit::Draw({10, 15, 0}, last));
    EXPECT_EQ(seen, (std::set<int>{10, 11, 12, 13, 14}));
    EXPECT_EQ(BladeHit::Draw({7, 7, 0}, last), 7);
    EXPECT_EQ(BladeHit::Draw({9, 3, 0}, last), 9);  // a reversed pair gives its lower bound
}

// ---- every melee item of the drawer ----

// The latest draw of whatever blade the fighter holds (the item, or its hand copies).
int LatestDraw(CharacterController* f, GameObject* item) {
    int best = 0;
    if (item)
        if (auto* m = item->GetComponent<StabbingManager>()) best = std::max(best, m->damge);
    for (DualSword* d : f->GetComponentsInChildren<DualSword>())
        best = std::max(best, d->damge);
    return best;
}

TEST_F(Melee, EveryMeleeItemOfTheDrawerStrikesInABattle) {
    EquipmentBuilder::RegisterTemplates(world.templates());
    Armor& a = DataAssets::Current().dataArmor.data;
#define RF_HAND(field) a.field = world.templates().Find(EquipmentBuilder::TemplateName(#field));
    RF_HAND(stab_Woon)
    RF_HAND(stab_WarAxe)
    RF_HAND(stab_arbiter)
    RF_HAND(stab_blade_L)
    RF_HAND(stab_blade_R)
    RF_HAND(stab_Gloves_L)
    RF_HAND(stab_Gloves_R)
#undef RF_HAND
    int kinds = 0;
    for (int k = 0; k < static_cast<int>(StabbingType::Count); ++k) {
        auto kind = static_cast<StabbingType>(k);
        const ItemRow* row = FindItemRow(Kind(kind).item);
        if (!row) continue;  // not in the drawer
        ++kinds;
        SCOPED_TRACE(Kind(kind).name);
        CharacterController* green = Place(FighterKind::Ragdoll, true, -6.0f);
        CharacterController* red = Place(FighterKind::Ragdoll, false, 6.0f);
        Ref<GameObject> item = Instantiate(row->leftName, {-3.5f, 1.0f, 0.0f});
        ASSERT_TRUE(item);
        ASSERT_TRUE(RunUntil([&] { return green->isStabbing; }, 6.0f)) << "never taken";
        gm().Btn_Battle();
        EXPECT_TRUE(RunUntil([&] { return LatestDraw(green, item.get()) > 0; }, 30.0f))
            << "never struck";
        gm().isBattle = false;
        for (GameObject* go : {green->gameObject(), red->gameObject()})
            Destroy(go);
        if (item) Destroy(item.get());
        Seconds(0.1f);
    }
    EXPECT_EQ(kinds, static_cast<int>(ItemDrawer::Pages()[1].size()));
}

// ---- the held item's hit effects ----

// A held item of `kind` at rest with `times` targets brought into its trigger one after
// another; without `keep` each leaves again before the next comes. Returns the effects shown.
int EffectsAfter(Melee& w, StabbingType kind, int times, bool keep) {
    GameObject* item = GameObject::Create("held");
    item->layer = GameLayers::kWeapon_L;
    item->transform()->SetPosition({0, 30, 0});
    item->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = item->AddComponent<BoxCollider2D>();
    box->SetSize({3, 3});
    box->SetIsTrigger(true);
    auto* m = item->AddComponent<StabbingManager>();
    m->itemTypeStabbing = kind;
    m->damge_Min = m->damge_Max = 1;
    m->Ef_Yamato = World::Current().templates().Find(MeleeTemplates::kSlashEffect);
    for (int n = 0; n < times; ++n) {
        GameObject* t = GameObject::Create("t");
        t->transform()->SetPosition({10.0f + 3.0f * static_cast<float>(n), 30, 0});
        t->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        t->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        t->AddComponent<Receivers>();
        w.Step();
        t->transform()->SetPosition({0.2f * static_cast<float>(n), 30, 0});
        w.Step();
        w.Step();
        if (!keep) {
            t->transform()->SetPosition({-10.0f - 3.0f * static_cast<float>(n), 30, 0});
            w.Step();
            w.Step();
        }
    }
    int made = 0;
    for (ParticleSystem* ps : GameObject::FindObjectsOfType<ParticleSystem>())
        made += ps->gameObject()->name == MeleeTemplates::kSlashEffect ? 1 : 0;
    return made;
}

TEST_F(Melee, TheKatanaShowsItsEffectAtTwoOfEveryNineHits) {
    // Each target offers all five receivers: four counted hits (the tower is not counted), so
    // three targets make twelve counted hits: 1, 2, then 10, 11 show the effect.
    EXPECT_EQ(EffectsAfter(*this, StabbingType::Yamato, 3, false), 4);
}

TEST_F(Melee, TheRedCrowShowsAtMostTwoRedEffectsUntilAContactEnds) {
    EXPECT_EQ(EffectsAfter(*this, StabbingType::RedCrow, 3, true), 2);
}

// ---- the blade trigger and the cerberus ----

TEST_F(Melee, TheBladeTriggerHitsOnlyFromAHeldWeaponLayer) {
    for (int layer : {0, GameLayers::kWeapon_L, GameLayers::kWeapon_R}) {
        Receivers* r = Target(0, {0, 30, 0});
        GameObject* blade = Trigger("blade", layer, {5, 30, 0});
        auto* d = blade->AddComponent<DualSword>();
        d->damge_Min = d->damge_Max = 20;
        d->force = 300;
        Seconds(0.1f);
        blade->transform()->SetPosition({0, 30, 0});
        Seconds(0.1f);
        if (layer == 0) {
            EXPECT_TRUE(r->calls.empty());
        } else {
            // Body part, machine, pet and pet part; never the tower.
            EXPECT_EQ(r->calls,
                      (std::vector<std::string>{"stab 20 300", "one 20", "one 20", "one 20"}))
                << layer;
        }
        Destroy(r->gameObject());
        Destroy(blade);
        Frame();
    }
}

TEST_F(Melee, TheCerberusEdgeHurtsOnlyTheOtherSidesBodyParts) {
    for (bool left : {true, false}) {
        Receivers* own = Target(left ? GameLayers::kFighter_L : GameLayers::kFighter_R, {0, 30, 0});
        Receivers* enemy =
            Target(left ? GameLayers::kFighter_R : GameLayers::kFighter_L, {4, 30, 0});
        GameObject* edge = GameObject::Create("edge");
        edge->transform()->SetPosition({2, 30, 0});
        edge->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        edge->AddComponent<BoxCollider2D>()->SetSize({4.2f, 0.4f});
        auto* c = edge->AddComponent<Cerberus_Col>();
        c->Damage = 40;
        c->isLeft = left;
        Seconds(0.1f);
        EXPECT_TRUE(own->calls.empty());
        EXPECT_EQ(enemy->calls, (std::vector<std::string>{"stab 40 1000"}));
        for (GameObject* go : {own->gameObject(), enemy->gameObject(), edge})
            Destroy(go);
        Frame();
    }
}

// ---- the harmful trigger area ----

TEST_F(Melee, AHarmfulAreaHurtsPetsAndMachinesOnlyUnderTheEnemyTag) {
    for (const std::string& tag : {GameTags::Team_R, GameTags::Team_L}) {
        Receivers* r = Target(0, {0, 30, 0});
        r->gameObject()->SetTag(tag);
        GameObject* area = Trigger("area", 0, {5, 30, 0});
        auto* d = area->AddComponent<DragonDame>();
        d->damage = 25;
        d->force = 50;
        d->isLeft = true;
        Seconds(0.1f);
        area->transform()->SetPosition({0, 30, 0});
        Seconds(0.1f);
        // Body part (plain hit with its push), tower and pet part always; the machine only
        // under the enemy tag (the pet manager is the pets' own class, not on this target).
        std::vector<std::string> expected{"part 25 50", "one 25", "one 25"};
        if (tag == GameTags::Team_R) expected.push_back("one 25");
        EXPECT_EQ(r->calls, expected) << tag;
        Destroy(r->gameObject());
        Destroy(area);
        Frame();
    }
}

// ---- the claymore ----

TEST_F(Melee, AClaymoreWaitsForTheBattleThenBlastsTheFirstEnemyAheadOnce) {
    Ref<GameObject> mine = Instantiate("clay_L", {-10, 0.6f, 0});
    auto* c = mine->GetComponent<Claymore>();
    ASSERT_NE(c, nullptr);
    Seconds(0.5f);
    EXPECT_FALSE(c->anim->enabled());
    CharacterController* own = Place(FighterKind::Ragdoll, true, -8.0f);
    Seconds(1.5f);
    // Its own side never sets it off; no battle, no checks.
    gm().isBattle = true;
    gm().m_StartAction_L.Fire();
    EXPECT_TRUE(c->anim->enabled());
    Seconds(2.0f);
    ASSERT_TRUE(mine);
    CharacterController* enemy = Place(FighterKind::Ragdoll, false, -7.0f);
    Seconds(0.5f);
    EXPECT_FALSE(mine);
    EXPECT_FALSE(own->isDie);
    // Every enemy part in the blast took 1000: far past a ragdoll's health.
    Seconds(0.2f);
    EXPECT_TRUE(enemy->isDie);
}

TEST_F(Melee, AClaymoresPushGrowsWithTheDistanceFromTheMine) {
    Ref<GameObject> mine = GameObject::Create("mine");
    mine->transform()->SetPosition({0, 30, 0});
    auto* c = mine->AddComponent<Claymore>();
    c->isLeft = true;
    c->layerPoint_R = LayerMask(1u << GameLayers::kFighter_R);
    c->fieldoImpact = 20;
    c->force = 10;
    std::vector<Rigidbody2D*> bodies;
    for (float x : {0.0f, 2.0f, 4.0f, 12.0f}) {
        Receivers* r = Target(GameLayers::kFighter_R, {x, 30, 0});
        bodies.push_back(r->GetComponent<Rigidbody2D>());
    }
    Receivers* own = Target(GameLayers::kFighter_L, {1, 30, 0});
    Frame();
    gm().isBattle = true;
    c->Battle();
    Seconds(1.1f);
    ASSERT_FALSE(mine);
    EXPECT_NEAR(bodies[0]->velocity().x, 0.0f, 1e-4f);
    EXPECT_GT(bodies[1]->velocity().x, 0.0f);
    EXPECT_NEAR(bodies[2]->velocity().x, 2 * bodies[1]->velocity().x, 1e-3f);
    // Three times as far, three times the push: no cap.
    EXPECT_NEAR(bodies[3]->velocity().x, 3 * bodies[2]->velocity().x, 1e-3f);
    EXPECT_TRUE(own->calls.empty());
    EXPECT_EQ(bodies[1]->GetComponent<Receivers>()->calls,
              (std::vector<std::string>{"part 1000 10"}));
}

TEST_F(Melee, AClaymoreFiresForAnEnemyJustInsideThreeOfItsPointAheadOnly) {
    for (bool left : {true, false}) {
        const float s = left ? 1.0f : -1.0f;  // a red mine's point lies ahead to the left
        for (float d : {2.7f, 3.3f}) {        // the target's box reaches 0.25 toward the point
            SCOPED_TRACE(std::string(left ? "green " : "red ") + std::to_string(d));
            Ref<GameObject> mine = GameObject::Create("mine");
            mine->transform()->SetPosition({0, 30, 0});
            auto* c = mine->AddComponent<Claymore>();
            c->isLeft = left;
            c->layerPoint_R = LayerMask(1u << GameLayers::kFighter_R);
            c->layerPoint_L = LayerMask(1u << GameLayers::kFighter_L);
            c->fieldoImpact = 20;  // the blast is wide: only the test circle decides
            c->far = {2, 0, 0};
            Receivers* r = Target(left ? GameLayers::kFighter_R : GameLayers::kFighter_L,
                                  {(2 + d) * s, 30, 0});
            Frame();
            gm().isBattle = true;
            c->Battle();
            Seconds(1.5f);
            EXPECT_EQ(!mine, d < 3.0f);
            EXPECT_EQ(r->calls.empty(), d > 3.0f);
            if (mine) Destroy(mine.get());
            Destroy(r->gameObject());
            Frame();
        }
    }
}

TEST_F(Melee, ARightClaymoreLooksTheOtherWay) {
    GameObject* mine = GameObject::Create("mine");
    mine->transform()->SetPosition({1, 2, 0});
    auto* c = mine->AddComponent<Claymore>();
    c->far = {2, 1, 0};
    c->isLeft = false;
    EXPECT_EQ(c->PointAhead(), Vector2(-1, 1));
    c->isLeft = true;
    EXPECT_EQ(c->PointAhead(), Vector2(3, 3));
}

// ---- the battle start of the weapons ----

TEST_F(Melee, AWeaponLeavesTheBattleStartWhenItGoes) {
    GameObject* staff = GameObject::Create("staff");
    auto* r = staff->AddComponent<RuyiRotation>();
    r->speed = 90;
    Frame();
    std::size_t left = gm().m_StartAction_L.size(), right = gm().m_StartAction_R.size();
    Destroy(staff);
    Frame();
    EXPECT_EQ(gm().m_StartAction_L.size(), left - 1);
    EXPECT_EQ(gm().m_StartAction_R.size(), right - 1);
    gm().m_StartAction_L.Fire();  // reaches nobody gone
}

// ---- the spinning staff and the wheel ----

TEST_F(Melee, AStaffSpinsFromTheBattleStartAndAWheelAlways) {
    GameObject* staff = GameObject::Create("staff");
    staff->AddComponent<RuyiRotation>()->speed = 90;
    GameObject* wheel = GameObject::Create("wheel");
    wheel->AddComponent<RotationWheel>();
    Seconds(1.0f);
    EXPECT_NEAR(staff->transform()->localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, wheel->transform()->localEulerAngles().z),
                Mathf::DeltaAngle(0, -500.0f), 9.0f);
    gm().isBattle = true;
    gm().m_StartAction_R.Fire();  // either side's start turns it on
    Seconds(1.0f);
    EXPECT_NEAR(staff->transform()->localEulerAngles().z, 90.0f, 2.0f);
    // Created during a battle it spins at once.
    GameObject* late = GameObject::Create("late");
    late->AddComponent<RuyiRotation>()->speed = -45;
    Seconds(1.0f);
    EXPECT_NEAR(late->transform()->localEulerAngles().z, 315.0f, 2.0f);
}

// ---- the flying sword ----

TEST_F(Melee, AFlyingSwordWindsUpStrikesTheNearestEnemyAndComesHome) {
    CharacterController* owner = Place(FighterKind::Ragdoll, true, -6.0f);
    CharacterController* enemy = Place(FighterKind::Ragdoll, false, 6.0f);
    Seconds(1.0f);
    Ref<GameObject> sword = owner->swordPrisma;
    auto* attack = sword->GetComponent<SwordAttack>();
    ASSERT_NE(attack, nullptr);
    sword->SetActive(true);
    Seconds(1.0f);
    // Before the battle it rests at home.
    Vector3 home = attack->pos3->position();
    EXPECT_NEAR(sword->transform()->position().x, home.x, 0.1f);
    EXPECT_FALSE(attack->isMove);
    // The battle: wind-up, flight to the enemy, return.
    enemy->GetComponent<CharacterController>();
    gm().isBattle = true;
    gm().m_StartAction_L.Fire();
    EXPECT_TRUE(RunUntil([&] { return attack->isMove2; }, 3.0f)) << "the wind-up stalled";
    EXPECT_TRUE(RunUntil([&] { return attack->isMove3; }, 3.0f)) << "never reached the enemy";
    EXPECT_TRUE(RunUntil([&] { return attack->isMove && !attack->isMove3; }, 3.0f));
    // Its owner dies: it goes.
    owner->Die();
    Seconds(0.1f);
    EXPECT_FALSE(sword);
}

TEST_F(Melee, AFlyingSwordsWindUpEndsOnlyOnceItsAngleEqualsTheWindUpPoints) {
    CharacterController* owner = Place(FighterKind::Ragdoll, true, -6.0f);
    Place(FighterKind::Ragdoll, false, 6.0f);
    Seconds(0.5f);
    GameObject* sword = owner->swordPrisma.get();
    auto* attack = sword->GetComponent<SwordAttack>();
    sword->SetActive(true);
    gm().isBattle = true;
    gm().m_StartAction_L.Fire();
    const double started = Time::time;
    // Turning by a share of what is left each frame, it closes in on the angle slowly: well
    // past the moment it is within half a degree.
    ASSERT_TRUE(RunUntil([&] { return attack->isMove2; }, 4.0f));
    EXPECT_GT(Time::time - started, 1.5);
    EXPECT_NEAR(sword->transform()->localEulerAngles().z, attack->pos->localEulerAngles().z, 1e-3f);
}

TEST_F(Melee, AFlyingSwordsHomeGoesWithItsFightersBody) {
    for (bool green : {true, false}) {
        SCOPED_TRACE(green ? "green" : "red");
        Ref<CharacterController> owner = Place(FighterKind::Ragdoll, green, 0.0f);
        Seconds(0.5f);
        Ref<GameObject> sword = owner->swordPrisma;
        auto* attack = sword->GetComponent<SwordAttack>();
        sword->SetActive(true);
        Seconds(1.0f);
        auto fromBody = [&] {
            return sword->transform()->position() - owner->Body1->transform()->position();
        };
        const Vector3 before = fromBody();
        // The body is thrown 8 units along while the root stays: the sword follows it home.
        for (Rigidbody2D* rb : owner->Parts()) {
            Vector3 p = rb->transform()->position();
            rb->transform()->SetPosition({p.x + 8.0f, p.y, p.z});
        }
        Seconds(1.5f);
        EXPECT_NEAR(owner->transform()->position().x, 0.0f, 0.5f);
        const Vector3 after = fromBody();
        EXPECT_NEAR(after.x, before.x, 0.3f);
        EXPECT_NEAR(after.y, before.y, 0.3f);
        EXPECT_NEAR((attack->pos3->position() - owner->Body1->transform()->position()).x, before.x,
                    0.3f);
        Destroy(owner->gameObject());
        Seconds(0.1f);
    }
}

// ---- the broom ----

TEST_F(Melee, ABroomFliesTowardTheNearestEnemyAndHaltsInReach) {
    CharacterController* rider = Place(FighterKind::Ragdoll, false, 20.0f);
    CharacterController* enemy = Place(FighterKind::Ragdoll, true, -20.0f);
    Seconds(1.2f);
    auto* broom = rider->Broom->GetComponent<Broom>();
    ASSERT_NE(broom, nullptr);
    broom->farValue = 10.0f;
    gm().isBattle = true;
    rider->Broom->SetActive(true);
    Frame();
    EXPECT_EQ(broom->i, -1);  // a right broom starts toward smaller x
    float x = rider->Broom->transform()->position().x;
    Seconds(1.2f);
    EXPECT_TRUE(broom->isMove);
    Seconds(0.5f);
    EXPECT_LT(rider->Broom->transform()->position().x, x);
    // The enemy behind it: it turns and flies the other way.
    Vector3 p = rider->Broom->transform()->position();
    p.x = enemy->transform()->position().x - 15.0f;
    rider->Broom->transform()->SetPosition(p);
    Seconds(1.0f);
    EXPECT_EQ(broom->i, 1);
    EXPECT_TRUE(rider->isFaceR);
    EXPECT_EQ(rider->Broom->transform()->localScale().x, 1.0f);
    // Within reach it halts.
    p = rider->Broom->transform()->position();
    p.x = enemy->transform()->position().x - 5.0f;
    rider->Broom->transform()->SetPosition(p);
    Seconds(1.0f);
    EXPECT_FALSE(broom->isMove);
}

TEST_F(Melee, ABroomsStickHitsTheBareHandedEnemyItFliesInto) {
    CharacterController* rider = Place(FighterKind::Ragdoll, true, -6.0f);
    CharacterController* enemy = Place(FighterKind::Ragdoll, false, 2.0f);
    Seconds(1.0f);
    rider->Armor_Broom(GameObject::Create("broomItem"));
    Frame();
    ASSERT_TRUE(rider->isBroom);
    // The stick meets the other side's fighters and never its own.
    Transform* sweep = rider->Broom->transform()->Find("Sweep");
    ASSERT_NE(sweep, nullptr);
    EXPECT_TRUE(sweep->gameObject()->CompareTag(GameTags::LightHit_R));
    EXPECT_TRUE(
        Physics2D::GetIgnoreLayerCollision(sweep->gameObject()->layer, GameLayers::kFighter_L));
    EXPECT_FALSE(
        Physics2D::GetIgnoreLayerCollision(sweep->gameObject()->layer, GameLayers::kFighter_R));
    // The rider does not fight and its fists are tagged out: what the enemy loses as it comes
    // on into the halted broom, the stick dealt.
    for (Rigidbody2D* arm : {rider->UpHandLeft.get(), rider->LowerHandLeft.get(),
                             rider->UpHandRight.get(), rider->LowerHandRight.get()})
        arm->gameObject()->SetTag(GameTags::Picked);
    const float full = Health(enemy);
    gm().isBattle = true;
    rider->Broom->GetComponent<Broom>()->Battle();
    gm().m_StartAction_R.Fire();
    EXPECT_TRUE(RunUntil([&] { return Health(enemy) < full; }, 6.0f));
}

TEST_F(Melee, ABroomFliesItsRiderAtItsOwnSpeedAndHaltsWhereItsStickMeetsTheEnemy) {
    for (bool green : {true, false}) {
        SCOPED_TRACE(green ? "green rider" : "red rider");
        const float s = green ? 1.0f : -1.0f;
        Ref<CharacterController> rider = Place(FighterKind::Ragdoll, green, -10.0f * s);
        Ref<CharacterController> enemy = Place(FighterKind::Ragdoll, !green, 8.0f * s);
        Seconds(1.0f);
        rider->Armor_Broom(GameObject::Create("broomItem"));
        Seconds(1.0f);
        const float enemyStart = enemy->Body1->transform()->position().x;
        auto* broom = rider->Broom->GetComponent<Broom>();
        gm().isBattle = true;
        gm().m_StartAction_L.Fire();
        gm().m_StartAction_R.Fire();
        // Before its first check the broom hovers: the rider's walk does not carry it.
        const float x0 = rider->Broom->transform()->position().x;
        Seconds(0.9f);
        EXPECT_NEAR(rider->Broom->transform()->position().x, x0, 1e-3f);
        // In flight: 4 units a second toward the enemy.
        Seconds(0.2f);
        ASSERT_TRUE(broom->isMove);
        const float x1 = rider->Broom->transform()->position().x;
        Seconds(0.5f);
        EXPECT_NEAR((rider->Broom->transform()->position().x - x1) * s, 2.0f, 0.1f);
        // It halts by the enemy and holds there: the enemy is not driven off the field.
        float farthest = 0.0f;
        const float full = Health(enemy.get());
        bool halted = false;
        for (int k = 0; k < 60 && enemy && !enemy->isDie; ++k) {
            Seconds(0.1f);
            farthest =
                std::max(farthest, (enemy->Body1->transform()->position().x - enemyStart) * s);
            halted = halted || !broom->isMove;
        }
        EXPECT_TRUE(halted);
        EXPECT_LT(farthest, 6.0f);
        ASSERT_TRUE(enemy);
        EXPECT_LT(Health(enemy.get()), full);
        Destroy(rider->gameObject());
        Destroy(enemy->gameObject());
        gm().isBattle = false;
        Seconds(0.1f);
    }
}

// ---- the thrown hatchet, the javelin, the candy ----

TEST_F(Melee, AHatchetSpinsUntilItStrikesAnEnemyPartAndGoesAfterTwoSeconds) {
    for (int layer : {GameLayers::kFighter_L, GameLayers::kFighter_R}) {
        Target(layer, {0, 30, 0});
        Ref<GameObject> h = GameObject::Create("hatchet");
        h->transform()->SetPosition({0, 31.5f, 0});
        h->AddComponent<Rigidbody2D>();
        h->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        auto* m = h->AddComponent<MoveHatche>();
        m->speed = 360;
        m->isLeft = true;
        Seconds(1.0f);
        EXPECT_EQ(m->isMove, layer == GameLayers::kFighter_L) << layer;
        Seconds(1.1f);
        EXPECT_FALSE(h);
    }
}

TEST_F(Melee, AJavelinFacesItsFlightAndStopsDeadAtItsFirstContact) {
    GameObject* j = GameObject::Create("javelin");
    j->transform()->SetPosition({0, 8, 0});
    auto* rb = j->AddComponent<Rigidbody2D>();
    j->AddComponent<BoxCollider2D>()->SetSize({1.0f, 0.2f});
    auto* m = j->AddComponent<MoveJavan>();
    rb->SetVelocity({0, -5});
    Frame();
    Frame();
    EXPECT_NEAR(Mathf::DeltaAngle(0, j->transform()->eulerAngles().z), -90.0f, 0.5f);
    EXPECT_TRUE(RunUntil([&] { return m->isHit; }, 3.0f));
    EXPECT_LT(rb->velocity().magnitude(), 1.0f);
}

TEST_F(Melee, ACandyShowsOneOfItsFirstThreeLooks) {
    std::set<int> shown;
    for (int n = 0; n < 40; ++n) {
        GameObject* candy = GameObject::Create("candy");
        auto* c = candy->AddComponent<CandyBulletRandom>();
        for (int k = 0; k < 4; ++k) {
            GameObject* look = GameObject::Create("look");
            look->transform()->SetParent(candy->transform(), false);
            c->obj.emplace_back(look);
        }
        Frame();
        int on = 0;
        for (int k = 0; k < 4; ++k)
            if (c->obj[k]->activeSelf()) {
                ++on;
                shown.insert(k);
            }
        EXPECT_EQ(on, 1);
        Destroy(candy);
    }
    EXPECT_EQ(shown, (std::set<int>{0, 1, 2}));
}

// ---- the mutant's flame ----

TEST_F(Melee, AMutantBreathesFlameOnceItSightsAnEnemy) {
    CharacterController* mutant = Place(FighterKind::Mutan, true, -8.0f);
    auto* flame = mutant->GetComponent<FlameMutan>();
    ASSERT_NE(flame, nullptr);
    Seconds(0.5f);
    gm().isBattle = true;
    gm().m_StartAction_L.Fire();
    Seconds(1.5f);
    EXPECT_FALSE(flame->isFindEnemy);  // nobody of the other side within 20
    CharacterController* enemy = Place(FighterKind::Ragdoll, false, -4.0f);
    Seconds(0.3f);
    EXPECT_TRUE(flame->isAttack);
    Seconds(1.0f);
    EXPECT_NE(mutant->transform()->Find(MeleeTemplates::kFlame_L), nullptr);
    Seconds(2.5f);
    EXPECT_EQ(mutant->transform()->Find(MeleeTemplates::kFlame_L), nullptr);
    (void)enemy;
}

}  // namespace
}  // namespace rf::test
