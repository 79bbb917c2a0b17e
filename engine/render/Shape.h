#pragma once
// A 2D shape for the raster helpers, given by its signed distance: negative inside, positive
// outside, in pixels. Distances make the antialiasing exact at any angle (a pixel is covered by
// how far its centre lies inside the edge) and let shapes be combined and outlined.
//
// Coordinates are texture pixels with the origin at the lower-left corner; the centre of pixel
// (x, y) is at (x + 0.5, y + 0.5), so Rectangle({0, 0, 4, 4}) covers pixels 0..3 exactly.

#include <functional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace rf {

class Shape {
  public:
    using DistanceFn = std::function<float(Vector2)>;

    // `bounds` must contain every point where the distance is below zero. `exact` says that
    // the distance never changes faster than the point moves (a true distance, or a min or max
    // of such): the raster helpers then fill the inside and skip the outside in whole runs,
    // reading the distance only near the edge.
    Shape(Rect bounds, DistanceFn distance, bool exact = false);

    static Shape Rectangle(Rect r);
    static Shape RoundedRectangle(Rect r, float radius);
    static Shape Circle(Vector2 centre, float radius);
    static Shape Ellipse(Vector2 centre, Vector2 radii);
    // A closed polygon (either winding; self-crossings follow the even-odd rule).
    static Shape Polygon(std::vector<Vector2> points);
    // A thick straight line from a to b, `width` pixels across, with round or flat ends.
    static Shape Segment(Vector2 a, Vector2 b, float width, bool roundCaps = true);
    // A thick open polyline through the points, round joints and ends.
    static Shape Polyline(std::vector<Vector2> points, float width);

    // Combinations.
    Shape Union(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    Shape Subtract(const Shape& other) const;
    // Grows the shape by `amount` pixels (shrinks for a negative amount).
    Shape Grow(float amount) const;
    // Rotated by `degrees` counter-clockwise about `pivot`.
    Shape Rotated(Vector2 pivot, float degrees) const;
    Shape Translated(Vector2 offset) const;

    float Distance(Vector2 p) const { return distance_(p); }
    bool Contains(Vector2 p) const { return distance_(p) < 0.0f; }
    Rect bounds() const { return bounds_; }
    bool exact() const { return exact_; }

  private:
    Rect bounds_;
    DistanceFn distance_;
    bool exact_ = false;
};

}  // namespace rf
