#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/content/EffectSound.h"
#include "game/content/GunShots.h"
#include "game/content/ProjectileEffects.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/fighter/CharacterController.h"
#include "game/pets/PetManager.h"
#include "game/weapons/melee/CandyBulletRandom.h"
#include "game/weapons/projectiles/Bullet_Ak47.h"
#include "tests/game/weapons/projectiles/ProjectileWorld.h"

namespace rf::test {
namespace {

using Kind = ProjectileKind;

class BulletTest : public ProjectileWorld {
  protected:
    // A shot at the fighter's `part` from `distance` on its right, flying level at `speed`.
    GameObject* ShootAt(Kind kind, bool left, Rigidbody2D* part, float distance, float speed) {
        Vector3 p = At(part);
        float way = left ? 1.0f : -1.0f;
        return Fire(kind, left, {p.x - way * distance, p.y, 0.0f}, {way * speed, 0.0f});
    }
};

TEST_F(BulletTest, EveryKindHasBothSidesOnItsLayerAndGoesByItsLifetime) {
    // Fired high into an empty sky (nothing to touch before it goes), every shot is gone by its
    // lifetime at the latest; the short-lived pistol bullet by 0.6 s.
    for (int k = 0; k < static_cast<int>(Kind::Count); ++k) {
        const auto kind = static_cast<Kind>(k);
        for (bool left : {true, false}) {
            const std::string name = ProjectileTemplates::Name(kind, left);
            ASSERT_TRUE(Shot(kind, left)) << name;
            GameObject* go = Fire(kind, left, {0.0f, 200.0f, 0.0f}, {left ? 1.0f : -1.0f, 0.0f});
            ASSERT_TRUE(go) << name;
            Ref<GameObject> ref = go;
            EXPECT_EQ(go->layer, left ? GameLayers::kProjectile_L : GameLayers::kProjectile_R);
            auto* rb = go->GetComponent<Rigidbody2D>();
            ASSERT_TRUE(rb) << name;
            if (kind != Kind::BallistaBolt) {
                EXPECT_EQ(rb->collisionDetectionMode(), CollisionDetectionMode2D::Continuous)
                    << name;
            }
            const float lifetime = kind == Kind::PistolBullet
                                       ? Bullet_Ak47::kShortLifetime
                                       : ProjectileTemplates::Of(kind).lifetime;
            EXPECT_EQ(Projectile::LiveCount(), 1);
            Seconds(lifetime - 0.1f);
            EXPECT_TRUE(ref || kind == Kind::BallistaBolt) << name << " went early";
            Seconds(0.2f);
            EXPECT_FALSE(ref) << name << " outlived its lifetime";
            EXPECT_EQ(Projectile::LiveCount(), 0);
        }
    }
}

TEST_F(BulletTest, ShotsHurtOnlyTheOtherSideByTheLayerMatrix) {
    for (bool left : {true, false}) {
        const int shot = left ? GameLayers::kProjectile_L : GameLayers::kProjectile_R;
        auto own = [left](int l, int r) { return left ? l : r; };
        for (int layer : {own(GameLayers::kFighter_L, GameLayers::kFighter_R),
                          own(GameLayers::kShield_L, GameLayers::kShield_R),
                          own(GameLayers::kMount_L, GameLayers::kMount_R), GameLayers::kWeapon_L,
                          GameLayers::kWeapon_R, GameLayers::kProjectile_L,
                          GameLayers::kProjectile_R, GameLayers::kTouchArea})
            EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(shot, layer)) << shot << " " << layer;
        for (int layer : {own(GameLayers::kFighter_R, GameLayers::kFighter_L),
                          own(GameLayers::kShield_R, GameLayers::kShield_L),
                          own(GameLayers::kMount_R, GameLayers::kMount_L), 0})
            EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(shot, layer)) << shot << " " << layer;
    }
    // A green bullet flies through the green fighter in its way and strikes the red one.
    CharacterController* green = Place(FighterKind::Ragdoll, true, 0.0f);
    CharacterController* red = Place(FighterKind::Ragdoll, false, 4.0f);
    Frames(30);
    const float greenBefore = Health(green), redBefore = Health(red);
    Ref<GameObject> bullet = ShootAt(Kind::Bullet, true, green->Body2, 3.0f, 40.0f);
    Seconds(0.5f);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(Health(green), greenBefore);
    EXPECT_LT(Health(red), redBefore);
}

TEST_F(BulletTest, TheFastestShotCannotPassAThinLimbBetweenTwoSteps) {
    // 100 units a second is Box2D's largest travel per step (2 units), faster than any gun
    // gives; the lower leg is the thinnest part in the way.
    ASSERT_LT(ProjectileTemplates::FastestLaunch(), 100.0f);
    CharacterController* red = Place(FighterKind::Ragdoll, false, 0.0f);
    Frames(30);
    Rigidbody2D* shin = red->LowerLegRight;
    const float before = Health(red);
    Ref<GameObject> bullet = ShootAt(Kind::Bullet, true, shin, 9.0f, 100.0f);
    Vector3 last;
    for (int i = 0; i < 30 && bullet; ++i) {
        last = bullet->transform()->position();
        Frame();
    }
    EXPECT_FALSE(bullet);
    EXPECT_LT(last.x, At(shin).x + 0.5f);
    EXPECT_LT(Health(red), before);
}

TEST_F(BulletTest, ContactRemovalByKind) {
    // Plain: gone at the end of the frame of its first contact. Lasting: 3 s after it. Flame:
    // stays and hits again. Magic (lasting too): passes through after its contact, gone 3 s
    // later.
    struct Case {
        Kind kind;
        float goneBy;  // seconds after the first hit; 0 for at once
    };
    for (Case c : {Case{Kind::Bullet, 0.0f}, Case{Kind::LastingBullet, 3.0f},
                   Case{Kind::MagicBullet, 3.0f}, Case{Kind::FlameBullet, 1.3f}}) {
        CharacterController* red = Place(FighterKind::Android, false, 0.0f);
        Frames(30);
        const float before = Health(red);
        Ref<GameObject> shot = ShootAt(c.kind, true, red->Body2, 1.5f, 20.0f);
        int frames = 0;
        while (Health(red) == before && frames++ < 60)
            Frame();
        ASSERT_LT(Health(red), before) << static_cast<int>(c.kind);
        if (c.goneBy == 0.0f) {
            EXPECT_FALSE(shot) << "a plain bullet goes with its first contact's frame";
        } else {
            EXPECT_TRUE(shot);
            if (c.kind == Kind::MagicBullet) {
                EXPECT_TRUE(shot->GetComponent<CircleCollider2D>()->isTrigger());
            }
            Seconds(c.goneBy + 0.1f);
            EXPECT_FALSE(shot);
        }
        Destroy(red->gameObject());
        Frame();
    }
}

TEST_F(BulletTest, ArmouredHitsWearThePushDownToZeroAndNoFurther) {
    CharacterController* red = Place(FighterKind::Android, false, 0.0f);
    red->isArmor = true;
    Frames(30);
    GameObject* flame = ShootAt(Kind::FlameBullet, true, red->Body2, 1.5f, 20.0f);
    auto* bullet = flame->GetComponent<Bullet_Ak47>();
    bullet->force = 4000;
    for (int expected : {1000, 0, 0}) {
        const float before = Health(red);
        for (int i = 0; i < 60 && Health(red) == before; ++i)
            Frame();
        ASSERT_LT(Health(red), before);
        EXPECT_EQ(bullet->force, expected);
        EXPECT_GE(bullet->damage, bullet->damage_Min);
        EXPECT_LT(bullet->damage, bullet->damage_Max);
        // Back out and in again: a flame is not removed by its contacts.
        Vector3 p = At(red->Body2);
        flame->transform()->SetPosition({p.x - 1.5f, p.y, 0.0f});
        flame->GetComponent<Rigidbody2D>()->SetVelocity({20.0f, 0.0f});
    }
}

TEST_F(BulletTest, FireElectricityAndBlastsOnTheFightersTheyHit) {
    CharacterController* red = Place(FighterKind::Ragdoll, false, 0.0f);
    Frames(30);
    auto countUnder = [](Rigidbody2D* part, const char* name) {
        int n = 0;
        for (Transform* c : part->transform()->children())
            n += c->gameObject()->name == name ? 1 : 0;
        return n;
    };
    // Two bottles: the first sets the fighter on fire (one fire on each of the head and the
    // three torso parts), the second only hurts.
    for (int i = 0; i < 2; ++i) {
        Ref<GameObject> bottle = ShootAt(Kind::MolotovBottle, true, red->Body2, 1.5f, 15.0f);
        bottle->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        Seconds(0.3f);
        EXPECT_FALSE(bottle);
    }
    EXPECT_TRUE(red->isFire);
    int heard = 0;
    for (Rigidbody2D* part :
         {red->Head.get(), red->Body1.get(), red->Body2.get(), red->Body3.get()}) {
        EXPECT_EQ(countUnder(part, ProjectileEffects::kFire), 1);
        for (EffectSound* sound : part->GetComponentsInChildren<EffectSound>())
            heard += sound->isActiveAndEnabled() ? 1 : 0;
    }
    // Four fires, one burning sound.
    EXPECT_EQ(heard, 1);

    // A tesla shot leaves the struck part's electric effect switched on.
    Ref<GameObject> tesla = ShootAt(Kind::TeslaBullet, true, red->Head, 1.5f, 20.0f);
    Seconds(0.3f);
    int shocked = 0;
    for (Rigidbody2D* rb : red->Parts()) {
        Blance* b = CharacterController::PartOf(rb);
        if (b && b->elitric && b->elitric->activeSelf()) ++shocked;
    }
    EXPECT_EQ(shocked, 1);

    // A rocket bursts where it strikes a body part; the blast goes 1 s later.
    ShootAt(Kind::RocketBullet, true, red->Body1, 1.5f, 20.0f);
    Seconds(0.3f);
    EXPECT_TRUE(GameObject::Find(ProjectileEffects::kShellBlast_L));
    Seconds(1.0f);
    EXPECT_FALSE(GameObject::Find(ProjectileEffects::kShellBlast_L));
}

// A shell that bursts on the ground at a fighter's feet hurts that fighter through its blast,
// and only a fighter of the other side: rockets, the grenade launcher's shells, firework
// rockets and hand grenades, from both sides.
TEST_F(BulletTest, AShellBurstingAtAFightersFeetHurtsItsEnemyOnly) {
    GunShots::Register(world.templates());
    for (const char* shot : {"Bullet_Rocket", "ArrowBzk", "ThrownGrenade"}) {
        for (bool left : {true, false}) {
            SCOPED_TRACE(std::string(shot) + (left ? " green" : " red"));
            CharacterController* enemy = Place(FighterKind::Ragdoll, !left, 0.0f);
            // The shooter's own fighter stands inside the blast, on the near side: the blast
            // throws the enemy away from it, so only the blast itself could hurt it.
            CharacterController* friendly =
                Place(FighterKind::Ragdoll, left, 2.0f * (left ? -1 : 1));
            Frames(30);
            const float enemyBefore = Health(enemy);
            const float friendBefore = Health(friendly);
            // Straight down onto the ground a step in front of the enemy's feet.
            const Vector3 feet = At(enemy->LowerLegLeft);
            Ref<GameObject> shell =
                Projectile::Launch(world.templates().Find(std::string(shot) + (left ? "_L" : "_R")),
                                   {feet.x + (left ? -0.9f : 0.9f), feet.y + 1.5f, 0.0f},
                                   ProjectileHit::Facing({0.0f, -10.0f}), {0.0f, -10.0f});
            ASSERT_TRUE(shell);
            Seconds(0.5f);
            EXPECT_LT(Health(enemy), enemyBefore);
            EXPECT_EQ(Health(friendly), friendBefore);
            Destroy(enemy->gameObject());
            Destroy(friendly->gameObject());
            Frame();
        }
    }
}

TEST_F(BulletTest, ABulletStrikesASparkOffMetalAndNoneOffTheGround) {
    // A crate of the arena's metal standing in the air, and the flat ground under it.
    GameObject* crate = GameObject::Create("Crate");
    crate->SetTag(GameTags::Impact);
    crate->transform()->SetPosition({0.0f, 6.0f, 0.0f});
    crate->AddComponent<BoxCollider2D>()->SetSize({2.0f, 2.0f});
    Frame();
    Ref<GameObject> grounded = Fire(Kind::Bullet, true, {-6.0f, 1.0f, 0.0f}, {0.0f, -40.0f});
    Seconds(0.2f);
    EXPECT_FALSE(grounded);
    EXPECT_EQ(Count(ProjectileEffects::kSpark), 0);
    Ref<GameObject> shot = Fire(Kind::Bullet, true, {-4.0f, 6.0f, 0.0f}, {40.0f, 0.0f});
    Seconds(0.2f);
    EXPECT_FALSE(shot);
    ASSERT_EQ(Count(ProjectileEffects::kSpark), 1);
    // Where the bullet met the crate's face.
    EXPECT_NEAR(GameObject::Find(ProjectileEffects::kSpark)->transform()->position().x, -1.0f,
                0.3f);
}

TEST_F(BulletTest, ACandyShotShowsOneOfItsThreeSweets) {
    int shown[CandyBulletRandom::kLooks] = {};
    for (int k = 0; k < 30; ++k) {
        Ref<GameObject> shot = Fire(Kind::Topping, k % 2 == 0, {0.0f, 200.0f, 0.0f}, {1.0f, 0.0f});
        Frame();
        auto* looks = shot->GetComponent<CandyBulletRandom>();
        ASSERT_TRUE(looks);
        ASSERT_EQ(looks->obj.size(), static_cast<std::size_t>(CandyBulletRandom::kLooks));
        int on = 0;
        for (int i = 0; i < CandyBulletRandom::kLooks; ++i)
            if (looks->obj[i]->activeSelf()) {
                ++on;
                ++shown[i];
            }
        EXPECT_EQ(on, 1);
        Destroy(shot.get());
    }
    for (int n : shown)
        EXPECT_GT(n, 0);
}

TEST_F(BulletTest, AMagicShotLeavesOneToppingOnABodyPartAndNoneElsewhere) {
    CharacterController* red = Place(FighterKind::Ragdoll, false, 0.0f);
    Frames(30);
    Ref<GameObject> ground = Fire(Kind::Topping, true, {-6.0f, 1.0f, 0.0f}, {0.0f, -20.0f});
    Seconds(0.3f);
    EXPECT_FALSE(ground);
    EXPECT_EQ(Count(ProjectileEffects::kTopping), 0);
    Ref<GameObject> shot = ShootAt(Kind::Topping, true, red->Body2, 1.5f, 20.0f);
    Seconds(0.2f);
    EXPECT_FALSE(shot);
    EXPECT_EQ(Count(ProjectileEffects::kTopping), 1);
}

TEST_F(BulletTest, APetIsHurtThroughATriggerAndTheBulletGoes) {
    // The pet's boarding area is a trigger: the bullet hurts the pet once and is gone.
    GameObject* pet = GameObject::Create("pet");
    pet->layer = GameLayers::kFighter_R;
    pet->transform()->SetPosition({4.0f, 3.0f, 0.0f});
    pet->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* area = pet->AddComponent<BoxCollider2D>();
    area->SetSize({2.0f, 2.0f});
    area->SetIsTrigger(true);
    auto* m = pet->AddComponent<PetManager>();
    m->Healthy = 1000;
    GameObject* shooter = GameObject::Create("shooter");
    Ref<GameObject> bullet = Projectile::Launch(Shot(Kind::Bullet, true), {0.0f, 3.0f, 0.0f}, {},
                                                {30.0f, 0.0f}, shooter);
    EXPECT_EQ(bullet->GetComponent<Projectile>()->shooter.get(), shooter);
    EXPECT_EQ(bullet->GetComponent<Rigidbody2D>()->velocity().x, 30.0f);
    Seconds(0.4f);
    EXPECT_FALSE(bullet);
    EXPECT_LT(m->Healthy, 1000);
    EXPECT_GE(m->Healthy, 1000 - 70) << "one hit of at most 69";
}

}  // namespace
}  // namespace rf::test
