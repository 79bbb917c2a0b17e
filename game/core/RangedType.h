#pragma once
// Kinds of ranged weapons, the item names of the shop. The numbers are stored in templates and
// data and never change meaning.

#include <cstdint>

namespace rf {

enum class RangedType : std::int32_t {
    Cross = 0,
    Bow = 1,
    Flame = 2,
    Javalin = 3,
    Machine = 4,
    Magic = 5,
    Ninja = 6,
    Piston = 7,
    Rifle = 8,
    Rocket = 9,
    Shotgun = 10,
    Sniper = 11,
    Sonic = 12,
    Stone = 13,
    Tesla = 14,
    XM25 = 15,
    ShotgunAuto = 16,
    bzk = 17,
    hatche = 18,
    grenade = 19,
    molotov = 20,
    bookMagic = 21,
    revoler = 22,
    Milkor = 23,
    M1911 = 24,
    M249 = 25,
    Prisma = 26,
    CandyGun = 27,
    Click = 28,
    Firework = 29,
    Count  // the number of kinds, not a kind
};

}  // namespace rf
