#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasSystem.h"
#include "support/UIFixture.h"

namespace rf::test {
namespace {

class TextTest : public UIFixture {
  protected:
    Canvas* canvas = nullptr;
    Text* label = nullptr;
    void SetUp() override {
        UIFixture::SetUp();
        SetScreen(1920, 1080);
        canvas = MakeCanvas();
        RectTransform* rt = Box(canvas->transform(), "Label", {}, {600, 200});
        rt->gameObject()->GetComponent<Image>()->SetEnabled(false);
        label = rt->gameObject()->AddComponent<Text>();
        label->text = "Battle";
        label->fontSize = 40;
    }
    // Opaque pixels of the label's picture.
    static int Inked(const Texture2D& t) {
        int n = 0;
        for (const Color32& c : t.GetPixels32())
            n += c.a > 128 ? 1 : 0;
        return n;
    }
};

TEST_F(TextTest, TheFontRendersAndThePictureIsKeptUntilTheTextChanges) {
    auto first = label->texture();
    ASSERT_TRUE(first) << "font " << FontLibrary::PathFor(FontStyle::Normal);
    EXPECT_GT(Inked(*first), 100);
    EXPECT_NEAR(first->height(), 47, 6);  // one line of a 40 px font
    EXPECT_EQ(label->texture(), first);   // nothing changed: the same picture
    label->color = Color::Hex(0xFF9800);
    auto orange = label->texture();
    EXPECT_NE(orange, first);
    label->fontStyle = FontStyle::Bold;
    auto bold = label->texture();
    EXPECT_GT(Inked(*bold), Inked(*orange));  // bold glyphs have more ink
    label->text = "";
    EXPECT_EQ(label->texture(), nullptr);
    EXPECT_EQ(label->preferredSize(), Vector2{});
}

TEST_F(TextTest, WrappingFollowsTheRectWidthAndNewlinesAlwaysBreak) {
    label->text = "a rather long label that cannot fit on one line of this box";
    Vector2 wrapped = label->preferredSize();
    EXPECT_LE(wrapped.x, 600.0f);
    EXPECT_GT(wrapped.y, 80.0f);
    label->wrap = false;
    label->bestFit = false;  // left to run over the box
    Vector2 oneLine = label->preferredSize();
    EXPECT_GT(oneLine.x, 600.0f);
    EXPECT_LT(oneLine.y, 60.0f);
    label->text = "two\nlines";
    EXPECT_GT(label->preferredSize().y, 80.0f);
}

// Lines break between words only: a word wider than the box keeps its own line whole (and runs
// over when the label may not shrink; with best fit it shrinks until the word fits).
TEST_F(TextTest, WrappingNeverSplitsAWord) {
    label->rectTransform()->SetSizeDelta({160, 200});
    label->text = "Flamethrower";
    label->bestFit = false;
    const float line = label->preferredSize().y;
    label->text = "Flamethrower Flamethrower";
    EXPECT_NEAR(label->preferredSize().y, 2 * line, 8) << "two lines, one word each";
    label->text = "Flamethrower";
    EXPECT_GT(label->preferredSize().x, 160.0f) << "a whole word runs over";
    EXPECT_NEAR(label->preferredSize().y, line, 1) << "one line, not split";

    label->bestFit = true;
    Vector2 fitted = label->preferredSize();
    EXPECT_LE(fitted.x, 160.0f);
    EXPECT_NEAR(fitted.y, line * label->shownFontSize() / 40.0f, 3) << "still one line";
    EXPECT_LT(label->shownFontSize(), 40.0f);
}

// With best fit the label takes the largest size at which it fits its box, in width and in
// height; one that fits keeps its size, and below the smallest size it runs over.
TEST_F(TextTest, BestFitShrinksToTheBoxAndNoFurther) {
    struct Case {
        const char* text;
        Vector2 box;
        bool wrap;
        bool shrinks;
    } cases[] = {
        {"Battle", {600, 200}, true, false},
        {"Chain Sword (18 coins)",
         {400, 60},
         true,
         true},  // too wide for one line, too low for two
        {"Chain Sword (18 coins)", {400, 60}, false, true},  // too wide
        {"one\ntwo\nthree\nfour", {600, 100}, true, true},   // too high
        {"103", {60, 80}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label->text = c.text;
        label->wrap = c.wrap;
        label->outlineWidth = 3;
        label->rectTransform()->SetSizeDelta(c.box);
        Vector2 size = label->preferredSize();
        EXPECT_LE(size.x, c.box.x);
        EXPECT_LE(size.y, c.box.y);
        if (c.shrinks) {
            EXPECT_LT(label->shownFontSize(), 40.0f);
            // One size larger would not fit.
            label->minFontSize = label->fontSize = label->shownFontSize() + 1.0f;
            Vector2 larger = label->preferredSize();
            EXPECT_TRUE(larger.x > c.box.x || larger.y > c.box.y) << larger.x << "x" << larger.y;
            label->fontSize = 40;
            label->minFontSize = 10;
        } else {
            EXPECT_EQ(label->shownFontSize(), 40.0f);
        }
    }
    label->text = "a label far too long for a box this small";
    label->rectTransform()->SetSizeDelta({40, 20});
    EXPECT_EQ(label->shownFontSize(), 10.0f);
    EXPECT_GT(label->preferredSize().x, 40.0f) << "at the smallest size it runs over";
}

// What the library measures without drawing is the picture it draws, for wrapped lines,
// newlines and outlines.
TEST_F(TextTest, TheMeasuredSizeIsThePicturesSize) {
    const struct {
        const char* text;
        int wrap;
        int outline;
    } cases[] = {{"Battle", 0, 0}, {"Light Machine Gun", 100, 0}, {"Light Machine Gun", 100, 3},
                 {"a\n\nb", 0, 2}, {"Flamethrower", 50, 0},       {"Green Mutant", 0, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (int pixels = 6; pixels <= 64; ++pixels)
            for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
                TextRaster r;
                r.text = c.text;
                r.style = style;
                r.pixelSize = pixels;
                r.wrapWidth = c.wrap;
                r.outlineWidth = c.outline;
                auto picture = FontLibrary::Get().Render(r);
                ASSERT_TRUE(picture);
                auto [w, h] = FontLibrary::Get().Measure(r);
                EXPECT_EQ(w, picture->width()) << pixels;
                EXPECT_EQ(h, picture->height()) << pixels;
            }
    }
}

TEST_F(TextTest, SizeFollowsTheCanvasScaleAndAlignmentPlacesThePicture) {
    label->alignment = TextAnchor::UpperLeft;
    DrawList d;
    CanvasSystem::Get().Draw(canvas, d);
    ASSERT_EQ(d.size(), 1u);
    // Upper-left corner of the 600 x 200 box centred on screen: (660, 640).
    EXPECT_NEAR(d.quads()[0].corners[3].x, 660, 0.5f);
    EXPECT_NEAR(d.quads()[0].corners[3].y, 640, 0.5f);
    float fullHeight = label->texture()->height();

    // Half the screen: rasterised at half the pixel size, the same size in canvas units.
    SetScreen(960, 540);
    Frame();
    EXPECT_NEAR(label->texture()->height(), fullHeight / 2, 3);
    EXPECT_NEAR(label->preferredSize().y, fullHeight, 6);

    label->alignment = TextAnchor::LowerRight;
    d.Clear();
    CanvasSystem::Get().Draw(canvas, d);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NEAR(d.quads()[0].corners[1].x, 480 + 150, 0.5f);
    EXPECT_NEAR(d.quads()[0].corners[1].y, 270 - 50, 0.5f);
}

TEST_F(TextTest, AnOutlineRingsTheGlyphsInItsColour) {
    label->color = Color::white();
    label->outlineWidth = 2;
    auto t = label->texture();
    ASSERT_TRUE(t);
    bool dark = false, white = false;
    for (const Color32& c : t->GetPixels32()) {
        if (c.a > 200 && c.r < 60) dark = true;
        if (c.a > 200 && c.r > 240 && c.g > 240) white = true;
    }
    EXPECT_TRUE(dark);
    EXPECT_TRUE(white);
}

}  // namespace
}  // namespace rf::test
