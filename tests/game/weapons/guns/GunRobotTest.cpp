// The robot gun: its search of radius 30 every 0.2 s from 1 s after the battle start, on the
// other side's layers only; volleys of two every 0.5 s from 1 s after the find, by its
// fighter's facing; the 3 s hold after the clip's event and the 5 s cool-down after which the
// search comes back; silence once the battle is over. And the mutant's gun part, which hangs
// itself under its parent 1 s after it starts.

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "game/weapons/guns/GunMutan.h"
#include "game/weapons/guns/GunRobot.h"
#include "tests/game/weapons/guns/GunWorld.h"

namespace rf::test {
namespace {

class RobotGun : public GunWorld {
  protected:
    CharacterController* pilot = nullptr;

    GunRobot* MakeRobot(bool battle) {
        pilot = Place(FighterKind::Ragdoll, true, -30.0f);
        Seconds(1.0f);
        gm().isBattle = battle;
        GameObject* go = GameObject::Create("robotGun");
        go->transform()->SetPosition({0, 5, 0});
        auto* gun = go->AddComponent<GunRobot>();
        gun->isLeft = true;
        for (Ref<Transform>* point : {&gun->point1, &gun->point2}) {
            GameObject* p = GameObject::Create("point");
            p->transform()->SetParent(go->transform(), false);
            *point = p->transform();
        }
        gun->bulletPrefab_L = gun->bulletPrefab_R = probe;
        gun->layerPoint_R = LayerMask(1u << GameLayers::kFighter_R);
        gun->layerPoint_L = LayerMask(1u << GameLayers::kFighter_L);
        gun->player = pilot;
        auto* anim = go->AddComponent<Animator>();
        anim->AddState({"idle", AnimationClip::Create("idle", 1.0f, WrapMode::Loop)});
        anim->AddState({GunRobot::kAttackState, AnimationClip::Create("attack", 1.0f)});
        gun->anim = anim;
        Frame();
        ShotProbe::made.clear();
        return gun;
    }
    // A static box on `layer`, `distance` to the right of the gun.
    static GameObject* Target(int layer, float distance) {
        GameObject* t = GameObject::Create("target");
        t->layer = layer;
        t->transform()->SetPosition({distance + 0.5f, 5, 0});
        t->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        return t;
    }
};

TEST_F(RobotGun, SearchesAttacksHoldsAndCoolsDown) {
    GunRobot* gun = MakeRobot(true);
    EXPECT_EQ(gun->anim->speed, 0.0f);
    Target(GameLayers::kFighter_R, 25.0f);
    const double start = Time::time;
    Seconds(0.95f);
    EXPECT_FALSE(gun->isAttack);
    Seconds(0.1f);  // the first search, 1 s after the start
    EXPECT_TRUE(gun->isAttack);
    EXPECT_TRUE(gun->isFindEnemy);
    EXPECT_EQ(gun->anim->speed, 1.0f);
    EXPECT_EQ(gun->anim->currentState(), GunRobot::kAttackState);
    Seconds(1.2f);  // the event of the attack clip comes at 2.2 s
    gun->EventAction();
    EXPECT_EQ(gun->anim->speed, 0.0f);
    Seconds(3.05f);  // 3 s later the attack ends
    EXPECT_FALSE(gun->isAttack);
    EXPECT_EQ(gun->anim->speed, 1.0f);
    std::vector<double> got;
    for (double m : ShotProbe::made)
        got.push_back(m - start);
    // Volleys of two from 2.0 s every 0.5 s until 5.2 s.
    ASSERT_EQ(got.size(), 14u);
    for (std::size_t k = 0; k < got.size(); ++k)
        EXPECT_NEAR(got[k], 2.0 + 0.5 * static_cast<double>(k / 2), 0.035) << k;
    // Cool-down: 5 s, then the search again 1 s later.
    Seconds(5.8f);
    EXPECT_FALSE(gun->isAttack);
    Seconds(0.5f);
    EXPECT_TRUE(gun->isAttack);
}

TEST_F(RobotGun, FindsOnlyTheOtherSideWithinThirty) {
    struct Case {
        int layer;
        float distance;
        bool found;
    };
    for (Case c :
         {Case{GameLayers::kFighter_R, 29.0f, true}, Case{GameLayers::kFighter_R, 31.0f, false},
          Case{GameLayers::kFighter_L, 10.0f, false}, Case{0, 10.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.layer) + " at " + std::to_string(c.distance));
        GunRobot* gun = MakeRobot(false);
        GameObject* target = Target(c.layer, c.distance);
        gm().isBattle = true;
        gun->Battle();
        Seconds(1.5f);
        EXPECT_EQ(gun->isAttack, c.found);
        Destroy(target);
        Destroy(gun->gameObject());
        Destroy(pilot->gameObject());
        Frame();
    }
}

TEST_F(RobotGun, ShotsFollowTheFightersFacingAndStopWithTheBattle) {
    GunRobot* gun = MakeRobot(true);
    Target(GameLayers::kFighter_R, 10.0f);
    pilot->isFaceR = false;
    Seconds(2.05f);
    auto shots = GameObject::FindObjectsOfType<ShotProbe>();
    ASSERT_EQ(shots.size(), 2u);
    for (ShotProbe* s : shots)
        EXPECT_NEAR(s->GetComponent<Rigidbody2D>()->velocity().x, -gun->bulletSpeed, 0.01f);
    // The battle is over: no more volleys, no more searches.
    gm().isBattle = false;
    Seconds(0.6f);
    EXPECT_FALSE(gun->IsInvoking());
    EXPECT_FALSE(gun->isAttack);
    EXPECT_EQ(ShotProbe::made.size(), 2u);
}

TEST_F(RobotGun, AGunMadeBeforeTheBattleWaitsForItsSidesStart) {
    GunRobot* gun = MakeRobot(false);
    Target(GameLayers::kFighter_R, 10.0f);
    Seconds(2.0f);
    EXPECT_FALSE(gun->isAttack);
    gm().isBattle = true;
    gm().m_StartAction_L.Fire();
    Seconds(1.05f);
    EXPECT_TRUE(gun->isAttack);
}

TEST_F(RobotGun, TheMutantsGunPartHangsItselfUnderItsParentAfterOneSecond) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({5, 5, 0});
    GameObject* part = GameObject::Create("gunPart");
    part->AddComponent<GunMutan>()->parent = parent;
    GameObject* loose = GameObject::Create("loosePart");
    loose->AddComponent<GunMutan>();
    Frame();
    Seconds(0.5f);
    part->transform()->SetPosition({1, 2, 0});  // it moves during its first second
    EXPECT_EQ(part->transform()->parent(), nullptr);
    Seconds(0.55f);
    ASSERT_EQ(part->transform()->parent(), parent->transform());
    EXPECT_NEAR(part->transform()->position().x, 1.0f, 1e-4f);
    parent->transform()->SetPosition({15, 5, 0});
    EXPECT_NEAR(part->transform()->position().x, 11.0f, 1e-4f);
    EXPECT_EQ(loose->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace rf::test
