// The painting tables: the shipped files keep the rules that relate their numbers and
// pictures, and a bad file is refused with its file and key named.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "game/content/FighterLayout.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tests/game/painting/PaintingTestKit.h"

namespace rf::test {
namespace {

using S = MarkPattern::Shade;

struct Counts {
    int red1 = 0, red2 = 0, red3 = 0, clear = 0;
    int all() const { return red1 + red2 + red3 + clear; }
    bool operator==(const Counts&) const = default;
};

Counts Count(const MarkPattern& m) {
    Counts c;
    for (const auto& cell : m.cells) {
        c.red1 += cell.shade == S::Red1;
        c.red2 += cell.shade == S::Red2;
        c.red3 += cell.shade == S::Red3;
        c.clear += cell.shade == S::Clear;
    }
    return c;
}

// (x, y) -> shade, with the rows moved by `dy`.
std::map<std::pair<int, int>, S> Cells(const MarkPattern& m, int dy = 0) {
    std::map<std::pair<int, int>, S> out;
    for (const auto& c : m.cells)
        out[{c.x, c.y + dy}] = c.shade;
    return out;
}

class PaintingTablesTest : public TestWorld {
  protected:
    const PaintingTables& tables() { return PaintingTables::Current(); }
};

// Every lower limit is half its upper one, rounded up; the second band of a ragdoll or android
// routine has the first band's rows and covers every pixel the first can write (one column to
// the left included), but for column 30 of the ragdoll lower leg; clear columns lie in it.
TEST_F(PaintingTablesTest, WoundLimitsAndBandsKeepTheirRules) {
    ASSERT_TRUE(tables().loaded());
    for (std::size_t k = 0; k < tables().flesh.size(); ++k) {
        const FleshWound& w = tables().flesh[k];
        SCOPED_TRACE(testing::Message() << "flesh " << k);
        EXPECT_EQ(w.lower, std::ceil(w.upper / 2));
        EXPECT_EQ(w.first.yMin, w.second.yMin);
        EXPECT_EQ(w.first.yMax, w.second.yMax);
        int reach = w.first.xMin - 1;
        if (static_cast<FleshWoundId>(k) == FleshWoundId::LowLeg_Ragdoll) {
            EXPECT_EQ(reach, 30);
            EXPECT_EQ(w.second.xMin, 31);
        } else {
            EXPECT_LE(w.second.xMin, reach);
        }
        EXPECT_EQ(w.second.xMax, w.first.xMax);
        for (int x : w.transparent)
            EXPECT_TRUE(x >= w.second.xMin && x <= w.second.xMax) << x;
    }
    for (const BlockWound& b : tables().bamboo)
        EXPECT_EQ(b.lower, std::ceil(b.upper / 2));
    const FleshWound& head = tables()[FleshWoundId::Head_Ragdoll];
    EXPECT_EQ(head.leftOut.size(), 7u);
    EXPECT_EQ(tables()[FleshWoundId::UpHand_Ragdoll].drawnOnly, (std::vector<PixelCell>{{24, 38}}));
    EXPECT_EQ(tables()[FleshWoundId::Body3_Anroid].transparent, (std::vector<int>{12, 13}));
    EXPECT_EQ(tables()[BoneWoundId::UpLeg_Bone], 186.0f);
    EXPECT_EQ(tables()[StumpId::Leg_Bambo].broken.Count(), 52);
    EXPECT_EQ(tables()[StumpId::Leg_Android].broken.Count(), 60);
    EXPECT_EQ(tables()[StumpId::LowLeg_Ragdoll].damaged.Count(), 42);
    EXPECT_EQ(tables()[StumpId::LowLeg_Ragdoll].broken.Count(), 60);
}

// The mark pictures: their sizes and shades, the lower torso's pictures 13 rows below the
// middle torso's, the patches inside their full wounds, and the ten cells in which the middle
// torso's patch differs from the upper torso's.
TEST_F(PaintingTablesTest, MarkPicturesKeepTheirCountsAndRelations) {
    const PaintingTables& t = tables();
    EXPECT_EQ(Count(t[MarkId::Body1_Dead]), (Counts{30, 21, 21, 27}));
    EXPECT_EQ(Count(t[MarkId::Body1_Dead1]), (Counts{22, 41, 4, 0}));
    EXPECT_EQ(Count(t[MarkId::Body2_Dead1]), (Counts{27, 36, 5, 0}));
    EXPECT_EQ(Count(t[MarkId::Body2_Dead]), (Counts{27, 16, 21, 36}));
    EXPECT_EQ(Cells(t[MarkId::Body3_Dead]), Cells(t[MarkId::Body2_Dead], -13));
    EXPECT_EQ(Cells(t[MarkId::Body3_Dead1]), Cells(t[MarkId::Body2_Dead1], -13));

    for (auto [full, patch] : {std::pair{MarkId::Body1_Dead, MarkId::Body1_Dead1},
                               std::pair{MarkId::Body2_Dead, MarkId::Body2_Dead1},
                               std::pair{MarkId::Body3_Dead, MarkId::Body3_Dead1}}) {
        auto f = Cells(t[full]), p = Cells(t[patch]);
        for (const auto& [cell, shade] : p)
            EXPECT_TRUE(f.count(cell)) << cell.first << ", " << cell.second;
    }
    // The upper torso's patch covers every hole of its full wound.
    auto upper = Cells(t[MarkId::Body1_Dead1]);
    for (const auto& [cell, shade] : Cells(t[MarkId::Body1_Dead]))
        if (shade == S::Clear) {
            EXPECT_TRUE(upper.count(cell));
        }

    auto middle = Cells(t[MarkId::Body2_Dead1]), moved = Cells(t[MarkId::Body1_Dead1], -13);
    int differ = 0;
    for (const auto& [cell, shade] : middle)
        differ += !moved.count(cell) || moved[cell] != shade;
    for (const auto& [cell, shade] : moved)
        differ += !middle.count(cell);
    EXPECT_EQ(differ, 10);

    // Cells come column by column from the left, each from the bottom up.
    const auto& cells = t[MarkId::Body1_Dead].cells;
    EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    }));
}

// The tables are checked against the sheets the fighter art draws for each painted kind.
TEST_F(PaintingTablesTest, TheSheetsCheckedAgainstAreTheFighterSheets) {
    const std::pair<SheetKind, FighterLayout> kinds[] = {
        {SheetKind::Ragdoll, FighterLayout::Ragdoll()},
        {SheetKind::Android, FighterLayout::Android()},
        {SheetKind::Bamboo, FighterLayout::Bambo()},
    };
    for (const auto& [kind, layout] : kinds) {
        const SheetSize sheet = PaintingTables::sheets[static_cast<std::size_t>(kind)];
        EXPECT_EQ(sheet.width, layout.sheetWidth);
        EXPECT_EQ(sheet.height, layout.sheetHeight);
    }
}

// A broken file names itself and the key, and leaves the loaded tables as they were.
TEST_F(PaintingTablesTest, BadFilesAreRefusedNamingFileAndKey) {
    using nlohmann::json;
    auto read = [](const std::string& name) {
        std::ifstream in(PaintingTables::DefaultDirectory() + "/" + name);
        return json::parse(in);
    };
    const json wounds = read("wounds.json"), marks = read("marks.json");
    struct Case {
        const char* what;
        std::function<void(json& w, json& m)> spoil;
        std::string key;  // expected in the message
    };
    const std::vector<Case> cases = {
        {"missing routine", [](json& w, json&) { w["flesh"].erase("Body2_Anroid"); },
         "flesh.Body2_Anroid: missing"},
        {"unknown key", [](json& w, json&) { w["bone"]["Tail_Bone"] = 3; },
         "bone.Tail_Bone: unknown key"},
        {"limit not a number", [](json& w, json&) { w["bamboo"]["UpLeg_Bambo"]["upper"] = "x"; },
         "bamboo.UpLeg_Bambo.upper"},
        {"band reversed",
         [](json& w, json&) {
             w["stumps"]["Leg_Android"]["broken"]["x"] = {49, 35};
         },
         "stumps.Leg_Android.broken.x"},
        {"bad cell", [](json& w, json&) { w["flesh"]["Head_Ragdoll"]["leftOut"][2] = {1}; },
         "flesh.Head_Ragdoll.leftOut[2]"},
        {"limits swapped", [](json& w, json&) { w["flesh"]["Head_Anroid"]["lower"] = 900; },
         "flesh.Head_Anroid: the lower limit"},
        {"bad shade", [](json&, json& m) { m["Body2_Dead"]["rows"][3] = "31111TTTX"; },
         "Body2_Dead.rows[3]"},
        {"ragged rows", [](json&, json& m) { m["Body3_Dead1"]["rows"][0] = "..."; },
         "Body3_Dead1.rows: rows differ in length (row 1 has 7, row 0 has 3)"},
        {"missing mark", [](json&, json& m) { m.erase("Body1_Dead"); }, "Body1_Dead: missing"},
        // Off the sheet: such bands hung the painting, such marks overflowed while loading.
        {"band to the largest int",
         [](json& w, json&) {
             w["flesh"]["Head_Ragdoll"]["first"]["x"] = {0, 2147483647};
         },
         "flesh.Head_Ragdoll.first.x[1]: expected a whole number from 0 to 63"},
        {"band around the sheet",
         [](json& w, json&) {
             w["bamboo"]["Body1_Bambo"]["second"]["y"] = {-2000000000, 2000000000};
         },
         "bamboo.Body1_Bambo.second.y[0]: expected a whole number from 0 to 63"},
        {"band a little past the edge",
         [](json& w, json&) {
             w["bamboo"]["everyHit"]["x"] = {60, 64};
         },
         "bamboo.everyHit.x[1]"},
        {"stump band below the sheet",
         [](json& w, json&) {
             w["stumps"]["LowLeg_Ragdoll"]["damaged"]["y"] = {-20000, 20000};
         },
         "stumps.LowLeg_Ragdoll.damaged.y[0]"},
        {"number beyond an int",
         [](json& w, json&) { w["flesh"]["UpLeg_Android"]["second"]["x"][0] = 1e19; },
         "flesh.UpLeg_Android.second.x[0]: expected a whole number"},
        {"column off the sheet", [](json& w, json&) { w["stumps"]["Leg_Bambo"]["edges"][0] = 64; },
         "stumps.Leg_Bambo.edges[0]"},
        {"left-out cell off the sheet",
         [](json& w, json&) {
             w["flesh"]["Head_Ragdoll"]["leftOut"][0] = {-1, 41};
         },
         "flesh.Head_Ragdoll.leftOut[0][0]"},
        {"limit beyond a float", [](json& w, json&) { w["bone"]["Head_Bone"] = 1e300; },
         "bone.Head_Bone: the number is out of range"},
        {"mark at the largest int", [](json&, json& m) { m["Body2_Dead"]["left"] = 2147483647; },
         "Body2_Dead.left: expected a whole number from 0 to 63"},
        {"mark running off the right edge", [](json&, json& m) { m["Body1_Dead"]["left"] = 60; },
         "Body1_Dead: the picture (9x12 from left 60, top 39) runs off the 64x64 sheet"},
        {"mark running off the bottom", [](json&, json& m) { m["Body3_Dead"]["top"] = 3; },
         "Body3_Dead: the picture"},
    };
    auto before = tables()[FleshWoundId::Body2_Anroid].upper;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json w = wounds, m = marks;
        c.spoil(w, m);
        TempDir dir;
        std::ofstream(dir / "wounds.json") << w.dump();
        std::ofstream(dir / "marks.json") << m.dump();
        PaintingTables& t = world.System<PaintingTables>();
        ::testing::internal::CaptureStderr();
        bool ok = t.Load(dir.path());
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ok);
        EXPECT_NE(log.find(c.key), std::string::npos) << log;
        EXPECT_NE(log.find(dir.path()), std::string::npos) << log;
        EXPECT_EQ(t[FleshWoundId::Body2_Anroid].upper, before);
        EXPECT_EQ(t[MarkId::Body1_Dead].cells.size(), 99u);
    }
    // Malformed text and a missing file.
    TempDir dir;
    std::ofstream(dir / "wounds.json") << "{\"flesh\": ";
    std::ofstream(dir / "marks.json") << marks.dump();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(world.System<PaintingTables>().Load(dir.path()));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("malformed JSON"), std::string::npos);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(world.System<PaintingTables>().Load(dir.path() + "/nowhere"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot be read"), std::string::npos);
    EXPECT_TRUE(world.System<PaintingTables>().loaded());
}

}  // namespace
}  // namespace rf::test
