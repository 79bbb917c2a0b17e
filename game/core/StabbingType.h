#pragma once
// Kinds of melee weapons, the item names of the shop. The numbers are stored in templates and
// data and never change meaning. Point_2 is the one kind that neither strikes nor sounds.

#include <cstdint>

namespace rf {

enum class StabbingType : std::int32_t {
    Point_2 = 0,
    Woonden = 1,
    Arbiter = 2,
    Axe = 3,
    Cerberus = 4,
    ChainSword = 5,
    ChainSaw = 6,
    Hammer = 7,
    Knife = 8,
    LightBlue = 9,
    LightRed = 10,
    Mace = 11,
    Pike = 12,
    PowerPan = 13,
    Scissor = 14,
    Shovel = 15,
    Stormbreaker = 16,
    Sword = 17,
    Dual_Sword = 18,
    Ruyi = 19,
    Pollase = 20,
    ICE = 21,
    Blade = 22,
    Yamato = 23,
    RedCrow = 24,
    Guitar = 25,
    Gloves = 26,
    Count  // the number of kinds, not a kind
};

}  // namespace rf
