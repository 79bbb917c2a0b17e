#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/content/ProjectileEffects.h"
#include "game/modes/endless/ITowerDamage.h"
#include "game/pets/IMachineDamage.h"
#include "game/pets/machines/DameDrone.h"
#include "tests/game/pets/machines/MachineWorld.h"

namespace rf::test {
namespace {

// Receivers that only record their hits.
class TowerTarget : public Behaviour, public ITowerDamage {
  public:
    std::vector<int> hits;
    void TakeDamage(int damage) override { hits.push_back(damage); }
};
class MachineTarget : public Behaviour, public IMachineDamage {
  public:
    std::vector<int> hits;
    void TakeDamage(int damage) override { hits.push_back(damage); }
};

class DameDroneTest : public MachineWorld {
  protected:
    template <class T>
    T* Wall(float x) {
        GameObject* go = GameObject::Create("Target");
        go->transform()->SetPosition({x, 3.0f, 0.0f});
        go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        go->AddComponent<BoxCollider2D>()->SetSize({1.0f, 4.0f});
        return go->AddComponent<T>();
    }
};

TEST_F(DameDroneTest, AMachineHitDrawsFromTheRangeAndRemovesTheShot) {
    auto* t = Wall<MachineTarget>(5.0f);
    const auto& row = ProjectileTemplates::Of(ProjectileKind::DroneBullet);
    for (int k = 0; k < 40; ++k) {
        Ref<GameObject> shot =
            Fire(ProjectileKind::DroneBullet, false, {2.0f, 3.0f, 0.0f}, {30.0f, 0.0f});
        Seconds(0.3f);
        EXPECT_FALSE(shot);
    }
    ASSERT_EQ(t->hits.size(), 40u);
    for (int d : t->hits) {
        EXPECT_GE(d, row.damageMin);
        EXPECT_LT(d, row.damageMax);
    }
}

TEST_F(DameDroneTest, ATowerHitLeavesTheShotInPlayAndARocketBlastsOnlyOnOthers) {
    world.templates().Register("CountBlast", [] { return GameObject::Create("Blast"); });
    auto* tower = Wall<TowerTarget>(5.0f);
    Ref<GameObject> shot =
        Fire(ProjectileKind::DroneRocket, false, {2.0f, 3.0f, 0.0f}, {30.0f, 0.0f});
    shot->GetComponent<DameDrone>()->effectRock = world.templates().Find("CountBlast");
    Seconds(0.3f);
    EXPECT_TRUE(shot);
    EXPECT_EQ(tower->hits.size(), 1u);
    EXPECT_EQ(Count("Blast"), 0);
    Destroy(tower->gameObject());
    Destroy(shot.get());
    auto* machine = Wall<MachineTarget>(5.0f);
    Ref<GameObject> rocket =
        Fire(ProjectileKind::DroneRocket, false, {2.0f, 3.0f, 0.0f}, {30.0f, 0.0f});
    rocket->GetComponent<DameDrone>()->effectRock = world.templates().Find("CountBlast");
    Seconds(0.3f);
    EXPECT_FALSE(rocket);
    EXPECT_EQ(machine->hits.size(), 1u);
    EXPECT_EQ(Count("Blast"), 1);
}

}  // namespace
}  // namespace rf::test
