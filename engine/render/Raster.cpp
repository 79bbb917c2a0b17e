#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace rf {
namespace {

float EdgeCoverage(float d) {
    return Mathf::Clamp01(0.5f - d);
}

}  // namespace

Color32 Raster::Over(Color32 dst, Color src, float coverage) {
    float sa = Mathf::Clamp01(src.a) * Mathf::Clamp01(coverage);
    if (sa <= 0.0f) return dst;
    // Opaque over anything is itself (the general sum below gives exactly this too).
    if (sa >= 1.0f) return Color{src.r, src.g, src.b, 1.0f}.To32();
    Color d = Color::From32(dst);
    float oa = sa + d.a * (1.0f - sa);
    if (oa <= 0.0f) return {0, 0, 0, 0};
    float dw = d.a * (1.0f - sa);
    Color out{(src.r * sa + d.r * dw) / oa, (src.g * sa + d.g * dw) / oa,
              (src.b * sa + d.b * dw) / oa, oa};
    return out.To32();
}

void Raster::Blend(Texture2D& tex, int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= tex.width() || y >= tex.height()) return;
    Color32& p = tex.data()[static_cast<std::size_t>(y) * tex.width() + x];
    p = Over(p, c, coverage);
}

template <class Coverage>
void Raster::Cover(Texture2D& tex, const Shape& shape, Rect area, const Paint& paint,
                   Coverage coverage, Band band) {
    int x0 = std::max(0, static_cast<int>(std::floor(area.xMin())));
    int y0 = std::max(0, static_cast<int>(std::floor(area.yMin())));
    int x1 = std::min(tex.width(), static_cast<int>(std::ceil(area.xMax())));
    int y1 = std::min(tex.height(), static_cast<int>(std::ceil(area.yMax())));
    Color32* px = tex.data();
    const bool exact = shape.exact();
    const bool solid = paint.kind == Paint::Kind::Solid;
    // A solid opaque paint at full coverage gives its own colour whatever lies under it.
    const bool opaque = solid && paint.color.a >= 1.0f;
    const Color32 opaqueColor = opaque ? Over(Color32{}, paint.color, 1.0f) : Color32{};
    // A linear gradient running straight up or down has one colour along each row.
    const bool rowPaint = paint.kind == Paint::Kind::Linear && paint.to.x == paint.from.x;
    Color rowColor;
    bool rowOpaque = false;
    Color32 rowColor32{};
    Color32 lastUnder{}, lastOver{};
    bool haveLast = false;
    auto full = [&](Color32& p, Vector2 c) {
        if (opaque) {
            p = opaqueColor;
        } else if (rowOpaque) {
            p = rowColor32;
        } else if (solid || rowPaint) {
            if (!haveLast || !(p == lastUnder)) {
                lastUnder = p;
                lastOver = Over(p, solid ? paint.color : rowColor, 1.0f);
                haveLast = true;
            }
            p = lastOver;
        } else {
            p = Over(p, paint.At(c), 1.0f);
        }
    };
    for (int y = y0; y < y1; ++y) {
        Color32* row = px + static_cast<std::size_t>(y) * tex.width();
        const float cy = static_cast<float>(y) + 0.5f;
        if (rowPaint) {
            rowColor = paint.At({paint.from.x, cy});
            rowOpaque = rowColor.a >= 1.0f;
            rowColor32 = Over(Color32{}, rowColor, 1.0f);
            haveLast = false;
        }
        for (int x = x0; x < x1;) {
            Vector2 c{static_cast<float>(x) + 0.5f, cy};
            float d = shape.Distance(c);
            float cov = coverage(d);
            if (cov > 0.0f) {
                if (cov >= 1.0f) {
                    full(row[x], c);
                } else {
                    row[x] = Over(row[x], rowPaint ? rowColor : paint.At(c), cov);
                }
            }
            ++x;
            if (!exact) continue;
            // How many pixels further the distance stays within the same part of the band
            // (it changes by at most one per pixel; the margin covers rounding).
            float margin = 0.01f + 1e-4f * std::fabs(d);
            float room = 0.0f;
            bool zero = false;
            if (d >= band.zeroAbove) {
                room = d - band.zeroAbove;
                zero = true;
            } else if (d <= band.zeroBelow) {
                room = band.zeroBelow - d;
                zero = true;
            } else if (d >= band.fullFrom && d <= band.fullTo) {
                room = std::min(d - band.fullFrom, band.fullTo - d);
            }
            room -= margin;
            if (room < 1.0f) continue;
            int run = std::min(static_cast<int>(room), x1 - x);
            if (zero) {
                x += run;
                continue;
            }
            for (int end = x + run; x < end; ++x)
                full(row[x], Vector2{static_cast<float>(x) + 0.5f, cy});
        }
    }
}

void Raster::Fill(Texture2D& tex, const Shape& shape, const Paint& paint) {
    Rect b = shape.bounds();
    Rect area(b.x - 1, b.y - 1, b.width + 2, b.height + 2);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    Cover(tex, shape, area, paint, EdgeCoverage, Band{-kInf, 0.5f, -kInf, -0.5f});
}

void Raster::Stroke(Texture2D& tex, const Shape& shape, float width, const Paint& paint,
                    StrokeAlign align) {
    if (width <= 0.0f) return;
    // The band between distances lo and hi.
    float lo =
        align == StrokeAlign::Inside ? -width : (align == StrokeAlign::Center ? -width * 0.5f : 0);
    float hi = lo + width;
    Rect b = shape.bounds();
    float pad = std::max(hi, 0.0f) + 1.0f;
    Rect area(b.x - pad, b.y - pad, b.width + 2 * pad, b.height + 2 * pad);
    Cover(
        tex, shape, area, paint,
        [lo, hi](float d) { return std::min(EdgeCoverage(d - hi), Mathf::Clamp01(d - lo + 0.5f)); },
        Band{lo - 0.5f, hi + 0.5f, lo + 0.5f, hi - 0.5f});
}

void Raster::FillOutlined(Texture2D& tex, const Shape& shape, const Paint& fill, Color outline,
                          float outlineWidth) {
    Fill(tex, shape, fill);
    Stroke(tex, shape, outlineWidth, outline, StrokeAlign::Inside);
}

void Raster::FillRect(Texture2D& tex, Rect r, const Paint& paint) {
    Fill(tex, Shape::Rectangle(r), paint);
}
void Raster::StrokeRect(Texture2D& tex, Rect r, float width, const Paint& paint) {
    Stroke(tex, Shape::Rectangle(r), width, paint);
}
void Raster::FillRoundedRect(Texture2D& tex, Rect r, float radius, const Paint& paint) {
    Fill(tex, Shape::RoundedRectangle(r, radius), paint);
}
void Raster::StrokeRoundedRect(Texture2D& tex, Rect r, float radius, float width,
                               const Paint& paint) {
    Stroke(tex, Shape::RoundedRectangle(r, radius), width, paint);
}
void Raster::FillCircle(Texture2D& tex, Vector2 centre, float radius, const Paint& paint) {
    Fill(tex, Shape::Circle(centre, radius), paint);
}
void Raster::StrokeCircle(Texture2D& tex, Vector2 centre, float radius, float width,
                          const Paint& paint) {
    Stroke(tex, Shape::Circle(centre, radius), width, paint);
}
void Raster::FillEllipse(Texture2D& tex, Vector2 centre, Vector2 radii, const Paint& paint) {
    Fill(tex, Shape::Ellipse(centre, radii), paint);
}
void Raster::StrokeEllipse(Texture2D& tex, Vector2 centre, Vector2 radii, float width,
                           const Paint& paint) {
    Stroke(tex, Shape::Ellipse(centre, radii), width, paint);
}
void Raster::FillPolygon(Texture2D& tex, const std::vector<Vector2>& points, const Paint& paint) {
    Fill(tex, Shape::Polygon(points), paint);
}
void Raster::StrokePolygon(Texture2D& tex, const std::vector<Vector2>& points, float width,
                           const Paint& paint) {
    Stroke(tex, Shape::Polygon(points), width, paint);
}
void Raster::DrawLine(Texture2D& tex, Vector2 a, Vector2 b, float width, const Paint& paint) {
    Fill(tex, Shape::Segment(a, b, width, true), paint);
}

void Raster::FillGradient(Texture2D& tex, Rect r, const Paint& paint) {
    if (r.empty())
        r = Rect(0, 0, static_cast<float>(tex.width()), static_cast<float>(tex.height()));
    FillRect(tex, r, paint);
}

}  // namespace rf
