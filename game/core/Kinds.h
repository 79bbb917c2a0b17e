#pragma once
// One row per kind of every item family, keyed by the family's enum: everything the game knows
// of a kind that is data rather than code (how a fighter holds it, its reach, the walk-clip
// speeds it sets, whether it fits beside a shield, its damage, and its catalogue row, which
// names its drawer tile, icon, texts and field templates). A new kind is a new row here; code
// that needs a fact reads the row, never a switch of its own.
//
// Each table has exactly `Count` rows in enum order (checked at compile time and by
// CatalogCheck at start).

#include <cstdint>

#include "game/core/ArmorType.h"
#include "game/core/BombType.h"
#include "game/core/MachineType.h"
#include "game/core/PetType.h"
#include "game/core/RangedType.h"
#include "game/core/ShieldType.h"
#include "game/core/StabbingType.h"
#include "game/core/XMenType.h"

namespace rf {

// The walk-clip speed a piece sets, by body family (android, bamboo, then ragdoll, bone or
// boss); `set` false leaves the clip as it is.
struct WalkClip {
    bool set = false;
    float android = 0, bambo = 0, ragdoll = 0;
};
constexpr WalkClip Clip(float android, float bambo, float ragdoll) {
    return {true, android, bambo, ragdoll};
}
constexpr WalkClip kClipSame{};

// A hit deals min .. max - 1. Both 0: the kind's damage is not given (yet).
struct DamageRange {
    int min = 0, max = 0;
    constexpr bool given() const { return min != 0 || max != 0; }
};

// ---- ranged weapons ----

// How a fighter holds a ranged kind: in two hands or one (and refits it so on every turn), or
// one of the kinds carried on the body or as a pair of guns.
enum class RangedHold { TwoHands, OneHand, BookMagic, M1991, M249, Prisma };
// What taking the kind does to its weight: nothing, no weight and no box (thrown spears and
// hatchets), a light throwing arm, full gravity, or the pistols' repeated refit.
enum class RangedWeight { Held, Weightless, Light, Falls, Pistol };
// How the holder aims it when opening fire: as it holds it, arm straight out (pistols), arm up
// for the throw (thrown kinds), or the bow's aim by where the enemy is.
enum class RangedAim { Held, Pistol, Throw, Bow };

// Which way a held gun's battle arms it: as a gun, as a bow (no side test) or as a thrower
// (armed once until it is stopped).
enum class GunPath { Held, Bow, Thrown };
// The fire routine a held gun repeats: one shot, a five-muzzle volley, a burst of shots 0.1 s
// apart or of volleys 1.2 s apart, an effect held on the muzzle for 2 s, or a throw (along the
// muzzle at a present enemy, at the gun's fixed angle at a present enemy, or turned a quarter).
// None arms nothing (the kinds that act through their own behaviour).
enum class GunFire {
    None,
    Single,
    Volley,
    Burst,
    AutoVolley,
    Effect,
    ThrowAimed,
    ThrowFixed,
    ThrowRotated
};
// The synthesised shot sound of a gun (a burst's rattle loops until the burst ends).
enum class GunSound { None, Crack, Pop, Boom, Rattle, Twang, Roar, Buzz, Whoosh, Rocket, Magic };

struct RangedKind {
    RangedType type;
    const char* name;  // the kind's own name
    const char* item;  // its catalogue row (the drawer button method); "" when not placed
    float reach;       // the fighter's firing reach (limitX2)
    RangedHold hold;
    RangedWeight weight;
    WalkClip clip;
    bool besideShield;  // a shield can be taken while holding it
    RangedAim aim;
    bool mirrorInHand;  // held in one hand, it is mirrored to the facing
    bool boxOffInHand;  // held in one hand, its box is switched off
    // Its gun: the seconds of its timer (`time`: the interval, or a burst's first delay and
    // pause), its path and routine, the shot template it makes (the name without the side's
    // `_L` / `_R`; "" for none), a burst's bound (`limit`: a burst fires limit - 1 shots), the
    // recoil force along the gun (negative: backward) and its sound.
    float fireTime;
    GunPath path;
    GunFire fire;
    const char* shot;
    int burst;
    int recoil;
    GunSound sound;
    DamageRange damage;
};

// ---- melee weapons ----

// How a fighter holds a melee kind: not at all, in one or two hands, or as hand copies of the
// armour record's blades (war axes, wooden swords, twin blades, the ruyi, the gloves).
enum class MeleeHold { None, OneHand, TwoHands, War, Wood, Blade, Ruyi, Gloves };
// How a blade held in one hand is turned to the facing: not at all, mirrored, or mirrored and
// turned over.
enum class MeleeTurn { None, Mirror, MirrorFlipped };

struct StabbingKind {
    StabbingType type;
    const char* name;
    const char* item;
    float gravity;      // the item's gravity once held; < 0 keeps it
    float armMass;      // the mass of the holding arm's parts; < 0 keeps it
    float reach;        // the strike reach (limitX1); < 0 keeps it
    float strikeSpeed;  // speed_Stabbing; < 0 keeps it
    MeleeHold hold;
    WalkClip clip;
    bool blocksShield;    // leaves no hand for a shield
    bool animatedInHand;  // its own animation runs once held (the scissors' snap)
    MeleeTurn turn;
    bool solidInHand;  // held in one hand, its box stays solid (no trigger)
    DamageRange damage;
    int force;  // knock-back of a hit on a body part
};

// ---- armour, shields, head gadgets, bombs ----

struct ArmorKind {
    ArmorType type;
    const char* name;
    const char* item;
    WalkClip clip;
    int health;  // what it adds to every part of the fighter it first touches; 0: not given
};

struct ShieldKind {
    ShieldType type;
    const char* name;
    const char* item;
    const char* worn;  // the armour record's field of the copy worn on the forearm
    WalkClip clip;
    int health;  // what it adds to every part of the fighter it first touches; 0: not given
};

struct GadgetKind {
    XMenType type;
    const char* name;
    const char* item;
};

struct BombKind {
    BombType type;
    const char* name;
    const char* item;
};

// ---- pets and machines ----

// How a rider sits: astride (legs forward), on a motorbike (arms forward, leaning), or in one
// of a car's two seats (arms forward, knees up).
enum class PetSeat { Saddle, Motorbike, Car };

struct PetKind {
    PetType type;
    const char* name;
    const char* item;  // the first of its catalogue rows (the toilets have several)
    bool ridden;       // a mount a fighter sits on
    PetSeat seat;
};

// A machine's tuning: its health, the seconds of its battle timer (`time`: the interval, or a
// burst's first delay and pause), its reach (`farValue`: a nearer enemy is fired at, a farther
// one driven toward), the launch speed of its shots (`speed`; the canon, hwacha, drone and robot
// draw their own each time) and the shot template it makes (without the side's `_L` / `_R`; ""
// for none).
struct MachineKind {
    MachineType type;
    const char* name;
    const char* item;
    float health;
    float time;
    float farValue;
    float speed;
    const char* shot;
};

// The row of a kind (the first row for a value out of range, which never comes from the tables'
// own enums).
const RangedKind& Kind(RangedType type);
const StabbingKind& Kind(StabbingType type);
const ArmorKind& Kind(ArmorType type);
const ShieldKind& Kind(ShieldType type);
const GadgetKind& Kind(XMenType type);
const BombKind& Kind(BombType type);
const PetKind& Kind(PetType type);
const MachineKind& Kind(MachineType type);

// Whether a stored number names a kind of the family.
template <class E>
constexpr bool IsKind(E type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < static_cast<int>(E::Count);
}

}  // namespace rf
