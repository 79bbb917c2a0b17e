// The painter component: its copy and what it shows, the three stump painters of both stages,
// and the six dead-body marks, pixel for pixel on small patterned sheets.

#include "game/painting/PixelColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"
#include "tests/game/painting/PaintingTestKit.h"

namespace rf::test {
namespace {

using Rows = std::vector<std::string>;

class PixelColorTest : public TestWorld {
  protected:
    // An object showing `rect` of `sheet` (the whole sheet when empty) with a painter; the
    // painter's fields are set before its set-up runs.
    PixelColor* Painter(const std::shared_ptr<Texture2D>& sheet, Rect rect = {},
                        bool boss = false) {
        PixelColor* p = nullptr;
        BuildDeferred([&] {
            GameObject* go = GameObject::Create("painted");
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->sprite =
                rect.empty() ? Sprite::Create(sheet) : Sprite::Create(sheet, rect, {0.25f, 0.75f});
            p = go->AddComponent<PixelColor>();
            p->isBoss_Texture = boss;
            p->red1a = kRed1;
            p->red2a = kRed2;
            p->red3a = kRed3;
        });
        return p;
    }
    static SpriteRenderer* Renderer(PixelColor* p) { return p->GetComponent<SpriteRenderer>(); }
};

// The copy holds the shown rectangle of the sheet; the object now shows it through a new
// sprite with the same rectangle and pivot and 100 pixels a unit, and through
// its material. Painting one object changes neither the sheet nor another object of it.
TEST_F(PixelColorTest, SetUpShowsAPrivateCopyOfTheShownRectangle) {
    auto sheet = PatternedSheet(64, 64);
    const Rect foot(31, 0, 10, 5);
    PixelColor* a = Painter(sheet, foot);
    PixelColor* b = Painter(sheet, foot);
    ASSERT_TRUE(a->texture);
    EXPECT_EQ(a->characterTexture2D, a->texture);
    EXPECT_EQ(a->texture->region(), foot);
    EXPECT_TRUE(Changed(*a->texture).empty());
    EXPECT_EQ(a->texture->applyCount(), 1u);
    SpriteRenderer* sr = Renderer(a);
    ASSERT_TRUE(sr->sprite);
    EXPECT_EQ(sr->sprite->texture(), a->texture->texture());
    EXPECT_EQ(sr->sprite->rect(), Rect(0, 0, 10, 5));
    EXPECT_EQ(sr->sprite->pivot(), Vector2(0.25f, 0.75f));
    EXPECT_EQ(sr->sprite->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(sr->material().mainTexture, a->texture->texture());

    auto before = sheet->GetPixels32();
    a->LowLeg_Ragdoll(true);
    EXPECT_FALSE(Changed(*a->texture).empty());
    EXPECT_TRUE(Changed(*b->texture).empty());
    EXPECT_EQ(sheet->GetPixels32(), before);
}

// With isBoss_Texture the object keeps its sprite on the shared art and nothing is painted,
// not even into a copy the scene handed it; an object without a sprite gets no copy.
TEST_F(PixelColorTest, SharedArtAndMissingSpriteGetNoCopy) {
    auto sheet = PatternedSheet(64, 64);
    PixelColor* boss = Painter(sheet, Rect(48, 0, 13, 4), true);
    EXPECT_FALSE(boss->texture);
    EXPECT_FALSE(boss->characterTexture2D);
    EXPECT_EQ(Renderer(boss)->sprite->texture(), sheet);
    boss->Leg_Bambo(false);
    boss->Body1_Dead();  // no copy: nothing

    boss->texture = WritableTexture::Copy(*sheet);
    for (bool broken : {false, true}) {
        EffectRandom::InitState(9);
        boss->Leg_Bambo(broken);
        boss->Leg_Android(broken);
        boss->LowLeg_Ragdoll(broken);
    }
    EXPECT_TRUE(Changed(*boss->texture).empty());
    EXPECT_EQ(boss->texture->applyCount(), 1u);
    // The draws were made all the same: colo holds the last colour drawn.
    EffectRandom::InitState(9);
    SeededDraws same(9);
    Color colo;
    WoundPainter::Ragged(nullptr, {48, 60, 0, 3}, {}, {}, kColours, colo, same);
    boss->Leg_Bambo(false);
    EXPECT_EQ(boss->colo, colo);

    PixelColor* bare = nullptr;
    BuildDeferred([&] { bare = GameObject::Create("bare")->AddComponent<PixelColor>(); });
    EXPECT_FALSE(bare->texture);
    bare->LowLeg_Ragdoll(true);
    bare->Body3_Dead1();
}

// Each stump painter, each stage: the pixels its band and edge columns give, drawn in
// its order, applied once. (The ragdoll's broken stump clears its first and last columns, as
// the two others do.)
TEST_F(PixelColorTest, StumpsPixelForPixelPerKind) {
    struct Case {
        const char* name;
        void (PixelColor::*paint)(bool);
        bool broken;
        PixelBand band;
        std::vector<int> edges;
    };
    const std::vector<Case> cases = {
        {"bamboo damaged", &PixelColor::Leg_Bambo, false, {48, 60, 0, 3}, {}},
        {"bamboo broken", &PixelColor::Leg_Bambo, true, {48, 60, 0, 3}, {48, 60}},
        {"android damaged", &PixelColor::Leg_Android, false, {35, 49, 0, 3}, {}},
        {"android broken", &PixelColor::Leg_Android, true, {35, 49, 0, 3}, {35, 49}},
        {"ragdoll damaged", &PixelColor::LowLeg_Ragdoll, false, {34, 40, 0, 5}, {}},
        {"ragdoll broken", &PixelColor::LowLeg_Ragdoll, true, {31, 40, 0, 5}, {31, 40}},
    };
    for (const Case& c : cases)
        for (std::uint64_t seed : {3u, 17u}) {
            SCOPED_TRACE(testing::Message() << c.name << " seed " << seed);
            PixelColor* p = Painter(PatternedSheet(64, 64));
            auto expected = WritableTexture::Copy(*PatternedSheet(64, 64));
            SeededDraws draws(seed);
            Color colo;
            if (c.broken) {
                WoundPainter::Torn(expected.get(), c.band, c.edges, kColours, colo, draws);
            } else {
                WoundPainter::Ragged(expected.get(), c.band, {}, {}, kColours, colo, draws);
            }
            EffectRandom::InitState(seed);
            (p->*c.paint)(c.broken);
            EXPECT_EQ(p->texture->texture()->GetPixels32(), expected->texture()->GetPixels32());
            EXPECT_EQ(p->colo, colo);
            EXPECT_EQ(p->texture->applyCount(), 2u);  // the making and this call
            for (int x : c.edges)
                for (int y = c.band.yMin; y <= c.band.yMax; ++y) {
                    EXPECT_EQ(p->texture->GetPixel(x, y), Color::clear());
                }
        }
}

// The marks as they are drawn ('.' is a pixel that keeps its colour).
const Rows kBody1Dead = {"..222222.", ".33111111", "331111T1T", "311111TTT",
                         "31111TTTT", "3111TTTTT", "3333TTTTT", "3332TTTTT",
                         "3332111TT", ".3322211T", "..3322211", "..2222222"};
const Rows kBody1Dead1 = {"....22.", "...1111", "..11212", ".111222", "1112222", "1122222",
                          "3322222", "3222222", "3211122", ".222112", "..22211", "...2222"};
const Rows kPatch = {"....221", "...1112", "..11212", ".111222", "1112112", "1122122",
                     "3322222", "3211222", "3211122", ".222111", "..32212", "...2222"};
const Rows kFullWound = {"..2TTTTTT", ".331111TT", "331111TTT", "311111TTT",
                         "31111TTTT", "3111TTTTT", "3333TTTTT", "3332TTTTT",
                         "3332111TT", ".3322211T", "..3322211", "..2222222"};

// Each of the six marks writes exactly its picture on its rows and nothing else, applied once;
// a second call changes nothing more.
TEST_F(PixelColorTest, MarksPixelForPixel) {
    struct Case {
        const char* name;
        void (PixelColor::*paint)();
        PixelBand area;
        const Rows* picture;
    };
    const std::vector<Case> cases = {
        {"Body1_Dead", &PixelColor::Body1_Dead, {4, 12, 28, 39}, &kBody1Dead},
        {"Body1_Dead1", &PixelColor::Body1_Dead1, {6, 12, 28, 39}, &kBody1Dead1},
        {"Body2_Dead", &PixelColor::Body2_Dead, {4, 12, 15, 26}, &kFullWound},
        {"Body2_Dead1", &PixelColor::Body2_Dead1, {6, 12, 15, 26}, &kPatch},
        {"Body3_Dead", &PixelColor::Body3_Dead, {4, 12, 2, 13}, &kFullWound},
        {"Body3_Dead1", &PixelColor::Body3_Dead1, {6, 12, 2, 13}, &kPatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelColor* p = Painter(PatternedSheet(16, 40));
        (p->*c.paint)();
        EXPECT_EQ(Picture(*p->texture, c.area), *c.picture);
        int written = 0;
        for (const std::string& row : *c.picture)
            for (char ch : row)
                written += ch != '.';
        EXPECT_EQ(static_cast<int>(Changed(*p->texture).size()), written);
        EXPECT_EQ(p->texture->applyCount(), 2u);
        auto first = p->texture->texture()->GetPixels32();
        (p->*c.paint)();
        EXPECT_EQ(p->texture->texture()->GetPixels32(), first);
        EXPECT_EQ(p->texture->applyCount(), 3u);
    }
}

// Marks over marks: the later call decides the pixels they share.
TEST_F(PixelColorTest, MarkSequences) {
    const PixelBand upper{4, 12, 28, 39}, lower{4, 12, 2, 13}, middle{4, 12, 15, 26};
    {
        // Full wound, then patch: the patch's 67 pixels take its shades, the wound's other 32
        // keep theirs (16 in columns 4 and 5), and no hole is left.
        PixelColor* p = Painter(PatternedSheet(16, 40));
        p->Body1_Dead();
        p->Body1_Dead1();
        Rows pic = Picture(*p->texture, upper);
        EXPECT_EQ(CountLetter(pic, 'T'), 0);
        int keptLeft = 0;
        for (std::size_t r = 0; r < pic.size(); ++r)
            for (std::size_t k = 0; k < pic[r].size(); ++k) {
                char patch = k >= 2 ? kBody1Dead1[r][k - 2] : '.';
                char expected = patch != '.' ? patch : kBody1Dead[r][k];
                EXPECT_EQ(pic[r][k], expected) << r << ", " << k;
                keptLeft += k < 2 && kBody1Dead[r][k] != '.';
            }
        EXPECT_EQ(keptLeft, 16);
    }
    {
        // Patch, then full wound: the full wound alone.
        PixelColor* p = Painter(PatternedSheet(16, 40));
        p->Body1_Dead1();
        p->Body1_Dead();
        EXPECT_EQ(Picture(*p->texture, upper), kBody1Dead);
        EXPECT_EQ(CountLetter(Picture(*p->texture, upper), 'T'), 27);
    }
    {
        // Patch after full wound on the lower torso: three holes stay, (7..9, 13).
        PixelColor* p = Painter(PatternedSheet(16, 40));
        p->Body3_Dead();
        p->Body3_Dead1();
        Rows pic = Picture(*p->texture, lower);
        EXPECT_EQ(CountLetter(pic, 'T'), 3);
        EXPECT_EQ(pic[0].substr(3, 3), "TTT");
        // Full wound after patch: the full wound alone. Both torso parts on one sheet: the
        // same picture 13 rows apart.
        p->Body3_Dead();
        p->Body2_Dead();
        EXPECT_EQ(Picture(*p->texture, lower), kFullWound);
        EXPECT_EQ(Picture(*p->texture, middle), kFullWound);
        EXPECT_EQ(Picture(*p->texture, upper), Rows(12, std::string(9, '.')));
    }
    {
        // New shades: a second call repaints the cells of the changed shade only. A colour
        // replaces a pixel wholly, half see-through included.
        PixelColor* p = Painter(PatternedSheet(16, 40));
        p->Body2_Dead1();
        p->red2a = Color(0.2f, 0.4f, 0.6f, 0.5f);
        p->Body2_Dead1();
        Rows pic = Picture(*p->texture, {6, 12, 15, 26});
        EXPECT_EQ(CountLetter(pic, '?'), 36);
        EXPECT_EQ(CountLetter(pic, '1'), 27);
        EXPECT_EQ(p->texture->GetPixel(9, 15).To32(), (Color32{51, 102, 153, 128}));
    }
}

// A sheet too small for the bands: every write lands inside it, on its edge.
TEST_F(PixelColorTest, UndersizedSheetIsSafe) {
    PixelColor* p = Painter(PatternedSheet(8, 6));
    for (bool broken : {false, true}) {
        p->Leg_Bambo(broken);
        p->Leg_Android(broken);
        p->LowLeg_Ragdoll(broken);
    }
    p->Body1_Dead();
    p->Body1_Dead1();
    p->Body2_Dead();
    p->Body2_Dead1();
    p->Body3_Dead();
    p->Body3_Dead1();
    EXPECT_EQ(p->texture->texture()->width(), 8);
    EXPECT_EQ(p->texture->texture()->height(), 6);
    // The stumps clamp onto the right column; the marks onto columns 4..7 of rows 2..5.
    EXPECT_FALSE(Changed(*p->texture).empty());
    for (PixelCell c : Changed(*p->texture))
        EXPECT_TRUE(c.x == 7 || (c.x >= 4 && c.y >= 2)) << c.x << ", " << c.y;
    EXPECT_EQ(p->texture->applyCount(), 1u + 6u + 6u);
}

}  // namespace
}  // namespace rf::test
