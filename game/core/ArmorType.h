#pragma once
// Kinds of armour items (the jet pack, the magic book and the broom are handed out as armour).
// The numbers are stored in templates and data and never change meaning.

#include <cstdint>

namespace rf {

enum class ArmorType : std::int32_t {
    MilitaryArmor = 0,
    IronArmor = 1,
    LeatherArmor = 2,
    SamuraiArmor = 3,
    RomanArmor = 4,
    PersidenArmor = 5,
    StarArmor = 6,
    ChinaArmor = 7,
    MuskArmor = 8,
    WWArmor = 9,
    JetPack = 10,
    bookMagic = 11,
    suitArmor = 12,
    DraculaArmor = 13,
    Broom = 14,
    DocterArmor = 15,
    SwatArmor = 16,
    SatanArmor = 17,
    Count  // the number of kinds, not a kind
};

}  // namespace rf
