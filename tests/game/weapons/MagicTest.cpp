// The magic weapons in a fighters' world: the book turns the first living enemy and hands it
// back when it goes, leaving the other subscribers alone; the rainbow strikes once inside its
// circle; the laser beam hurts what enters it once per entry, and never its own side; the
// pumpkin thrower throws one pumpkin a tick within its reach.

#include <numeric>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/content/ItemTemplates.h"
#include "game/content/MagicTemplates.h"
#include "game/content/ProjectileTemplates.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/weapons/magic/BookMagic.h"
#include "game/weapons/magic/Pumpkin.h"
#include "game/weapons/magic/RainBow.h"
#include "game/weapons/magic/XmenAttack.h"
#include "game/weapons/magic/XmenDamage.h"
#include "game/weapons/projectiles/Projectile.h"
#include "tests/game/fighter/EquipmentWorld.h"

namespace rf::test {
namespace {

class MagicWorld : public EquipmentWorld {
  protected:
    void SetUp() override {
        EquipmentWorld::SetUp();
        ProjectileTemplates::Register(world.templates());
        ItemTemplates::Register(world.templates());  // the book and the gadgets lying on the field
        MagicTemplates::Register(world.templates());
    }
    // A fighter at x holding (or wearing) a template of its side.
    CharacterController* Armed(bool left, float x, const char* item, bool onHead) {
        CharacterController* f = Place(FighterKind::Ragdoll, left, x);
        GameObject* thing = Instantiate(item, {x, 1.0f, 0.0f});
        if (onHead) {
            f->Pick_Xmen(thing);
        } else {
            f->Pick_Ranged(thing);
        }
        return f;
    }
    static int Count(const char* name) {
        int n = 0;
        for (Projectile* p : GameObject::FindObjectsOfType<Projectile>())
            n += p->gameObject()->name == name ? 1 : 0;
        return n;
    }
};

TEST_F(MagicWorld, TheBookTurnsTheFirstLivingEnemyAndHandsItBack) {
    CharacterController* holder = Armed(true, -10.0f, "bookMagic_L", false);
    CharacterController* dead = Place(FighterKind::Ragdoll, false, 8.0f);
    CharacterController* red = Place(FighterKind::Ragdoll, false, 12.0f);
    Frame();
    ASSERT_TRUE(holder->isBookMagic);
    BookMagic* book = holder->book.get();
    ASSERT_NE(book, nullptr);
    dead->isDie = true;
    Seconds(2.0f);
    EXPECT_FALSE(holder->isDie);
    EXPECT_FALSE(book->enemyList2) << "no search before the battle";

    gm().Btn_Battle();
    Seconds(1.1f);
    EXPECT_EQ(book->enemyList2.get(), red) << "the first living one";
    EXPECT_TRUE(red->Effect1->activeSelf());
    Seconds(3.0f);
    ASSERT_TRUE(red->isPlayer_Left);
    EXPECT_EQ(gc().value_Left, 2);
    EXPECT_EQ(gc().value_Right, 1);

    // The book goes with its holder: only its own entries leave the lists, and the victim
    // returns 3 s later.
    int others = 0;
    gm().m_FindGun_L.Add(nullptr, [&others] { ++others; });
    gm().m_StartAction_R.Add(nullptr, [&others] { ++others; });
    Destroy(holder->gameObject());
    Frame();
    gm().m_FindGun_L.Fire();
    gm().m_StartAction_R.Fire();
    EXPECT_EQ(others, 2) << "the book takes out its own entries only";
    EXPECT_FALSE(red->Effect1->activeSelf());
    Seconds(3.1f);
    EXPECT_FALSE(red->isPlayer_Left);
    EXPECT_EQ(gc().value_Right, 2);
}

TEST_F(MagicWorld, TheRainbowStrikesInsideItsCircleOnceAndGoes) {
    CharacterController* near = Place(FighterKind::Ragdoll, false, 4.0f);
    CharacterController* far = Place(FighterKind::Ragdoll, false, 15.0f);
    CharacterController* friendly = Place(FighterKind::Ragdoll, true, -4.0f);
    Ref<GameObject> bow = Instantiate("rainbow_L", {0.0f, 3.0f, 0.0f});
    Seconds(2.0f);
    ASSERT_TRUE(bow) << "nothing before the battle";
    const float farHealth = Health(far), friendHealth = Health(friendly);
    gm().Btn_Battle();
    Seconds(0.9f);
    EXPECT_TRUE(bow);
    Seconds(0.2f);
    EXPECT_FALSE(bow);
    EXPECT_TRUE(near->isDie);
    EXPECT_EQ(Health(far), farHealth) << "outside the strike circle";
    EXPECT_EQ(Health(friendly), friendHealth) << "its own side";
}

// A stand-in body part that counts its hits.
class CountedPart : public Behaviour, public IBodyPartDamage {
  public:
    int hits = 0, lastForce = -1;
    void TakeDamage(int, int force) override {
        ++hits;
        lastForce = force;
    }
    void TakeDamage_Stab(int, int) override {}
    void TakeDamage_Armor(int) override {}
    void TakeDamage_Shield(int) override {}
};

TEST_F(MagicWorld, TheBeamHurtsOncePerEntryAndOnlyTheEnemy) {
    auto target = [](int layer, float x) {
        GameObject* go = GameObject::Create("part");
        go->layer = layer;
        go->transform()->SetPosition({x, 5.0f, 0.0f});
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        go->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return go->AddComponent<CountedPart>();
    };
    CountedPart* enemy = target(GameLayers::kFighter_R, 3.0f);
    CountedPart* own = target(GameLayers::kFighter_L, 2.0f);
    GameObject* beam = GameObject::Create("beam");
    beam->layer = GameLayers::kProjectile_L;
    auto* rb = beam->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    auto* box = beam->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    auto* hurt = beam->AddComponent<XmenDamage>();
    hurt->dame = 30;
    hurt->targets = LayerMask(1u << GameLayers::kFighter_R);
    beam->transform()->SetPosition({2.0f, 5.0f, 0.0f});
    // Stretched anew every few steps, as the gadget does: still one entry.
    for (int k = 0; k < 30; ++k) {
        box->SetSize({4.0f + 0.01f * static_cast<float>(k % 3), 0.1f});
        Frame();
    }
    EXPECT_EQ(enemy->hits, 1);
    EXPECT_EQ(enemy->lastForce, XmenDamage::kForce);
    EXPECT_EQ(own->hits, 0);
    // Collapsed and stretched again: a new entry.
    box->SetEnabled(false);
    Frames(3);
    box->SetEnabled(true);
    Frames(3);
    EXPECT_EQ(enemy->hits, 2);
}

TEST_F(MagicWorld, TheLaserGadgetCastsAtTheEnemyOnce) {
    CharacterController* green = Armed(true, -3.0f, "xmenBlast_L", true);
    CharacterController* red = Place(FighterKind::Ragdoll, false, 3.0f);
    Frame();
    auto* gadget = GameObject::FindObjectOfType<XmenAttack>();
    ASSERT_NE(gadget, nullptr);
    const float before = Health(red);
    gm().Btn_Battle();
    Seconds(0.5f);
    EXPECT_EQ(gadget->raycastdetector.collider
                  ? gadget->raycastdetector.collider->gameObject()->layer
                  : -1,
              GameLayers::kFighter_R);
    EXPECT_LT(Health(red), before);
    EXPECT_FALSE(green->isDie);
}

TEST_F(MagicWorld, ThePumpkinThrowsTwoATickWornAtTheStartAndOneWornInBattle) {
    for (bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "worn at the start" : "worn in battle");
        Ref<CharacterController> red = Place(FighterKind::Ragdoll, false, 4.0f);
        // A green fighter at the start, with the pumpkin or without (a battle needs both sides).
        Ref<CharacterController> green = atStart ? Armed(true, -4.0f, "pumpkin_L", true)
                                                 : Place(FighterKind::Ragdoll, true, -8.0f);
        Seconds(0.7f);
        gm().Btn_Battle();
        ASSERT_TRUE(gm().isBattle);
        Ref<CharacterController> first = green;
        // Worn in battle, its first tick (0.1 s) finds no target yet: it throws at the next.
        if (!atStart) green = Armed(true, -4.0f, "pumpkin_L", true);
        // The most pumpkins out at once over a tick or two (each lives at most 2 s).
        int most = 0;
        for (int k = 0; k < (atStart ? 60 : 180); ++k) {
            Frame();
            most = std::max(most, Count("PumpkinShot_L"));
        }
        // Both start lists call it at the start: two throw timers, two pumpkins a tick.
        EXPECT_EQ(most, atStart ? 2 : 1);
        for (CharacterController* f : {red.get(), green.get(), first.get()})
            if (f) Destroy(f->gameObject());
        gm().isBattle = false;
        Seconds(2.5f);
    }
}

TEST_F(MagicWorld, ThePumpkinWaitsForAnEnemyWithinReach) {
    Armed(true, -20.0f, "pumpkin_L", true);
    Place(FighterKind::Ragdoll, false, 20.0f);
    Seconds(0.7f);
    gm().Btn_Battle();
    Seconds(2.5f);
    EXPECT_EQ(Count("PumpkinShot_L"), 0);
}

}  // namespace
}  // namespace rf::test
