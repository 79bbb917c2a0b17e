#include "game/content/PolygonField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Raster.h"
#include "engine/render/Shape.h"

namespace rf::test {
namespace {

// A concave outline with vertices on whole and half pixels, long edges and short ones: the
// kind of ground piece whose inside test must not flip near an edge.
std::vector<Vector2> Steps() {
    return {{0, 0},    {400, 0},  {400, 180}, {330.5f, 180}, {330.5f, 120}, {250, 120},
            {250, 60}, {150, 60}, {150, 120}, {70.5f, 120},  {70.5f, 180},  {0, 180}};
}

TEST(PolygonFieldTest, SignAndDistanceAgreeWithTheExactPolygonNearAndFarFromTheEdge) {
    // Both windings: a grid point lying on an edge's line must not flip the answer.
    auto reversed = Steps();
    std::reverse(reversed.begin(), reversed.end());
    for (const auto& pts : {Steps(), reversed}) {
        const PolygonField field(pts, 24.0f, 32.0f);
        const Shape exact = Shape::Polygon(pts);
        int checked = 0;
        for (float y = -30.5f; y < 215.0f; y += 1.0f) {
            for (float x = -30.5f; x < 435.0f; x += 1.0f) {
                Vector2 p{x, y};
                float d = exact.Distance(p);
                if (std::fabs(d) < 1e-3f) continue;  // on the outline itself either answer holds
                ASSERT_EQ(field.Contains(p), d < 0.0f) << x << "," << y;
                float got = field.Distance(p);
                if (std::fabs(d) < field.reach()) {
                    ASSERT_NEAR(got, d, 1e-3f) << x << "," << y;
                } else {
                    // Far from the edge: the right side, no nearer than reach, no farther
                    // than the edge really is.
                    ASSERT_EQ(got < 0.0f, d < 0.0f) << x << "," << y;
                    ASSERT_GE(std::fabs(got), field.reach() - 1e-3f) << x << "," << y;
                    ASSERT_LE(std::fabs(got), std::fabs(d) + 1e-3f) << x << "," << y;
                }
                ++checked;
            }
        }
        EXPECT_GT(checked, 100000);
    }
}

TEST(PolygonFieldTest, PaintsAsTheFieldReadAtEveryPixel) {
    // The field's shape lets the raster helpers fill and skip runs far from the edge; the
    // pictures must be those of reading the distance (clamped to reach) at every pixel, for
    // fills, outlines and a grown shape, in solid, translucent and gradient paint.
    auto field = std::make_shared<PolygonField>(Steps(), 12.0f, 32.0f);
    const Shape runs = PolygonField::AsShape(field);
    ASSERT_TRUE(runs.exact());
    const Shape each(runs.bounds(), [field](Vector2 p) {
        return std::clamp(field->Distance(p), -field->reach(), field->reach());
    });
    const Paint paints[] = {
        Color::Hex(0x43A047),
        Color::Hex(0xE53935).WithAlpha(0.6f),
        Paint::Linear({0, 180}, Color::Hex(0x1565C0), {0, 0}, Color::Hex(0xFFF59D)),
        Paint::Linear({0, 0}, Color::Hex(0x1565C0), {400, 180},
                      Color::Hex(0xFFF59D).WithAlpha(0.8f)),
    };
    auto background = [] {
        Texture2D t(420, 200);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 420; ++x)
                t.SetPixel32(x, y,
                             Color32{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                     120, static_cast<std::uint8_t>((x * y) % 256)});
        return t;
    };
    for (const Paint& paint : paints) {
        for (int op = 0; op < 3; ++op) {
            Texture2D a = background(), b = background();
            auto draw = [&](Texture2D& t, const Shape& shape) {
                switch (op) {
                    case 0:
                        Raster::Fill(t, shape.Translated({6.0f, 8.0f}), paint);
                        break;
                    case 1:
                        Raster::Stroke(t, shape, 5.0f, paint, StrokeAlign::Inside);
                        break;
                    default:
                        Raster::FillOutlined(t, shape.Grow(-4.0f), paint, Color::Hex(0x1E1E24),
                                             3.0f);
                        break;
                }
            };
            draw(a, runs);
            draw(b, each);
            EXPECT_TRUE(a.GetPixels32() == b.GetPixels32()) << "operation " << op;
        }
    }
}

TEST(PolygonFieldTest, APartOfTheFieldWalksOnlyItsArea) {
    auto field = std::make_shared<PolygonField>(Steps(), 8.0f);
    Shape part = PolygonField::AsShape(field, Rect(100, 50, 20, 20));
    EXPECT_EQ(part.bounds(), Rect(100, 50, 20, 20));
    EXPECT_TRUE(part.Contains({110, 55}));
    EXPECT_FALSE(part.Contains({200, 65}));
}

}  // namespace
}  // namespace rf::test
