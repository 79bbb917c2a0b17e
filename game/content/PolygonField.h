#pragma once
// The signed distance of a large polygon (a stretch of ground hundreds of pixels across), fast
// enough to paint it pixel by pixel: the polygon's edges are sorted into a grid of cells, and a
// point looks only at the edges of its own cell. Distances are exact up to `reach` pixels from
// the edge, which is all that antialiasing, outlines and bands of up to that width need; farther
// away they read as at least `reach` and at most the true distance (the raster helpers then
// fill or skip whole runs of pixels far from the edge). Inside or outside follows the even-odd
// rule.

#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Shape.h"

namespace rf {

class PolygonField {
  public:
    // `points` in pixels, either winding, three or more.
    PolygonField(std::vector<Vector2> points, float reach, float cellSize = 32.0f);

    float Distance(Vector2 p) const;
    bool Contains(Vector2 p) const;
    const std::vector<Vector2>& points() const { return points_; }
    Rect bounds() const { return bounds_; }
    float reach() const { return reach_; }

    // As a raster shape over the polygon's bounds, or over `area` (a part of them, so that a
    // band along a few edges walks only those pixels).
    static Shape AsShape(const std::shared_ptr<const PolygonField>& field);
    static Shape AsShape(const std::shared_ptr<const PolygonField>& field, Rect area);

  private:
    struct Cell {
        std::vector<int> edges;  // edge i runs from points_[i] to points_[i + 1]
        Vector2 centre;
        bool insideAtCentre = false;
        // For a cell without edges: no edge lies nearer than this to any point in it.
        float clearance = 0.0f;
    };
    const Cell* CellAt(Vector2 p) const;
    // Even-odd test against every edge.
    bool Crossings(Vector2 p) const;
    // The same from the cell's centre, against the cell's edges only.
    bool InsideFromCentre(const Cell& cell, Vector2 p) const;

    std::vector<Vector2> points_;
    float reach_;
    float cellSize_;
    Rect bounds_;  // of the points
    Rect grid_;    // bounds grown by reach
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace rf
