#pragma once
// Kinds of pets and mounts. Horse, Camel, Elephants, Reindeer, Car (two seats) and Ducati are
// ridden; the others fight on their own. The numbers are stored in templates and data and never
// change meaning.

#include <cstdint>

namespace rf {

enum class PetType : std::int32_t {
    Dragon = 0,
    Horse = 1,
    Camel = 2,
    Wolf = 3,
    Elephants = 4,
    Saber = 5,
    Eagle = 6,
    KingKong = 7,
    Toilet_1 = 8,
    Toilet_3 = 9,
    Ducati = 10,
    Tiger = 11,
    Car = 12,
    Reindeer = 13,
    Kamikaze = 14,
    Fish = 15,
    Bee = 16,
    Count  // the number of kinds, not a kind
};

}  // namespace rf
