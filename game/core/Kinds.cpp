/*
 * Holds the constant facts of the item, pet and machine kinds in one array per family and hands
 * out the row for an enum value. The enum's type picks a Kind overload, which passes its family's
 * table to At; At tests the value with IsKind and uses it as the index. That direct indexing works
 * only while row k describes kind k, so a static_assert after each table runs InOrder at compile
 * time. The tables are constexpr: nothing fills them at run time, no order of calls is needed, and
 * the returned references stay valid for the whole run.
 */
#include "game/core/Kinds.h"

#include <array>
#include <cstddef>

namespace rf {
namespace {

// The tables stand in enum order: row k is kind k.
template <class Row, std::size_t N>
constexpr bool InOrder(const std::array<Row, N>& rows) {
    // Compares each row's own type field with its position. A row left out is caught as well:
    // std::array zero-fills the rows missing at the end, and their type 0 differs from every k
    // above 0. Only the type field is looked at, so two values swapped between columns of the same
    // C++ type still compile.
    for (std::size_t k = 0; k < N; ++k)
        if (static_cast<std::size_t>(rows[k].type) != k) return false;
    // Reached for N = 0 as well, since the loop body then never runs; At relies on a table having
    // at least a row 0.
    return true;
}

// Row and E are deduced separately, so nothing here ties an enum to its own table; the Kind
// overloads below make that pairing. The result is a reference into rows, so rows has to outlive
// it, which the namespace-scope tables do.
template <class Row, std::size_t N, class E>
const Row& At(const std::array<Row, N>& rows, E type) {
    // The range test has to come before the index, because std::array's operator[] does not
    // promise a bounds check. With 17 pet rows, values 0 to 16 pick their own row, while 17, which
    // is Count, gets row 0, Dragon. The fallback looks like an ordinary row, so a caller that must
    // tell a bad value apart calls IsKind itself or compares the row's type with the one it asked
    // for.
    return IsKind(type) ? rows[static_cast<std::size_t>(type)] : rows[0];
}

// Shared by M1911 and M249, so a change here moves both. The other guns reach 10 to 40, apart from
// bzk and Firework with 100.
constexpr float kPairReach = 70.0f;
// The arm mass in most melee rows. Arbiter has its own 0.9, and Point_2, Cerberus and Mace use
// kKeep, so a change here leaves those four as they are.
constexpr float kLightArm = 0.8f;
// Marks a gravity, arm mass, reach or strike speed that the melee kind leaves alone, by the
// below-zero rule of StabbingKind. It has to stay negative: 0 would count as a real setting, such
// as no gravity.
constexpr float kKeep = -1.0f;
// The arguments run android, bambo, ragdoll. Clip also turns the set flag on, which separates this
// value from kClipSame and its unused zeros. Several melee rows, Woonden and Hammer among them,
// write out the same three numbers, so tuning this constant changes ranged kinds only.
constexpr WalkClip kClipGun = Clip(0.32f, 0.36f, 0.33f);

using RT = RangedType;
using RH = RangedHold;
using RW = RangedWeight;
using RA = RangedAim;
using GP = GunPath;
using GF = GunFire;
using GS = GunSound;

// clang-format off
constexpr std::array<RangedKind, static_cast<std::size_t>(RT::Count)> kRanged = {{
//   kind             name           catalogue row       reach       hold           weight          walk clip                  shield aim         mirror box    time  path        fire              shot              limit recoil sound       damage
    {RT::Cross,       "Cross",       "Rang_Cross",       25,         RH::TwoHands,  RW::Held,       kClipGun,                  false, RA::Held,   false, false, 1.2f, GP::Held,   GF::Single,       "ArrowBullet",    0, -30, GS::Twang,  {}},
    {RT::Bow,         "Bow",         "Rang_Bow",         30,         RH::OneHand,   RW::Held,       kClipSame,                 false, RA::Bow,    true,  true,  1.5f, GP::Bow,    GF::Single,       "ArrowBullet",    0, 0,   GS::Twang,  {}},
    {RT::Flame,       "Flame",       "Rang_Flame",       15,         RH::TwoHands,  RW::Held,       Clip(0.28f, 0.32f, 0.29f), false, RA::Held,   false, false, 2.2f, GP::Held,   GF::Effect,       "FlameJet",       0, 0,   GS::Roar,   {}},
    {RT::Javalin,     "Javalin",     "Rang_Javalin",     30,         RH::OneHand,   RW::Weightless, kClipSame,                 true,  RA::Throw,  false, false, 1.5f, GP::Thrown, GF::ThrowAimed,   "Javelin",        0, 0,   GS::Whoosh, {}},
    {RT::Machine,     "Machine",     "Rang_Machine",     25,         RH::TwoHands,  RW::Held,       Clip(0.30f, 0.34f, 0.31f), false, RA::Held,   false, false, 1.0f, GP::Held,   GF::Burst,        "Bullet_Machine", 8, -20, GS::Rattle, {}},
    {RT::Magic,       "Magic",       "Rang_Magic",       40,         RH::TwoHands,  RW::Held,       kClipSame,                 false, RA::Held,   false, false, 1.2f, GP::Held,   GF::Single,       "Bullet_Magic",   0, 0,   GS::Magic,  {}},
    {RT::Ninja,       "Ninja",       "Rang_Ninja",       20,         RH::OneHand,   RW::Light,      kClipSame,                 true,  RA::Throw,  false, false, 0.8f, GP::Held,   GF::Single,       "Shuriken",       0, 0,   GS::Whoosh, {}},
    {RT::Piston,      "Piston",      "Rang_Pistol",      15,         RH::OneHand,   RW::Pistol,     kClipSame,                 true,  RA::Pistol, true,  false, 0.6f, GP::Held,   GF::Single,       "Bullet_SungLuc", 0, -15, GS::Pop,    {}},
    {RT::Rifle,       "Rifle",       "Rang_Rifle",       20,         RH::TwoHands,  RW::Held,       kClipGun,                  false, RA::Held,   false, false, 1.0f, GP::Held,   GF::Burst,        "Bullet_Ak47",    4, -20, GS::Rattle, {}},
    {RT::Rocket,      "Rocket",      "Rang_Rocket",      27,         RH::TwoHands,  RW::Held,       kClipGun,                  false, RA::Held,   false, false, 2.5f, GP::Held,   GF::Single,       "Bullet_Rocket",  0, -60, GS::Rocket, {}},
    {RT::Shotgun,     "Shotgun",     "Rang_Shotgun",     27,         RH::TwoHands,  RW::Held,       kClipGun,                  false, RA::Held,   false, false, 1.4f, GP::Held,   GF::Volley,       "Bullet_SungLuc", 0, -60, GS::Boom,   {}},
    {RT::Sniper,      "Sniper",      "Rang_Sniper",      30,         RH::TwoHands,  RW::Held,       kClipGun,                  false, RA::Held,   false, false, 2.0f, GP::Held,   GF::Single,       "Bullet_Ak47",    0, -50, GS::Crack,  {}},
    {RT::Sonic,       "Sonic",       "Rang_Sonic",       25,         RH::TwoHands,  RW::Falls,      kClipGun,                  false, RA::Held,   false, false, 1.2f, GP::Held,   GF::Single,       "LazeBullet",     0, -10, GS::Buzz,   {}},
    {RT::Stone,       "Stone",       "Rang_Stone",       20,         RH::OneHand,   RW::Falls,      kClipSame,                 true,  RA::Throw,  false, true,  1.2f, GP::Thrown, GF::ThrowRotated, "Stone",          0, 0,   GS::Whoosh, {}},
    {RT::Tesla,       "Tesla",       "Rang_Tesla",       20,         RH::TwoHands,  RW::Held,       kClipSame,                 false, RA::Held,   false, false, 2.2f, GP::Held,   GF::Effect,       "TeslaArc",       0, 0,   GS::Buzz,   {}},
    {RT::XM25,        "XM25",        "Rang_XM25",        25,         RH::TwoHands,  RW::Held,       Clip(0.31f, 0.35f, 0.32f), false, RA::Held,   false, false, 1.6f, GP::Held,   GF::Single,       "Bullet_Rocket",  0, -40, GS::Boom,   {}},
    {RT::ShotgunAuto, "ShotgunAuto", "Rang_ShotgunAuto", 27,         RH::TwoHands,  RW::Held,       kClipGun,                  false, RA::Held,   false, false, 1.5f, GP::Held,   GF::AutoVolley,   "Bullet_SungLuc", 4, -50, GS::Boom,   {}},
    {RT::bzk,         "bzk",         "Rang_BZK",         100,        RH::TwoHands,  RW::Held,       kClipGun,                  false, RA::Held,   false, false, 3.0f, GP::Held,   GF::Single,       "BzkBullet",      0, -60, GS::Rocket, {}},
    {RT::hatche,      "hatche",      "Rang_Hatchet",     30,         RH::OneHand,   RW::Weightless, kClipSame,                 true,  RA::Throw,  true,  false, 1.5f, GP::Thrown, GF::ThrowAimed,   "ThrownHatchet",  0, 0,   GS::Whoosh, {}},
    {RT::grenade,     "grenade",     "A_Grenade",        20,         RH::OneHand,   RW::Light,      kClipSame,                 true,  RA::Throw,  false, true,  2.5f, GP::Thrown, GF::ThrowFixed,   "ThrownGrenade",  0, 0,   GS::Whoosh, {}},
    {RT::molotov,     "molotov",     "A_Moloto",         20,         RH::OneHand,   RW::Light,      kClipSame,                 true,  RA::Throw,  false, true,  2.5f, GP::Thrown, GF::ThrowFixed,   "Bullet_Molotov", 0, 0,   GS::Whoosh, {}},
    {RT::bookMagic,   "bookMagic",   "Rang_BookMagic",   10,         RH::BookMagic, RW::Held,       kClipSame,                 false, RA::Held,   false, false, 0,    GP::Held,   GF::None,         "",               0, 0,   GS::None,   {}},
    {RT::revoler,     "revoler",     "Rang_Revoler",     15,         RH::OneHand,   RW::Pistol,     kClipSame,                 true,  RA::Pistol, true,  false, 0.7f, GP::Held,   GF::Single,       "Bullet_SungLuc", 0, -20, GS::Crack,  {}},
    {RT::Milkor,      "Milkor",      "Rang_Milkor",      25,         RH::TwoHands,  RW::Held,       Clip(0.30f, 0.34f, 0.31f), false, RA::Held,   false, false, 1.6f, GP::Held,   GF::Burst,        "Bullet_Rocket",  4, -40, GS::Rocket, {}},
    {RT::M1911,       "M1911",       "Rang_M1911",       kPairReach, RH::M1991,     RW::Held,       kClipGun,                  false, RA::Held,   false, false, 0.5f, GP::Held,   GF::Single,       "Bullet_Ak47",    0, 0,   GS::Pop,    {}},
    {RT::M249,        "M249",        "Rang_M249",        kPairReach, RH::M249,      RW::Held,       kClipGun,                  false, RA::Held,   false, false, 1.2f, GP::Held,   GF::Burst,        "Bullet_Machine", 8, 0,   GS::Rattle, {}},
    {RT::Prisma,      "Prisma",      "Rang_Prisma",      10,         RH::Prisma,    RW::Held,       kClipSame,                 false, RA::Held,   false, false, 0,    GP::Held,   GF::None,         "",               0, 0,   GS::None,   {}},
    {RT::CandyGun,    "CandyGun",    "Rang_CandyGun",    25,         RH::TwoHands,  RW::Held,       kClipGun,                  false, RA::Held,   false, false, 0.6f, GP::Held,   GF::Single,       "BulletMagic",    0, -10, GS::Magic,  {}},
    {RT::Click,       "Click",       "Rang_Click",       15,         RH::OneHand,   RW::Pistol,     kClipSame,                 true,  RA::Pistol, true,  false, 0.5f, GP::Held,   GF::Single,       "Bullet_SungLuc", 0, -10, GS::Pop,    {}},
    {RT::Firework,    "Firework",    "Rang_Firework",    100,        RH::TwoHands,  RW::Held,       kClipGun,                  false, RA::Held,   false, false, 2.5f, GP::Held,   GF::Single,       "ArrowBzk",       0, -30, GS::Rocket, {}},
}};
// The size half follows from the array's declared extent; InOrder is the half that notices a
// missing or misplaced row. Columns that belong together are not checked and have to be kept in
// step by hand: a burst limit above 0 stands only with GF::Burst and GF::AutoVolley, GF::None goes
// with a time of 0 and GS::None, and the mirror and box flags are set only on RH::OneHand rows.
// Every damage cell is {}, so DamageRange::given() is false for all guns.
static_assert(kRanged.size() == static_cast<std::size_t>(RT::Count) && InOrder(kRanged));

using ST = StabbingType;
using MH = MeleeHold;
using MTu = MeleeTurn;

// Cells are positional, in the field order of StabbingKind, so a field added in the middle of the
// struct shifts every column after it. Point_2 is row 0 and therefore also the answer for an
// out-of-range type; it has MH::None and leaves its damage ungiven. The upper damage bound is
// exclusive: Woonden's {30, 50} means 30 to 49. The blocks column cannot be worked out from the
// hold: ChainSaw, Dual_Sword and Blade leave no hand for a shield, while ChainSword, held as
// MH::War, does.
constexpr std::array<StabbingKind, static_cast<std::size_t>(ST::Count)> kStabbing = {{
//   kind              name            catalogue row        grav.  arm mass   reach  speed  hold          walk clip                  blocks anim   turn                solid  damage      force
    {ST::Point_2,      "Point_2",      "",                  kKeep, kKeep,     kKeep, kKeep, MH::None,     kClipSame,                 false, false, MTu::None,          false, {},         0},
    {ST::Woonden,      "Woonden",      "Stab_Woon",         1,     kLightArm, 7,     0.9f,  MH::OneHand,  Clip(0.32f, 0.36f, 0.33f), false, false, MTu::None,          false, {30, 50},   1500},
    {ST::Arbiter,      "Arbiter",      "Stab_Arbiter",      kKeep, 0.9f,      10,    2.35f, MH::OneHand,  Clip(0.32f, 0.36f, 0.33f), false, false, MTu::MirrorFlipped, false, {80, 120},  3500},
    {ST::Axe,          "Axe",          "Stab_Axe",          1,     kLightArm, 7,     1.65f, MH::OneHand,  Clip(0.31f, 0.35f, 0.32f), false, false, MTu::Mirror,        false, {70, 110},  3500},
    {ST::Cerberus,     "Cerberus",     "Stab_Cerberus",     0.5f,  kKeep,     13,    1.6f,  MH::OneHand,  Clip(0.29f, 0.33f, 0.30f), false, false, MTu::None,          true,  {60, 100},  3000},
    {ST::ChainSword,   "ChainSword",   "Stab_ChainSword",   1,     kLightArm, 7,     0.9f,  MH::War,      Clip(0.33f, 0.37f, 0.34f), false, false, MTu::None,          true,  {50, 80},   2000},
    {ST::ChainSaw,     "ChainSaw",     "Stab_ChainSaw",     1,     kLightArm, 6,     2.1f,  MH::TwoHands, Clip(0.28f, 0.32f, 0.29f), true,  false, MTu::None,          false, {90, 130},  2000},
    {ST::Hammer,       "Hammer",       "Stab_Hammer",       1,     kLightArm, 8,     2,     MH::OneHand,  Clip(0.32f, 0.36f, 0.33f), false, false, MTu::None,          false, {80, 120},  5000},
    {ST::Knife,        "Knife",        "Stab_Knife",        1,     kLightArm, 3,     0.6f,  MH::OneHand,  Clip(0.34f, 0.38f, 0.35f), false, false, MTu::Mirror,        false, {40, 70},   1500},
    {ST::LightBlue,    "LightBlue",    "Stab_LightBlue",    1,     kLightArm, 7,     1.25f, MH::OneHand,  Clip(0.33f, 0.37f, 0.34f), false, false, MTu::None,          false, {80, 120},  2500},
    {ST::LightRed,     "LightRed",     "Stab_LightRed",     1,     kLightArm, 7,     1.25f, MH::OneHand,  Clip(0.33f, 0.37f, 0.34f), false, false, MTu::None,          false, {80, 120},  2500},
    {ST::Mace,         "Mace",         "Stab_Mace",         1,     kKeep,     8,     1.8f,  MH::OneHand,  Clip(0.32f, 0.36f, 0.33f), false, false, MTu::None,          false, {80, 120},  4500},
    {ST::Pike,         "Pike",         "Stab_Pike",         1,     kLightArm, 7,     1.35f, MH::OneHand,  Clip(0.31f, 0.35f, 0.32f), false, false, MTu::None,          false, {60, 100},  3000},
    {ST::PowerPan,     "PowerPan",     "Stab_PowerPan",     1,     kLightArm, 7,     1.1f,  MH::OneHand,  Clip(0.31f, 0.35f, 0.32f), false, false, MTu::None,          false, {50, 90},   5000},
    {ST::Scissor,      "Scissor",      "Stab_Scissors",     1,     kLightArm, 4,     1.5f,  MH::OneHand,  Clip(0.34f, 0.38f, 0.35f), false, true,  MTu::None,          false, {50, 80},   2000},
    {ST::Shovel,       "Shovel",       "Stab_Shovel",       1,     kLightArm, 7,     1.35f, MH::OneHand,  Clip(0.32f, 0.36f, 0.33f), false, false, MTu::None,          false, {50, 90},   3500},
    {ST::Stormbreaker, "Stormbreaker", "Stab_Stormbreaker", 1,     kLightArm, 8,     1.95f, MH::OneHand,  Clip(0.29f, 0.33f, 0.30f), false, false, MTu::MirrorFlipped, false, {100, 140}, 5000},
    {ST::Sword,        "Sword",        "Stab_Sword",        1,     kLightArm, 7,     1,     MH::OneHand,  Clip(0.34f, 0.38f, 0.35f), false, false, MTu::Mirror,        false, {60, 100},  3000},
    {ST::Dual_Sword,   "Dual_Sword",   "Stab_Dual_Sword",   1,     kLightArm, 7,     1,     MH::Wood,     Clip(0.34f, 0.38f, 0.35f), true,  false, MTu::None,          false, {50, 80},   2500},
    {ST::Ruyi,         "Ruyi",         "Stab_Ruyi",         1,     kLightArm, 7,     1,     MH::Ruyi,     Clip(0.34f, 0.38f, 0.35f), false, false, MTu::None,          false, {60, 90},   3000},
    {ST::Pollase,      "Pollase",      "Stab_Pollaxe",      1,     kLightArm, 7,     1.65f, MH::OneHand,  Clip(0.31f, 0.35f, 0.32f), false, false, MTu::Mirror,        false, {80, 120},  3500},
    {ST::ICE,          "ICE",          "Stab_ICE",          1,     kLightArm, 7,     1.65f, MH::OneHand,  Clip(0.31f, 0.35f, 0.32f), false, false, MTu::None,          false, {50, 80},   2000},
    {ST::Blade,        "Blade",        "Stab_Blade",        1,     kLightArm, 7,     1,     MH::Blade,    Clip(0.34f, 0.38f, 0.35f), true,  false, MTu::None,          false, {60, 90},   2500},
    {ST::Yamato,       "Yamato",       "Stab_Yamato",       1,     kLightArm, 7,     1.65f, MH::OneHand,  Clip(0.31f, 0.35f, 0.32f), false, false, MTu::Mirror,        false, {80, 120},  3000},
    {ST::RedCrow,      "RedCrow",      "Stab_RedCrown",     1,     kLightArm, 7,     1.65f, MH::OneHand,  Clip(0.31f, 0.35f, 0.32f), false, false, MTu::Mirror,        false, {80, 120},  3000},
    {ST::Guitar,       "Guitar",       "Stab_Guitar",       1,     kLightArm, 7,     1.1f,  MH::OneHand,  Clip(0.31f, 0.35f, 0.32f), false, false, MTu::None,          false, {60, 100},  4000},
    {ST::Gloves,       "Gloves",       "Stab_Gloves",       1,     kLightArm, 7,     1,     MH::Gloves,   Clip(0.34f, 0.38f, 0.35f), false, false, MTu::None,          false, {40, 70},   5000},
}};
// Swapping two rows stops the build: with Axe placed before Arbiter, row 2 would hold type 3 and
// InOrder would return false. A value added to StabbingType before Count enlarges the array, so
// the build also fails until its row stands at the matching position.
static_assert(kStabbing.size() == static_cast<std::size_t>(ST::Count) && InOrder(kStabbing));

using AT = ArmorType;

// Only IronArmor, SamuraiArmor and StarArmor change the walk clip, and this does not follow from
// health: SatanArmor gives 350 like IronArmor but keeps the clip. JetPack, bookMagic and Broom
// have health 0, the mark for not given. An out-of-range ArmorType reads row 0, MilitaryArmor, and
// so brings 150 health rather than none.
constexpr std::array<ArmorKind, static_cast<std::size_t>(AT::Count)> kArmor = {{
    {AT::MilitaryArmor, "MilitaryArmor", "Armor_Miliki",  kClipSame, 150},
    {AT::IronArmor,     "IronArmor",     "Armor_Iron",    Clip(0.29f, 0.33f, 0.30f), 350},
    {AT::LeatherArmor,  "LeatherArmor",  "Armor_Leather", kClipSame, 150},
    {AT::SamuraiArmor,  "SamuraiArmor",  "Armor_Samurai", Clip(0.30f, 0.34f, 0.31f), 250},
    {AT::RomanArmor,    "RomanArmor",    "Armor_Roman",   kClipSame, 250},
    {AT::PersidenArmor, "PersidenArmor", "Armor_Persian", kClipSame, 250},
    {AT::StarArmor,     "StarArmor",     "Armor_Star",    Clip(0.30f, 0.34f, 0.31f), 350},
    {AT::ChinaArmor,    "ChinaArmor",    "Armor_China",   kClipSame, 150},
    {AT::MuskArmor,     "MuskArmor",     "Armor_Musk",    kClipSame, 250},
    {AT::WWArmor,       "WWArmor",       "Armor_ww",      kClipSame, 150},
    {AT::JetPack,       "JetPack",       "Armor_JetPack", kClipSame, 0},
    {AT::bookMagic,     "bookMagic",     "",              kClipSame, 0},
    {AT::suitArmor,     "suitArmor",     "Armor_Suit",    kClipSame, 150},
    {AT::DraculaArmor,  "DraculaArmor",  "Armor_Dracula", kClipSame, 250},
    {AT::Broom,         "Broom",         "Armor_Broom",   kClipSame, 0},
    {AT::DocterArmor,   "DocterArmor",   "Armor_Docter",  kClipSame, 150},
    {AT::SwatArmor,     "SwatArmor",     "Armor_Swat",    kClipSame, 250},
    {AT::SatanArmor,    "SatanArmor",    "Armor_Satan",   kClipSame, 350},
}};
// ArmorType and RangedType both have a bookMagic, and each table needs its own row for it. Without
// the armour one, row 11 would hold suitArmor, whose value is 12, and the check would fail.
static_assert(kArmor.size() == static_cast<std::size_t>(AT::Count) && InOrder(kArmor));

using SH = ShieldType;

// The catalogue row and the worn copy differ only in the case of the first letter (Shield_Iron,
// shield_Iron), so the two columns are easy to swap, and the compile-time check would not notice.
// Every shield gives health, from 300 to 500. The clip is set for Iron, Police, Power and Roman;
// the others leave it alone, even Shield_Magic with its 450 health.
constexpr std::array<ShieldKind, static_cast<std::size_t>(SH::Count)> kShield = {{
//   kind                 name               catalogue row      worn copy          walk clip                  health
    {SH::Shield_Iron,     "Shield_Iron",     "Shield_Iron",     "shield_Iron",     Clip(0.29f, 0.33f, 0.30f), 400},
    {SH::Shield_Magic,    "Shield_Magic",    "Shield_Magic",    "shield_Magic",    kClipSame,                 450},
    {SH::Shield_Police,   "Shield_Police",   "Shield_Police",   "shield_Police",   Clip(0.30f, 0.34f, 0.31f), 300},
    {SH::Shield_Power,    "Shield_Power",    "Shield_Power",    "shield_Power",    Clip(0.30f, 0.34f, 0.31f), 500},
    {SH::Shield_Roman,    "Shield_Roman",    "Shield_Roman",    "shield_Roman",    Clip(0.31f, 0.35f, 0.32f), 350},
    {SH::Shield_Wooden,   "Shield_Wooden",   "Shield_Wooden",   "shield_Wooden",   kClipSame,                 300},
    {SH::Shield_Tactical, "Shield_Tactical", "Shield_Tactical", "shield_Tactical", kClipSame,                 350},
}};
// Holds while the seven rows run from Shield_Iron at 0 to Shield_Tactical at 6.
static_assert(kShield.size() == static_cast<std::size_t>(SH::Count) && InOrder(kShield));

using XT = XMenType;

// Gadgets carry no tuning here, only their strings. The item has to be read from the row, not
// built from the name: TeslaHelmet goes with A_TeslaBlast, and pumpkin with A_Pumpkin.
constexpr std::array<GadgetKind, static_cast<std::size_t>(XT::Count)> kGadget = {{
    {XT::XmenBlast,    "XmenBlast",    "A_XmenBlast"},
    {XT::CameraBlast,  "CameraBlast",  "A_CameraBlast"},
    {XT::SpeakerBlast, "SpeakerBlast", "A_SpeakerBlast"},
    {XT::TVBlast,      "TVBlast",      "A_TVBlast"},
    {XT::TeslaHelmet,  "TeslaHelmet",  "A_TeslaBlast"},
    {XT::pumpkin,      "pumpkin",      "A_Pumpkin"},
    {XT::Predator,     "Predator",     "A_Predator"},
}};
// A gadget inserted in the middle of XMenType needs its row at the same place. Put at the end of
// the table instead, it would leave the row at the insertion point with a type one too high, and
// the build would stop.
static_assert(kGadget.size() == static_cast<std::size_t>(XT::Count) && InOrder(kGadget));

// The A_ prefix does not tell the family: these rows share it with the gadgets and with grenade
// and molotov in kRanged. Only 0 and 1 are valid values, and any other gives Bomb.
constexpr std::array<BombKind, static_cast<std::size_t>(BombType::Count)> kBomb = {{
    {BombType::Bomb,     "Bomb",     "A_Bomb"},
    {BombType::LazeBomb, "LazeBomb", "A_BomLaze"},
}};
// If the LazeBomb row were missing, row 1 would be zero-filled and carry type 0, which is Bomb; 0
// differs from 1, so the check would fail.
static_assert(kBomb.size() == static_cast<std::size_t>(BombType::Count) && InOrder(kBomb));

using PT = PetType;

// The seat matters only where ridden is true: Horse, Camel, Elephants, Ducati, Car and Reindeer.
// The other rows say PetSeat::Saddle as well, so code has to test ridden before it reads seat, or
// Wolf would pass for a mount. Some names and catalogue rows are spelled differently, as with
// Toilet_1 and Pet_ToiletRagdoll, so neither can be derived from the other.
constexpr std::array<PetKind, static_cast<std::size_t>(PT::Count)> kPet = {{
//   kind           name         catalogue row          ridden seat
    {PT::Dragon,    "Dragon",    "Pet_Dragon",         false, PetSeat::Saddle},
    {PT::Horse,     "Horse",     "Pet_Horse",          true,  PetSeat::Saddle},
    {PT::Camel,     "Camel",     "Pet_Camel",          true,  PetSeat::Saddle},
    {PT::Wolf,      "Wolf",      "Pet_Wolf",           false, PetSeat::Saddle},
    {PT::Elephants, "Elephants", "Pet_Elephants",      true,  PetSeat::Saddle},
    {PT::Saber,     "Saber",     "Pet_Saber",          false, PetSeat::Saddle},
    {PT::Eagle,     "Eagle",     "Pet_Eagle",          false, PetSeat::Saddle},
    {PT::KingKong,  "KingKong",  "Pet_KingKong",       false, PetSeat::Saddle},
    {PT::Toilet_1,  "Toilet_1",  "Pet_ToiletRagdoll",  false, PetSeat::Saddle},
    {PT::Toilet_3,  "Toilet_3",  "Pet_Toile_3Ragdoll", false, PetSeat::Saddle},
    {PT::Ducati,    "Ducati",    "Pet_Ducati",         true,  PetSeat::Motorbike},
    {PT::Tiger,     "Tiger",     "Pet_Tiger",          false, PetSeat::Saddle},
    {PT::Car,       "Car",       "Pet_Car",            true,  PetSeat::Car},
    {PT::Reindeer,  "Reindeer",  "Pet_Reindeer",       true,  PetSeat::Saddle},
    {PT::Kamikaze,  "Kamikaze",  "Pet_Kamakize",       false, PetSeat::Saddle},
    {PT::Fish,      "Fish",      "Pet_Fish",           false, PetSeat::Saddle},
    {PT::Bee,       "Bee",       "Pet_Bee",            false, PetSeat::Saddle},
}};
// Ties a row's position to its type, not to its seat or ridden flag: Reindeer has to stay row 13
// because 13 is its value in PetType.
static_assert(kPet.size() == static_cast<std::size_t>(PT::Count) && InOrder(kPet));

using MT = MachineType;

// Drone and RobotBom have a timer of 0.05 s, against 2 to 4 s for the other machines that have
// one. Trap, LandMine and Dragon have 0 for time, reach and speed, which leaves health as their
// only tuning number. A speed of 0 does not by itself mean that a machine makes no shot: Ballista
// has 0 and still names ArrowBallisa.
constexpr std::array<MachineKind, static_cast<std::size_t>(MT::Count)> kMachine = {{
//   kind            name          catalogue row     health  time   reach  speed  shot
    {MT::Trap,       "Trap",       "MC_Trap",        100,    0,     0,     0,     ""},
    {MT::LandMine,   "LandMine",   "MC_Landmine",    100,    0,     0,     0,     ""},
    {MT::Ballista,   "Ballista",   "MC_Ballisa",     700,    3.0f,  40,    0,     "ArrowBallisa"},
    {MT::Trebuchet,  "Trebuchet",  "MC_Trebuechet",  800,    4.0f,  30,    17,    "Stone"},
    {MT::Canon,      "Canon",      "MC_Canon",       700,    2.5f,  30,    40,    "Bullet_Rocket"},
    {MT::Hwacha,     "Hwacha",     "MC_Hwacha",      600,    4.0f,  35,    35,    "ArrowHawa"},
    {MT::Panzer,     "Panzer",     "MC_Paner",       1600,   2.0f,  26,    30,    "Bullet_Rocket"},
    {MT::Dragon,     "Dragon",     "",               300,    0,     0,     0,     ""},
    {MT::Terminator, "Terminator", "MC_Terminator",  1300,   2.5f,  22,    34,    "Bullet_Machine"},
    {MT::Drone,      "Drone",      "MC_Drone",       300,    0.05f, 0,     40,    "Bullet_Drone"},
    {MT::RobotBom,   "RobotBom",   "MC_RobotBom",    500,    0.05f, 0,     40,    "Rocket_Drone"},
}};
// The last of eight such checks. A new family needs the same pair of table and assert, plus a Kind
// overload, since At relies on the row order without testing it at run time.
static_assert(kMachine.size() == static_cast<std::size_t>(MT::Count) && InOrder(kMachine));
// clang-format on

}  // namespace

// The enum type alone selects the overload, so a number read from storage has to be cast to its
// enum first. Read each column for itself rather than inferring one from another: Ninja aims with
// RA::Throw but has GP::Held and GF::Single, and Bow is held in one hand yet does not go beside a
// shield. A value out of range returns Cross.
const RangedKind& Kind(RangedType type) {
    return At(kRanged, type);
}
// The caller has to test gravity, armMass, reach and strikeSpeed for below zero before applying
// them, as the row hands out -1 unchanged: Mace sets gravity 1 and reach 8 but has -1 for the arm
// mass.
const StabbingKind& Kind(StabbingType type) {
    return At(kStabbing, type);
}
// Check clip.set before using the clip speeds: for LeatherArmor it is false and the three speeds
// are 0, which are not meant to be applied.
const ArmorKind& Kind(ArmorType type) {
    return At(kArmor, type);
}
// The row is constant and shared by every shield of the kind, so its health is a tuning figure;
// what one worn shield has left must be kept elsewhere.
const ShieldKind& Kind(ShieldType type) {
    return At(kShield, type);
}
// A value out of range returns the XmenBlast row, the same one that XmenBlast itself gets.
const GadgetKind& Kind(XMenType type) {
    return At(kGadget, type);
}
// Repeated calls with the same type give a reference to the same row, and the caller never owns or
// frees it.
const BombKind& Kind(BombType type) {
    return At(kBomb, type);
}
// PetType and MachineType both have a Dragon. This overload gives the pet's row with its seat, the
// other a machine row with 300 health, and the compiler accepts either enum.
const PetKind& Kind(PetType type) {
    return At(kPet, type);
}
// A value out of range returns Trap, whose time is 0. Code that divides by the timer or repeats on
// it has to allow for 0, which LandMine and Dragon have too.
const MachineKind& Kind(MachineType type) {
    return At(kMachine, type);
}

}  // namespace rf
