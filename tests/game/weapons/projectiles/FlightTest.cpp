#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/time/Time.h"
#include "game/content/GunShots.h"
#include "game/fighter/CharacterController.h"
#include "game/pets/PetManager.h"
#include "game/weapons/melee/MoveHatche.h"
#include "game/weapons/projectiles/ArrowBallisa.h"
#include "game/weapons/projectiles/ArrowBullet.h"
#include "game/weapons/projectiles/BzkBullet.h"
#include "game/weapons/projectiles/LazeBullet.h"
#include "game/weapons/projectiles/StoneObj.h"
#include "tests/game/weapons/projectiles/ProjectileWorld.h"

namespace rf::test {
namespace {

using Kind = ProjectileKind;

class FlightTest : public ProjectileWorld {
  protected:
    static float Z(GameObject* go) {
        return std::remainder(go->transform()->eulerAngles().z, 360.0f);
    }
    GameObject* Anchor(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go;
    }
};

TEST_F(FlightTest, FacingTheFlight) {
    struct Case {
        Vector2 motion;
        float degrees;
    };
    for (Case c : {Case{{0, 1}, 90}, Case{{-1, 0}, 180}, Case{{0, -3}, -90}, Case{{0, 0}, 0},
                   Case{{2, 2}, 45}})
        EXPECT_NEAR(ProjectileHit::FacingDegrees(c.motion), c.degrees, 1e-3f)
            << c.motion.x << "," << c.motion.y;
    // An arrow and a javelin in flight turn with their velocity as they fall, each side's.
    for (Kind kind : {Kind::Arrow, Kind::Javelin})
        for (bool left : {true, false}) {
            SCOPED_TRACE(std::string(ProjectileTemplates::Name(kind, left)));
            const float way = left ? 1.0f : -1.0f;
            Ref<GameObject> shot = Fire(kind, left, {0.0f, 30.0f, 0.0f}, {way * 10.0f, 10.0f});
            Frame();
            EXPECT_NEAR(Z(shot.get()), left ? 45.0f : 135.0f, 3.0f);
            Seconds(1.5f);
            ASSERT_TRUE(shot);
            Vector2 v = shot->GetComponent<Rigidbody2D>()->velocity();
            EXPECT_LT(v.y, 0.0f);
            EXPECT_NEAR(Z(shot.get()), ProjectileHit::FacingDegrees(v), 3.0f);
            Destroy(shot.get());
            Frame();
        }
}

TEST_F(FlightTest, ArrowsStopOnTheGroundAndStickInBodyParts) {
    // On the ground: stopped, kinematic, still solid, hung nowhere.
    GameObject* grounded = Fire(Kind::Arrow, true, {-8.0f, 1.0f, 0.0f}, {0.0f, -20.0f});
    Seconds(0.3f);
    auto* rb = grounded->GetComponent<Rigidbody2D>();
    EXPECT_TRUE(grounded->GetComponent<ArrowBullet>()->hit());
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->velocity().magnitude(), 0.0f);
    EXPECT_FALSE(grounded->GetComponent<BoxCollider2D>()->isTrigger());
    EXPECT_EQ(grounded->transform()->parent(), nullptr);

    // In a body part, of either kind of arrow: a trigger hung under the part, moving with it.
    for (Kind kind : {Kind::Arrow, Kind::HwachaArrow}) {
        CharacterController* red = Place(FighterKind::Ragdoll, false, 4.0f);
        Frames(30);
        Vector3 p = At(red->Body2);
        GameObject* arrow = Fire(kind, true, {p.x - 2.0f, p.y, 0.0f}, {25.0f, 0.0f});
        arrow->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        Seconds(0.3f);
        ASSERT_TRUE(arrow->transform()->parent());
        EXPECT_TRUE(arrow->GetComponent<BoxCollider2D>()->isTrigger());
        EXPECT_TRUE(arrow->transform()->parent()->GetComponent<IBodyPartDamage>());
        Transform* part = arrow->transform()->parent();
        Vector3 offset = arrow->transform()->position() - part->position();
        red->Body2->SetVelocity({0.0f, 8.0f});
        Seconds(0.2f);
        Vector3 now = arrow->transform()->position() - part->position();
        EXPECT_NEAR((now - offset).magnitude(), 0.0f, 0.6f) << "turns with the part, no more";
        Destroy(red->gameObject());
        Frame();
    }
}

TEST_F(FlightTest, AHwachaArrowHangsFromAPetsBoneOrStaysWhereItStopped) {
    for (bool withBone : {true, false}) {
        GameObject* pet = GameObject::Create("pet");
        pet->layer = GameLayers::kFighter_R;
        pet->transform()->SetPosition({5.0f, 1.0f, 0.0f});
        pet->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        pet->AddComponent<BoxCollider2D>()->SetSize({2.0f, 2.0f});
        auto* m = pet->AddComponent<PetManager>();
        m->Healthy = 10000;  // the arrow's own hurt must not end it
        GameObject* bone = GameObject::Create("bone");
        bone->transform()->SetParent(pet->transform(), false);
        if (withBone) m->bone2 = bone->transform();
        GameObject* arrow = Fire(Kind::HwachaArrow, true, {1.0f, 1.0f, 0.0f}, {25.0f, 0.0f});
        arrow->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        Seconds(0.3f);
        EXPECT_EQ(arrow->transform()->parent(), withBone ? bone->transform() : nullptr);
        EXPECT_TRUE(arrow->GetComponent<BoxCollider2D>()->isTrigger());
        EXPECT_TRUE(arrow->GetComponent<Rigidbody2D>()->isKinematic());
        Destroy(pet);
        Destroy(arrow);
        Frame();
    }
}

TEST_F(FlightTest, StonesHurtTheEnemyLayerOnlyAndJavelinsStick) {
    CharacterController* red = Place(FighterKind::Ragdoll, false, 4.0f);
    Frames(30);
    // A stone that lands first bounces on and still strikes; it goes within 1 s of the strike.
    const float before = Health(red);
    Ref<GameObject> stone = Fire(Kind::Stone, true, {1.0f, 0.6f, 0.0f}, {6.0f, -2.0f});
    float struck = -1.0f;
    for (int i = 0; i < 180 && stone; ++i) {
        Frame();
        if (struck < 0.0f && Health(red) < before) struck = static_cast<float>(Time::time);
    }
    ASSERT_GE(struck, 0.0f);
    EXPECT_FALSE(stone);
    EXPECT_LE(static_cast<float>(Time::time) - struck, StoneObj::kAfterStrike + 0.05f);

    // A javelin stops dead in the part it strikes and goes a second later.
    Vector3 p = At(red->Body2);
    Ref<GameObject> javelin = Fire(Kind::Javelin, true, {p.x - 2.5f, p.y, 0.0f}, {20.0f, 0.0f});
    javelin->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    Seconds(0.3f);
    ASSERT_TRUE(javelin);
    EXPECT_TRUE(javelin->transform()->parent() &&
                javelin->transform()->parent()->GetComponent<IBodyPartDamage>());
    EXPECT_TRUE(javelin->GetComponent<BoxCollider2D>()->isTrigger());
    Seconds(1.0f);
    EXPECT_FALSE(javelin);
}

// A sticking throw strikes one part: the arm hangs across the torso, so a throw at the chest
// meets both in one step, and only the first is hurt; a green throw at a red fighter and a red
// throw at a green one alike.
TEST_F(FlightTest, AJavelinOrHatchetStrikesOnePartOnly) {
    GunShots::Register(world.templates());
    for (const char* stem : {"Javelin", "ThrownHatchet"}) {
        for (bool left : {true, false}) {
            const std::string shot = std::string(stem) + (left ? "_L" : "_R");
            const float s = left ? 1.0f : -1.0f;
            for (float height : {-0.6f, -0.3f, 0.0f, 0.3f, 0.6f}) {
                SCOPED_TRACE(shot + " at " + std::to_string(height));
                CharacterController* target = Place(FighterKind::Ragdoll, !left, 4.0f * s);
                Frames(30);
                std::vector<float> before;
                for (Rigidbody2D* rb : target->Parts())
                    before.push_back(CharacterController::PartOf(rb)->healthy);
                const Vector3 p = At(target->Body2);
                Ref<GameObject> thrown =
                    Projectile::Launch(world.templates().Find(shot),
                                       {p.x - 2.5f * s, p.y + height, 0.0f}, {}, {25.0f * s, 0.0f});
                thrown->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
                Seconds(0.5f);
                int hurt = 0;
                for (std::size_t k = 0; k < before.size(); ++k)
                    hurt += CharacterController::PartOf(target->Parts()[k])->healthy < before[k]
                                ? 1
                                : 0;
                EXPECT_EQ(hurt, 1);
                Destroy(target->gameObject());
                if (thrown) Destroy(thrown.get());
                Frame();
            }
        }
    }
}

TEST_F(FlightTest, AThrownHatchetSpinsAtItsOwnPaceAndGoesAfterTwoSeconds) {
    GunShots::Register(world.templates());
    Ref<GameObject> hatchet = Projectile::Launch(world.templates().Find("ThrownHatchet_L"),
                                                 {0.0f, 200.0f, 0.0f}, {}, {1.0f, 0.0f});
    ASSERT_TRUE(hatchet);
    auto* spin = hatchet->GetComponent<MoveHatche>();
    ASSERT_TRUE(spin);
    EXPECT_TRUE(spin->isLeft);
    Frame();
    const float start = Z(hatchet.get());
    Seconds(0.125f);
    // A quarter of a second's spin at -720 degrees a second, whatever the body does.
    EXPECT_NEAR(std::remainder(Z(hatchet.get()) - start - spin->speed * 0.125f, 360.0f), 0.0f,
                15.0f);
    Seconds(MoveHatche::kLifetime - 0.1f);
    EXPECT_FALSE(hatchet);
}

TEST_F(FlightTest, TheHomingRocketsWaypointBands) {
    struct Case {
        float clock;
        bool match;
        Vector2 offset;
    };
    for (Case c : {Case{1.0f, false, {}}, Case{1.01f, true, {25, 3}}, Case{4.0f, false, {}},
                   Case{4.5f, true, {20, 7}}, Case{8.0f, false, {}}, Case{11.9f, true, {15, 9}},
                   Case{12.0f, false, {}}, Case{15.9f, true, {10, 12}}, Case{16.0f, false, {}},
                   Case{30.0f, false, {}}}) {
        Vector2 offset{-1, -1};
        EXPECT_EQ(BzkBullet::WaypointOffset(c.clock, offset), c.match) << c.clock;
        if (c.match) {
            EXPECT_EQ(offset.x, c.offset.x) << c.clock;
            EXPECT_EQ(offset.y, c.offset.y) << c.clock;
        }
    }
}

TEST_F(FlightTest, AnUntargetedRocketTakesTheNearestEnemyAndFliesNoseFirstOntoIt) {
    CharacterController* near = Place(FighterKind::Ragdoll, false, 8.0f);
    Place(FighterKind::Ragdoll, false, 16.0f);
    Frames(30);
    GameObject* go = Fire(Kind::HomingRocket, true, {-6.0f, 6.0f, 0.0f}, {8.0f, 0.0f});
    auto* rocket = go->GetComponent<BzkBullet>();
    Seconds(0.07f);
    EXPECT_FALSE(rocket->Attack);
    EXPECT_FALSE(rocket->target);
    Seconds(0.07f);
    EXPECT_TRUE(rocket->Attack);
    ASSERT_TRUE(rocket->target);
    EXPECT_EQ(rocket->target->parent(), near->transform());
    // Its first armed steps head for the target (or a waypoint beside it), never the origin.
    Vector2 v = go->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_GT(v.x, 0.0f);
    EXPECT_NEAR(v.magnitude(), rocket->speed2, 0.01f);
    // The nose turns the way it flies, within the turn rate's lag.
    Seconds(0.5f);
    v = go->GetComponent<Rigidbody2D>()->velocity();
    float nose = Z(go), heading = ProjectileHit::FacingDegrees(v);
    EXPECT_LT(std::fabs(std::remainder(nose - heading, 360.0f)), 60.0f);
    const float before = Health(near);
    Seconds(2.0f);
    EXPECT_LT(Health(near), before) << "it reaches the fighter";
}

TEST_F(FlightTest, TheBallistaBoltFliesItsArcAndSticks) {
    std::set<float> drawn;
    for (int i = 0; i < 400; ++i) {
        GameObject* bolt = Instantiate(Shot(Kind::BallistaBolt, true));
        float h = bolt->GetComponent<ArrowBallisa>()->launchHeight;
        EXPECT_EQ(h, std::floor(h));
        EXPECT_GE(h, 2.0f);
        EXPECT_LT(h, 25.0f);
        drawn.insert(h);
        Destroy(bolt);
    }
    EXPECT_EQ(drawn.size(), 23u) << "every height from 2 to 24";
    Frame();

    // Halfway between the anchors it is launchHeight above their line, whichever way it flies.
    for (float way : {1.0f, -1.0f}) {
        GameObject* from = Anchor("from", {0.0f, 30.0f, 0.0f});
        GameObject* to = Anchor("to", {way * 10.0f, 34.0f, 0.0f});
        GameObject* go = Instantiate(Shot(Kind::BallistaBolt, true), {0.0f, 30.0f, 0.0f});
        auto* bolt = go->GetComponent<ArrowBallisa>();
        bolt->player = from;
        bolt->target = to;
        bolt->launchHeight = 6.0f;
        bool seenHalf = false;
        for (int i = 0; i < 120; ++i) {
            Frame();
            const Vector3 p = go->transform()->position();
            if (std::fabs(p.x - way * 5.0f) < 0.09f) {
                seenHalf = true;
                const float line = 30.0f + 4.0f * (p.x / (way * 10.0f));
                EXPECT_NEAR(p.y - line, 6.0f, 0.1f);
            }
        }
        EXPECT_TRUE(seenHalf);
        EXPECT_NEAR(go->transform()->position().x, way * 10.0f, 1e-4f) << "never passes the target";
        EXPECT_NEAR(Z(go), 0.0f, 1e-3f) << "a bolt that does not move faces 0";
        // Anchors that share an x give no arc and no non-finite position.
        from->transform()->SetPosition({way * 10.0f, 30.0f, 0.0f});
        Frame();
        EXPECT_TRUE(std::isfinite(go->transform()->position().y));
        // With its target gone it removes itself.
        Ref<GameObject> ref = go;
        Destroy(to);
        Frames(2);
        EXPECT_FALSE(ref);
        Destroy(from);
    }

    // It sticks into the body part it reaches, and stays stuck when its target goes.
    CharacterController* red = Place(FighterKind::Ragdoll, false, 6.0f);
    Frames(30);
    GameObject* from = Anchor("from", {-4.0f, 3.0f, 0.0f});
    GameObject* go = Instantiate(Shot(Kind::BallistaBolt, true), {-4.0f, 3.0f, 0.0f});
    auto* bolt = go->GetComponent<ArrowBallisa>();
    bolt->player = from;
    bolt->target = red->Body2->gameObject();
    Seconds(2.5f);
    EXPECT_TRUE(bolt->isRun);
    ASSERT_TRUE(go->transform()->parent());
    EXPECT_TRUE(go->transform()->parent()->GetComponent<IBodyPartDamage>());
    EXPECT_TRUE(go->GetComponent<BoxCollider2D>()->isTrigger());
}

TEST_F(FlightTest, TheLaserSpinsBySpeedWhateverTheFrameRate) {
    for (float dt : {1.0f / 60.0f, 1.0f / 25.0f}) {
        GameObject* go = Fire(Kind::Laser, true, {0.0f, 40.0f, 0.0f}, {0.0f, 0.0f});
        go->GetComponent<Rigidbody2D>()->SetFreezeRotation(true);
        go->GetComponent<LazeBullet>()->speed = 90.0f;
        Frame(dt);
        const float start = Z(go);
        Seconds(1.0f, dt);
        EXPECT_NEAR(std::remainder(Z(go) - start, 360.0f), -90.0f, 3.0f) << dt;
        Destroy(go);
        Frame();
    }
}

}  // namespace
}  // namespace rf::test
