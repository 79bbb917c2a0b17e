#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/WheelJoint2D.h"
#include "game/content/MachineEffects.h"
#include "game/core/Kinds.h"
#include "game/weapons/projectiles/ArrowBallisa.h"
#include "tests/game/pets/machines/MachineWorld.h"

namespace rf::test {
namespace {

using MT = MachineType;

class MachineTest : public MachineWorld {
  protected:
    // A machine standing on the ground, its enemy at `distance` ahead at the machine's height,
    // and the battle started.
    MachineManager* Armed(MT type, float distance, bool left = true) {
        MachineManager* m = Machine(type, left, left ? -10.0f : 10.0f);
        Seconds(1.0f);  // settled
        CountShots(m);
        const Vector3 p = m->transform()->position();
        enemy = Dummy(left, p.x + (left ? distance : -distance), p.y);
        Seconds(1.0f);  // found by the search
        gm().isBattle = true;
        (left ? gm().m_StartAction_L : gm().m_StartAction_R).Fire();
        return m;
    }
    static float MotorSpeed(const Ref<WheelJoint2D>& w) { return w->motor().motorSpeed; }
    GameObject* enemy = nullptr;
};

TEST_F(MachineTest, EveryBuiltKindHasBothSidesWithItsRowAndTheRightSideMirrored) {
    for (MT type : {MT::Ballista, MT::Trebuchet, MT::Canon, MT::Hwacha, MT::Panzer, MT::Terminator,
                    MT::Drone, MT::RobotBom}) {
        for (bool left : {true, false}) {
            const std::string name = MachineTemplates::TemplateName(type, left);
            MachineManager* m = Machine(type, left, left ? -5.0f : 5.0f);
            ASSERT_TRUE(m) << name;
            GameObject* go = m->gameObject();
            EXPECT_EQ(m->itemTypeMachine, type) << name;
            EXPECT_EQ(m->Healthy, Kind(type).health) << name;
            EXPECT_EQ(m->farValue, Kind(type).farValue) << name;
            EXPECT_TRUE(go->CompareTag(left ? GameTags::Team_L : GameTags::Team_R)) << name;
            EXPECT_EQ(m->str, left ? GameTags::Team_R : GameTags::Team_L) << name;
            EXPECT_EQ(go->layer, left ? GameLayers::kFighter_L : GameLayers::kFighter_R) << name;
            EXPECT_EQ(go->transform()->GetChild(1)->gameObject()->name, "Aim") << name;
            EXPECT_EQ(go->transform()->localScale().x, left ? 1.0f : -1.0f) << name;
            EXPECT_TRUE(m->bullet_L && m->bullet_R && m->point) << name;
            EXPECT_TRUE(m->Effect) << name;
            Destroy(go);
            Frame();
        }
    }
}

TEST_F(MachineTest, EveryBuiltKindFiresAtAFighterInReachAndIsDestroyedByDamage) {
    // The trebuchet's stone leaves at its throw's event, the drone's and the robot's shots at
    // their clips' events; the others from their firing routines.
    for (MT type : {MT::Ballista, MT::Trebuchet, MT::Canon, MT::Hwacha, MT::Panzer, MT::Terminator,
                    MT::Drone, MT::RobotBom}) {
        shots = 0;
        MachineManager* m = Machine(type, true, -10.0f);
        CharacterController* red = Place(FighterKind::Ragdoll, false, 4.0f);
        Seconds(0.6f);
        CountShots(m);
        gm().isBattle = true;
        gm().m_StartAction_L.Fire();
        Seconds(4.0f);
        EXPECT_GT(shots, 0) << Kind(type).name;
        Ref<GameObject> go = m->gameObject();
        const int count = gc().value_Left;
        m->TakeDamage(100000);
        Seconds(MachineManager::kWreckSeconds + 0.1f);
        EXPECT_FALSE(go) << Kind(type).name;
        EXPECT_EQ(gc().value_Left, count - 1) << Kind(type).name;
        if (red) Destroy(red->gameObject());
        gm().isBattle = false;
        Frame();
    }
}

TEST_F(MachineTest, ASpecWithoutAPositiveMassOrACatalogueRowIsRefused) {
    struct Case {
        MT type;
        float mass;
        bool ok;
    };
    for (const Case c :
         {Case{MT::Canon, 45.0f, true}, Case{MT::Canon, 0.0f, false}, Case{MT::Canon, -1.0f, false},
          Case{MT::Canon, NAN, false}, Case{MT::Dragon, 10.0f, false}}) {
        MachineTemplates::Spec spec{
            c.type, {{2, 1}, {0, 0}, c.mass, MachineTemplates::Stand::Wheels}, [](MachineRig&) {}};
        EXPECT_EQ(MachineTemplates::Check(spec).empty(), c.ok) << c.mass;
    }
}

TEST_F(MachineTest, BattleTwiceArmsTheScheduleOnce) {
    // The canon fires 1 s after the start and then every `time` seconds, even when its battle
    // routine runs twice (the start list and a battle already running).
    MachineManager* m = Armed(MT::Canon, 10.0f);
    m->Battle();
    Seconds(0.95f);
    EXPECT_EQ(shots, 0);
    Seconds(0.1f);
    EXPECT_EQ(shots, 1);
    Seconds(m->time);
    EXPECT_EQ(shots, 2);
    EXPECT_GE(m->speed, 30.0f);
    EXPECT_LT(m->speed, 50.0f);
}

TEST_F(MachineTest, TheTerminatorFiresBurstsOfNineThenPausesForItsTime) {
    MachineManager* m = Armed(MT::Terminator, 10.0f);
    const float t = m->time;
    Seconds(t - 0.05f);
    EXPECT_EQ(shots, 0);
    Seconds(0.1f);
    EXPECT_EQ(shots, 1);
    Seconds(0.8f);  // shots 2 to 9, 0.1 s apart
    EXPECT_EQ(shots, 9);
    Seconds(0.1f);  // the tenth call only restarts
    EXPECT_EQ(shots, 9);
    Seconds(t - 0.1f);
    EXPECT_EQ(shots, 9);
    Seconds(0.1f);
    EXPECT_EQ(shots, 10);
}

TEST_F(MachineTest, TheHwachaFiresSixVolleysOfFourThenPauses) {
    MachineManager* m = Armed(MT::Hwacha, 10.0f);
    Seconds(1.0f + 5.0f + 0.85f);  // six volleys, a second apart, four rockets 0.2 s apart
    EXPECT_EQ(shots, 24);
    EXPECT_TRUE(m->arow1->activeSelf() && m->arow4->activeSelf());  // reloaded
    Seconds(m->time);  // the seventh call restarts; the next volley comes `time` later
    EXPECT_EQ(shots, 24);
    Seconds(0.6f);
    EXPECT_GE(shots, 25);
}

TEST_F(MachineTest, DestroyingAHwachaMidVolleyCancelsTheRestOfItsRockets) {
    MachineManager* m = Armed(MT::Hwacha, 10.0f);
    Seconds(1.25f);  // the first rocket and the second
    EXPECT_EQ(shots, 2);
    m->TakeDamage(static_cast<int>(m->Healthy) + 1);
    Seconds(1.0f);
    EXPECT_EQ(shots, 2);
}

TEST_F(MachineTest, OutOfReachItDrivesTowardTheEnemyAndStopsInReach) {
    // The motor turns toward the enemy side in the world's sense whatever the mirror (the
    // joint's own sense is mirrored with the right side), and stops once the enemy is within
    // reach, at the drive's next check.
    for (bool left : {true, false}) {
        shots = 0;
        MachineManager* m = Armed(MT::Canon, Kind(MT::Canon).farValue + 8.0f, left);
        const float x0 = m->transform()->position().x;
        Seconds(1.05f);
        EXPECT_EQ(shots, 0) << left;
        EXPECT_EQ(m->jointMotor.motorSpeed, left ? 100.0f : -100.0f) << left;
        EXPECT_EQ(MotorSpeed(m->wheelL), 100.0f) << left;
        Seconds(2.0f);
        EXPECT_GT((m->transform()->position().x - x0) * (left ? 1 : -1), 0.5f) << left;
        Vector3 p = m->transform()->position();
        enemy->transform()->SetPosition({p.x + (left ? 1 : -1) * 5.0f, p.y, 0.0f});
        Seconds(0.55f);
        EXPECT_EQ(m->jointMotor.motorSpeed, 0.0f) << left;
        Destroy(m->gameObject());
        Destroy(enemy);
        gm().isBattle = false;
        Frame();
    }
}

TEST_F(MachineTest, WithTheEnemyGoneADrivingMachineStops) {
    for (MT type : {MT::Canon, MT::Hwacha, MT::Ballista, MT::Trebuchet, MT::Panzer}) {
        MachineManager* m = Armed(type, Kind(type).farValue + 20.0f);
        Seconds(1.2f);
        ASSERT_NE(m->jointMotor.motorSpeed, 0.0f) << Kind(type).name;
        Destroy(enemy);
        Seconds(0.6f);
        EXPECT_EQ(m->jointMotor.motorSpeed, 0.0f) << Kind(type).name;
        Destroy(m->gameObject());
        gm().isBattle = false;
        Frame();
    }
}

TEST_F(MachineTest, AGuardBallistaNeverDrivesAndABoltWithNoTargetGoes) {
    MachineManager* m = Armed(MT::Ballista, 60.0f);
    m->isTower = true;
    Seconds(1.2f);
    EXPECT_EQ(m->jointMotor.motorSpeed, 0.0f);
    // In reach, but nothing of the enemy's layer in the bolt's circle: the bolt has no target.
    m->bullet_L =
        world.templates().Find(ProjectileTemplates::Name(ProjectileKind::BallistaBolt, true));
    enemy->transform()->SetPosition(m->transform()->position() + Vector3{5.0f, 0.0f, 0.0f});
    Seconds(m->time);
    EXPECT_FALSE(m->target);
    EXPECT_FALSE(m->arow->activeSelf() && Projectile::LiveCount() > 0);
    // A real fighter in the circle is the bolt's target.
    CharacterController* red = Place(FighterKind::Ragdoll, false, m->transform()->position().x + 8);
    Seconds(m->time);
    ASSERT_TRUE(m->target);
    EXPECT_EQ(m->target->layer, GameLayers::kFighter_R);
    (void)red;
}

TEST_F(MachineTest, DamageDestroysBelowZeroOnceLowersTheCountAndRemovesAfterThreeSeconds) {
    MachineManager* m = Machine(MT::Panzer, true, -10.0f);
    Seconds(0.2f);
    EXPECT_EQ(gc().value_Left, 1);
    Ref<GameObject> go = m->gameObject();
    m->TakeDamage(static_cast<int>(m->Healthy));  // exactly 0: alive
    EXPECT_FALSE(m->isDie);
    m->TakeDamage(1);
    EXPECT_TRUE(m->isDie);
    m->TakeDamage(1000);
    EXPECT_EQ(m->Healthy, -1.0f);
    for (const Ref<WheelJoint2D>& w : m->wheel_Panzer)
        EXPECT_FALSE(w->enabled());
    EXPECT_FALSE(m->IsInvoking());
    Seconds(MachineManager::kWreckSeconds - 0.1f);
    ASSERT_TRUE(go);
    EXPECT_EQ(Count(MachineEffects::kWreck), 1);
    Seconds(0.2f);
    EXPECT_FALSE(go);
    EXPECT_EQ(gc().value_Left, 0);
}

TEST_F(MachineTest, ShotsOfTheOtherSideHurtAMachineAndItsOwnSidePassesThrough) {
    MachineManager* m = Machine(MT::Canon, true, -10.0f);
    Seconds(1.0f);
    const float health = m->Healthy;
    const Vector3 aim = MachineManager::AimOf(m->gameObject());
    Fire(ProjectileKind::Bullet, true, aim + Vector3{4.0f, 0.0f, 0.0f}, {-30.0f, 0.0f});
    Seconds(0.5f);
    EXPECT_EQ(m->Healthy, health);
    Fire(ProjectileKind::Bullet, false, aim + Vector3{4.0f, 0.0f, 0.0f}, {-30.0f, 0.0f});
    Seconds(0.5f);
    EXPECT_LT(m->Healthy, health);
}

TEST_F(MachineTest, TheDroneClosesInOnlyWhileAnEnemyBodyIsNear) {
    MachineManager* m = Machine(MT::Drone, true, -10.0f);
    Seconds(0.2f);
    Dummy(true, 20.0f, 3.0f);  // tagged, but nothing of the enemy's layer
    gm().isBattle = true;
    m->Battle();
    const Vector3 p0 = m->transform()->position();
    Seconds(2.0f);
    EXPECT_EQ(m->transform()->position().x, p0.x);
    CharacterController* red = Place(FighterKind::Ragdoll, false, 20.0f);
    Seconds(2.0f);
    EXPECT_GT(m->transform()->position().x, p0.x + 2.0f);
    (void)red;
}

TEST_F(MachineTest, ASceneUnloadLowersNoCount) {
    world.RegisterScene("empty", [] {});
    Machine(MT::Canon, true, -10.0f);
    Frame();
    bool unloading = false;
    struct Watch : Behaviour {
        bool* seen = nullptr;
        void OnDestroy() override { *seen = World::Current().unloadingScene(); }
    };
    GameObject* w = GameObject::Create("Watch");
    w->AddComponent<Watch>()->seen = &unloading;
    EXPECT_FALSE(world.unloadingScene());
    world.LoadSceneNow("empty");
    EXPECT_TRUE(unloading);
    EXPECT_FALSE(world.unloadingScene());
}

}  // namespace
}  // namespace rf::test
