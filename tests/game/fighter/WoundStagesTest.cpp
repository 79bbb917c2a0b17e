// The painted wound stages of a body part, pixel for pixel: each routine of the ragdoll,
// android and bamboo kinds at the new healths around its limits, on a part whose copy holds a
// whole patterned sheet. What the stages call is tested on whole fighters (FighterWoundsTest).

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/FighterLayout.h"
#include "game/fighter/Blance.h"
#include "game/painting/PixelColor.h"
#include "support/TestWorld.h"
#include "tests/game/painting/PaintingTestKit.h"

namespace rf::test {
namespace {

using Call = std::function<void(Blance&, int)>;

struct Routine {
    const char* name;
    Call call;
    int flesh = -1;   // index in the flesh table, or
    int bamboo = -1;  // in the bamboo table
};

Call Of(void (Blance::*f)(int)) {
    return [f](Blance& b, int d) { (b.*f)(d); };
}
Call Of(void (Blance::*f)(int, bool), bool left) {
    return [f, left](Blance& b, int d) { (b.*f)(d, left); };
}

std::vector<Routine> PaintedRoutines() {
    auto F = [](FleshWoundId id) { return static_cast<int>(id); };
    auto B = [](BlockWoundId id) { return static_cast<int>(id); };
    using FW = FleshWoundId;
    using BW = BlockWoundId;
    return {
        {"Head_Ragdoll", Of(&Blance::Head_Ragdoll), F(FW::Head_Ragdoll)},
        {"Body1_Ragdoll", Of(&Blance::Body1_Ragdoll), F(FW::Body1_Ragdoll)},
        {"Body2_Ragdoll", Of(&Blance::Body2_Ragdoll), F(FW::Body2_Ragdoll)},
        {"Body3_Ragdoll", Of(&Blance::Body3_Ragdoll), F(FW::Body3_Ragdoll)},
        {"UpHand_Ragdoll", Of(&Blance::UpHand_Ragdoll, true), F(FW::UpHand_Ragdoll)},
        {"LowerHand_Ragdoll", Of(&Blance::LowerHand_Ragdoll, false), F(FW::LowerHand_Ragdoll)},
        {"UpLeg_Ragdoll", Of(&Blance::UpLeg_Ragdoll, true), F(FW::UpLeg_Ragdoll)},
        {"LowLeg_Ragdoll", Of(&Blance::LowLeg_Ragdoll, false), F(FW::LowLeg_Ragdoll)},
        {"Head_Anroid", Of(&Blance::Head_Anroid), F(FW::Head_Anroid)},
        {"Body1_Anroid", Of(&Blance::Body1_Anroid), F(FW::Body1_Anroid)},
        {"Body2_Anroid", Of(&Blance::Body2_Anroid), F(FW::Body2_Anroid)},
        {"Body3_Anroid", Of(&Blance::Body3_Anroid), F(FW::Body3_Anroid)},
        {"UpHand_Android", Of(&Blance::UpHand_Android, false), F(FW::UpHand_Android)},
        {"LowHand_Androi", Of(&Blance::LowHand_Androi, true), F(FW::LowHand_Androi)},
        {"UpLeg_Android", Of(&Blance::UpLeg_Android, false), F(FW::UpLeg_Android)},
        {"LowLeg_Android", Of(&Blance::LowLeg_Android, true), F(FW::LowLeg_Android)},
        {"Head_BamBo", Of(&Blance::Head_BamBo), -1, B(BW::Head_BamBo)},
        {"Body1_Bambo", Of(&Blance::Body1_Bambo), -1, B(BW::Body1_Bambo)},
        {"Body2_Bambo", Of(&Blance::Body2_Bambo), -1, B(BW::Body2_Bambo)},
        {"Body3_Bambo", Of(&Blance::Body3_Bambo), -1, B(BW::Body3_Bambo)},
        {"UpHand_Bambo", Of(&Blance::UpHand_Bambo, true), -1, B(BW::UpHand_Bambo)},
        {"LowHand_Bambo", Of(&Blance::LowHand_Bambo, false), -1, B(BW::LowHand_Bambo)},
        {"UpLeg_Bambo", Of(&Blance::UpLeg_Bambo, true), -1, B(BW::UpLeg_Bambo)},
        {"LowLeg_Bambo", Of(&Blance::LowLeg_Bambo, false), -1, B(BW::LowLeg_Bambo)},
    };
}

class WoundStages : public TestWorld {
  protected:
    // A lone body part (no fighter) showing a whole 64 x 64 patterned sheet, with its copy.
    Blance* Part(bool boss = false) {
        Blance* b = nullptr;
        BuildDeferred([&] {
            GameObject* go = GameObject::Create("part");
            go->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(PatternedSheet(64, 64));
            b = go->AddComponent<Blance>();
            b->isHead_Ragdoll = true;
            b->isBoss_Texture = boss;
            b->red1a = kRed1;
            b->red2a = kRed2;
            b->red3a = kRed3;
        });
        return b;
    }
    // A lone stump painter showing a whole patterned sheet, with its copy.
    PixelColor* Painter() {
        PixelColor* p = nullptr;
        BuildDeferred([&] {
            GameObject* go = GameObject::Create("foot");
            go->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(PatternedSheet(64, 64));
            p = go->AddComponent<PixelColor>();
            p->red1a = kRed1;
            p->red2a = kRed2;
            p->red3a = kRed3;
        });
        return p;
    }
    const PaintingTables& tables() { return PaintingTables::Current(); }
};

// The layout and the part whose sprite shows what a routine paints, read from its name.
std::pair<FighterLayout, BodyPart> OwnerOf(const std::string& name) {
    FighterLayout layout = name.find("Bam") != std::string::npos       ? FighterLayout::Bambo()
                           : name.find("Ragdoll") != std::string::npos ? FighterLayout::Ragdoll()
                                                                       : FighterLayout::Android();
    auto starts = [&](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    BodyPart part = starts("Head")     ? BodyPart::Head
                    : starts("Body1")  ? BodyPart::Body1
                    : starts("Body2")  ? BodyPart::Body2
                    : starts("Body3")  ? BodyPart::Body3
                    : starts("UpHand") ? BodyPart::UpHandLeft
                    : starts("UpLeg")  ? BodyPart::UpLegLeft
                    : starts("LowLeg") ? BodyPart::LowerLegLeft
                                       : BodyPart::LowerHandLeft;
    return {layout, part};
}

bool Inside(const Rect& r, PixelCell c) {
    return r.Contains(Vector2(static_cast<float>(c.x), static_cast<float>(c.y)));
}

// At each new health around its limits, a routine paints exactly what its stage gives, drawn in
// the painting order, and applies its copy once: above the upper limit nothing; at the upper
// limit and just above the lower one the first stage; at the lower limit and below it the
// second. The bamboo head also paints its every-hit block, first.
TEST_F(WoundStages, EachRoutinePaintsItsStagePixelForPixel) {
    const int damage = 50;
    for (const Routine& r : PaintedRoutines()) {
        float upper, lower;
        if (r.flesh >= 0) {
            upper = tables().flesh[r.flesh].upper;
            lower = tables().flesh[r.flesh].lower;
        } else {
            upper = tables().bamboo[r.bamboo].upper;
            lower = tables().bamboo[r.bamboo].lower;
        }
        enum Stage { None, First, Second };
        const std::pair<float, Stage> healths[] = {{upper + 1, None},
                                                   {upper, First},
                                                   {lower + 1, First},
                                                   {lower, Second},
                                                   {lower - 1000, Second}};
        for (auto [health, stage] : healths) {
            SCOPED_TRACE(testing::Message() << r.name << " new health " << health);
            std::uint64_t seed = static_cast<std::uint64_t>(health) + 7;
            auto expected = WritableTexture::Copy(*PatternedSheet(64, 64));
            SeededDraws draws(seed);
            Color colo;
            if (r.flesh >= 0) {
                const FleshWound& w = tables().flesh[r.flesh];
                if (stage == First)
                    WoundPainter::Ragged(expected.get(), w.first, w.leftOut, w.drawnOnly, kColours,
                                         colo, draws);
                if (stage == Second)
                    WoundPainter::Torn(expected.get(), w.second, w.transparent, kColours, colo,
                                       draws);
            } else {
                const BlockWound& w = tables().bamboo[r.bamboo];
                if (r.bamboo == static_cast<int>(BlockWoundId::Head_BamBo))
                    WoundPainter::Block(expected.get(), tables().bambooEveryHit, kRed3);
                if (stage != None)
                    WoundPainter::Block(expected.get(), stage == First ? w.first : w.second, kRed3);
            }
            Blance* b = Part();
            b->healthy = health + static_cast<float>(damage);
            EffectRandom::InitState(seed);
            r.call(*b, damage);
            EXPECT_EQ(b->healthy, health);
            EXPECT_EQ(b->texture->texture()->GetPixels32(), expected->texture()->GetPixels32());
            EXPECT_EQ(b->texture->applyCount(), 2u);
            if (r.flesh >= 0 && stage != None) {
                EXPECT_EQ(b->colo, colo);
            }
            Destroy(b->gameObject());
        }
    }
}

// Any number of first-stage hits leave the left-out cells as they were.
TEST_F(WoundStages, LeftOutCellsAreNeverPainted) {
    Blance* head = Part();
    Blance* arm = Part();
    for (int hit = 0; hit < 40; ++hit) {
        head->healthy = 261;
        head->Head_Ragdoll(1);
        arm->healthy = 310;
        arm->UpHand_Ragdoll(1, hit % 2 == 0);
    }
    for (PixelCell c : tables()[FleshWoundId::Head_Ragdoll].leftOut)
        EXPECT_EQ(head->texture->GetPixel(c.x, c.y).To32(), PatternAt(c.x, c.y));
    EXPECT_EQ(arm->texture->GetPixel(24, 38).To32(), PatternAt(24, 38));
    EXPECT_NE(arm->texture->GetPixel(24, 37).To32(), PatternAt(24, 37));
    EXPECT_EQ(head->texture->applyCount(), 41u);
}

// A part that keeps its shared art writes and applies nothing, lowers its health all the same
// and makes the same draws, so the effect stream goes on as it would have.
TEST_F(WoundStages, SharedArtPaintsNothingButDrawsTheSame) {
    for (const Routine& r : PaintedRoutines()) {
        SCOPED_TRACE(r.name);
        const float newHealth = r.flesh >= 0 ? tables().flesh[r.flesh].lower : -10.0f;
        Blance* painted = Part();
        Blance* boss = Part(true);
        ASSERT_FALSE(boss->texture);
        boss->texture = WritableTexture::Copy(*PatternedSheet(64, 64));
        for (Blance* b : {painted, boss})
            b->healthy = newHealth + 100;
        EffectRandom::InitState(5);
        r.call(*painted, 100);
        int next = EffectRandom::Range(0, 1 << 30);
        EffectRandom::InitState(5);
        r.call(*boss, 100);
        EXPECT_EQ(EffectRandom::Range(0, 1 << 30), next);
        EXPECT_EQ(boss->healthy, newHealth);
        EXPECT_TRUE(Changed(*boss->texture).empty());
        EXPECT_EQ(boss->texture->applyCount(), 1u);
        EXPECT_FALSE(Changed(*painted->texture).empty());
    }
}

// Every cell that a stage paints lies inside the sprite of the part that paints it, on every
// painted kind, so no wound is lost outside the part's copy: both stages of every routine with
// several draws each (the first stage's shift reaches a column left of its band), and both
// stages of the three stump painters against the foot's sprite. The bamboo head's every-hit block
// is the one exception: its cells are the chest's, so a head hit writes them outside the head's
// copy, and they show on the chest when the developer key runs the head's stage there.
TEST_F(WoundStages, EveryPaintedCellLiesInsideItsPartsSprite) {
    const PixelBand everyHit = tables().bambooEveryHit;
    for (const Routine& r : PaintedRoutines()) {
        auto [layout, part] = OwnerOf(r.name);
        const Rect sprite = layout[part].sprite;
        const float limits[2] = {
            r.flesh >= 0 ? tables().flesh[r.flesh].upper : tables().bamboo[r.bamboo].upper,
            r.flesh >= 0 ? tables().flesh[r.flesh].lower : tables().bamboo[r.bamboo].lower};
        for (float health : limits) {
            for (std::uint64_t seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << r.name << " health " << health << " seed " << seed);
                Blance* b = Part();
                b->healthy = health + 1;
                EffectRandom::InitState(seed);
                r.call(*b, 1);
                for (PixelCell c : Changed(*b->texture)) {
                    if (part == BodyPart::Head && r.bamboo >= 0 && everyHit.Contains(c.x, c.y))
                        continue;
                    EXPECT_TRUE(Inside(sprite, c)) << c.x << ", " << c.y;
                }
                Destroy(b->gameObject());
            }
        }
    }
    EXPECT_TRUE(
        Inside(FighterLayout::Bambo()[BodyPart::Body1].sprite, {everyHit.xMin, everyHit.yMin}));
    EXPECT_TRUE(
        Inside(FighterLayout::Bambo()[BodyPart::Body1].sprite, {everyHit.xMax, everyHit.yMax}));

    const std::pair<void (PixelColor::*)(bool), FighterLayout> stumps[] = {
        {&PixelColor::LowLeg_Ragdoll, FighterLayout::Ragdoll()},
        {&PixelColor::Leg_Android, FighterLayout::Android()},
        {&PixelColor::Leg_Bambo, FighterLayout::Bambo()}};
    for (const auto& [paint, layout] : stumps) {
        for (bool broken : {false, true}) {
            for (std::uint64_t seed = 1; seed <= 6; ++seed) {
                PixelColor* foot = Painter();
                EffectRandom::InitState(seed);
                (foot->*paint)(broken);
                for (PixelCell c : Changed(*foot->texture))
                    EXPECT_TRUE(Inside(layout.footSprite, c)) << c.x << ", " << c.y;
                Destroy(foot->gameObject());
            }
        }
    }
}

// A few stages against pixel positions written out by hand, so a wrong band in the painting
// tables cannot pass by agreeing with itself: the columns a second stage clears, the block
// edges of the bamboo kind, the edges of the ragdoll's first stages and the stumps.
TEST_F(WoundStages, StagesPaintTheirBandsAtTheirPixels) {
    enum Expect { Same, Red3, Clear, WoundOrClear };
    struct Cells {
        int x0, y0, x1, y1;
        Expect expect;
    };
    struct Case {
        const char* routine;
        float health;  // before the hit
        int damage;
        std::vector<Cells> cells;
    };
    const Case cases[] = {
        {"Head_Ragdoll",
         180,
         50,
         {{0, 41, 2, 54, Clear},
          {12, 41, 13, 54, Clear},
          {3, 41, 11, 54, WoundOrClear},
          {0, 40, 13, 40, Same},
          {0, 55, 13, 55, Same},
          {14, 41, 14, 54, Same}}},
        {"Body3_Anroid",
         1188,
         50,
         {{12, 0, 13, 13, Clear},
          {5, 0, 11, 13, WoundOrClear},
          {14, 0, 16, 13, WoundOrClear},
          {4, 0, 4, 13, Same},
          {17, 0, 17, 13, Same},
          {5, 14, 16, 14, Same}}},
        {"UpHand_Ragdoll",
         359,
         50,
         {{24, 38, 24, 38, Same},
          {20, 22, 20, 38, Same},
          {25, 22, 25, 38, Same},
          {21, 21, 24, 21, Same},
          {21, 39, 24, 39, Same}}},
        {"LowLeg_Ragdoll",
         235,
         50,
         {{29, 5, 29, 24, Same},
          {37, 5, 37, 24, Same},
          {30, 4, 36, 4, Same},
          {30, 25, 36, 25, Same}}},
        {"Body3_Bambo",
         545,
         50,
         {{23, 0, 29, 9, Red3},
          {22, 0, 22, 9, Same},
          {30, 0, 30, 9, Same},
          {23, 10, 29, 10, Same}}},
        {"Body3_Bambo",
         544,
         50,
         {{22, 4, 29, 9, Red3},
          {22, 0, 29, 3, Same},
          {30, 4, 30, 9, Same},
          {22, 10, 29, 10, Same}}},
        {"LowLeg_Bambo",
         328,
         50,
         {{50, 11, 55, 24, Red3},
          {49, 11, 49, 24, Same},
          {56, 11, 56, 24, Same},
          {50, 10, 55, 10, Same},
          {50, 25, 55, 25, Same}}},
        {"Head_BamBo",
         1000,
         0,
         {{26, 30, 29, 36, Red3},
          {25, 30, 25, 36, Same},
          {30, 30, 30, 36, Same},
          {26, 29, 29, 29, Same},
          {26, 37, 29, 37, Same},
          {25, 41, 30, 46, Same}}},
    };
    auto check = [&](const WritableTexture& t, const std::vector<Cells>& cells) {
        for (const Cells& c : cells)
            for (int x = c.x0; x <= c.x1; ++x)
                for (int y = c.y0; y <= c.y1; ++y) {
                    char l = Letter(t.GetPixel(x, y), x, y);
                    bool ok = c.expect == Same    ? l == '.'
                              : c.expect == Red3  ? l == '3'
                              : c.expect == Clear ? l == 'T'
                                                  : (l == '1' || l == '2' || l == '3' || l == 'T');
                    EXPECT_TRUE(ok) << x << ", " << y << " is '" << l << "'";
                }
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.routine << " from " << k.health);
        for (const Routine& r : PaintedRoutines()) {
            if (std::string(r.name) != k.routine) continue;
            for (std::uint64_t seed = 1; seed <= 4; ++seed) {
                Blance* b = Part();
                b->healthy = k.health;
                EffectRandom::InitState(seed);
                r.call(*b, k.damage);
                check(*b->texture, k.cells);
                Destroy(b->gameObject());
            }
        }
    }

    const std::pair<void (PixelColor::*)(bool), std::vector<Cells>> stumps[] = {
        {&PixelColor::LowLeg_Ragdoll,
         {{31, 0, 31, 5, Clear},
          {40, 0, 40, 5, Clear},
          {32, 0, 39, 5, WoundOrClear},
          {30, 0, 30, 5, Same},
          {41, 0, 41, 5, Same},
          {31, 6, 40, 6, Same}}},
        {&PixelColor::Leg_Android,
         {{35, 0, 35, 3, Clear},
          {49, 0, 49, 3, Clear},
          {36, 0, 48, 3, WoundOrClear},
          {34, 0, 34, 3, Same},
          {50, 0, 50, 3, Same},
          {35, 4, 49, 4, Same}}},
        {&PixelColor::Leg_Bambo,
         {{48, 0, 48, 3, Clear},
          {60, 0, 60, 3, Clear},
          {49, 0, 59, 3, WoundOrClear},
          {47, 0, 47, 3, Same},
          {61, 0, 61, 3, Same},
          {48, 4, 60, 4, Same}}}};
    for (const auto& [paint, cells] : stumps) {
        PixelColor* foot = Painter();
        EffectRandom::InitState(3);
        (foot->*paint)(true);
        check(*foot->texture, cells);
        Destroy(foot->gameObject());
    }
}

}  // namespace
}  // namespace rf::test
