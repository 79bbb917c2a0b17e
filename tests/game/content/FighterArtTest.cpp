#include "game/content/FighterArt.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/content/FighterKinds.h"

namespace rf {
namespace {

using BP = BodyPart;

bool Disjoint(Rect a, Rect b) {
    return !a.Overlaps(b);
}

// Every rectangle lies on the sheet, and no two pictures share a pixel (except the two arms and
// the two legs, which show the same picture).
TEST(FighterLayout, RectanglesFitTheSheetAndDoNotOverlap) {
    for (FighterKind kind : FighterKinds::All()) {
        const FighterLayout& l = FighterKinds::Get(kind).layout;
        SCOPED_TRACE(FighterKinds::TemplateName(kind, true));
        Rect sheet(0, 0, static_cast<float>(l.sheetWidth), static_cast<float>(l.sheetHeight));
        std::vector<Rect> pictures;
        for (BP p : {BP::Head, BP::Body1, BP::Body2, BP::Body3, BP::UpHandLeft, BP::LowerHandLeft,
                     BP::UpLegLeft, BP::LowerLegLeft})
            pictures.push_back(l[p].rect);
        pictures.push_back(l.footRect);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            EXPECT_EQ(Rect::Intersect(pictures[i], sheet), pictures[i]) << i;
            for (std::size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_TRUE(Disjoint(pictures[i], pictures[j])) << i << " and " << j;
        }
        EXPECT_EQ(l[BP::UpHandLeft].rect, l[BP::UpHandRight].rect);
        EXPECT_EQ(l[BP::LowerLegLeft].rect, l[BP::LowerLegRight].rect);
    }
}

// The rectangles of the painted kinds hold the pixels their wounds are painted at.
TEST(FighterLayout, PaintedKindsCoverTheirWoundBands) {
    struct Band {
        FighterKind kind;
        BP part;
        Rect band;  // columns and rows, inclusive, as x, y, width, height
    };
    const Band bands[] = {
        {FighterKind::Ragdoll, BP::Head, {0, 41, 14, 14}},
        {FighterKind::Ragdoll, BP::Body1, {1, 28, 12, 12}},
        {FighterKind::Ragdoll, BP::Body3, {1, 0, 12, 14}},
        {FighterKind::Ragdoll, BP::LowerLegLeft, {31, 5, 6, 20}},
        {FighterKind::Android, BP::Head, {4, 41, 14, 14}},
        {FighterKind::Android, BP::Body2, {5, 15, 12, 12}},
        {FighterKind::Android, BP::UpLegRight, {35, 26, 6, 19}},
        {FighterKind::Bambo, BP::Body1, {22, 31, 8, 9}},
        {FighterKind::Bambo, BP::UpHandLeft, {37, 22, 4, 17}},
        {FighterKind::Bambo, BP::LowerLegLeft, {52, 5, 4, 20}},
    };
    for (const Band& b : bands) {
        Rect r = FighterKinds::Get(b.kind).layout[b.part].rect;
        EXPECT_EQ(Rect::Intersect(r, b.band), b.band)
            << FighterKinds::TemplateName(b.kind, true) << " part " << static_cast<int>(b.part);
    }
}

// Standing straight, the parts stack up in order on one centre line, and each joint lies inside
// both pictures it joins (so the figure shows no gaps).
TEST(FighterLayout, PartsStackOnTheCentreLine) {
    for (FighterKind kind : FighterKinds::All()) {
        const FighterLayout& l = FighterKinds::Get(kind).layout;
        for (int i = 0; i < 12; ++i) {
            BP p = static_cast<BP>(i);
            EXPECT_FLOAT_EQ(l.PivotOffset(p).x, 0.0f);
            if (!l[p].hasParent) continue;
            const PartLayout& part = l[p];
            const PartLayout& parent = l[part.parent];
            EXPECT_TRUE(part.jointY > part.rect.y && part.jointY < part.rect.yMax()) << i;
            EXPECT_TRUE(part.parentJointY > parent.rect.y && part.parentJointY < parent.rect.yMax())
                << i;
        }
        EXPECT_GT(l.PivotOffset(BP::Head).y, 0.0f);
        EXPECT_LT(l.PivotOffset(BP::LowerLegLeft).y, l.PivotOffset(BP::UpLegLeft).y);
        EXPECT_LT(l.PivotOffset(BP::UpLegLeft).y, l.PivotOffset(BP::Body3).y);
    }
}

// Every part shows something, the two sides differ in their clothing, and one side's sheet is
// painted only once.
TEST(FighterArt, SheetsShowEveryPartAndTellTheSidesApart) {
    for (FighterKind kind : FighterKinds::All()) {
        SCOPED_TRACE(FighterKinds::TemplateName(kind, true));
        auto green = FighterArt::Sheet(kind, true);
        auto red = FighterArt::Sheet(kind, false);
        ASSERT_TRUE(green && red);
        EXPECT_EQ(green, FighterArt::Sheet(kind, true));
        int differing = 0;
        for (int i = 0; i < 12; ++i) {
            auto sprite = FighterArt::PartSprite(kind, true, static_cast<BP>(i));
            ASSERT_TRUE(sprite);
            Rect r = sprite->rect();
            int opaque = 0;
            for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
                for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                    opaque += green->GetPixel32(x, y).a == 255 ? 1 : 0;
                    differing += green->GetPixel32(x, y) == red->GetPixel32(x, y) ? 0 : 1;
                }
            EXPECT_GT(opaque, 0) << "part " << i;
        }
        EXPECT_GT(differing, 20);
        auto foot = FighterArt::FootSprite(kind, true);
        ASSERT_TRUE(foot);
        EXPECT_EQ(foot->rect(), FighterKinds::Get(kind).layout.footSprite);
    }
}

// The body-sprite records name sprites `<stem>_<field>_<side>`; each name finds the sprite the
// templates show, and nothing else matches.
TEST(FighterArt, SpritesByRecordName) {
    EXPECT_EQ(FighterArt::FindSprite("Ragdoll_Head_L"),
              FighterArt::PartSprite(FighterKind::Ragdoll, true, BP::Head));
    EXPECT_EQ(FighterArt::FindSprite("Bambo_LowHandRight_R"),
              FighterArt::PartSprite(FighterKind::Bambo, false, BP::LowerHandRight));
    EXPECT_EQ(FighterArt::FindSprite("Android_LowLegLeft_L"),
              FighterArt::PartSprite(FighterKind::Android, true, BP::LowerLegLeft));
    EXPECT_EQ(FighterArt::FindSprite("Bone_LegRight_R"),
              FighterArt::FootSprite(FighterKind::Bone, false));
    EXPECT_EQ(FighterArt::FindSprite("MutanGreen_Body2_L"),
              FighterArt::PartSprite(FighterKind::MutanGreen, true, BP::Body2));
    EXPECT_EQ(FighterArt::FindSprite("Mutan_Body2_L"),
              FighterArt::PartSprite(FighterKind::Mutan, true, BP::Body2));
    for (const char* bad : {"Ragdoll_Head", "Ragdoll_Head_X", "Robot_Head_L", "Ragdoll_Neck_L", ""})
        EXPECT_EQ(FighterArt::FindSprite(bad), nullptr) << bad;
}

// The kinds' template names are the pairs the sandbox places.
TEST(FighterKinds, TemplateNamesAndFlags) {
    EXPECT_EQ(FighterKinds::TemplateName(FighterKind::Ragdoll, true), "Ragdoll_Xanh_L");
    EXPECT_EQ(FighterKinds::TemplateName(FighterKind::MutanGreen, false), "MutanGreen_Do_R");
    std::set<std::string> names;
    for (FighterKind kind : FighterKinds::All()) {
        const FighterKindSpec& s = FighterKinds::Get(kind);
        names.insert(FighterKinds::TemplateName(kind, true));
        names.insert(FighterKinds::TemplateName(kind, false));
        // Exactly one body kind flag per fighter.
        EXPECT_EQ(s.isRagdoll + s.isAndroid + s.isBambo + s.isBone, 1) << s.stem;
        // Only the big kinds keep their art unpainted.
        EXPECT_EQ(s.isBoss, s.isBoss_Texture) << s.stem;
    }
    EXPECT_EQ(names.size(), 16u);
}

// Every part starts above the first limit at which its family shows a wound (or, for bone,
// the limit at which it breaks or dies), so a fresh fighter is whole.
TEST(FighterKinds, PartsStartAboveTheirFirstLimit) {
    using Limits = std::array<float, 12>;
    auto perPart = [](float h, float b1, float b2, float b3, float uh, float lh, float ul,
                      float ll) { return Limits{h, b1, b2, b3, uh, uh, lh, lh, ul, ul, ll, ll}; };
    const std::tuple<BodyFamily, Limits> families[] = {
        {BodyFamily::Ragdoll, perPart(260, 988, 1235, 865, 309, 247, 371, 185)},
        {BodyFamily::Android, perPart(650, 2600, 3250, 2275, 813, 650, 1300, 975)},
        {BodyFamily::Bambo, perPart(390, 1235, 1482, 988, 309, 247, 618, 556)},
        {BodyFamily::Bone, perPart(130, 394, 518, 333, 155, 124, 186, 93)},
    };
    for (FighterKind kind : FighterKinds::All()) {
        const FighterKindSpec& s = FighterKinds::Get(kind);
        for (const auto& [family, limits] : families) {
            if (family != s.family) continue;
            for (int i = 0; i < 12; ++i)
                EXPECT_GT(s.health[i], limits[i]) << s.stem << " part " << i;
        }
    }
}

}  // namespace
}  // namespace rf
