// The endless data: the shipped table and the checks that keep a mistyped row out.

#include "game/modes/endless/EndlessData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "game/GameSetup.h"
#include "game/core/DataAssets.h"
#include "support/SandboxFixture.h"

namespace rf::test {
namespace {

// Reads the shipped file into a fresh object and hands back a copy of its table, so a test shares
// nothing with the data the game holds. ASSERT cannot be used in a function that returns a value;
// after a failed load the table comes back as it stands, and the callers' own ASSERT on the number
// of waves stops them before they index it.
EndlessTable Shipped() {
    EndlessData data;
    EXPECT_TRUE(data.Load(GameAssetsPath() + "/data/endless.json"));
    return data.table;
}

// The entries of a wave at one point, in order.
std::string At(const EndlessWave& wave, int point) {
    // Only entries of the asked point are joined, in the order of the wave's list, with " + "
    // between them and none in front of the first. A point without entries gives an empty string,
    // which the tests use to state that a point is unused.
    std::string out;
    for (const EndlessWaveEntry& e : wave.entries)
        if (e.point == point) out += (out.empty() ? "" : " + ") + e.name;
    return out;
}

// The thirty waves as written: wave, equipment, people, then per point (or range of points)
// the templates spawned there in order.
struct WaveRow {
    // The wave number counts from 1. The other two are totals over the whole wave with its ranges
    // spread out: in wave 4 the row "0-1" with a sword and an armour counts as 4 pieces of
    // equipment and 2 people, and all its rows together make 18 and 9.
    int wave, equipment, people;
    // Expand() relies on this exact form: "; " between parts, ": " after the point or range, a
    // plain "-" inside a range, and no separator after the last part. The names keep the " + "
    // that At() writes, so both sides compare as plain strings.
    const char* points;
};
const WaveRow kWaves[] = {
    {1, 3, 3,
     "0: woon_R + Ragdoll_Do_R; "
     "1: knife_R + Ragdoll_Do_R; "
     "2: sword_R + Ragdoll_Do_R"},
    {2, 8, 5,
     "0: knife_R + armor_Leather_R + Ragdoll_Do_R; "
     "1: knife_R + armor_Leather_R + dual_sword_R + Ragdoll_Do_R + Bambo_Do_R; "
     "2: sword_R + armor_Leather_R + axe_R + Bambo_Do_R + Android_Do_R"},
    {3, 12, 6,
     "0: sword_R + armor_Leather_R + axe_R + armor_Iron_R + Ragdoll_Do_R + Android_Do_R; "
     "1: sword_R + armor_Leather_R + dual_sword_R + armor_Iron_R + Ragdoll_Do_R + Bambo_Do_R; "
     "2: axe_R + armor_Leather_R + axe_R + armor_Iron_R + Ragdoll_Do_R + Bambo_Do_R"},
    {4, 18, 9,
     "0-1: sword_R + armor_Leather_R + Ragdoll_Do_R; "
     "2-3: dual_sword_R + armor_Leather_R + Ragdoll_Do_R; "
     "4: pike_R + armor_Iron_R + Ragdoll_Do_R; "
     "5: pike_R + armor_Roman_R + Ragdoll_Do_R; "
     "6-7: Bow_R + armor_Iron_R + Ragdoll_Do_R; "
     "8: hammer_R + armor_Iron_R + Android_Do_R"},
    {5, 17, 10,
     "0-1: chainSaw_R + armor_Roman_R + Ragdoll_Do_R; "
     "2-3: shovel_R + Ragdoll_Do_R; "
     "4: pike_R + armor_Persion_R + Bambo_Do_R; "
     "5: chainSaw_R + Bone_Do_R; "
     "6-7: hammer_R + armor_Iron_R + Bone_Do_R; "
     "8: Shotgun_R + armor_Roman_R + chainSaw_R + armor_Roman_R + Android_Do_R; "
     "9: Android_Do_R"},
    {6, 19, 12,
     "0-1: shovel_R + Ragdoll_Do_R; "
     "2: cross_R + armor_Persion_R + Ragdoll_Do_R; "
     "3-4: cross_R + Bone_Do_R; "
     "5-8: dual_sword_R + armor_Roman_R + Bone_Do_R; "
     "9: chainSaw_R + Android_Do_R; "
     "10: chainSaw_R + armor_Iron_R + Android_Do_R; "
     "11: Machine_R + armor_Musk_R + Android_Do_R"},
    {7, 23, 12,
     "0-1: dual_sword_R + armor_Roman_R + Bone_Do_R; "
     "2: chainSaw_R + Bone_Do_R; "
     "3: chainSaw_R + armor_Roman_R + Bone_Do_R; "
     "4-6: hammer_R + armor_Persion_R + Ragdoll_Do_R; "
     "7: Shotgun_R + armor_Persion_R + Ragdoll_Do_R; "
     "8: Magic_R + armor_Iron_R + Bambo_Do_R; "
     "9-10: Shotgun_R + armor_Persion_R + Android_Do_R; "
     "11: Rifle_R + armor_Musk_R + Android_Do_R"},
    {8, 24, 13,
     "0-1: shovel_R + Bone_Do_R; "
     "2-3: dual_sword_R + armor_Roman_R + Bone_Do_R; "
     "4-5: Shotgun_R + armor_Persion_R + Bone_Do_R; "
     "6-7: cross_R + armor_Persion_R + Bone_Do_R; "
     "8: chainSaw_R + Android_Do_R; "
     "9: hammer_R + Android_Do_R; "
     "10: hammer_R + armor_Musk_R + Android_Do_R; "
     "11: arbiter_R + armor_Miliki_R + shield_Police_R + arbiter_R + armor_Miliki_R + "
     "shield_Police_R + Android_Do_R + Android_Do_R"},
    {9, 24, 13,
     "0-2: Pistol_R + armor_Roman_R + Ragdoll_Do_R; "
     "3-4: shovel_R + Ragdoll_Do_R; "
     "5: hammer_R + Ragdoll_Do_R; "
     "6: hammer_R + armor_Miliki_R + Android_Do_R; "
     "7: cross_R + armor_Musk_R + Android_Do_R; "
     "8-9: Machine_R + armor_Musk_R + Android_Do_R; "
     "10-11: arbiter_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "12: Magic_R + Bone_Do_R"},
    {10, 31, 15,
     "0: lightBlue_R + armor_Persion_R + Ragdoll_Do_R; "
     "1: lightRed_R + armor_Persion_R + Ragdoll_Do_R; "
     "2-3: stormbreake_R + Ragdoll_Do_R; "
     "4-5: stormbreake_R + armor_Persion_R + Ragdoll_Do_R; "
     "6-7: Shotgun_R + armor_Miliki_R + Bone_Do_R; "
     "8-9: Rifle_R + armor_Iron_R + Bone_Do_R; "
     "10-11: arbiter_R + armor_Miliki_R + shield_Police_R + Bone_Do_R; "
     "12: Pistol_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "13-14: tesla_R + armor_Star_R + Android_Do_R"},
    {11, 19, 9,
     "0-1: mace_R + armor_Roman_R + Bone_Do_R; "
     "2: shovel_R + armor_Miliki_R + shield_Police_R + Bambo_Do_R; "
     "3: chainSaw_R + armor_Musk_R + Ragdoll_Do_R; "
     "4: armor_Musk_R + shield_Power_R + Bone_Do_R; "
     "5: ruyi_R + Android_Do_R; "
     "6: arbiter_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "7: Rifle_R + armor_Miliki_R + Android_Do_R; "
     "8: Machine_R + armor_Star_R + Bone_Do_R"},
    {12, 23, 12,
     "0-1: cerberus_R + armor_Roman_R + Bone_Do_R; "
     "2-3: shovel_R + armor_China_R + Bambo_Do_R; "
     "4-6: pollase_R + armor_China_R + Ragdoll_Do_R; "
     "7: ruyi_R + Android_Do_R; "
     "8: Sniper_R + armor_Miliki_R + Android_Do_R; "
     "9: Rifle_R + armor_Musk_R + Android_Do_R; "
     "10: Magic_R + armor_Miliki_R + Android_Do_R; "
     "11: Sonic_R + armor_Star_R + Android_Do_R"},
    {13, 19, 10,
     "0-1: mace_R + armor_Roman_R + Bone_Do_R; "
     "2: arbiter_R + armor_Roman_R + Android_Do_R; "
     "3: arbiter_R + armor_Musk_R + Ragdoll_Do_R; "
     "4: armor_Musk_R + shield_Power_R + Bone_Do_R; "
     "5: hammer_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "6: Sniper_R + armor_Musk_R + Android_Do_R; "
     "7: Shotgun_R + armor_Miliki_R + Android_Do_R; "
     "8: Rocket_R + armor_Miliki_R + Android_Do_R; "
     "9: hwacha_R"},
    {14, 21, 11,
     "0-1: lightBlue_R + armor_Roman_R + Android_Do_R; "
     "2-3: stormbreake_R + armor_China_R + Android_Do_R; "
     "4: pollase_R + armor_China_R + Ragdoll_Do_R; "
     "5: arbiter_R + armor_China_R + Android_Do_R; "
     "6: hammer_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "7: Flame_R + armor_Miliki_R + Android_Do_R; "
     "8: ShotgunAuto_R + armor_Miliki_R + Android_Do_R; "
     "9: Machine_R + armor_Star_R + Android_Do_R; "
     "10: trebuchet_R"},
    {15, 17, 9,
     "0: mace_R + armor_Iron_R + Android_Do_R; "
     "1: stormbreake_R + armor_Miliki_R + shield_Police_R + Bambo_Do_R; "
     "2: stormbreake_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "3: pollase_R + Android_Do_R; "
     "4: Pistol_R + armor_Musk_R + Android_Do_R; "
     "5: Rocket_R + armor_Musk_R + Android_Do_R; "
     "6: Shotgun_R + armor_Musk_R + Android_Do_R; "
     "7: Rocket_R + armor_Miliki_R + Android_Do_R; "
     "8: mcBallisa_R"},
    {16, 19, 10,
     "0-1: cerberus_R + armor_Roman_R + Android_Do_R; "
     "2: arbiter_R + armor_China_R + shield_Magic_R + Android_Do_R; "
     "3: arbiter_R + armor_China_R + Bone_Do_R; "
     "4: pollase_R + Android_Do_R; "
     "5: hammer_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "6: Rifle_R + armor_Miliki_R + Android_Do_R; "
     "7: Sniper_R + armor_Star_R + Android_Do_R; "
     "8: Sonic_R + armor_Musk_R + Android_Do_R; "
     "9: trebuchet_R"},
    {17, 18, 9,
     "0: chainSaw_R + armor_Iron_R + Bone_Do_R; "
     "1: stormbreake_R + armor_Miliki_R + shield_Police_R + Bambo_Do_R; "
     "2: pollase_R + armor_Musk_R + Bone_Do_R; "
     "3: arbiter_R + armor_Musk_R + shield_Power_R + Android_Do_R; "
     "4: Shotgun_R + armor_Musk_R + Android_Do_R; "
     "5: Flame_R + armor_Musk_R + Android_Do_R; "
     "6: ShotgunAuto_R + armor_Musk_R + Android_Do_R; "
     "7: Machine_R + armor_Star_R + Android_Do_R; "
     "8: panzer_R"},
    {18, 21, 10,
     "0-1: stormbreake_R + armor_Roman_R + Ragdoll_Do_R; "
     "2: arbiter_R + armor_China_R + Android_Do_R; "
     "3: ruyi_R + armor_China_R + Android_Do_R; "
     "4: Flame_R + armor_China_R + Ragdoll_Do_R; "
     "5: hammer_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "6: Rifle_R + armor_Miliki_R + Android_Do_R; "
     "7: Shotgun_R + armor_Musk_R + Android_Do_R; "
     "8: tesla_R + armor_Miliki_R + Android_Do_R; "
     "9: Java_R + armor_Miliki_R + Android_Do_R"},
    {19, 18, 9,
     "0: chainSaw_R + armor_Roman_R + Ragdoll_Do_R; "
     "1: chainSaw_R + armor_Musk_R + Bambo_Do_R; "
     "2: arbiter_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "3: arbiter_R + armor_China_R + shield_Magic_R + Android_Do_R; "
     "4: Shotgun_R + armor_Musk_R + Android_Do_R; "
     "5: Rocket_R + armor_Musk_R + Android_Do_R; "
     "6: Rocket_R + armor_Miliki_R + Android_Do_R; "
     "7: Magic_R + armor_Star_R + Bone_Do_R; "
     "8: mcBallisa_R"},
    {20, 22, 11,
     "0-1: stormbreake_R + armor_Iron_R + Ragdoll_Do_R; "
     "2-3: arbiter_R + armor_China_R + Android_Do_R; "
     "4: ruyi_R + armor_Musk_R + Android_Do_R; "
     "5: arbiter_R + armor_China_R + shield_Magic_R + Android_Do_R; "
     "6: hammer_R + armor_Musk_R + shield_Power_R + Android_Do_R; "
     "7: Rifle_R + armor_Miliki_R + Android_Do_R; "
     "8: Android_Do_R; "
     "9: tesla_R + armor_Miliki_R + Android_Do_R; "
     "10: xm25_R + armor_Star_R + Android_Do_R"},
    {21, 28, 16,
     "0-2: pollase_R + armor_Roman_R + Ragdoll_Do_R; "
     "3-5: stormbreake_R + armor_Musk_R + Bone_Do_R; "
     "6: arbiter_R + armor_China_R + Android_Do_R; "
     "7-8: hammer_R + armor_Persion_R + Android_Do_R; "
     "9: Rifle_R + armor_Musk_R + Android_Do_R; "
     "10: ShotgunAuto_R + armor_Miliki_R + Android_Do_R; "
     "11: tesla_R + armor_Star_R + Android_Do_R; "
     "12-13: Sonic_R + armor_Star_R + Android_Do_R; "
     "14-15: mcBallisa_R"},
    {22, 28, 14,
     "0-1: pollase_R + armor_Iron_R + Ragdoll_Do_R; "
     "2-3: stormbreake_R + armor_Miliki_R + shield_Police_R + Ragdoll_Do_R; "
     "4: arbiter_R + armor_Miliki_R + shield_Police_R + Ragdoll_Do_R; "
     "5: hammer_R + armor_China_R + shield_Magic_R + Ragdoll_Do_R; "
     "6-7: Rocket_R + armor_Musk_R + Bone_Do_R; "
     "8: ShotgunAuto_R + armor_Musk_R + Bone_Do_R; "
     "9: tesla_R + armor_Star_R + Bone_Do_R; "
     "10-11: Magic_R + armor_Miliki_R + Bone_Do_R; "
     "12-13: trebuchet_R"},
    {23, 28, 15,
     "0-1: lightBlue_R + armor_Roman_R + Bone_Do_R; "
     "2: lightRed_R + armor_Roman_R + Bone_Do_R; "
     "3-4: pollase_R + armor_Musk_R + Android_Do_R; "
     "5: ruyi_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "6: ruyi_R + armor_China_R + shield_Magic_R + Android_Do_R; "
     "7: Shotgun_R + armor_Musk_R + Android_Do_R; "
     "8-9: ShotgunAuto_R + armor_Miliki_R + Bone_Do_R; "
     "10-11: Magic_R + armor_Star_R + Android_Do_R; "
     "12: armor_Musk_R + Magic_R + Android_Do_R; "
     "14-15: panzer_R"},
    {24, 35, 16,
     "0-1: arbiter_R + armor_China_R + Bone_Do_R; "
     "2-4: arbiter_R + armor_Miliki_R + shield_Police_R + Bone_Do_R; "
     "5: ruyi_R + armor_Musk_R + Android_Do_R; "
     "6-7: ruyi_R + armor_Musk_R + shield_Power_R + Android_Do_R; "
     "8: Shotgun_R + armor_Musk_R + Android_Do_R; "
     "9-10: arbiter_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "11: Magic_R + armor_Star_R + Android_Do_R; "
     "12-13: Rocket_R + armor_Star_R + Android_Do_R; "
     "14-15: panzer_R"},
    {25, 32, 15,
     "0: lightRed_R + armor_China_R + Android_Do_R; "
     "1-3: arbiter_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "4: ruyi_R + armor_Musk_R + Bone_Do_R; "
     "5: ruyi_R + armor_Musk_R + shield_Police_R + Android_Do_R; "
     "6-7: Rocket_R + armor_Musk_R + Android_Do_R; "
     "8-9: arbiter_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "10-12: Magic_R + armor_Star_R + Android_Do_R; "
     "13-14: panzer_R"},
    {26, 18, 15,
     "0-1: ruyi_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "2-3: arbiter_R + armor_Musk_R + Ragdoll_Do_R; "
     "4-5: Magic_R + armor_Star_R + Android_Do_R; "
     "6-7: mcBallisa_R; "
     "8: terminator_R; "
     "9: dragon_R; "
     "10: saber_R; "
     "11: saber_R + hwacha_R; "
     "12-13: Sonic_R + armor_Star_R + Android_Do_R"},
    {27, 20, 17,
     "0-1: ruyi_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "2-4: arbiter_R + armor_Musk_R + Ragdoll_Do_R; "
     "5-6: Magic_R + armor_Star_R + Android_Do_R; "
     "7-8: mcBallisa_R; "
     "9: terminator_R; "
     "10-11: kingkong_R + saber_R; "
     "12: hwacha_R; "
     "13-14: Magic_R + armor_Miliki_R + Android_Do_R"},
    {28, 20, 18,
     "0-1: lightBlue_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "2-4: arbiter_R + armor_China_R + Ragdoll_Do_R; "
     "5-6: Magic_R + armor_Star_R + Android_Do_R; "
     "7-8: trebuchet_R; "
     "9: terminator_R; "
     "10: terminator_R + dragon_R + hwacha_R; "
     "11: saber_R; "
     "12: saber_R + hwacha_R; "
     "13-14: Magic_R + armor_Musk_R + Android_Do_R"},
    {29, 20, 19,
     "0-1: lightBlue_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "2-3: arbiter_R + armor_China_R + Android_Do_R; "
     "4-5: ruyi_R + armor_China_R + shield_Magic_R + Android_Do_R; "
     "6-8: trebuchet_R; "
     "9: terminator_R; "
     "10: terminator_R + kingkong_R + hwacha_R; "
     "11: kingkong_R + saber_R; "
     "12: saber_R + hwacha_R; "
     "13-14: xmenBlast_R + armor_Musk_R + Android_Do_R"},
    {30, 28, 22,
     "0-2: lightBlue_R + armor_Miliki_R + shield_Police_R + Android_Do_R; "
     "3-5: arbiter_R + armor_Star_R + Android_Do_R; "
     "6-8: ruyi_R + armor_China_R + shield_Magic_R + Android_Do_R; "
     "9: trebuchet_R + dragon_R; "
     "10: trebuchet_R + dragon_R + hwacha_R; "
     "11: trebuchet_R + saber_R; "
     "12: kingkong_R + saber_R + hwacha_R; "
     "13: Magic_R + armor_Star_R + kingkong_R + Android_Do_R; "
     "14: Magic_R + armor_Star_R + Android_Do_R"},
};

// The templates at each point of a row, its ranges expanded.
std::map<int, std::string> Expand(const std::string& points) {
    // Points that the row does not mention get no key, which the caller reads as an empty point.
    // Were a point named twice, the later part would replace the earlier one.
    std::map<int, std::string> out;
    std::size_t at = 0;
    while (at < points.size()) {
        std::size_t end = points.find("; ", at);
        // The last part has no separator behind it, so it runs to the end of the string.
        if (end == std::string::npos) end = points.size();
        const std::string part = points.substr(at, end - at);
        const std::size_t colon = part.find(": ");
        const std::string range = part.substr(0, colon);
        // The dash is looked for in the text before the colon only, so a dash in a template's name
        // could not be taken for a range.
        const std::size_t dash = range.find('-');
        // Without a dash the search gives npos, and substr(0, npos) is the whole text: "12" gives
        // 12 for both ends. With "4-6" the dash is at 1, so from is 4 and to is 6.
        const int from = std::stoi(range.substr(0, dash));
        const int to = dash == std::string::npos ? from : std::stoi(range.substr(dash + 1));
        // Both ends belong to the range: "4-6" fills points 4, 5 and 6 with the same list.
        for (int p = from; p <= to; ++p)
            out[p] = part.substr(colon + 2);
        // Steps over the two characters of the separator. After the last part this lands 2 beyond
        // the size, which ends the loop before the position is used again.
        at = end + 2;
    }
    return out;
}

// Compares each shipped wave with its hand-written row in three ways, each catching what the
// others miss: the text at each point, the order of the entries across points, and the totals.
TEST(EndlessDataTest, TheShippedWavesAreTheThirtyAsWritten) {
    const EndlessTable t = Shipped();
    // ASSERT and not EXPECT, because the loop indexes the shipped waves by the rows' numbers and a
    // shorter table would be read past its end.
    ASSERT_EQ(t.waves.size(), std::size(kWaves));
    for (const WaveRow& row : kWaves) {
        SCOPED_TRACE("wave " + std::to_string(row.wave));
        // The row names its wave from 1 while the vector starts at 0, so wave 23 is element 22.
        const EndlessWave& wave = t.waves[static_cast<std::size_t>(row.wave - 1)];
        const std::map<int, std::string> expected = Expand(row.points);
        // Runs over all sixteen points and not just those in the row, so that a template sent to a
        // point the row leaves out, such as point 13 of wave 23, also fails.
        for (int point = 0; point < 16; ++point) {
            // A lookup with find leaves the constant map alone and tells a missing point from a
            // listed one.
            const auto it = expected.find(point);
            EXPECT_EQ(At(wave, point), it == expected.end() ? "" : it->second) << "point " << point;
        }
        // These counts take in every entry of the wave, so one at a point outside 0 to 15, which
        // the loop above does not visit, would still upset a total.
        int equipment = 0, people = 0, last = 0;
        for (const EndlessWaveEntry& e : wave.entries) {
            (e.person ? people : equipment) += 1;
            // At() picks out one point at a time and cannot see how the points are interleaved:
            // entries ordered 0, 1, 0 would give the same texts as 0, 0, 1. Starting from 0 also
            // rules out a negative point.
            EXPECT_GE(e.point, last) << "entries go point by point";
            last = e.point;
        }
        EXPECT_EQ(equipment, row.equipment);
        EXPECT_EQ(people, row.people);
    }
}

TEST(EndlessDataTest, TheShippedTableHasThirtyWavesOverSixteenPointsAndTheSixStepLadder) {
    const EndlessTable t = Shipped();
    // Guards the fixed indices below, which go up to element 29.
    ASSERT_EQ(t.waves.size(), 30u);
    // The waves use points 0 to 15, so at least sixteen positions are needed; more would pass
    // here.
    EXPECT_GE(t.pointRightX.size(), 16u);
    // No fewer reward positions than the ladder has steps.
    EXPECT_GE(t.pointLeftRewardX.size(), 6u);
    EXPECT_GT(t.towerHealth, 0);
    // Rows as the table gives them: ranges expand, the order at a point is kept.
    EXPECT_EQ(At(t.waves[0], 0), "woon_R + Ragdoll_Do_R");
    // Wave 4 gives this list for the range 0 to 1, so reading its upper end shows that the range
    // was expanded and not just stored at its first point.
    EXPECT_EQ(At(t.waves[3], 1), "sword_R + armor_Leather_R + Ragdoll_Do_R");
    // Wave 8 sends the same equipment twice to one point, followed by two fighters. Repeated names
    // must stay as separate entries, in this order; merging equal ones would lose a whole set.
    EXPECT_EQ(At(t.waves[7], 11),
              "arbiter_R + armor_Miliki_R + shield_Police_R + arbiter_R + armor_Miliki_R + "
              "shield_Police_R + Android_Do_R + Android_Do_R");
    // Wave 23 leaves point 13 empty.
    EXPECT_EQ(At(t.waves[22], 12), "armor_Musk_R + Magic_R + Android_Do_R");
    EXPECT_EQ(At(t.waves[22], 13), "");
    // The upper end of the range 14 to 15, and the last point in use: the gap at 13 must not shift
    // later points down.
    EXPECT_EQ(At(t.waves[22], 15), "panzer_R");
    // Counts per wave, people being the fighters, pets and machines.
    const int people[30] = {3,  5, 6,  9, 10, 12, 12, 13, 13, 15, 9,  12, 10, 11, 9,
                            10, 9, 10, 9, 11, 16, 14, 15, 16, 15, 15, 17, 18, 19, 22};
    // The person flag is counted here against a list of its own, apart from the rows above. For
    // wave 1 that is three fighters out of six entries, the other three being weapons.
    for (int i = 0; i < 30; ++i) {
        int n = 0;
        for (const EndlessWaveEntry& e : t.waves[i].entries)
            n += e.person ? 1 : 0;
        EXPECT_EQ(n, people[i]) << "wave " << i + 1;
    }
    const int prices[6] = {1500, 3500, 7000, 10000, 14000, 20000};
    // Checked before the prices, since the loop and the lines after it index the steps directly.
    ASSERT_EQ(t.ladder.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t.ladder[i].price, prices[i]);
    // The order inside a step matters, as these checks go by position: the first step lists its
    // guard before the item. The fifth step, priced at 14000, opens with a machine in the same
    // place.
    EXPECT_EQ(t.ladder[0].spawns[0].name, "Ragdoll_Xanh_L");
    EXPECT_EQ(t.ladder[0].spawns[0].role, EndlessLadderSpawn::Role::Guard);
    EXPECT_EQ(t.ladder[0].spawns[1].role, EndlessLadderSpawn::Role::Item);
    EXPECT_EQ(t.ladder[4].spawns[0].role, EndlessLadderSpawn::Role::Machine);
}

// Each case is the shipped text with a single change, so a refusal can be put down to that change.
// The text is parsed from memory, and the file on disk is only read.
TEST(EndlessDataTest, AFaultyFileIsRefusedNamingTheKey) {
    std::string text;
    {
        // The inner block closes the file as soon as its text is copied.
        std::ifstream in(GameAssetsPath() + "/data/endless.json");
        // This iterator hands over each character, blanks and line breaks included, and the empty
        // braces stand for the end of the stream. Blanks must survive, because patterns such as
        // "equipment": 3 contain one.
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Works on a copy, so the changes do not pile up from case to case. The pattern must match the
    // file letter for letter: writing the same data with other spacing would make it go missing.
    auto replaced = [&text](const std::string& from, const std::string& to) {
        std::string s = text;
        // Only the first place where the pattern occurs is changed, which is enough to spoil the
        // file.
        const auto at = s.find(from);
        // Reports a pattern that is no longer in the file by its own text. The copy then goes back
        // unchanged, and without this message the case would look like a fault that the parser let
        // through.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    struct Case {
        // Printed when the parser accepts the text, so it says what was wrong with it.
        const char* what;
        std::string text;
    };
    // The faults cover names, sides, totals, indices, roles, limits and the syntax itself. Wave 1
    // has three weapons, so claiming 4 contradicts its own entries. Point 16 is one past the last
    // used index, 15; a longer list of positions would make it valid, and this case would have to
    // move up with it.
    const Case cases[] = {
        {"an unknown template", replaced("\"woon_R\"", "\"spoon_R\"")},
        {"a green template in a red wave", replaced("\"woon_R\"", "\"woon_L\"")},
        {"a red template on the ladder", replaced("\"Bow_L\"", "\"Bow_R\"")},
        {"a count that the row does not match", replaced("\"equipment\": 3", "\"equipment\": 4")},
        {"a point beyond the list", replaced("[2, \"sword_R\"", "[16, \"sword_R\"")},
        {"an unknown role", replaced("\"guard\"]", "\"boss\"]")},
        {"a tower without health", replaced("\"towerHealth\": 12000", "\"towerHealth\": 0")},
        {"not JSON", "{"},
    };
    for (const Case& c : cases) {
        // A new table for each case, so nothing left by one parse can affect the next.
        EndlessTable out;
        EXPECT_FALSE(EndlessData::Parse("endless.json", c.text, out)) << c.what;
    }
    EndlessTable out;
    // The counterpart to the refusals: the same text without a change must be accepted. Otherwise
    // a parser that refused everything would pass all the cases above.
    EXPECT_TRUE(EndlessData::Parse("endless.json", text, out));
}

}  // namespace
}  // namespace rf::test

namespace rf::test {
namespace {

// Unlike the tests above, which need only the file, this one runs in the sandbox world, because
// the templates' references are filled in by the game's own setup.
class EndlessTemplatesTest : public SandboxFixture {};

// Every template a wave or the ladder names is registered in the game: nothing the endless run
// sends or sells is an empty reference.
TEST_F(EndlessTemplatesTest, EveryWaveAndLadderTemplateExists) {
    // Takes the table the game itself holds instead of loading another, so the test looks at the
    // data the endless run would use.
    const EndlessTable& t = EndlessData::Current().table;
    const Equids& e = DataAssets::Current().dataEquids.data;
    // Each entry carries, beside its name, a pointer to a member of Equids, and e.*entry.field
    // reads that member from the loaded data. A name can be known to the parser while its member
    // is still null, so a file that parses well does not make this check needless.
    for (std::size_t w = 0; w < t.waves.size(); ++w)
        for (const EndlessWaveEntry& entry : t.waves[w].entries)
            EXPECT_NE(e.*entry.field, nullptr) << "wave " << w + 1 << ": " << entry.name;
    // The ladder's spawns are looked up in the same way, so what is sold is held to the same rule
    // as what is sent.
    for (const EndlessLadderStep& step : t.ladder)
        for (const EndlessLadderSpawn& spawn : step.spawns)
            EXPECT_NE(e.*spawn.field, nullptr) << spawn.name;
}

}  // namespace
}  // namespace rf::test
