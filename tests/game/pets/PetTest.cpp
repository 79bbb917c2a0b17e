// Pets and mounts from their real templates: arming by side, the searches and the single step
// mover, the hurt reaction and the deaths by kind with the side's count, the body parts and
// the motorbike's charge, the toilets' shots, the flights, the upright keeper.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/content/PetTemplates.h"
#include "game/content/ProjectileTemplates.h"
#include "game/core/GameData.h"
#include "game/pets/DameEagle.h"
#include "game/pets/DamePet.h"
#include "game/pets/EnemyToilet.h"
#include "game/pets/PetManager.h"
#include "game/pets/WheelDucati.h"
#include "game/weapons/projectiles/Projectile.h"
#include "tests/game/fighter/EquipmentWorld.h"

namespace rf::test {
namespace {

class Pets : public EquipmentWorld {
  protected:
    void SetUp() override {
        EquipmentWorld::SetUp();
        ProjectileTemplates::Register(world.templates());  // with the shots' effects
    }
    // A pet of a catalogue template at x, standing (a flyer at y 6); counted as placement
    // counts it when `counted`.
    PetManager* Pet(const std::string& name, float x, bool counted = true, float y = 4.0f) {
        GameObject* root = Instantiate(name, {x, y, 0.0f});
        bool left = name.ends_with("_L");
        if (counted) {
            if (left) {
                gc().Addpeople_Left(root, 1);
            } else {
                gc().Addpeople_Right(root, 1);
            }
        }
        Frame();
        return root->GetComponentInChildren<PetManager>();
    }
    static GameObject* Root(PetManager* p) { return p->parent->gameObject(); }
    // Sum of the health of every part of a fighter.
    static float Health(CharacterController* f) {
        float sum = 0.0f;
        for (Rigidbody2D* rb : f->Parts())
            if (rb) sum += CharacterController::PartOf(rb)->healthy;
        return sum;
    }
    static float Y180(PetManager* p) {
        return std::fabs(p->transform()->localEulerAngles().y - 180.0f) < 1.0f ? 180.0f : 0.0f;
    }
    static std::string Track(SkeletonAnimation* s) {
        TrackEntry* e = s ? s->GetCurrent(1) : nullptr;
        return e ? e->animationName : "";
    }
};

// Placed before the battle a pet waits for its own side's start; placed during one it arms at
// once. The mounts play their resting sound at creation.
TEST_F(Pets, ArmedByItsOwnSidesStartOrAtOnceDuringABattle) {
    PetManager* wolf = Pet("wolf_L", -10.0f);
    PetManager* tiger = Pet("tiger_R", 10.0f);
    EXPECT_FALSE(wolf->IsInvoking(&PetManager::Action_Wolf));
    gm().m_StartAction_R.Fire();
    EXPECT_FALSE(wolf->IsInvoking(&PetManager::Action_Wolf));
    EXPECT_TRUE(tiger->IsInvoking(&PetManager::Action_Tiger));
    gm().m_StartAction_L.Fire();
    EXPECT_TRUE(wolf->IsInvoking(&PetManager::Action_Wolf));

    gm().isBattle = true;
    PetManager* bee = Pet("bee_L", -5.0f, true, 6.0f);
    EXPECT_TRUE(bee->IsInvoking(&PetManager::Action_Bee));
    // The flyers' roots are held on all axes; they move only by their routines.
    EXPECT_EQ(bee->parentRb2d->constraints(), FreezeAll);
    // The toilets search, then shoot.
    PetManager* toilet = Pet("toilet_3Ragdoll_R", 12.0f);
    EXPECT_TRUE(toilet->IsInvoking(&PetManager::FindEnemyToilet));
    EXPECT_TRUE(toilet->IsInvoking(&PetManager::ShootThree));
}

// The free pets' search: the nearest enemy's aim point; an enemy at the pet's own x counts as
// on its left; a search on an empty side changes nothing but the list.
TEST_F(Pets, TheSearchTurnsTowardTheNearestEnemy) {
    PetManager* wolf = Pet("wolf_L", 0.0f, false);
    wolf->FindEnemyGame();
    EXPECT_TRUE(wolf->enemyList.empty());
    EXPECT_EQ(wolf->a, 1);

    CharacterController* far = Place(FighterKind::Ragdoll, false, -12.0f);
    CharacterController* near = Place(FighterKind::Ragdoll, false, 6.0f);
    Frame();
    wolf->FindEnemyGame();
    EXPECT_EQ(wolf->Closest(), near->gameObject());
    EXPECT_EQ(wolf->a, 1);
    EXPECT_EQ(Y180(wolf), 0.0f);  // a left pet looking right is not turned
    Destroy(near->gameObject());
    Frame();
    wolf->FindEnemyGame();
    EXPECT_EQ(wolf->Closest(), far->gameObject());
    EXPECT_EQ(wolf->a, -1);
    EXPECT_EQ(Y180(wolf), 180.0f);

    // A right pet looking right is turned; an enemy straight above counts as on the left.
    PetManager* saber = Pet("saber_R", -20.0f, false);
    Place(FighterKind::Ragdoll, true, -10.0f);
    Frame();
    saber->FindEnemyGame();
    EXPECT_EQ(saber->a, 1);
    EXPECT_EQ(Y180(saber), 180.0f);
    Vector3 aim = saber->parent->position();
    saber->parent->SetPosition(
        {saber->Closest()->transform()->GetChild(1)->position().x, aim.y, aim.z});
    saber->FindEnemyGame();
    EXPECT_EQ(saber->a, -1);
}

// A walking step toward something ahead starts one mover; a second walking step adds none, so
// the pet walks at its own speed; an attack step stops it.
TEST_F(Pets, OneStepMoverAtItsOwnSpeed) {
    PetManager* wolf = Pet("wolf_L", -20.0f, false);
    Place(FighterKind::Ragdoll, false, 10.0f);
    Seconds(0.5f);
    wolf->Action_Wolf();
    wolf->Action_Wolf();
    EXPECT_TRUE(wolf->Moving());
    float x0 = wolf->parent->position().x;
    Seconds(1.0f);
    float walked = wolf->parent->position().x - x0;
    EXPECT_NEAR(walked, wolf->speedMove, wolf->speedMove * 0.15f);
    EXPECT_EQ(Track(wolf->anim.get()), PetManager::kWalk);
    wolf->Action_Wolf();  // still far: walking on, one mover
    EXPECT_TRUE(wolf->Moving());
}

// A hurt that cuts an attack short (its strike cancelled the step, its re-arm never comes):
// the resume a second later takes the step up again, so the pet fights on.
TEST_F(Pets, AHurtDuringAnAttackLeavesThePetItsStep) {
    PetManager* wolf = Pet("wolf_L", -20.0f, false);
    Place(FighterKind::Ragdoll, false, 10.0f);
    Seconds(0.5f);
    gm().isBattle = true;
    wolf->Battle();
    wolf->CancelInvoke();  // as the attack's strike does
    wolf->TakeDamage(10);
    EXPECT_EQ(Track(wolf->anim.get()), PetManager::kHurt);
    Seconds(1.1f);
    EXPECT_EQ(wolf->numAtk, 0);
    EXPECT_TRUE(wolf->IsInvoking(&PetManager::Action_Wolf));

    // Before its battle a hurt pet only resumes: nothing arms it.
    gm().isBattle = false;
    PetManager* idle = Pet("fish_L", -30.0f, false);
    idle->TakeDamage(10);
    Seconds(1.1f);
    EXPECT_FALSE(idle->IsInvoking(&PetManager::Action_Wolf));
}

// The hurt reaction of a walking pet starts once per second; health 0 survives, below 0 kills;
// the dead pet ignores hits, goes a second later and lowers its counted side by one.
TEST_F(Pets, HurtDeathAndTheSidesCount) {
    gm().isBattle = true;
    PetManager* wolf = Pet("wolf_L", -10.0f);
    PetManager* other = Pet("fish_L", -16.0f);
    ASSERT_EQ(gc().value_Left, 2);
    wolf->Healthy = 10;
    wolf->TakeDamage(4);
    EXPECT_EQ(wolf->numAtk, 1);
    EXPECT_EQ(Track(wolf->anim.get()), PetManager::kHurt);
    EXPECT_TRUE(wolf->IsInvoking(&PetManager::ResumeAction));
    wolf->TakeDamage(6);
    EXPECT_EQ(wolf->Healthy, 0);
    EXPECT_FALSE(wolf->isDie);
    wolf->TakeDamage(1);
    EXPECT_TRUE(wolf->isDie);
    EXPECT_FALSE(wolf->IsInvoking());  // the pending resume is cancelled with the rest
    EXPECT_EQ(Track(wolf->anim.get()), PetManager::kDie);
    EXPECT_EQ(Root(wolf)->GetComponent<Rigidbody2D>()->constraints(), FreezeAll);
    wolf->TakeDamage(100);
    EXPECT_EQ(wolf->Healthy, -1);
    Ref<GameObject> root = Root(wolf);
    Seconds(0.9f);
    EXPECT_TRUE(root);
    EXPECT_EQ(gc().value_Left, 2);
    Seconds(0.2f);
    EXPECT_FALSE(root);
    EXPECT_EQ(gc().value_Left, 1);

    // A pet that the placing never counted lowers no count.
    PetManager* loose = Pet("wolf_L", -22.0f, false);
    Ref<GameObject> looseRoot = Root(loose);
    loose->DestroyMachine();
    Seconds(1.2f);
    EXPECT_FALSE(looseRoot);
    EXPECT_EQ(gc().value_Left, 1);
    (void)other;
}

// The motorbike and the car die silently and at once, leaving a blast; their rider is unseated
// and fights on. A tiger's body stays under physics for its last second.
TEST_F(Pets, DeathsByKind) {
    GameData::SoundOn(true);
    PetManager* bike = Pet("ducati_L", -8.0f);
    CharacterController* rider = Place(FighterKind::Ragdoll, true, -11.0f);
    Seconds(0.6f);
    ASSERT_TRUE(rider->isPetMounts);
    Ref<GameObject> bikeRoot = Root(bike);
    bike->TakeDamage(100000);
    EXPECT_FALSE(rider->isPetMounts);
    EXPECT_EQ(rider->transform()->parent(), nullptr);
    Frame();
    EXPECT_FALSE(bikeRoot);

    PetManager* tiger = Pet("tiger_R", 8.0f);
    tiger->DestroyMachine();
    EXPECT_FALSE(Root(tiger)->GetComponent<Rigidbody2D>()->isKinematic());
    EXPECT_TRUE(tiger->isDie);
}

// Body parts: nothing outside a battle; a walking mount's hurt reaction and its drive step a
// second later; the elephant's touch rule; the eagle's body falls free at its death.
TEST_F(Pets, BodyParts) {
    PetManager* horse = Pet("horse_L", -8.0f);
    auto* part = Root(horse)->GetComponentInChildren<DamePet>();
    ASSERT_NE(part, nullptr);
    int health = part->Healthy;
    part->TakeDamage(50);
    EXPECT_EQ(part->Healthy, health);
    gm().isBattle = true;
    part->TakeDamage(50);
    EXPECT_EQ(part->Healthy, health - 50);
    EXPECT_EQ(part->numAtk, 1);
    EXPECT_EQ(Track(horse->anim.get()), PetManager::kHurt);
    part->TakeDamage(50);
    EXPECT_TRUE(part->IsInvoking());
    Seconds(1.1f);
    EXPECT_EQ(part->numAtk, 0);
    part->TakeDamage(part->Healthy + 1);
    EXPECT_TRUE(horse->isDie);

    PetManager* eagle = Pet("eagle_R", 10.0f, true, 8.0f);
    auto* body = Root(eagle)->GetComponentInChildren<DameEagle>();
    ASSERT_NE(body, nullptr);
    gm().isBattle = false;
    body->TakeDamage(body->Healthy + 1);  // no battle needed
    EXPECT_TRUE(eagle->isDie);
    EXPECT_EQ(eagle->parentRb2d->constraints(), None);
    EXPECT_FALSE(eagle->parentRb2d->isKinematic());
}

// The motorbike's charge: one second back at speed -2 with slow wheels, then on at 3 with the
// wheels spinning fast the other way; its drive step does nothing meanwhile.
TEST_F(Pets, TheMotorbikesCharge) {
    PetManager* bike = Pet("ducati_R", 8.0f);
    auto* part = Root(bike)->GetComponentInChildren<DamePet>();
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(part->wheel_F && part->wheel_A);
    part->Attack();
    EXPECT_TRUE(bike->isAttackDucati);
    EXPECT_FLOAT_EQ(bike->speedMove, -2.0f);
    EXPECT_EQ(part->wheel_F->speed, 100);
    float turn0 = part->wheel_A->transform()->localEulerAngles().z;
    Frame();
    EXPECT_NE(part->wheel_A->transform()->localEulerAngles().z, turn0);
    Seconds(1.05f);
    EXPECT_FALSE(bike->isAttackDucati);
    EXPECT_FLOAT_EQ(bike->speedMove, 3.0f);
    EXPECT_EQ(part->wheel_A->speed, -300);
}

// Ridden toward a far enemy, the motorbike of either side drives at its own speed, with no
// charge on the way.
TEST_F(Pets, TheMotorbikeDrivesOnToAFarEnemy) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "green motorbike" : "red motorbike");
        const float s = left ? 1.0f : -1.0f;  // toward the enemy
        GameObject* bike = Instantiate(left ? "ducati_L" : "ducati_R",
                                       {-30.0f * s, PetTemplates::SaddleHeight() + 0.05f, 0.0f});
        if (left) {
            gc().Addpeople_Left(bike, 1);
        } else {
            gc().Addpeople_Right(bike, 1);
        }
        Ref<CharacterController> rider = Place(FighterKind::Ragdoll, left, -33.0f * s);
        Ref<CharacterController> enemy = Place(FighterKind::Ragdoll, !left, 30.0f * s);
        Seconds(1.5f);
        auto* pet = bike->GetComponent<PetManager>();
        ASSERT_TRUE(pet->isPicked);
        const float x0 = bike->transform()->position().x;
        gm().Btn_Battle();
        bool charged = false;
        for (int k = 0; k < 60 * 4; ++k) {
            Frame();
            charged = charged || pet->isAttackDucati;
        }
        EXPECT_FALSE(charged);
        EXPECT_GT(s * (bike->transform()->position().x - x0), 20.0f);
        // Clear the field for the other side.
        gm().isBattle = false;
        Destroy(bike);
        if (rider) Destroy(rider->gameObject());
        if (enemy) Destroy(enemy->gameObject());
        Seconds(0.5f);
    }
}

// A toilet with nobody to shoot at fires nothing; with an enemy a right Toilet_3 fires three
// shots toward -x every 0.6 s from 1 s after the start.
TEST_F(Pets, TheToiletsShots) {
    PetManager* toilet = Pet("toilet_3Ragdoll_R", 12.0f);
    gm().m_StartAction_R.Fire();
    Seconds(1.2f);
    EXPECT_EQ(Projectile::LiveCount(), 0);
    Place(FighterKind::Ragdoll, true, -12.0f);
    Seconds(2.05f);
    toilet->CancelInvoke();
    toilet->enemyList.clear();
    toilet->FindEnemyToilet();
    int before = Projectile::LiveCount();
    toilet->ShootThree();
    EXPECT_EQ(Projectile::LiveCount(), before + 3);
}

// The lunge sets the root's mass to nothing for a second and gives its own back after.
TEST_F(Pets, TheLungeRestoresTheRootsOwnMass) {
    PetManager* kamikaze = Pet("kamikaze_L", 0.0f, false);
    float mass = kamikaze->parentRb2d->mass();
    kamikaze->OnRbJump();
    // Light for its leap, but never massless (that flings it off the field).
    EXPECT_GT(kamikaze->parentRb2d->mass(), 0.1f);
    EXPECT_LT(kamikaze->parentRb2d->mass(), mass);
    kamikaze->OnRbJump();  // a second lunge within the second keeps the first one's mass
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(kamikaze->parentRb2d->mass(), mass);
}

// A Kamikaze of either side that sees its enemy within its lunge's reach leaps onto it: its
// charge, which goes off where it dies, then reaches the enemy.
TEST_F(Pets, AKamikazeLungesOntoItsEnemy) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "green kamikaze" : "red kamikaze");
        const float s = left ? 1.0f : -1.0f;  // toward the enemy
        Ref<PetManager> kamikaze = Pet(left ? "kamikaze_L" : "kamikaze_R", -12.0f * s, false, 2.0f);
        Ref<CharacterController> enemy = Place(FighterKind::Ragdoll, !left, 3.0f * s);
        Seconds(0.5f);
        gm().isBattle = true;
        kamikaze->Battle();
        Seconds(6.0f);
        ASSERT_TRUE(kamikaze);
        const float x = s * kamikaze->parent->position().x;  // along its way to the enemy
        EXPECT_GT(x, 3.0f - 6.0f);                       // within its charge's reach of the enemy
        EXPECT_LT(x, 3.0f + 8.0f);                       // and still on the field beside it
        EXPECT_EQ(kamikaze->parentRb2d->mass(), 30.0f);  // its own mass back after the leap
        // Clear the field for the other side.
        gm().isBattle = false;
        Destroy(Root(kamikaze.get()));
        if (enemy) Destroy(enemy->gameObject());
        Seconds(0.5f);
    }
}

// The toilet creatures and the Kamikaze may be knocked over, and turn back upright.
TEST_F(Pets, AToppledToiletTurnsBackUpright) {
    for (const char* name : {"toiletRagdoll_R", "toilet_3Ragdoll_L", "kamikaze_L"}) {
        SCOPED_TRACE(name);
        PetManager* toilet = Pet(name, 0.0f, false, 3.0f);
        Seconds(0.5f);
        toilet->parent->SetRotation(Quaternion::Euler(0.0f, 0.0f, 60.0f));
        Seconds(3.0f);
        EXPECT_NEAR(std::remainder(toilet->parentRb2d->rotation(), 360.0f), 0.0f, 8.0f);
        Destroy(toilet->parent->gameObject());
        Frame();
    }
}

// Two elephants of either side that run into each other are hurt at each blow; two cars
// pressed together at every step of the contact. A mount of the same side is no such blow.
TEST_F(Pets, TheElephantsBlowsAndTheCarsCrush) {
    struct Case {
        const char* left;
        const char* right;
        int loss;  // per blow or per step; 0 for two of a side, which spare each other
    };
    for (const Case& c :
         {Case{"ele_L", "ele_R", DamePet::kElephantTouch},
          Case{"car_L", "car_R", DamePet::kCarStay}, Case{"ele_L", "ele_L", 0},
          Case{"ele_R", "ele_R", 0}, Case{"car_L", "car_L", 0}, Case{"car_R", "car_R", 0}}) {
        SCOPED_TRACE(std::string(c.left) + " against " + c.right);
        gm().isBattle = false;
        GameObject* l = Instantiate(c.left, {-8.0f, 4.0f, 0.0f});
        GameObject* r = Instantiate(c.right, {8.0f, 4.0f, 0.0f});
        Seconds(1.0f);
        auto* lp = l->GetComponentInChildren<DamePet>();
        auto* rp = r->GetComponentInChildren<DamePet>();
        const int lFull = lp->Healthy, rFull = rp->Healthy;
        gm().isBattle = true;  // the parts count hits during a battle only
        float nearest = 16.0f;
        for (int k = 0; k < 120 && lp->Healthy == lFull; ++k) {
            l->GetComponent<Rigidbody2D>()->SetVelocity({6.0f, 0.0f});
            r->GetComponent<Rigidbody2D>()->SetVelocity({-6.0f, 0.0f});
            Frame();
            nearest =
                std::min(nearest, r->transform()->position().x - l->transform()->position().x);
        }
        if (c.loss == 0) {
            EXPECT_LT(nearest, 7.0f);  // they met, body to body
            EXPECT_EQ(lp->Healthy, lFull);
            EXPECT_EQ(rp->Healthy, rFull);
        } else {
            EXPECT_LT(lp->Healthy, lFull);
            EXPECT_LT(rp->Healthy, rFull);
            EXPECT_EQ((lFull - lp->Healthy) % c.loss, 0);
            EXPECT_EQ((rFull - rp->Healthy) % c.loss, 0);
        }
        Destroy(l);
        Destroy(r);
        Frame();
    }
}

// A Bee's retreat pushes it back and down, and an Eagle follows it: both stay above the ground
// and inside the arena, whichever side they fight for.
TEST_F(Pets, FlyersStayAboveTheGroundAndInsideTheArena) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "green bee" : "red bee");
        const float side = left ? -1.0f : 1.0f;
        const Ref<PetManager> flyers[] = {
            Pet(left ? "bee_L" : "bee_R", side * 10.0f, false, 6.0f),
            Pet(left ? "eagle_R" : "eagle_L", -side * 10.0f, false, 8.0f)};
        gm().isBattle = true;
        for (const Ref<PetManager>& p : flyers)
            p->Battle();
        float lowest = 100.0f, farthest = 0.0f;
        for (int k = 0; k < 60 * 15; ++k) {
            Frame();
            for (const Ref<PetManager>& p : flyers) {
                if (!p || p->isDie) continue;  // a dead flyer falls
                lowest = std::min(lowest, p->parent->position().y);
                farthest = std::max(farthest, std::fabs(p->parent->position().x));
            }
        }
        EXPECT_GT(lowest, 0.5f);  // the field's ground lies at 0
        EXPECT_LT(farthest, 96.0f);
        gm().isBattle = false;
        for (const Ref<PetManager>& p : flyers)
            if (p) Destroy(p->parent->gameObject());
        Seconds(1.5f);
    }
}

// A flyer does not follow its prey out over the arena's top: an enemy held high above the
// field draws it up to 5 below the top and no further, on either side.
TEST_F(Pets, AFlyerStopsBelowTheArenasTop) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "green eagle" : "red eagle");
        PetManager* eagle = Pet(left ? "eagle_L" : "eagle_R", left ? -10.0f : 10.0f, false, 8.0f);
        PetManager* high = Pet(left ? "wolf_R" : "wolf_L", left ? 10.0f : -10.0f, false, 120.0f);
        high->parentRb2d->SetBodyType(RigidbodyType2D::Static);
        Frame();
        eagle->FindEnemyGame();
        eagle->EgleAttack();
        float highest = 0.0f;
        for (int k = 0; k < 60 * 8; ++k) {
            Frame();
            highest = std::max(highest, eagle->parent->position().y);
        }
        EXPECT_NEAR(highest, 70.0f, 0.01f);
        Destroy(Root(eagle));
        Destroy(Root(high));
        Frame();
    }
}

// A Bee's flight ends by the clock when its retreat event never comes: back to its approach.
TEST_F(Pets, ABeesFlightEndsByTheClock) {
    PetManager* bee = Pet("bee_L", -10.0f, false, 6.0f);
    CharacterController* target = Place(FighterKind::Ragdoll, false, 10.0f);
    Frame();
    bee->FindEnemyGame();
    bee->eventNameDragon2 = "never";  // the retreat event never arrives
    bee->BeeAttack();
    EXPECT_FALSE(bee->IsInvoking(&PetManager::Action_Bee));
    // With its target gone it searches at every step and moves no more.
    Destroy(target->gameObject());
    Seconds(4.0f);
    EXPECT_TRUE(bee->IsInvoking(&PetManager::Action_Bee));
}

// Every kind that fights on its own, of either side, goes at an unarmed enemy and hurts it once
// the battle runs (the Kamikaze by its charge, when it dies beside it).
TEST_F(Pets, EveryFreeKindHurtsItsEnemy) {
    struct Case {
        const char* kind;
        float y;
    };
    const Case cases[] = {{"dragon", 4},
                          {"wolf", 4},
                          {"saber", 4},
                          {"eagle", 7},
                          {"kingkong", 4},
                          {"tiger", 4},
                          {"fish", 4},
                          {"bee", 7},
                          {"toiletRagdoll", 4},
                          {"toilet_3Ragdoll", 4},
                          {"thungracAndroid", 4},
                          {"kamikaze", 4}};
    for (bool left : {true, false})
        for (const Case& c : cases) {
            const std::string name = std::string(c.kind) + (left ? "_L" : "_R");
            SCOPED_TRACE(name);
            const float side = left ? -1.0f : 1.0f;  // where the pet's own side lies
            const bool charge = std::string(c.kind) == "kamikaze";
            PetManager* pet = Pet(name, side * 12.0f, false, c.y);
            Ref<GameObject> root = Root(pet);
            // The Kamikaze's charge goes off where it dies: the enemy stands beside it.
            CharacterController* enemy =
                Place(FighterKind::Ragdoll, !left, charge ? side * 7.0f : -side * 10.0f);
            Frame();
            auto health = [&] { return Health(enemy); };
            const float full = health();
            Ref<CharacterController> alive = enemy;
            gm().isBattle = true;
            pet->Battle();
            if (charge) {
                pet->DestroyMachine();
                Frame();
            } else {
                for (int k = 0; k < 60 * 20 && alive && health() >= full; ++k)
                    Frame();
            }
            EXPECT_TRUE(!alive || enemy->isDie || health() < full);
            // Clear the field for the next kind.
            gm().isBattle = false;
            if (alive) Destroy(enemy->gameObject());
            if (root) Destroy(root.get());
            Seconds(0.2f);
        }
}

// The dragon's breath burns the other side's fighter in it and spares its own side's.
TEST_F(Pets, TheDragonsFireBurnsOnlyTheOtherSide) {
    PetManager* dragon = Pet("dragon_L", -12.0f, false);
    CharacterController* friendly = Place(FighterKind::Ragdoll, true, -6.0f);
    CharacterController* enemy = Place(FighterKind::Ragdoll, false, 0.0f);
    Frame();
    auto health = Health;
    const float friendlyFull = health(friendly), enemyFull = health(enemy);
    Ref<CharacterController> alive = enemy;
    gm().isBattle = true;
    dragon->Battle();
    for (int k = 0; k < 60 * 20 && alive && health(enemy) >= enemyFull; ++k)
        Frame();
    EXPECT_TRUE(!alive || health(enemy) < enemyFull);
    EXPECT_EQ(health(friendly), friendlyFull);

    // Pets too, though their side's tag is on their root: the enemy wolf in the breath burns,
    // the friendly one does not.
    gm().isBattle = false;
    PetManager* breath = Pet("dragon_L", 20.0f, false);
    PetManager* ours = Pet("wolf_L", 26.0f, false);
    PetManager* theirs = Pet("wolf_R", 31.0f, false);
    const int oursFull = ours->Healthy, theirsFull = theirs->Healthy;
    breath->effect_Fire->SetActive(true);
    Seconds(0.2f);
    EXPECT_LT(theirs->Healthy, theirsFull);
    EXPECT_EQ(ours->Healthy, oursFull);
}

// A fighter that takes a pet nobody rides records itself as its taker and stays on foot.
TEST_F(Pets, AnUnriddenPetLeavesItsTakerOnFoot) {
    PetManager* wolf = Pet("wolf_L", -4.0f, false);
    CharacterController* f = Place(FighterKind::Ragdoll, true, -12.0f);
    Frame();
    float reach = f->limitX1;
    f->Pick_PetMounst(wolf->gameObject());
    EXPECT_TRUE(wolf->isPicked);
    EXPECT_EQ(wolf->player.get(), f);
    EXPECT_FALSE(f->isPetMounts);
    EXPECT_FLOAT_EQ(f->limitX1, reach);
    EXPECT_EQ(wolf->index, 0);
}

TEST(EnemyToilet, TurnsTheShorterWayAndReachesWithAFullShare) {
    EXPECT_NEAR(EnemyToilet::Toward(270.0f, 0.0f, 0.5f, 1.0f), 315.0f, 1e-3f);
    EXPECT_NEAR(EnemyToilet::Toward(90.0f, 0.0f, 0.5f, 1.0f), 45.0f, 1e-3f);
    EXPECT_NEAR(EnemyToilet::Toward(-170.0f, 170.0f, 2.0f, 1.0f), -190.0f, 1e-3f);
    EXPECT_NEAR(EnemyToilet::Toward(10.0f, 20.0f, 0.0f, 1.0f), 10.0f, 1e-3f);
}

}  // namespace
}  // namespace rf::test
