// The least gun, gun pair and broom: a gun fires only while held and stops on request or for
// good; each gun of a pair joins both sides' battle starts; a broom flies its rider on while the
// enemy is far and stops near it.

#include "game/content/EquipmentBuilder.h"
#include "game/weapons/DoubleGun.h"
#include "tests/game/fighter/BattleWorld.h"

namespace rf::test {
namespace {

class Weapons : public BattleWorld {};

TEST_F(Weapons, AGunFiresOnlyWhileHeldAndStops) {
    GameObject* rifle = Instantiate("Rifle_L", {0, 5, 0});
    Frame();
    auto* gun = rifle->GetComponent<Gun2D>();
    ASSERT_TRUE(gun->effect);
    gun->Battle();
    Seconds(1.0f);
    EXPECT_EQ(gun->numBullet, 0);
    rifle->layer = GameLayers::kWeapon_L;
    gun->Battle();
    Seconds(gun->time + 0.02f);
    EXPECT_EQ(gun->numBullet, 1);
    EXPECT_TRUE(gun->effect->activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(gun->effect->activeSelf());
    gun->StopAllAction();
    Seconds(1.0f);
    EXPECT_EQ(gun->numBullet, 1);
    // Stopped for good: the next shot ends the firing.
    gun->Battle();
    rifle->GetComponent<RangedManager>()->isStop = true;
    Seconds(1.0f);
    EXPECT_EQ(gun->numBullet, 1);
    EXPECT_FALSE(gun->IsInvoking());
}

TEST_F(Weapons, EachGunOfAPairJoinsBothBattleStarts) {
    GameObject* a = GameObject::Create("pistol");
    auto* pistol = a->AddComponent<DoubleGun>();
    Frame();
    EXPECT_EQ(gm().m_StartAction_L.size(), 1u);
    EXPECT_EQ(gm().m_StartAction_R.size(), 1u);
    gm().m_StartAction_L.Fire();
    gm().m_StartAction_R.Fire();
    EXPECT_EQ(pistol->battles, 2);
    gm().isBattle = true;
    auto* late = GameObject::Create("late")->AddComponent<DoubleGun>();
    Frame();
    EXPECT_EQ(late->battles, 1);
}

// Taking the pistol pair puts one gun on each forearm, mirrored to the facing on the copy and
// turned along the arm; each gun joins both battle starts by itself.
TEST_F(Weapons, APairOfGunsOnTheForearms) {
    EquipmentBuilder::RegisterTemplates(world.templates());
    Armor& armor = DataAssets::Current().dataArmor.data;
    for (const char* field : {"m1911_L", "m1911_R"}) {
        const Template* t = world.templates().Find(EquipmentBuilder::TemplateName(field));
        ASSERT_NE(t, nullptr);
        (std::string(field) == "m1911_L" ? armor.m1911_L : armor.m1911_R) = t;
    }
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "facing left" : "facing right");
        CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
        Seconds(1.2f);
        f->FaceCharacter(left);
        f->StopMove();
        std::size_t starts = gm().m_StartAction_R.size();
        f->Pick_Ranged(Gun(RangedType::M1911, true, {0, 20, 0}));
        Frame();
        for (const Ref<Rigidbody2D>& arm : {f->LowerHandLeft, f->LowerHandRight}) {
            auto* gun = arm->GetComponentInChildren<DoubleGun>();
            ASSERT_NE(gun, nullptr);
            // Mirrored in the world as the fighter looks.
            EXPECT_EQ(gun->transform()->lossyScale().x < 0, left);
        }
        EXPECT_EQ(gm().m_StartAction_R.size(), starts + 2);
        EXPECT_TRUE(f->isDouble);
        Destroy(f->gameObject());
        Frame();
    }
}

}  // namespace
}  // namespace rf::test
