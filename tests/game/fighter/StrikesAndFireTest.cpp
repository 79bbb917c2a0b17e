// Strikes and fire: the strike's random arm poses by branch and direction (draws from a to
// b - 1, the two directions on opposite sides), the shield arm left alone, the throw pose,
// the idle blade, the dispatch's guards, the aim of each gun family on opening fire (tower
// guards and pairs of guns included), and the throw swing.

#include <algorithm>
#include <limits>

#include "engine/render/Animation.h"
#include "tests/game/fighter/BattleWorld.h"

namespace rf::test {
namespace {

using BP = BodyPart;
using CC = CharacterController;
using RT = RangedType;

class StrikesAndFire : public BattleWorld {
  protected:
    CC* f = nullptr;
    CC* enemy = nullptr;
    // A green fighter with a red one within reach on the side it looks to.
    void Facing(bool left) {
        f = Place(FighterKind::Ragdoll, true, 0.0f);
        enemy = Place(FighterKind::Ragdoll, false, left ? -1.6f : 1.6f);
        Frames(20);
        f->HaveR = !left;
        f->HaveL = left;
        f->i = left ? -1.0f : 1.0f;
    }
    // Holds `kind` without a pick-up (no grip, no timers).
    GameObject* Holding(RT kind) {
        GameObject* gun = Gun(kind, true, {0, 30, 0});
        gun->layer = GameLayers::kWeapon_L;
        f->ranged = gun;
        f->isWeapon = true;
        return gun;
    }
};

struct Range {
    int lo, hi;  // drawn lo .. hi - 1
};
struct PoseCase {
    const char* name;
    bool blade, left;
    Range uhr, lhr, uhl, lhl;
};

// Every value of each range comes out over many strikes: the lower bound, the last whole
// number below the upper bound, never the upper bound itself.
TEST_F(StrikesAndFire, StrikePosesByBranchAndDirection) {
    const PoseCase cases[] = {
        {"bare, right", false, false, {90, 110}, {110, 120}, {30, 70}, {110, 120}},
        {"bare, left", false, true, {-110, -90}, {-120, -110}, {-70, -30}, {-120, -110}},
        {"blade, right", true, false, {40, 160}, {60, 160}, {30, 70}, {110, 120}},
        {"blade, left", true, true, {-160, -40}, {-160, -60}, {-80, -30}, {-100, -60}},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Facing(c.left);
        if (c.blade) {
            f->isStabbing = true;
            f->isWeapon = true;
            f->stabbing = Blade(StabbingType::Sword, true, {0, 30, 0});
        }
        const BP parts[4] = {BP::UpHandRight, BP::LowerHandRight, BP::UpHandLeft,
                             BP::LowerHandLeft};
        const Range ranges[4] = {c.uhr, c.lhr, c.uhl, c.lhl};
        float lo[4], hi[4];
        std::fill(lo, lo + 4, std::numeric_limits<float>::max());
        std::fill(hi, hi + 4, -std::numeric_limits<float>::max());
        for (int n = 0; n < 1500; ++n) {
            if (c.left) {
                f->StrikeLeft();
            } else {
                f->StrikeRight();
            }
            for (int k = 0; k < 4; ++k) {
                float v = Target(f, parts[k]);
                lo[k] = std::min(lo[k], v);
                hi[k] = std::max(hi[k], v);
            }
        }
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(lo[k], static_cast<float>(ranges[k].lo)) << k;
            EXPECT_FLOAT_EQ(hi[k], static_cast<float>(ranges[k].hi - 1)) << k;
        }
        // Every attempt ends with its recovery pending: +10 after a strike toward the right,
        // -10 toward the left.
        EXPECT_EQ(f->IsInvoking(&CC::StrikeRecoveryPositive), !c.left);
        EXPECT_EQ(f->IsInvoking(&CC::RecoverStrike), c.left);
        Destroy(f->gameObject());
        Destroy(enemy->gameObject());
        Frame();
    }
}

// With a shield the left arm keeps its pose; a blade of the idle kind poses nothing; with
// nobody located the strike poses nothing; every one of them still schedules the recovery.
TEST_F(StrikesAndFire, WhatAStrikeLeavesAlone) {
    Facing(false);
    f->isShield = true;
    CC::SetTarget(f->LowerHandLeft.get(), 90);
    CC::SetTarget(f->UpHandLeft.get(), 5);
    for (int n = 0; n < 20; ++n)
        f->StrikeRight();
    EXPECT_FLOAT_EQ(Target(f, BP::LowerHandLeft), 90.0f);
    EXPECT_FLOAT_EQ(Target(f, BP::UpHandLeft), 5.0f);
    f->RecoverStrike();
    EXPECT_FLOAT_EQ(Target(f, BP::LowerHandLeft), 90.0f);
    EXPECT_FLOAT_EQ(Target(f, BP::UpHandRight), -10.0f);
    f->StrikeRecoveryPositive();
    EXPECT_FLOAT_EQ(Target(f, BP::LowerHandLeft), 90.0f);
    EXPECT_FLOAT_EQ(Target(f, BP::UpHandRight), 10.0f);

    f->isShield = false;
    f->isStabbing = f->isWeapon = true;
    f->stabbing = Blade(StabbingType::Point_2, true, {0, 30, 0});
    f->PoseArms(1, 2, 3, 4);
    f->CancelInvoke();
    f->StrikeRight();
    EXPECT_FLOAT_EQ(Target(f, BP::UpHandRight), 2.0f);
    EXPECT_TRUE(f->IsInvoking(&CC::RecoverStrike));

    f->isStabbing = f->isWeapon = false;
    f->HaveR = f->HaveL = false;
    f->CancelInvoke();
    f->StrikeRight();
    EXPECT_FLOAT_EQ(Target(f, BP::UpHandRight), 2.0f);
    EXPECT_TRUE(f->IsInvoking(&CC::RecoverStrike));
}

// A bare-handed fighter still holding a throwing weapon takes the throw pose, also when no enemy
// is in reach.
TEST_F(StrikesAndFire, ThrowPoseWithoutAHit) {
    Facing(false);
    enemy->transform()->SetPosition({30, enemy->transform()->position().y, 0});
    Frame();
    Holding(RT::Javalin);
    f->isWeapon = false;  // thrown already
    f->StrikeRight();
    float uhr = Target(f, BP::UpHandRight), lhr = Target(f, BP::LowerHandRight);
    EXPECT_TRUE(uhr >= 90 && uhr < 110) << uhr;
    EXPECT_TRUE(lhr >= 110 && lhr < 120) << lhr;
}

// The dispatch: a boss gunner keeps its state; a gun in hand ends the strike cycle.
TEST_F(StrikesAndFire, DispatchGuards) {
    Facing(false);
    f->isBoss_Gun = true;
    f->isAttack = true;
    f->OnEnemyInReach();
    EXPECT_TRUE(f->isAttack);
    EXPECT_FALSE(f->IsInvoking(&CC::RecoverStrike));
    f->isBoss_Gun = false;
    Holding(RT::Rifle);
    f->OnEnemyInReach();
    EXPECT_FALSE(f->isAttack);
    EXPECT_FALSE(f->IsInvoking(&CC::RecoverStrike));
}

struct AimCase {
    const char* name;
    RT kind;
    bool green, enemyLeft, tower;
    float uhr, lhr, uhl, lhl;  // arm targets after opening fire (the arms start at 7)
};

TEST_F(StrikesAndFire, AimOnOpeningFireByKind) {
    const float k = 7;  // untouched
    const AimCase cases[] = {
        {"pistol right", RT::Piston, true, false, false, 90, 90, k, k},
        {"pistol left", RT::revoler, true, true, false, -90, -90, k, k},
        {"thrower right", RT::Stone, true, false, false, 120, 120, k, k},
        {"thrower, red, left", RT::grenade, false, true, false, -120, -120, k, k},
        {"bow, green, right", RT::Bow, true, false, false, 90, 90, k, k},
        {"bow, red, right", RT::Bow, false, false, false, 90, 90, k, k},
        {"bow, red, left", RT::Bow, false, true, false, -90, -90, k, k},
        {"rifle", RT::Rifle, true, false, false, k, k, k, k},
        {"rifle, tower", RT::Rifle, true, false, true, -60, 20, -10, 30},
        {"pistol, tower", RT::Piston, true, false, true, -60, 20, -10, 30},
        {"bow, tower, nobody left", RT::Bow, true, false, true, 60, 60, -10, 30},
        {"bow, tower, left", RT::Bow, true, true, true, -90, -90, -10, 30},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.name);
        CC* gunner = Place(FighterKind::Ragdoll, c.green, 0.0f);
        Frame();
        gunner->HaveL = c.enemyLeft;
        gunner->HaveR = !c.enemyLeft;
        gunner->isTower = c.tower;
        GameObject* gun = Gun(c.kind, c.green, {0, 30, 0});
        gun->layer = c.green ? GameLayers::kWeapon_L : GameLayers::kWeapon_R;
        gunner->ranged = gun;
        gunner->isWeapon = true;
        gunner->PoseArms(k, k, k, k);
        gunner->isAttack = true;
        gunner->FireRanged();
        EXPECT_FLOAT_EQ(Target(gunner, BP::UpHandRight), c.uhr);
        EXPECT_FLOAT_EQ(Target(gunner, BP::LowerHandRight), c.lhr);
        EXPECT_FLOAT_EQ(Target(gunner, BP::UpHandLeft), c.uhl);
        EXPECT_FLOAT_EQ(Target(gunner, BP::LowerHandLeft), c.lhl);
        EXPECT_FALSE(gunner->isAttack);
        EXPECT_TRUE(gunner->IsInvoking(&CC::ThrowSwing));
        EXPECT_TRUE(gun->GetComponent<Gun2D>()->IsInvoking());
        Destroy(gunner->gameObject());
        Destroy(gun);
        Frame();
    }
}

// A pair of guns: both arms aimed by side and enemy, the right-side fighter aiming left at -90.
TEST_F(StrikesAndFire, PairOfGunsAim) {
    struct Case {
        bool green, haveL, haveR;
        float right, left;
    };
    for (Case c : {Case{true, true, false, -95, -85}, Case{true, false, true, 95, 85},
                   Case{false, false, true, 95, 85}, Case{false, true, false, -90, -85}}) {
        CC* g = Place(FighterKind::Ragdoll, c.green, 0.0f);
        Frame();
        g->HaveL = c.haveL;
        g->HaveR = c.haveR;
        g->isDouble = g->isWeapon = true;
        g->isShield = true;  // the pair's pose moves the shield arm too
        g->isAttack = true;
        g->FireRanged();
        EXPECT_FLOAT_EQ(Target(g, BP::UpHandRight), c.right);
        EXPECT_FLOAT_EQ(Target(g, BP::LowerHandRight), c.right);
        EXPECT_FLOAT_EQ(Target(g, BP::UpHandLeft), c.left);
        EXPECT_FLOAT_EQ(Target(g, BP::LowerHandLeft), c.left);
        EXPECT_FALSE(g->isAttack);
        Destroy(g->gameObject());
        Frame();
    }
    // Without a gun object and no pair, the reach check may try again.
    CC* g = Place(FighterKind::Ragdoll, true, 0.0f);
    Frame();
    g->isWeapon = true;
    g->isAttack = true;
    g->FireRanged();
    EXPECT_TRUE(g->isAttack);
}

// One second after opening fire the fighter's routines stop; a thrower swings and is unarmed
// from then on, a gunner keeps its gun.
TEST_F(StrikesAndFire, ThrowSwingOneSecondAfterFire) {
    for (RT kind : {RT::Javalin, RT::Rifle}) {
        Facing(false);
        Holding(kind);
        f->Move_R->Start();
        f->FireRanged();
        Seconds(0.95f);
        EXPECT_TRUE(f->Move_R->running());
        Seconds(0.1f);
        EXPECT_FALSE(f->Move_R->running());
        EXPECT_EQ(f->isWeapon, kind == RT::Rifle);
        // The swing is a strike toward the enemy on the right: its recovery is the +10 one.
        EXPECT_EQ(f->IsInvoking(&CC::StrikeRecoveryPositive), kind == RT::Javalin);
        Destroy(f->gameObject());
        Destroy(enemy->gameObject());
        Frame();
    }
}

}  // namespace
}  // namespace rf::test
