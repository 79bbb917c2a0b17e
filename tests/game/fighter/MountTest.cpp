// Riding: the pick-up and seating with a fake mount of each family, the car's two seats, the
// riding poses the mount asks for, and the unseating that gives the fighter back.

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "game/content/PetTemplates.h"
#include "game/core/ArmorType.h"
#include "game/core/GameTags.h"
#include "game/pets/DamePet.h"
#include "game/pets/PetManager.h"

#include "tests/game/fighter/EquipmentWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;

class Mount : public EquipmentWorld {
  protected:
    // A mount that only stands: a static body at `at` with its seats (the car's second seat a
    // little behind the first).
    PetManager* FakeMount(PetType kind, bool left, Vector3 at) {
        GameObject* go = GameObject::Create("mount");
        go->transform()->SetPosition(at);
        go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        auto* pet = go->AddComponent<PetManager>();
        pet->itemTypePet = kind;
        pet->isLeft = left;
        for (int k = 0; k < 2; ++k) {
            GameObject* seat = GameObject::Create(k == 0 ? "seat1" : "seat2");
            seat->transform()->SetParent(go->transform(), false);
            seat->transform()->SetLocalPosition({k == 0 ? 0.5f : -1.0f, 0.2f, 0.0f});
            (k == 0 ? pet->parent2 : pet->parent3) = seat->transform();
        }
        return pet;
    }
    static bool Kinematic(Rigidbody2D* rb) { return rb->isKinematic(); }
    static bool FixedOn(Rigidbody2D* rb) { return rb->GetComponent<FixedJoint2D>()->enabled(); }
    static bool HingeOn(Rigidbody2D* rb) { return rb->GetComponent<HingeJoint2D>()->enabled(); }
    static float Target(CharacterController* f, BP p) { return Part(f, p)->targetRotation; }
};

// Taking a horse: the reach grows, the fighter stops, lightens, sits rigid on the mount and
// becomes its child; two pose steps later it is seated, 1.2 s after that its masses are back.
TEST_F(Mount, AHorseSeatsItsRider) {
    CharacterController* f = Place(FighterKind::Ragdoll, true, -3.0f);
    Frame();
    PetManager* horse = FakeMount(PetType::Horse, true, {2.0f, 4.0f, 0.0f});
    Frame();
    f->Move_R->Start();
    float x1 = f->limitX1, x2 = f->limitX2;
    f->Pick_PetMounst(horse->gameObject());

    EXPECT_FLOAT_EQ(f->limitX1, x1 + 3.0f);
    EXPECT_FLOAT_EQ(f->limitX2, x2 + 4.0f);
    EXPECT_TRUE(f->isPetMounts);
    EXPECT_EQ(f->petMounts.get(), horse->gameObject());
    EXPECT_TRUE(horse->isPicked);
    EXPECT_EQ(horse->player.get(), f);
    EXPECT_EQ(horse->index, 1);
    EXPECT_FLOAT_EQ(f->speed, 0.0f);
    EXPECT_FLOAT_EQ(f->speedAnim, 0.0f);
    EXPECT_FALSE(f->Move_R->running());
    EXPECT_EQ(f->transform()->parent(), horse->parent2.get());
    EXPECT_EQ(horse->gameObject()->layer, Layer(GameLayers::Mount_L));
    Rigidbody2D* b3 = Body(f, BP::Body3);
    EXPECT_TRUE(Kinematic(b3));
    EXPECT_EQ(b3->constraints(), FreezePosition);
    EXPECT_NEAR(b3->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(b3->transform()->position().y, 4.0f, 1e-4f);
    for (BP p : {BP::Body2, BP::Body3}) {
        EXPECT_TRUE(FixedOn(Body(f, p)));
        EXPECT_FALSE(HingeOn(Body(f, p)));
    }
    EXPECT_TRUE(Body(f, BP::UpLegLeft)->GetComponent<HingeJoint2D>()->useLimits());
    EXPECT_FLOAT_EQ(Body(f, BP::Head)->mass(), 1.0f);
    EXPECT_FLOAT_EQ(Body(f, BP::Body1)->mass(), 3.0f);
    EXPECT_FLOAT_EQ(Body(f, BP::Head)->gravityScale(), 1.0f);
    EXPECT_FLOAT_EQ(Target(f, BP::UpLegLeft), 40.0f);  // the first pose step ran at once

    Seconds(0.1f);
    EXPECT_NEAR(b3->transform()->position().x, 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(Body(f, BP::Head)->mass(), 1.0f);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(Body(f, BP::Head)->mass(), 4.0f);
    EXPECT_FLOAT_EQ(Body(f, BP::Body2)->mass(), 15.0f);
    EXPECT_EQ(Body(f, BP::UpHandLeft)->constraints(), None);
}

// A rider keeps its seated legs for the whole ride: neither the advance's walk clip nor the
// standing clip of a lost search line (both key the legs after Update) takes them, in battle
// with an enemy ahead and with nobody ahead.
TEST_F(Mount, ARiderKeepsItsSeatInBattle) {
    for (bool enemyAhead : {true, false}) {
        SCOPED_TRACE(enemyAhead ? "an enemy ahead" : "nobody ahead");
        CharacterController* f = Place(FighterKind::Ragdoll, true, 0.0f);
        CharacterController* enemy =
            enemyAhead ? Place(FighterKind::Ragdoll, false, 30.0f) : nullptr;
        Frame();
        PetManager* horse = FakeMount(PetType::Horse, true, {0.0f, 4.0f, 0.0f});
        f->Pick_PetMounst(horse->gameObject());
        Seconds(1.5f);
        f->Battle_L();
        int off = 0;
        for (int n = 0; n < 180; ++n) {
            Frame();
            if (Target(f, BP::UpLegLeft) != 40.0f || Target(f, BP::UpLegRight) != 40.0f) ++off;
        }
        EXPECT_EQ(off, 0) << "frames off the seated pose";
        Destroy(horse->gameObject());
        Destroy(f->gameObject());
        if (enemy) Destroy(enemy->gameObject());
        Frame();
    }
}

// The pose of the seating by mount family and rider side.
TEST_F(Mount, SeatingPosesByFamily) {
    struct Case {
        PetType kind;
        bool left;
        float arms, body3, thighs, shins;  // NaN: not the routine's
        bool ducati, car;
    };
    const float keep = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {PetType::Horse, true, keep, keep, 40, keep, false, false},
        {PetType::Camel, false, keep, keep, -40, keep, false, false},
        {PetType::Ducati, true, 60, -20, keep, keep, true, false},
        {PetType::Ducati, false, -60, 20, keep, keep, true, false},
        {PetType::Car, true, 60, keep, 130, 40, false, true},
        {PetType::Car, false, -60, keep, -130, -40, false, true},
    };
    float x = -24.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << static_cast<int>(c.kind) << " left " << c.left);
        CharacterController* f = Place(FighterKind::Ragdoll, c.left, x);
        Frame();
        PetManager* pet = FakeMount(c.kind, c.left, {x, 4.0f, 0.0f});
        Frame();
        f->Pick_PetMounst(pet->gameObject());
        Seconds(0.2f);
        auto check = [&](BP p, float want) { EXPECT_FLOAT_EQ(Target(f, p), want); };
        if (!std::isnan(c.arms))
            for (BP p : {BP::UpHandLeft, BP::UpHandRight, BP::LowerHandLeft, BP::LowerHandRight})
                check(p, c.arms);
        if (!std::isnan(c.body3)) check(BP::Body3, c.body3);
        if (!std::isnan(c.thighs)) {
            check(BP::UpLegLeft, c.thighs);
            check(BP::UpLegRight, c.thighs);
        }
        if (!std::isnan(c.shins)) {
            check(BP::LowerLegLeft, c.shins);
            check(BP::LowerLegRight, c.shins);
        }
        EXPECT_EQ(f->isDucati, c.ducati);
        EXPECT_EQ(f->isCar, c.car);
        if (c.car) {
            for (BP p : {BP::UpLegLeft, BP::LowerLegRight})
                EXPECT_FALSE(Body(f, p)->GetComponent<HingeJoint2D>()->useLimits());
        }
        // Every rider is mirrored to its side; the turn at seating faces it to the enemy side.
        EXPECT_FLOAT_EQ(Body(f, BP::Body1)->transform()->localScale().x, c.left ? 10.0f : -10.0f);
        EXPECT_EQ(f->isFaceR, c.left);
        x += 8.0f;
    }
}

// The car takes two riders: the first waits at the first seat (the car stays unpicked and on its
// layer), the second sits at the second seat and the car drives on the side's car layer; a third
// rider is posed but not seated anywhere.
TEST_F(Mount, TheCarsTwoSeats) {
    PetManager* car = FakeMount(PetType::Car, true, {0.0f, 4.0f, 0.0f});
    int carLayer = car->gameObject()->layer;
    CharacterController* a = Place(FighterKind::Ragdoll, true, -6.0f);
    CharacterController* b = Place(FighterKind::Ragdoll, true, -10.0f);
    CharacterController* c = Place(FighterKind::Ragdoll, true, -14.0f);
    Frame();
    a->Pick_PetMounst(car->gameObject());
    EXPECT_FALSE(car->isPicked);
    EXPECT_EQ(a->transform()->parent(), car->parent2.get());
    EXPECT_EQ(car->gameObject()->layer, carLayer);
    Seconds(0.1f);
    EXPECT_TRUE(car->gameObject()->CompareTag(GameTags::CarSeat_L));
    EXPECT_NEAR(Body(a, BP::Body3)->transform()->position().x, 0.5f, 0.05f);

    b->Pick_PetMounst(car->gameObject());
    EXPECT_TRUE(car->isPicked);
    EXPECT_EQ(car->player.get(), b);
    EXPECT_EQ(b->transform()->parent(), car->parent3.get());
    EXPECT_EQ(car->gameObject()->layer, Layer(GameLayers::CarSeat2_L));
    Seconds(0.1f);
    EXPECT_TRUE(car->parent3->gameObject()->CompareTag(GameTags::CarSeat2));
    EXPECT_NEAR(Body(b, BP::Body3)->transform()->position().x, -1.0f, 0.05f);

    c->Pick_PetMounst(car->gameObject());
    EXPECT_EQ(car->index, 3);
    EXPECT_EQ(c->transform()->parent(), nullptr);
    Seconds(0.1f);
    EXPECT_TRUE(Kinematic(Body(c, BP::Body3)));
    EXPECT_TRUE(c->isCar);
}

// Who takes no mount: a boss, a jet-pack wearer and a rider already mounted.
TEST_F(Mount, RefusedRiders) {
    CharacterController* boss = Place(FighterKind::Titan, true, -12.0f);
    CharacterController* jet = Place(FighterKind::Ragdoll, true, -4.0f);
    CharacterController* rider = Place(FighterKind::Ragdoll, true, 4.0f);
    Frame();
    jet->isJetPack = true;
    PetManager* first = FakeMount(PetType::Horse, true, {4.0f, 4.0f, 0.0f});
    rider->Pick_PetMounst(first->gameObject());
    for (CharacterController* f : {boss, jet, rider}) {
        PetManager* pet = FakeMount(PetType::Horse, true, {f->transform()->position().x, 4, 0});
        float x1 = f->limitX1;
        f->Pick_PetMounst(pet->gameObject());
        EXPECT_FALSE(pet->isPicked);
        EXPECT_EQ(pet->index, 0);
        EXPECT_FLOAT_EQ(f->limitX1, x1);
    }
    EXPECT_FALSE(boss->isPetMounts);
    EXPECT_FALSE(jet->isPetMounts);
}

// The mount's death unseats a living rider and gives back what riding changed: joints,
// constraints, masses, the walk and its speed; the raised reach stays, and a second mount does
// not raise it again; the flags of an earlier motorbike do not carry over to a horse.
TEST_F(Mount, UnseatingRestoresTheFighter) {
    CharacterController* f = Place(FighterKind::Android, true, 0.0f);
    Frame();
    float speed = f->speed, x1 = f->limitX1, x2 = f->limitX2;
    PetManager* bike = FakeMount(PetType::Ducati, true, {0.0f, 4.0f, 0.0f});
    f->Pick_PetMounst(bike->gameObject());
    Seconds(0.2f);
    Ref<GameObject> bikeObject = bike->gameObject();
    bike->DestroyMachine();
    EXPECT_FALSE(f->isPetMounts);
    EXPECT_EQ(f->transform()->parent(), nullptr);
    EXPECT_FLOAT_EQ(f->speed, speed);
    EXPECT_FLOAT_EQ(f->speedAnim, 0.34f);
    EXPECT_FLOAT_EQ(f->limitX1, x1 + 3.0f);
    EXPECT_FLOAT_EQ(f->limitX2, x2 + 4.0f);
    EXPECT_TRUE(f->isDucati);  // stays set after the ride
    Rigidbody2D* b3 = Body(f, BP::Body3);
    EXPECT_FALSE(Kinematic(b3));
    for (BP p : {BP::Body3, BP::Head, BP::UpHandLeft, BP::LowerHandRight, BP::LowerLegLeft})
        EXPECT_EQ(Body(f, p)->constraints(), None);
    for (BP p : {BP::Body2, BP::Body3}) {
        EXPECT_FALSE(FixedOn(Body(f, p)));
        EXPECT_TRUE(HingeOn(Body(f, p)));
    }
    EXPECT_FLOAT_EQ(Body(f, BP::Head)->mass(), 14.0f);
    EXPECT_FLOAT_EQ(Body(f, BP::Body2)->mass(), 52.0f);
    EXPECT_TRUE(f->isBattle);  // its battle start ran
    Frame();
    EXPECT_FALSE(bikeObject);

    // A second mount, a horse.
    PetManager* horse = FakeMount(PetType::Horse, true, {0.0f, 4.0f, 0.0f});
    f->Pick_PetMounst(horse->gameObject());
    EXPECT_FLOAT_EQ(f->limitX1, x1 + 3.0f);
    EXPECT_FLOAT_EQ(f->limitX2, x2 + 4.0f);
    EXPECT_FALSE(f->isDucati);
    Seconds(1.5f);
    // Not the motorbike's frozen arms.
    EXPECT_EQ(Body(f, BP::LowerHandLeft)->constraints(), None);
}

// What the mount asks while it drives: the riding pose while moving, free limbs while it
// stands, the head, shins and weapon turned to the mount's side.
TEST_F(Mount, RidingPosesAndTurns) {
    CharacterController* f = Place(FighterKind::Ragdoll, false, 0.0f);
    Frame();
    GameObject* sword = GameObject::Create("sword");
    f->stabbing = sword;
    f->CharacterCuoiThu();
    EXPECT_EQ(Body(f, BP::Head)->constraints(), FreezeAll);
    EXPECT_EQ(Body(f, BP::Body1)->constraints(), FreezeAll);
    EXPECT_EQ(Body(f, BP::UpLegLeft)->constraints(), FreezePosition);
    EXPECT_EQ(Body(f, BP::UpHandRight)->constraints(), FreezeRotation);
    EXPECT_TRUE(HingeOn(Body(f, BP::Body2)));
    f->CharacterEndCuoiThu();
    for (BP p : {BP::UpHandLeft, BP::UpHandRight, BP::UpLegLeft, BP::LowerLegRight})
        EXPECT_EQ(Body(f, p)->constraints(), None);
    EXPECT_EQ(Body(f, BP::Head)->constraints(), FreezeAll);  // kept

    f->Back_Horse_Green();
    for (BP p : {BP::Head, BP::LowerLegLeft, BP::LowerLegRight})
        EXPECT_FLOAT_EQ(Body(f, p)->transform()->localScale().x, 10.0f);
    EXPECT_FLOAT_EQ(Body(f, BP::Body1)->transform()->localScale().x, -10.0f);
    EXPECT_FLOAT_EQ(sword->transform()->localScale().x, 1.0f);
    f->stabbing = {};
    f->Back_Horse_Red();
    EXPECT_FLOAT_EQ(Body(f, BP::Head)->transform()->localScale().x, -10.0f);
    EXPECT_FLOAT_EQ(sword->transform()->localScale().x, 1.0f);
}

// The horse: a fighter that walks into it boards it; once the battle runs it drives
// its rider toward the enemy and stops short of it; a rider gone makes it go too.
TEST_F(Mount, TheHorseRides) {
    // Held as references: a horse or rider that falls early fails the checks, not the run.
    Ref<GameObject> horse =
        Instantiate("horse_L", {-8.0f, PetTemplates::SaddleHeight() + 0.05f, 0.0f});
    gc().Addpeople_Left(horse.get(), 1);
    Ref<CharacterController> rider = Place(FighterKind::Ragdoll, true, -11.0f);
    Place(FighterKind::Ragdoll, false, 10.0f);
    Seconds(0.5f);
    ASSERT_TRUE(horse && rider);
    ASSERT_TRUE(rider->isPetMounts);
    auto* pet = horse->GetComponent<PetManager>();
    EXPECT_EQ(pet->player.get(), rider.get());
    EXPECT_TRUE(horse->CompareTag(GameTags::Picked));
    Seconds(1.0f);
    float x0 = horse->transform()->position().x;
    gm().Btn_Battle();
    Seconds(2.0f);
    ASSERT_TRUE(horse && rider) << "the horse or its rider fell while driving";
    float x1 = horse->transform()->position().x;
    EXPECT_GT(x1, x0 + 3.0f);  // it drove toward the red fighter
    // The rider rides along, seated.
    EXPECT_NEAR(Body(rider.get(), BP::Body3)->transform()->position().x, x1, 0.3f);
    Seconds(4.0f);
    ASSERT_TRUE(horse && rider) << "the horse or its rider fell before the fight";
    float enemyX = 10.0f;
    EXPECT_LT(horse->transform()->position().x, enemyX - 3.0f);  // stops short of it

    // Its next drive step finds the rider gone; the dead horse goes a second later.
    Destroy(rider->gameObject());
    Seconds(0.7f);
    ASSERT_TRUE(horse);
    EXPECT_TRUE(horse->GetComponent<PetManager>()->isDie);
    Seconds(1.0f);
    EXPECT_FALSE(horse);
}

// Two ridden mounts of a kind, one a side, drive at each other until the fight is on: the walking
// mounts halt with their riders in each other's reach, the elephants and the cars press together
// where their contact rules hurt them. Before long one side (or both at once) is out.
class RiddenDuel : public Mount, public ::testing::WithParamInterface<const char*> {};

TEST_P(RiddenDuel, TheTwoCloseInAndTheFightEnds) {
    const std::string kind = GetParam();
    const float y = PetTemplates::SaddleHeight() + 0.05f;
    Ref<GameObject> green = Instantiate(kind + "_L", {-9.0f, y, 0.0f});
    Ref<GameObject> red = Instantiate(kind + "_R", {9.0f, y, 0.0f});
    gc().Addpeople_Left(green.get(), 1);
    gc().Addpeople_Right(red.get(), 1);
    Place(FighterKind::Ragdoll, true, -12.0f);
    Place(FighterKind::Ragdoll, false, 12.0f);
    Seconds(2.0f);
    ASSERT_EQ(gc().value_Left, 2);
    ASSERT_EQ(gc().value_Right, 2);
    gm().Btn_Battle();
    float nearest = 18.0f;
    bool hurt = false;
    const int health[2] = {green->GetComponent<PetManager>()->Healthy,
                           red->GetComponent<PetManager>()->Healthy};
    for (int k = 0; k < 60 && gc().value_Left > 0 && gc().value_Right > 0; ++k) {
        Seconds(0.5f);
        if (!green || !red) continue;
        nearest =
            std::min(nearest, red->transform()->position().x - green->transform()->position().x);
        hurt = hurt || green->GetComponent<PetManager>()->Healthy < health[0] ||
               red->GetComponent<PetManager>()->Healthy < health[1];
    }
    // Body to body: no two mounts' bodies are wider than the car's 6.4, both halves together.
    EXPECT_LT(nearest, 6.5f);
    EXPECT_TRUE(hurt);
    EXPECT_TRUE(gc().value_Left == 0 || gc().value_Right == 0)
        << "still fighting after 30 s: " << gc().value_Left << " to " << gc().value_Right;
}

INSTANTIATE_TEST_SUITE_P(EveryRiddenKind, RiddenDuel,
                         ::testing::Values("horse", "camel", "reindeer", "ele", "car", "ducati"));

// A rider and its mount against one bare-handed fighter on foot, on either side: the mount halts
// short of the walker, as its stopping distance leaves room for the walker to come up, and the
// two of them beat it.
class RiddenAgainstAWalker : public Mount,
                             public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(RiddenAgainstAWalker, TheRiddenSideWins) {
    const auto [kind, left] = GetParam();
    const float s = left ? 1.0f : -1.0f;
    GameObject* mount = Instantiate(std::string(kind) + (left ? "_L" : "_R"),
                                    {-9.0f * s, PetTemplates::SaddleHeight() + 0.05f, 0.0f});
    if (left) {
        gc().Addpeople_Left(mount, 1);
    } else {
        gc().Addpeople_Right(mount, 1);
    }
    Place(FighterKind::Ragdoll, left, -12.0f * s);
    Place(FighterKind::Ragdoll, !left, 10.0f * s);
    Seconds(2.0f);
    gm().Btn_Battle();
    for (int k = 0; k < 60 && gc().value_Left > 0 && gc().value_Right > 0; ++k)
        Seconds(0.5f);
    EXPECT_EQ(left ? gc().value_Right : gc().value_Left, 0) << "the walker still stands";
    EXPECT_GT(left ? gc().value_Left : gc().value_Right, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryRiddenKindOnBothSides, RiddenAgainstAWalker,
                         ::testing::Combine(::testing::Values("horse", "camel", "reindeer", "ele",
                                                              "car", "ducati"),
                                            ::testing::Bool()));

// Boarding and riding through a battle leave every mount of either side whole: its own side's
// fighters do not hurt it by their touch (the boarding area nor the body).
TEST_F(Mount, ItsOwnSidesRiderNeverHurtsAMount) {
    gm().isBattle = true;  // the parts count hits only during a battle
    for (const char* kind : {"horse", "camel", "ele", "reindeer", "ducati", "car"})
        for (bool left : {true, false}) {
            const std::string name = std::string(kind) + (left ? "_L" : "_R");
            SCOPED_TRACE(name);
            const float x = left ? -8.0f : 8.0f;
            GameObject* mount = Instantiate(name, {x, PetTemplates::SaddleHeight() + 0.05f, 0.0f});
            auto* pet = mount->GetComponent<PetManager>();
            auto* part = mount->GetComponentInChildren<DamePet>();
            ASSERT_TRUE(pet && part);
            const int health = pet->Healthy, partHealth = part->Healthy;
            CharacterController* rider = Place(FighterKind::Ragdoll, left, x + (left ? -3 : 3));
            Seconds(2.0f);
            EXPECT_TRUE(rider->isPetMounts);
            EXPECT_EQ(pet->Healthy, health);
            EXPECT_EQ(part->Healthy, partHealth);
            Destroy(rider->gameObject());
            Destroy(mount);
            Frame();
        }
}

// While mounted the per-frame step holds the legs: a broom rider by its facing, a car's rider
// not at all, any other rider's thighs by its side.
TEST_F(Mount, TheLegsAreHeldEachFrameWhileRiding) {
    struct Case {
        PetType kind;  // Dragon stands for the broom
        bool left;
        bool faceRight;
        float thighL, thighR, shinL, shinR;  // NaN: left as it was
    };
    const float keep = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {PetType::Dragon, true, true, 70, 60, -50, -50},
        {PetType::Dragon, false, false, -70, -60, 50, 50},
        {PetType::Dragon, false, true, 70, 60, -50, -50},
        {PetType::Horse, true, true, 40, 40, keep, keep},
        {PetType::Camel, false, false, -40, -40, keep, keep},
        {PetType::Ducati, true, true, 40, 40, keep, keep},
        {PetType::Car, true, true, keep, keep, keep, keep},
    };
    float x = -24.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " left " << c.left
                                        << " facing right " << c.faceRight);
        CharacterController* f = Place(FighterKind::Ragdoll, c.left, x);
        Frame();
        if (c.kind == PetType::Dragon) {
            f->Pick_Armor(EquipmentScenes::ArmorItem(static_cast<int>(ArmorType::Broom)));
        } else {
            PetManager* pet = FakeMount(c.kind, c.left, {x, 4.0f, 0.0f});
            Frame();
            f->Pick_PetMounst(pet->gameObject());
        }
        Seconds(0.2f);
        f->isFaceR = c.faceRight;
        const BP legs[] = {BP::UpLegLeft, BP::UpLegRight, BP::LowerLegLeft, BP::LowerLegRight};
        for (BP p : legs)
            Part(f, p)->targetRotation = 5.0f;
        Frame();
        const float want[] = {c.thighL, c.thighR, c.shinL, c.shinR};
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(Target(f, legs[k]), std::isnan(want[k]) ? 5.0f : want[k]) << k;
        x += 8.0f;
    }
}

}  // namespace
}  // namespace rf::test
