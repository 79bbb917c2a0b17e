#pragma once
// The house palette: the colours that several pictures share, so that a side, a material or a
// button role reads the same in every painter. A colour that belongs to one picture alone stays
// in that picture's file.

#include "engine/math/Color.h"

namespace rf::Palette {

// The dark outline around every drawn shape.
inline constexpr Color kOutline = Color::Hex(0x1E1E24);

// The two sides, each with its light tone; also the positive and destructive button colours.
inline constexpr Color kGreen = Color::Hex(0x43A047);
inline constexpr Color kGreenLight = Color::Hex(0x7CCB6A);
inline constexpr Color kRed = Color::Hex(0xE53935);
inline constexpr Color kRedLight = Color::Hex(0xF07A6B);

// Skin.
inline constexpr Color kSkin = Color::Hex(0xF2C6A0);

// Metal: light, base and dark tone.
inline constexpr Color kMetalLight = Color::Hex(0xC9D0D8);
inline constexpr Color kMetal = Color::Hex(0x9EA7B3);
inline constexpr Color kMetalDark = Color::Hex(0x5D6570);

// Wood.
inline constexpr Color kWood = Color::Hex(0xA0703C);
inline constexpr Color kWoodDark = Color::Hex(0x6E4A25);

// Gold.
inline constexpr Color kGold = Color::Hex(0xF2C14E);
inline constexpr Color kGoldDark = Color::Hex(0xB8862B);

// Leather.
inline constexpr Color kLeather = Color::Hex(0x8A5A2B);
inline constexpr Color kLeatherDark = Color::Hex(0x5C3A1B);

// Cloth and paint of armour and gear.
inline constexpr Color kBlack = Color::Hex(0x26232B);
inline constexpr Color kBlackLight = Color::Hex(0x3A3640);
inline constexpr Color kWhite = Color::Hex(0xF4F6F8);
inline constexpr Color kOlive = Color::Hex(0x6B7A3A);

// Bone and bamboo, the materials of two fighter kinds.
inline constexpr Color kBone = Color::Hex(0xE9E2CF);
inline constexpr Color kBoneShade = Color::Hex(0xBFB69C);
inline constexpr Color kBamboo = Color::Hex(0x9CC14E);

// Blood of wounds: fresh and dried.
inline constexpr Color kBlood = Color::Hex(0xB0121B);
inline constexpr Color kBloodDark = Color::Hex(0x7A0A10);

// Ice, fire (flame and its bright core) and smoke (drawn with alpha).
inline constexpr Color kIce = Color::Hex(0xBFE8FF);
inline constexpr Color kFire = Color::Hex(0xFF8A1F);
inline constexpr Color kFireLight = Color::Hex(0xFFD04A);
inline constexpr Color kSmoke = Color::Hex(0x8A8A8A);

// The interface: battle orange and neutral slate buttons (positive and destructive buttons are
// the sides' green and red), the panels and the item tiles.
inline constexpr Color kOrange = Color::Hex(0xFF9800);
inline constexpr Color kSlate = Color::Hex(0x546E7A);
inline constexpr Color kPanel = Color::Hex(0x263238);
inline constexpr Color kTile = Color::Hex(0x37474F);

}  // namespace rf::Palette
