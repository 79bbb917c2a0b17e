// Every ranged kind of the drawer, held by a green and by a red fighter in a battle against an
// unarmed enemy: its first shot leaves toward the enemy (the sign of its horizontal speed and an
// angle within the kind's spread), and its shots reach and hurt that enemy.

#include <cmath>
#include <set>

#include "engine/physics/Rigidbody2D.h"
#include "game/content/EquipmentBuilder.h"
#include "game/content/FighterKinds.h"
#include "game/content/ProjectileEffects.h"
#include "game/weapons/projectiles/Projectile.h"
#include "tests/game/weapons/guns/GunWorld.h"

namespace rf::test {
namespace {

class Aim : public GunWorld {
  protected:
    void SetUp() override {
        GunWorld::SetUp();
        RegisterEquipment();
    }

    // The greatest angle, degrees, between a first flight and the horizontal toward the enemy
    // that a kind's routine gives: a straight shot or volley, a throw at the enemy, a throw
    // lobbed at its fixed angle.
    static float Spread(const RangedKind& row) {
        switch (row.fire) {
            case GunFire::ThrowFixed:
                return 50.0f;
            case GunFire::ThrowAimed:
            case GunFire::ThrowRotated:
                return 40.0f;
            default:
                return 20.0f;
        }
    }

    struct Round {
        bool fired = false;
        Vector2 first;  // the first shot's velocity as it was first seen
        float hurt = 0.0f;
        bool sweetened = false;  // a candy shot's topping landed on the enemy
    };

    // A gunner of the side `left` takes the kind's field item and fights an unarmed enemy
    // that stands `gap` units away, for up to `seconds` or until the enemy was hurt.
    Round Fight(RangedType kind, bool left, float gap, float seconds) {
        const ItemRow* item = FindItemRow(Kind(kind).item);
        const float s = left ? 1.0f : -1.0f;
        CharacterController* gunner = Place(FighterKind::Ragdoll, left, -s * gap * 0.5f);
        CharacterController* enemy = Place(FighterKind::Ragdoll, !left, s * gap * 0.5f);
        // It stands where it is: only a shot reaches it, never a fist or a body.
        enemy->speed = 0.0f;
        Instantiate(std::string(left ? item->leftName : item->rightName),
                    {-s * (gap * 0.5f - 1.5f), 1.0f, 0.0f});
        Round r;
        if (!RunUntil([&] { return gunner->isWeapon; }, 6.0f)) return r;
        const float health = Health(enemy);
        gm().Btn_Battle();
        std::set<const Projectile*> seen;
        RunUntil(
            [&] {
                for (Projectile* p : GameObject::FindObjectsOfType<Projectile>()) {
                    if (p->isLeft != left || !seen.insert(p).second || r.fired) continue;
                    if (auto* rb = p->GetComponent<Rigidbody2D>()) {
                        r.first = rb->velocity();
                        r.fired = true;
                    }
                }
                r.hurt = health - Health(enemy);
                r.sweetened = r.sweetened || (kind == RangedType::CandyGun &&
                                              GameObject::Find(ProjectileEffects::kTopping));
                return r.fired && (r.hurt > 0.0f || r.sweetened);
            },
            seconds);
        ClearField();
        return r;
    }
};

TEST_F(Aim, EveryRangedKindOfTheDrawerShootsAtAndHurtsTheEnemyFromBothSides) {
    for (int k = 0; k < static_cast<int>(RangedType::Count); ++k) {
        const auto kind = static_cast<RangedType>(k);
        const RangedKind& row = Kind(kind);
        if (!FindItemRow(row.item) || row.fire == GunFire::None) continue;
        for (bool left : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (left ? " green" : " red"));
            const Round r = Fight(kind, left, 20.0f, 20.0f);
            ASSERT_TRUE(r.fired);
            const float toward = left ? r.first.x : -r.first.x;
            const float angle = std::atan2(r.first.y, std::fabs(r.first.x)) * 57.29578f;
            EXPECT_GT(toward, 0.0f) << "first flight " << r.first.x << ", " << r.first.y;
            EXPECT_LT(std::fabs(angle), Spread(row))
                << "first flight " << r.first.x << ", " << r.first.y;
            // The candy gun's sweets hurt nobody: its shot reaches the enemy and leaves its
            // topping there.
            if (kind == RangedType::CandyGun) {
                EXPECT_TRUE(r.sweetened);
            } else {
                EXPECT_GT(r.hurt, 0.0f) << "the enemy was not hurt";
            }
        }
    }
}

// Every flying shot of a drawer kind, launched at its gun's speed, flies as far as its weapon
// fires before it is gone (a homing rocket toward an aim point at that distance).
TEST_F(Aim, EveryShotFliesAsFarAsItsWeaponFires) {
    for (int k = 0; k < static_cast<int>(RangedType::Count); ++k) {
        const RangedKind& row = Kind(static_cast<RangedType>(k));
        if (!FindItemRow(row.item) || row.fire == GunFire::None) continue;
        std::string shot = row.shot;
        if (row.fire == GunFire::Effect)
            shot = row.type == RangedType::Flame ? "Bullet_Flame" : "Bullet_Tesla";
        SCOPED_TRACE(row.name);
        const Vector3 from{0.0f, 300.0f, 0.0f};
        GameObject* mark = GameObject::Create("far enemy");
        mark->SetTag(GameTags::Team_R);
        mark->transform()->SetPosition({row.reach, 300.0f, 0.0f});
        for (int c = 0; c < 2; ++c)
            GameObject::Create("aim")->transform()->SetParent(mark->transform(), false);
        Ref<GameObject> go = Projectile::Launch(world.templates().Find(shot + "_L"), from, {},
                                                {GunShots::Speed(shot), 0.0f});
        ASSERT_TRUE(go);
        go->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        float farthest = 0.0f;
        for (int i = 0; i < 600 && go; ++i) {
            farthest = std::max(farthest, go->transform()->position().x - from.x);
            Frame();
        }
        EXPECT_GE(farthest, 0.95f * row.reach) << shot;
        if (go) Destroy(go.get());
        Destroy(mark);
        Frame();
    }
}

// The boss gunners (the two mutants) fire through their robot gun: within its 30 units its
// volleys fly level at the enemy and hurt it, from both sides.
TEST_F(Aim, TheBossGunnersRobotGunShootsAtTheEnemy) {
    for (FighterKind kind : {FighterKind::Mutan, FighterKind::MutanGreen}) {
        for (bool left : {true, false}) {
            SCOPED_TRACE(std::string(FighterKinds::Get(kind).stem) + (left ? " green" : " red"));
            const float s = left ? 1.0f : -1.0f;
            CharacterController* boss = Place(kind, left, -s * 12.0f);
            CharacterController* enemy = Place(FighterKind::Ragdoll, !left, s * 12.0f);
            enemy->speed = 0.0f;
            boss->speed = 0.0f;
            Seconds(1.5f);
            const float health = Health(enemy);
            gm().Btn_Battle();
            const std::string shot = std::string("Bullet_Machine") + (left ? "_L" : "_R");
            Vector2 first;
            bool fired = false;
            RunUntil(
                [&] {
                    for (Projectile* p : GameObject::FindObjectsOfType<Projectile>())
                        if (!fired && p->gameObject()->name == shot) {
                            first = p->GetComponent<Rigidbody2D>()->velocity();
                            fired = true;
                        }
                    return fired && Health(enemy) < health;
                },
                8.0f);
            ASSERT_TRUE(fired);
            EXPECT_GT(first.x * s, 0.0f) << first.x << ", " << first.y;
            EXPECT_LT(std::fabs(std::atan2(first.y, std::fabs(first.x))) * 57.29578f, 20.0f);
            EXPECT_LT(Health(enemy), health);
            gm().isBattle = false;
            Destroy(boss->gameObject());
            Destroy(enemy->gameObject());
            for (Projectile* p : GameObject::FindObjectsOfType<Projectile>())
                Destroy(p->gameObject());
            Frame();
        }
    }
}

}  // namespace
}  // namespace rf::test
