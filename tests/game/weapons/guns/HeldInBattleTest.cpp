// Every ranged item of the drawer in a battle: a green fighter takes the item dropped beside it,
// the battle starts, and its weapon fires its own way (shots of its own kind leave it) at a red
// fighter ahead. The magic book and the prism sword act through their own behaviours: taken,
// they switch those on.

#include "engine/physics/Rigidbody2D.h"
#include "game/content/EquipmentBuilder.h"
#include "game/weapons/guns/DoubleGun.h"
#include "game/weapons/guns/MuzzleStream.h"
#include "game/weapons/projectiles/Projectile.h"
#include "tests/game/weapons/guns/GunWorld.h"

namespace rf::test {
namespace {

class HeldInBattle : public GunWorld {
  protected:
    void SetUp() override {
        GunWorld::SetUp();
        RegisterEquipment();
    }
};

TEST_F(HeldInBattle, EveryRangedItemOfTheDrawerFiresItsOwnWay) {
    for (int k = 0; k < static_cast<int>(RangedType::Count); ++k) {
        const auto kind = static_cast<RangedType>(k);
        const RangedKind& row = Kind(kind);
        const ItemRow* item = FindItemRow(row.item);
        if (!item) continue;
        SCOPED_TRACE(row.name);
        CharacterController* gunner = Place(FighterKind::Ragdoll, true, -6.0f);
        Place(FighterKind::Ragdoll, false, 8.0f);
        Instantiate(std::string(item->leftName), {-4.5f, 1.0f, 0.0f});
        ASSERT_TRUE(RunUntil([&] { return gunner->isWeapon; }, 6.0f));
        gm().Btn_Battle();
        const std::string shot = std::string(row.shot) + "_L";
        // A shot of its own kind, or its effect on the muzzle.
        auto fired = [&] {
            if (!GameObject::FindObjectsOfType<MuzzleStream>().empty()) return true;
            for (Projectile* p : GameObject::FindObjectsOfType<Projectile>())
                if (p->gameObject()->name == shot) return true;
            return false;
        };
        if (row.fire == GunFire::None) {
            Seconds(1.0f);
            EXPECT_TRUE(kind == RangedType::bookMagic ? gunner->isBookMagic
                                                      : gunner->swordPrisma->activeSelf());
        } else {
            EXPECT_TRUE(RunUntil(fired, 15.0f)) << "no " << shot << " left the " << row.name;
        }
        ClearField();
    }
}

}  // namespace
}  // namespace rf::test
