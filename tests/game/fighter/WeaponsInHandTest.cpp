// Weapons in hand: what taking each ranged and each melee kind leaves on the fighter and the
// item (reach, strike delay, walk-clip speed, masses, gravity, the grip and its joints), the
// grips' poses mirrored by the facing, and a grip that a battle restart cut short.

#include "engine/render/Animation.h"
#include "tests/game/fighter/BattleWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;
using CC = CharacterController;
using RT = RangedType;
using ST = StabbingType;

enum class Held { TwoHands, OneHand, Pistol, Body, Pair, HandCopies, Lying };

class WeaponsInHand : public BattleWorld {
  protected:
    CC* Fresh() {
        CC* f = Place(FighterKind::Ragdoll, true, 0.0f);
        Frame();
        return f;
    }
    void Clear(CC* f, GameObject* item) {
        Destroy(f->gameObject());
        Destroy(item);
        Frame();
    }
};

struct RangedCase {
    RT kind;
    float limitX2;
    float speedAnim;  // ragdoll
    Held held;
    float gravity;   // of the item once taken
    bool boxOn;      // the item's box collider
    float rightArm;  // mass of the right forearm
};

// One row per RangedType, in value order.
const RangedCase kRangedCases[] = {
    {RT::Cross, 25, 0.33f, Held::TwoHands, 0.5f, false, 2},
    {RT::Bow, 30, 0.35f, Held::OneHand, 0.5f, false, 2},
    {RT::Flame, 15, 0.29f, Held::TwoHands, 0.5f, false, 2},
    {RT::Javalin, 30, 0.35f, Held::OneHand, 0.0f, false, 2},
    {RT::Machine, 25, 0.31f, Held::TwoHands, 0.5f, false, 2},
    {RT::Magic, 40, 0.35f, Held::TwoHands, 0.5f, false, 2},
    {RT::Ninja, 20, 0.35f, Held::OneHand, 1.0f, true, 0.8f},
    {RT::Piston, 15, 0.35f, Held::Pistol, 0.5f, true, 2},
    {RT::Rifle, 20, 0.33f, Held::TwoHands, 0.5f, false, 2},
    {RT::Rocket, 27, 0.33f, Held::TwoHands, 0.5f, false, 2},
    {RT::Shotgun, 27, 0.33f, Held::TwoHands, 0.5f, false, 2},
    {RT::Sniper, 30, 0.33f, Held::TwoHands, 0.5f, false, 2},
    {RT::Sonic, 25, 0.33f, Held::TwoHands, 1.0f, false, 2},
    {RT::Stone, 20, 0.35f, Held::OneHand, 1.0f, false, 2},
    {RT::Tesla, 20, 0.35f, Held::TwoHands, 0.5f, false, 2},
    {RT::XM25, 25, 0.32f, Held::TwoHands, 0.5f, false, 2},
    {RT::ShotgunAuto, 27, 0.33f, Held::TwoHands, 0.5f, false, 2},
    {RT::bzk, 100, 0.33f, Held::TwoHands, 0.5f, false, 2},
    {RT::hatche, 30, 0.35f, Held::OneHand, 0.0f, false, 2},
    {RT::grenade, 20, 0.35f, Held::OneHand, 1.0f, false, 0.8f},
    {RT::molotov, 20, 0.35f, Held::OneHand, 1.0f, false, 0.8f},
    {RT::bookMagic, 10, 0.35f, Held::Body, 0.5f, true, 2},
    {RT::revoler, 15, 0.35f, Held::Pistol, 0.5f, true, 2},
    {RT::Milkor, 25, 0.31f, Held::TwoHands, 0.5f, false, 2},
    {RT::M1911, 70, 0.33f, Held::Pair, 0.5f, true, 2},
    {RT::M249, 70, 0.33f, Held::Pair, 0.5f, true, 2},
    {RT::Prisma, 10, 0.35f, Held::Body, 0.5f, true, 2},
    {RT::CandyGun, 25, 0.33f, Held::TwoHands, 0.5f, false, 2},
    {RT::Click, 15, 0.35f, Held::Pistol, 0.5f, true, 2},
    {RT::Firework, 100, 0.33f, Held::TwoHands, 0.5f, false, 2},
};

TEST_F(WeaponsInHand, TakingEachRangedKind) {
    ASSERT_EQ(std::size(kRangedCases), 30u);
    for (const RangedCase& c : kRangedCases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        CC* f = Fresh();
        GameObject* gun = Gun(c.kind, true, f->transform()->position() + Vector3(4, 0, 0));
        Frame();
        f->Pick_Ranged(gun);
        EXPECT_TRUE(f->isWeapon && f->isRanger);
        EXPECT_EQ(f->ranged.get(), gun);
        EXPECT_TRUE(gun->GetComponent<RangedManager>()->isPicked);
        EXPECT_FLOAT_EQ(f->limitX2, c.limitX2);
        EXPECT_FLOAT_EQ(f->speedAnim, c.speedAnim);
        EXPECT_FLOAT_EQ(gun->GetComponent<Rigidbody2D>()->gravityScale(), c.gravity);
        EXPECT_FLOAT_EQ(f->LowerHandRight->mass(), c.rightArm);
        // Out of battle the fighter stands still holding it (the book's holder in its own
        // standing clip).
        EXPECT_FALSE(f->Move_L->running() || f->Move_R->running());
        EXPECT_TRUE(f->anim->IsPlaying(c.kind == RT::bookMagic ? CC::kStandBookClip
                                                               : CC::kStandClip));
        Seconds(0.3f);
        int right = JointsTo(gun, f->LowerHandRight), left = JointsTo(gun, f->LowerHandLeft);
        switch (c.held) {
            case Held::TwoHands:
                EXPECT_EQ(right, 1);
                EXPECT_EQ(left, 1);
                EXPECT_TRUE(gun->activeSelf());
                EXPECT_TRUE(gun->CompareTag(GameTags::HeldRanged));
                break;
            case Held::OneHand:
                EXPECT_EQ(right, 1);
                EXPECT_EQ(left, 0);
                break;
            case Held::Pistol:
                // The pick-up refits a pistol seven times: eight grips, eight joints.
                EXPECT_EQ(right, 8);
                EXPECT_FLOAT_EQ(gun->transform()->localScale().x, 1.0f);
                break;
            case Held::Body:
                EXPECT_EQ(right + left, 0);
                EXPECT_FALSE(gun->activeSelf());
                EXPECT_EQ(gun->transform()->parent(), f->Body2->transform());
                EXPECT_EQ(f->isBookMagic, c.kind == RT::bookMagic);
                EXPECT_EQ(f->swordPrisma->activeSelf(), c.kind == RT::Prisma);
                EXPECT_EQ(f->bookMagic->activeSelf(), c.kind == RT::bookMagic);
                break;
            case Held::Pair:
                EXPECT_EQ(right + left, 0);
                EXPECT_FALSE(gun->activeSelf());
                EXPECT_TRUE(f->isDouble);
                EXPECT_EQ(gun->transform()->parent(), f->transform());
                break;
            default:
                break;
        }
        if (c.held != Held::Body && c.held != Held::Pair) {
            EXPECT_EQ(gun->layer, GameLayers::kWeapon_L);
            EXPECT_EQ(f->LayerIgnoreRaycast, GameLayers::kWeapon_L);
            EXPECT_EQ(gun->transform()->parent(), f->transform());
            EXPECT_EQ(gun->GetComponent<BoxCollider2D>()->enabled(), c.boxOn);
            EXPECT_EQ(gun->GetComponent<Rigidbody2D>()->constraints(), None);
        }
        Clear(f, gun);
    }
}

// A shield bearer takes only the one-handed kinds that leave the left hand free; an armed
// fighter only counts as a ranger.
TEST_F(WeaponsInHand, ShieldBearersAndArmedFightersRefuse) {
    CC* f = Fresh();
    f->isShield = true;
    GameObject* rifle = Gun(RT::Rifle, true, {4, 1, 0});
    GameObject* pistol = Gun(RT::Piston, true, {6, 1, 0});
    Frame();
    f->Pick_Ranged(rifle);
    EXPECT_FALSE(f->isRanger || f->isWeapon);
    EXPECT_FALSE(rifle->GetComponent<RangedManager>()->isPicked);
    f->Pick_Ranged(pistol);
    EXPECT_TRUE(f->isWeapon);
    EXPECT_EQ(f->ranged.get(), pistol);

    CC* armed = Place(FighterKind::Ragdoll, true, -10.0f);
    Frame();
    armed->isWeapon = true;
    armed->Pick_Ranged(rifle);
    EXPECT_TRUE(armed->isRanger);
    EXPECT_FALSE(armed->ranged);
    EXPECT_FALSE(rifle->GetComponent<RangedManager>()->isPicked);
}

struct MeleeCase {
    ST kind;
    float gravity;  // of the item (3 when unchanged)
    float rightArm;
    float limitX1;  // 2.5 when unchanged
    float speedStabbing;
    Held held;
    float speedAnim;
};

// One row per StabbingType, in value order.
const MeleeCase kMeleeCases[] = {
    {ST::Point_2, 3, 2, 2.5f, 1, Held::Lying, 0.35f},
    {ST::Woonden, 1, 0.8f, 7, 0.9f, Held::OneHand, 0.33f},
    {ST::Arbiter, 3, 0.9f, 10, 2.35f, Held::OneHand, 0.33f},
    {ST::Axe, 1, 0.8f, 7, 1.65f, Held::OneHand, 0.32f},
    {ST::Cerberus, 0.5f, 2, 13, 1.6f, Held::OneHand, 0.30f},
    {ST::ChainSword, 1, 0.8f, 7, 0.9f, Held::HandCopies, 0.34f},
    {ST::ChainSaw, 1, 0.8f, 6, 2.1f, Held::TwoHands, 0.29f},
    {ST::Hammer, 1, 0.8f, 8, 2, Held::OneHand, 0.33f},
    {ST::Knife, 1, 0.8f, 3, 0.6f, Held::OneHand, 0.35f},
    {ST::LightBlue, 1, 0.8f, 7, 1.25f, Held::OneHand, 0.34f},
    {ST::LightRed, 1, 0.8f, 7, 1.25f, Held::OneHand, 0.34f},
    {ST::Mace, 1, 2, 8, 1.8f, Held::OneHand, 0.33f},
    {ST::Pike, 1, 0.8f, 7, 1.35f, Held::OneHand, 0.32f},
    {ST::PowerPan, 1, 0.8f, 7, 1.1f, Held::OneHand, 0.32f},
    {ST::Scissor, 1, 0.8f, 4, 1.5f, Held::OneHand, 0.35f},
    {ST::Shovel, 1, 0.8f, 7, 1.35f, Held::OneHand, 0.33f},
    {ST::Stormbreaker, 1, 0.8f, 8, 1.95f, Held::OneHand, 0.30f},
    {ST::Sword, 1, 0.8f, 7, 1, Held::OneHand, 0.35f},
    {ST::Dual_Sword, 1, 0.8f, 7, 1, Held::HandCopies, 0.35f},
    {ST::Ruyi, 1, 0.8f, 7, 1, Held::HandCopies, 0.35f},
    {ST::Pollase, 1, 0.8f, 7, 1.65f, Held::OneHand, 0.32f},
    {ST::ICE, 1, 0.8f, 7, 1.65f, Held::OneHand, 0.32f},
    {ST::Blade, 1, 0.8f, 7, 1, Held::HandCopies, 0.35f},
    {ST::Yamato, 1, 0.8f, 7, 1.65f, Held::OneHand, 0.32f},
    {ST::RedCrow, 1, 0.8f, 7, 1.65f, Held::OneHand, 0.32f},
    {ST::Guitar, 1, 0.8f, 7, 1.1f, Held::OneHand, 0.32f},
    {ST::Gloves, 1, 0.8f, 7, 1, Held::HandCopies, 0.35f},
};

TEST_F(WeaponsInHand, TakingEachMeleeKind) {
    ASSERT_EQ(std::size(kMeleeCases), 27u);
    for (const MeleeCase& c : kMeleeCases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        CC* f = Fresh();
        GameObject* blade = Blade(c.kind, true, f->transform()->position() + Vector3(4, 0, 0));
        blade->GetComponent<Rigidbody2D>()->SetGravityScale(3.0f);
        Frame();
        f->Pick_Stabbing(blade);
        EXPECT_TRUE(f->isWeapon && f->isStabbing);
        EXPECT_EQ(f->stabbing.get(), blade);
        EXPECT_TRUE(blade->GetComponent<StabbingManager>()->isPicked);
        EXPECT_FLOAT_EQ(blade->GetComponent<Rigidbody2D>()->gravityScale(), c.gravity);
        EXPECT_FLOAT_EQ(f->LowerHandRight->mass(), c.rightArm);
        EXPECT_FLOAT_EQ(f->limitX1, c.limitX1);
        EXPECT_FLOAT_EQ(f->speed_Stabbing, c.speedStabbing);
        EXPECT_FLOAT_EQ(f->speedAnim, c.speedAnim);
        Seconds(0.4f);
        int right = JointsTo(blade, f->LowerHandRight), left = JointsTo(blade, f->LowerHandLeft);
        auto* box = blade->GetComponent<BoxCollider2D>();
        switch (c.held) {
            case Held::OneHand: {
                EXPECT_EQ(right, 1);
                EXPECT_EQ(left, 0);
                EXPECT_EQ(box->isTrigger(), c.kind != ST::Cerberus);
                // Two kinds are turned over: upside down in the plane.
                bool turned = c.kind == ST::Arbiter || c.kind == ST::Stormbreaker;
                EXPECT_FLOAT_EQ(blade->transform()->localScale().y, turned ? -1.0f : 1.0f);
                break;
            }
            case Held::TwoHands:
                EXPECT_EQ(right, 1);
                EXPECT_EQ(left, 1);
                EXPECT_TRUE(blade->activeSelf());
                EXPECT_TRUE(box->isTrigger());
                EXPECT_TRUE(blade->CompareTag(GameTags::HeldStabbing));
                break;
            case Held::HandCopies:
                EXPECT_FALSE(blade->activeSelf());
                break;
            case Held::Lying:
                EXPECT_EQ(right + left, 0);
                EXPECT_EQ(blade->transform()->parent(), nullptr);
                EXPECT_EQ(blade->layer, 0);
                break;
            default:
                break;
        }
        if (c.held == Held::OneHand || c.held == Held::TwoHands) {
            EXPECT_EQ(blade->layer, GameLayers::kWeapon_L);
            EXPECT_EQ(blade->transform()->parent(), f->transform());
        }
        Clear(f, blade);
    }
}

// The grips' poses and the weapon's mirror follow the facing: facing left is the mirror image
// of facing right.
TEST_F(WeaponsInHand, GripsAreMirroredByTheFacing) {
    struct Case {
        const char* name;
        bool ranged;
        int kind;
        float upLeft, upRight, lowLeft, lowRight;
    };
    const Case cases[] = {
        {"two-handed gun", true, static_cast<int>(RT::Rifle), 40, -40, 40, 10},
        {"two-handed saw", false, static_cast<int>(ST::ChainSaw), 20, -40, 20, 10},
    };
    for (const Case& c : cases)
        for (bool left : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (left ? " facing left" : " facing right"));
            CC* f = Fresh();
            f->FaceCharacter(left);
            GameObject* item = c.ranged ? Gun(static_cast<RT>(c.kind), true, {4, 1, 0})
                                        : Blade(static_cast<ST>(c.kind), true, {4, 1, 0});
            Frame();
            if (c.ranged) {
                f->ranged = item;
                f->GrapRanged_Point(1, item);
            } else {
                f->stabbing = item;
                f->isStabbing = true;
                f->GrapStabbing_Point(false, item);
            }
            float s = left ? -1.0f : 1.0f;
            EXPECT_FLOAT_EQ(Target(f, BP::UpHandLeft), c.upLeft * s);
            EXPECT_FLOAT_EQ(Target(f, BP::UpHandRight), c.upRight * s);
            EXPECT_FLOAT_EQ(Target(f, BP::LowerHandLeft), c.lowLeft * s);
            EXPECT_FLOAT_EQ(Target(f, BP::LowerHandRight), c.lowRight * s);
            Seconds(0.3f);
            EXPECT_FLOAT_EQ(item->transform()->localScale().x, s);
            Clear(f, item);
        }
    // One-handed blades of the mirrored kinds, and one that is not mirrored.
    for (ST kind : {ST::Sword, ST::Hammer})
        for (bool left : {false, true}) {
            CC* f = Fresh();
            f->FaceCharacter(left);
            GameObject* item = Blade(kind, true, {4, 1, 0});
            Frame();
            f->Pick_Stabbing(item);
            Seconds(0.2f);
            float expect = kind == ST::Sword && left ? -1.0f : 1.0f;
            EXPECT_FLOAT_EQ(item->transform()->localScale().x, expect);
            Clear(f, item);
        }
}

// Taken during a battle: the battle restart stops the grip routine that the pick-up started;
// the weapon is gripped again and ends up joined to the hand.
TEST_F(WeaponsInHand, TakenDuringABattleEndsUpJoined) {
    for (bool ranged : {false, true}) {
        SCOPED_TRACE(ranged ? "rifle" : "sword");
        CC* f = Place(FighterKind::Ragdoll, true, -20.0f);
        CC* enemy = Place(FighterKind::Ragdoll, false, 20.0f);
        Frame();
        gm().Btn_Battle();
        GameObject* item =
            ranged ? Gun(RT::Rifle, true, {-16, 1, 0}) : Blade(ST::Sword, true, {-16, 1, 0});
        Frame();
        if (ranged) {
            f->Pick_Ranged(item);
        } else {
            f->Pick_Stabbing(item);
        }
        // The restart re-armed the battle and the equipment searches.
        EXPECT_TRUE(f->IsInvoking(&CC::FindEnemyRayCastXanh));
        EXPECT_TRUE(f->IsInvoking(&CC::FindWeapon));
        Seconds(0.3f);
        EXPECT_EQ(JointsTo(item, f->LowerHandRight), 1);
        EXPECT_EQ(JointsTo(item, f->LowerHandLeft), ranged ? 1 : 0);
        EXPECT_TRUE(item->activeSelf());
        Destroy(f->gameObject());
        Destroy(enemy->gameObject());
        Destroy(item);
        gm().isBattle = false;
        Frame();
    }
}

}  // namespace
}  // namespace rf::test
