// The items lying on the field: each goes by itself when nobody took it in time; a blade hurts
// only while held, and then only the other side; a shield and an armour hand out their health
// once.

#include "tests/game/fighter/BattleWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;

class ItemManagers : public BattleWorld {};

TEST_F(ItemManagers, UntakenItemsGoInTime) {
    struct Case {
        const char* name;
        std::function<GameObject*()> make;
        std::function<void(GameObject*)> take;
        float lifetime;
    };
    const Case cases[] = {
        {"gun",
         [] {
             return Gun(RangedType::Rifle, true, {0, 5, 0});
         },
         [](GameObject* g) { g->GetComponent<RangedManager>()->isPicked = true; }, 10.0f},
        {"blade",
         [] {
             return Blade(StabbingType::Sword, true, {0, 5, 0});
         },
         [](GameObject* g) { g->GetComponent<StabbingManager>()->isPicked = true; }, 10.0f},
        {"shield",
         [] {
             GameObject* go = Loose(GameTags::ShieldItem_L, {0, 5, 0});
             go->AddComponent<ShieldManager>();
             return go;
         },
         [](GameObject* g) { g->GetComponent<ShieldManager>()->isPicked = true; }, 10.0f},
        {"armour",
         [] {
             return Armour(ArmorType::IronArmor, true, {0, 5, 0});
         },
         [](GameObject* g) { g->GetComponent<ArmorManager>()->isPicked = true; }, 7.0f},
        {"jet pack",
         [] {
             return Armour(ArmorType::JetPack, true, {0, 5, 0});
         },
         [](GameObject* g) { g->GetComponent<ArmorManager>()->isPicked = true; }, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<GameObject> left = c.make();
        Ref<GameObject> taken = c.make();
        c.take(taken.get());
        Seconds(c.lifetime - 0.1f);
        EXPECT_TRUE(left);
        Seconds(0.15f);
        EXPECT_FALSE(left);
        EXPECT_TRUE(taken);
        Destroy(taken.get());
        Frame();
    }
}

// A sword lying on the field hurts nobody; held (on a side's held-weapon layer) its trigger
// hurts the other side's body parts by its damage range.
TEST_F(ItemManagers, ABladeHurtsOnlyWhileHeld) {
    CharacterController* red = Place(FighterKind::Ragdoll, false, 0.0f);
    Seconds(1.2f);
    Blance* head = Part(red, BP::Head);
    float before = head->healthy;
    GameObject* sword = Blade(StabbingType::Sword, true, {30, 5, 0});
    auto* m = sword->GetComponent<StabbingManager>();
    m->damge_Min = 10;
    m->damge_Max = 20;
    sword->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Hold(sword);
    Frame();
    sword->transform()->SetPosition(head->transform()->position());
    Frames(3);
    EXPECT_FLOAT_EQ(head->healthy, before);
    sword->transform()->SetPosition({30, 5, 0});
    Frames(3);
    sword->layer = GameLayers::kWeapon_L;
    sword->transform()->SetPosition(head->transform()->position());
    Frames(3);
    EXPECT_LT(head->healthy, before);
    EXPECT_GE(m->damge, 10);
    EXPECT_LT(m->damge, 20);
    EXPECT_FALSE(red->isIce);
    // The ice blade also freezes the fighter it cuts.
    sword->transform()->SetPosition({30, 5, 0});
    m->itemTypeStabbing = StabbingType::ICE;
    Frames(3);
    sword->transform()->SetPosition(head->transform()->position());
    Frames(3);
    EXPECT_TRUE(red->isIce);
}

// A shield hands its health to the fighter it first touches, once.
TEST_F(ItemManagers, AShieldHandsOutItsHealthOnce) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
    Seconds(1.2f);
    Blance* head = Part(f, BP::Head);
    float before = head->healthy;
    GameObject* shield = Loose(GameTags::ShieldItem_R, {0, 30, 0});  // not this fighter's side
    shield->AddComponent<ShieldManager>()->healthy = 50;
    for (int n = 0; n < 2; ++n) {
        shield->transform()->SetPosition(f->Head->transform()->position() + Vector3(0, 0.8f, 0));
        Seconds(0.5f);
    }
    EXPECT_FLOAT_EQ(head->healthy, before + 50);
}

}  // namespace
}  // namespace rf::test
