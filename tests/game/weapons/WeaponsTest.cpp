// The gun pair on the forearms. (The guns' own timing is in tests/game/weapons/guns, the broom's
// flight in MeleeTest.)

#include "game/content/EquipmentBuilder.h"
#include "game/weapons/guns/DoubleGun.h"
#include "tests/game/fighter/BattleWorld.h"

namespace rf::test {
namespace {

class Weapons : public BattleWorld {};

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
