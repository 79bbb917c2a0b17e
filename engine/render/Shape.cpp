#include "engine/render/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace rf {
namespace {

Rect BoundsOf(const std::vector<Vector2>& pts, float pad) {
    if (pts.empty()) return {};
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (Vector2 p : pts) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0 - pad, y0 - pad, x1 + pad, y1 + pad);
}

float BoxDistance(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    float qx = std::fabs(p.x - centre.x) - half.x + radius;
    float qy = std::fabs(p.y - centre.y) - half.y + radius;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 pa = p - a, ba = b - a;
    float len2 = ba.sqrMagnitude();
    float h = len2 > 0.0f ? Mathf::Clamp01(Vector2::Dot(pa, ba) / len2) : 0.0f;
    return (pa - ba * h).magnitude();
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::MinMax(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()),
                        std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax()));
}

Vector2 Rotate(Vector2 p, Vector2 pivot, float c, float s) {
    Vector2 d = p - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

}  // namespace

Shape::Shape(Rect bounds, DistanceFn distance, bool exact)
    : bounds_(bounds), distance_(std::move(distance)), exact_(exact) {}

Shape Shape::Rectangle(Rect r) {
    return RoundedRectangle(r, 0.0f);
}

Shape Shape::RoundedRectangle(Rect r, float radius) {
    Vector2 half = r.size() * 0.5f;
    radius = Mathf::Clamp(radius, 0.0f, std::min(half.x, half.y));
    Vector2 c = r.center();
    return Shape(
        r, [c, half, radius](Vector2 p) { return BoxDistance(p, c, half, radius); }, true);
}

Shape Shape::Circle(Vector2 centre, float radius) {
    return Shape(
        Rect(centre.x - radius, centre.y - radius, radius * 2, radius * 2),
        [centre, radius](Vector2 p) { return (p - centre).magnitude() - radius; }, true);
}

Shape Shape::Ellipse(Vector2 centre, Vector2 radii) {
    Vector2 r{std::max(radii.x, 1e-3f), std::max(radii.y, 1e-3f)};
    return Shape(Rect(centre.x - r.x, centre.y - r.y, r.x * 2, r.y * 2), [centre, r](Vector2 p) {
        // First-order distance: the implicit function over the length of its gradient, exact
        // on the edge, which is where the antialiasing reads it.
        Vector2 d = p - centre;
        Vector2 q{d.x / r.x, d.y / r.y};
        float k = q.magnitude();
        Vector2 g{d.x / (r.x * r.x), d.y / (r.y * r.y)};
        float gl = g.magnitude();
        if (gl < 1e-6f) return -std::min(r.x, r.y);
        return (k - 1.0f) * k / gl;
    });
}

Shape Shape::Polygon(std::vector<Vector2> points) {
    Rect b = BoundsOf(points, 0.0f);
    return Shape(
        b,
        [pts = std::move(points)](Vector2 p) {
            std::size_t n = pts.size();
            if (n < 3) return std::numeric_limits<float>::max();
            float best = std::numeric_limits<float>::max();
            bool inside = false;
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                Vector2 a = pts[i], c = pts[j];
                best = std::min(best, SegmentDistance(p, a, c));
                if ((a.y > p.y) != (c.y > p.y) &&
                    p.x < (c.x - a.x) * (p.y - a.y) / (c.y - a.y) + a.x)
                    inside = !inside;
            }
            return inside ? -best : best;
        },
        true);
}

Shape Shape::Segment(Vector2 a, Vector2 b, float width, bool roundCaps) {
    float half = width * 0.5f;
    if (roundCaps) {
        return Shape(
            BoundsOf({a, b}, half),
            [a, b, half](Vector2 p) { return SegmentDistance(p, a, b) - half; }, true);
    }
    Vector2 dir = (b - a).normalized();
    Vector2 n{-dir.y * half, dir.x * half};
    return Polygon({a + n, b + n, b - n, a - n});
}

Shape Shape::Polyline(std::vector<Vector2> points, float width) {
    float half = width * 0.5f;
    Rect b = BoundsOf(points, half);
    return Shape(
        b,
        [pts = std::move(points), half](Vector2 p) {
            if (pts.empty()) return std::numeric_limits<float>::max();
            float best = (p - pts[0]).magnitude();
            for (std::size_t i = 1; i < pts.size(); ++i)
                best = std::min(best, SegmentDistance(p, pts[i - 1], pts[i]));
            return best - half;
        },
        true);
}

Shape Shape::Union(const Shape& other) const {
    return Shape(
        rf::Union(bounds_, other.bounds_),
        [a = distance_, b = other.distance_](Vector2 p) { return std::min(a(p), b(p)); },
        exact_ && other.exact_);
}

Shape Shape::Intersect(const Shape& other) const {
    return Shape(
        Rect::Intersect(bounds_, other.bounds_),
        [a = distance_, b = other.distance_](Vector2 p) { return std::max(a(p), b(p)); },
        exact_ && other.exact_);
}

Shape Shape::Subtract(const Shape& other) const {
    return Shape(
        bounds_, [a = distance_, b = other.distance_](Vector2 p) { return std::max(a(p), -b(p)); },
        exact_ && other.exact_);
}

Shape Shape::Grow(float amount) const {
    float pad = std::max(amount, 0.0f);
    Rect b(bounds_.x - pad, bounds_.y - pad, bounds_.width + 2 * pad, bounds_.height + 2 * pad);
    return Shape(
        b, [a = distance_, amount](Vector2 p) { return a(p) - amount; }, exact_);
}

Shape Shape::Rotated(Vector2 pivot, float degrees) const {
    float rad = degrees * Mathf::Deg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    std::vector<Vector2> corners = {
        Rotate(bounds_.min(), pivot, c, s), Rotate({bounds_.xMax(), bounds_.yMin()}, pivot, c, s),
        Rotate(bounds_.max(), pivot, c, s), Rotate({bounds_.xMin(), bounds_.yMax()}, pivot, c, s)};
    return Shape(
        BoundsOf(corners, 0.0f),
        [a = distance_, pivot, c, s](Vector2 p) {
            return a(Rotate(p, pivot, c, -s));  // the inverse rotation
        },
        exact_);
}

Shape Shape::Translated(Vector2 offset) const {
    Rect b(bounds_.x + offset.x, bounds_.y + offset.y, bounds_.width, bounds_.height);
    return Shape(
        b, [a = distance_, offset](Vector2 p) { return a(p - offset); }, exact_);
}

}  // namespace rf
