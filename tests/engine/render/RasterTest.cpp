#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Raster.h"

namespace rf::test {
namespace {

constexpr Color kGreen = Color::Hex(0x43A047);
constexpr Color kOutline = Color::Hex(0x1E1E24);

int Alpha(const Texture2D& t, int x, int y) {
    return t.GetPixel32(x, y).a;
}

TEST(RasterTest, RectangleOnWholePixelsIsCrispAndExact) {
    Texture2D tex(8, 8);
    Raster::FillRect(tex, Rect(2, 1, 3, 4), kGreen);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool in = x >= 2 && x < 5 && y >= 1 && y < 5;
            EXPECT_EQ(tex.GetPixel32(x, y), in ? kGreen.To32() : Color32{}) << x << "," << y;
        }
}

TEST(RasterTest, HalfCoveredEdgePixelsBlendHalfway) {
    Texture2D tex(8, 4);
    Raster::FillRect(tex, Rect(1.5f, 0, 3, 4), Color::white());
    EXPECT_NEAR(Alpha(tex, 1, 2), 128, 1);  // half of pixel 1 covered
    EXPECT_EQ(Alpha(tex, 2, 2), 255);
    EXPECT_NEAR(Alpha(tex, 4, 2), 128, 1);  // right edge at 4.5
    EXPECT_EQ(Alpha(tex, 5, 2), 0);
    // Over an opaque background a half-covered pixel mixes the two colours.
    Texture2D bg(4, 4, Color32{0, 0, 0, 255});
    Raster::FillRect(bg, Rect(0.5f, 0, 3, 4), Color::white());
    Color32 p = bg.GetPixel32(0, 0);
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_EQ(p.a, 255);
}

TEST(RasterTest, CircleAndEllipseCoverInsideNotOutside) {
    Texture2D tex(32, 32);
    Raster::FillCircle(tex, {16, 16}, 10, kGreen);
    EXPECT_EQ(tex.GetPixel32(16, 16), kGreen.To32());
    EXPECT_EQ(tex.GetPixel32(16, 24), kGreen.To32());  // 8.5 from the centre
    EXPECT_EQ(Alpha(tex, 16, 27), 0);                  // 11.5 away
    EXPECT_EQ(Alpha(tex, 24, 24), 0);                  // diagonal corner, 12 away
    int edge = Alpha(tex, 16, 25);                     // centre 9.5 away: half a pixel in
    EXPECT_GT(edge, 200);
    EXPECT_LT(edge, 255);

    Texture2D e(40, 20);
    Raster::FillEllipse(e, {20, 10}, {15, 5}, Color::white());
    EXPECT_EQ(Alpha(e, 33, 10), 255);  // along the long axis
    EXPECT_EQ(Alpha(e, 20, 16), 0);    // beyond the short axis
    EXPECT_EQ(Alpha(e, 20, 13), 255);
    EXPECT_EQ(Alpha(e, 36, 10), 0);
}

TEST(RasterTest, RoundedRectangleCutsItsCorners) {
    Texture2D tex(20, 20);
    Raster::FillRoundedRect(tex, Rect(0, 0, 20, 20), 6, Color::white());
    EXPECT_EQ(Alpha(tex, 0, 0), 0);
    EXPECT_EQ(Alpha(tex, 19, 19), 0);
    EXPECT_EQ(Alpha(tex, 10, 0), 255);
    EXPECT_EQ(Alpha(tex, 0, 10), 255);
    EXPECT_EQ(Alpha(tex, 10, 10), 255);
}

TEST(RasterTest, PolygonAndThickLine) {
    Texture2D tex(20, 20);
    Raster::FillPolygon(tex, {{2, 2}, {18, 2}, {10, 18}}, Color::white());  // a triangle
    EXPECT_EQ(Alpha(tex, 10, 5), 255);
    EXPECT_EQ(Alpha(tex, 2, 17), 0);
    EXPECT_EQ(Alpha(tex, 17, 17), 0);
    // The winding does not matter.
    Texture2D rev(20, 20);
    Raster::FillPolygon(rev, {{10, 18}, {18, 2}, {2, 2}}, Color::white());
    EXPECT_EQ(rev.GetPixels32(), tex.GetPixels32());

    Texture2D line(20, 20);
    Raster::DrawLine(line, {2, 10}, {18, 10}, 4, Color::white());
    EXPECT_EQ(Alpha(line, 10, 9), 255);
    EXPECT_EQ(Alpha(line, 10, 11), 255);
    EXPECT_EQ(Alpha(line, 10, 13), 0);
    EXPECT_EQ(Alpha(line, 10, 6), 0);
    EXPECT_GT(Alpha(line, 0, 10), 100);  // round end reaches 2 px past the end point
    EXPECT_LT(Alpha(line, 0, 10), 255);
}

TEST(RasterTest, InsideOutlineKeepsTheShapeSize) {
    Texture2D tex(12, 12);
    Raster::FillOutlined(tex, Shape::Rectangle(Rect(1, 1, 10, 10)), kGreen, kOutline, 2);
    EXPECT_EQ(tex.GetPixel32(1, 5), kOutline.To32());
    EXPECT_EQ(tex.GetPixel32(2, 5), kOutline.To32());
    EXPECT_EQ(tex.GetPixel32(3, 5), kGreen.To32());
    EXPECT_EQ(tex.GetPixel32(10, 10), kOutline.To32());
    EXPECT_EQ(tex.GetPixel32(6, 6), kGreen.To32());
    EXPECT_EQ(Alpha(tex, 0, 5), 0);
    EXPECT_EQ(Alpha(tex, 11, 5), 0);
}

TEST(RasterTest, LinearGradientRunsBetweenItsPoints) {
    Texture2D tex(1, 11);
    Raster::FillGradient(tex, Rect(),
                         Paint::Linear({0, 0.5f}, Color::black(), {0, 10.5f}, Color::white()));
    EXPECT_EQ(tex.GetPixel32(0, 0).r, 0);
    EXPECT_NEAR(tex.GetPixel32(0, 5).r, 128, 1);
    EXPECT_EQ(tex.GetPixel32(0, 10).r, 255);
}

TEST(RasterTest, TranslucentPaintCompositesOverWhatIsThere) {
    Texture2D tex(2, 1, Color32{0, 0, 255, 255});
    Raster::FillRect(tex, Rect(0, 0, 1, 1), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(tex.GetPixel32(0, 0), (Color32{128, 0, 128, 255}));
    EXPECT_EQ(tex.GetPixel32(1, 0), (Color32{0, 0, 255, 255}));
    // Over transparency the colour stays pure and only the alpha is partial.
    Texture2D clear(1, 1);
    Raster::FillRect(clear, Rect(0, 0, 1, 1), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(clear.GetPixel32(0, 0), (Color32{255, 0, 0, 128}));
}

TEST(RasterTest, ShapesReachingOutsideAreClipped) {
    Texture2D tex(4, 4);
    Raster::FillCircle(tex, {0, 0}, 100, Color::white());
    for (Color32 p : tex.GetPixels32())
        EXPECT_EQ(p.a, 255);
    Raster::FillRect(tex, Rect(-50, -50, 10, 10), Color::black());  // wholly outside
    EXPECT_EQ(tex.GetPixel32(0, 0).r, 255);
}

TEST(RasterTest, RotatedAndCombinedShapes) {
    Texture2D tex(20, 20);
    // A square turned 45 degrees about its centre: corners now point along the axes.
    Shape diamond = Shape::Rectangle(Rect(5, 5, 10, 10)).Rotated({10, 10}, 45);
    Raster::Fill(tex, diamond, Color::white());
    EXPECT_EQ(Alpha(tex, 5, 5), 0);     // the old corner is gone
    EXPECT_EQ(Alpha(tex, 9, 15), 255);  // the new corner reaches up to 17.07
    // A ring: a disc minus a smaller disc.
    Texture2D ring(20, 20);
    Raster::Fill(ring, Shape::Circle({10, 10}, 8).Subtract(Shape::Circle({10, 10}, 4)),
                 Color::white());
    EXPECT_EQ(Alpha(ring, 10, 10), 0);
    EXPECT_EQ(Alpha(ring, 10, 16), 255);
}

TEST(RasterTest, RunsInsideAndOutsideExactShapesPaintAsEveryPixelWould) {
    // Each exact shape against the same distance read at every pixel (a shape not marked
    // exact), filled and outlined with opaque, translucent and gradient paint over a busy
    // picture: the pictures must match to the bit.
    const Shape shapes[] = {
        Shape::Rectangle(Rect(3.3f, 4.7f, 40.2f, 21.9f)),
        Shape::RoundedRectangle(Rect(2, 2, 44, 28), 9.5f),
        Shape::Circle({24, 16}, 13.3f),
        Shape::Polygon({{2, 3}, {45, 8}, {30, 29}, {12, 20}}),
        Shape::Segment({4, 4}, {44, 27}, 7.0f),
        Shape::Polyline({{3, 25}, {20, 5}, {44, 26}}, 5.0f),
        Shape::Circle({20, 16}, 12).Union(Shape::Rectangle(Rect(25, 3, 20, 10))),
        Shape::RoundedRectangle(Rect(4, 4, 40, 24), 6).Subtract(Shape::Circle({24, 16}, 7)),
        Shape::Rectangle(Rect(10, 6, 28, 20)).Rotated({24, 16}, 30).Grow(1.5f),
    };
    const Paint paints[] = {
        Color::Hex(0x43A047),
        Color::Hex(0xE53935).WithAlpha(0.6f),
        Paint::Linear({0, 0}, Color::Hex(0x1565C0), {48, 32}, Color::Hex(0xFFF59D).WithAlpha(0.8f)),
    };
    auto background = [] {
        Texture2D t(48, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 48; ++x)
                t.SetPixel32(
                    x, y,
                    Color32{static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 7), 120,
                            static_cast<std::uint8_t>((x * y) % 256)});
        return t;
    };
    int index = 0;
    for (const Shape& exact : shapes) {
        ASSERT_TRUE(exact.exact()) << "shape " << index;
        const Shape plain(exact.bounds(), [exact](Vector2 p) { return exact.Distance(p); });
        for (const Paint& paint : paints) {
            for (int op = 0; op < 5; ++op) {
                Texture2D a = background(), b = background();
                auto draw = [&](Texture2D& t, const Shape& shape) {
                    switch (op) {
                        case 0:
                            Raster::Fill(t, shape, paint);
                            break;
                        case 1:
                            Raster::Stroke(t, shape, 3.0f, paint, StrokeAlign::Inside);
                            break;
                        case 2:
                            Raster::Stroke(t, shape, 0.6f, paint, StrokeAlign::Center);
                            break;
                        case 3:
                            Raster::Stroke(t, shape, 4.5f, paint, StrokeAlign::Outside);
                            break;
                        default:
                            Raster::FillOutlined(t, shape, paint, kOutline, 2.0f);
                            break;
                    }
                };
                draw(a, exact);
                draw(b, plain);
                EXPECT_TRUE(a.GetPixels32() == b.GetPixels32())
                    << "shape " << index << ", operation " << op;
            }
        }
        ++index;
    }
}

TEST(RasterTest, AnUprightGradientPaintsEveryPixelInItsOwnColour) {
    // An upright gradient is read once a row: every pixel must still get what the paint gives
    // at its own centre, at full and at partial coverage, opaque and translucent, over a busy
    // picture.
    const Paint paints[] = {
        Paint::Linear({5, 30}, Color::Hex(0x1565C0), {5, 2}, Color::Hex(0xFFF59D)),
        Paint::Linear({0, 0}, Color::Hex(0x1565C0), {0, 32}, Color::Hex(0xFFF59D).WithAlpha(0.5f)),
    };
    const Shape shape = Shape::Circle({24, 16}, 13.3f);
    for (const Paint& paint : paints) {
        Texture2D got(48, 32), want(48, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 48; ++x) {
                Color32 c{static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 7), 90,
                          static_cast<std::uint8_t>(40 + (x * y) % 200)};
                got.SetPixel32(x, y, c);
                want.SetPixel32(x, y, c);
            }
        Raster::Fill(got, shape, paint);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 48; ++x) {
                Vector2 c{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                float cov = std::clamp(0.5f - shape.Distance(c), 0.0f, 1.0f);
                if (cov > 0.0f)
                    want.SetPixel32(x, y, Raster::Over(want.GetPixel32(x, y), paint.At(c), cov));
            }
        EXPECT_TRUE(got.GetPixels32() == want.GetPixels32());
    }
}

}  // namespace
}  // namespace rf::test
