#include "game/content/PolygonField.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace rf {
namespace {

// The square of the distance from p to the segment a-b.
float SegmentDistanceSquared(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 pa = p - a, ba = b - a;
    float len2 = ba.sqrMagnitude();
    float h = len2 > 0.0f ? std::clamp(Vector2::Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).sqrMagnitude();
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    return std::sqrt(SegmentDistanceSquared(p, a, b));
}

}  // namespace

PolygonField::PolygonField(std::vector<Vector2> points, float reach, float cellSize)
    : points_(std::move(points)),
      reach_(std::max(reach, 1.0f)),
      cellSize_(std::max(cellSize, 4.0f)) {
    if (points_.empty()) points_.push_back({});
    float x0 = points_[0].x, y0 = points_[0].y, x1 = x0, y1 = y0;
    for (Vector2 p : points_) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    bounds_ = Rect::MinMax(x0, y0, x1, y1);
    grid_ = Rect::MinMax(x0 - reach_, y0 - reach_, x1 + reach_, y1 + reach_);
    columns_ = std::max(1, static_cast<int>(std::ceil(grid_.width / cellSize_)));
    rows_ = std::max(1, static_cast<int>(std::ceil(grid_.height / cellSize_)));
    cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));

    // Every edge goes into each cell that a point within `reach` of it can lie in.
    const std::size_t n = points_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 a = points_[i], b = points_[(i + 1) % n];
        float ex0 = std::min(a.x, b.x) - reach_, ex1 = std::max(a.x, b.x) + reach_;
        float ey0 = std::min(a.y, b.y) - reach_, ey1 = std::max(a.y, b.y) + reach_;
        int c0 = std::clamp(static_cast<int>((ex0 - grid_.x) / cellSize_), 0, columns_ - 1);
        int c1 = std::clamp(static_cast<int>((ex1 - grid_.x) / cellSize_), 0, columns_ - 1);
        int r0 = std::clamp(static_cast<int>((ey0 - grid_.y) / cellSize_), 0, rows_ - 1);
        int r1 = std::clamp(static_cast<int>((ey1 - grid_.y) / cellSize_), 0, rows_ - 1);
        const float halfDiagonal = cellSize_ * 0.7072f;
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                Vector2 centre{grid_.x + (static_cast<float>(c) + 0.5f) * cellSize_,
                               grid_.y + (static_cast<float>(r) + 0.5f) * cellSize_};
                if (SegmentDistance(centre, a, b) > reach_ + halfDiagonal) continue;
                cells_[static_cast<std::size_t>(r * columns_ + c)].edges.push_back(
                    static_cast<int>(i));
            }
        }
    }
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            Cell& cell = cells_[static_cast<std::size_t>(r * columns_ + c)];
            // The reference point sits a little off the cell's centre, where no outline of
            // whole or half pixels can pass exactly through it.
            cell.centre = {grid_.x + (static_cast<float>(c) + 0.5f) * cellSize_ + 0.3712f,
                           grid_.y + (static_cast<float>(r) + 0.5f) * cellSize_ + 0.1937f};
            cell.insideAtCentre = Crossings(cell.centre);
        }
    }
    // Every point of an edge lies in a cell that lists the edge, so a cell k cells (in rows or
    // columns, whichever is more) from the nearest listing cell is at least k - 1 cells from
    // every edge. The counts come from two sweeps over the grid.
    const int far = columns_ + rows_;
    std::vector<int> steps(cells_.size());
    auto at = [this](int r, int c) { return static_cast<std::size_t>(r * columns_ + c); };
    for (std::size_t i = 0; i < cells_.size(); ++i)
        steps[i] = cells_[i].edges.empty() ? far : 0;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            for (auto [dr, dc] : {std::pair{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}})
                if (r + dr >= 0 && c + dc >= 0 && c + dc < columns_)
                    steps[at(r, c)] = std::min(steps[at(r, c)], steps[at(r + dr, c + dc)] + 1);
    for (int r = rows_ - 1; r >= 0; --r)
        for (int c = columns_ - 1; c >= 0; --c)
            for (auto [dr, dc] : {std::pair{1, 1}, {1, 0}, {1, -1}, {0, 1}})
                if (r + dr < rows_ && c + dc >= 0 && c + dc < columns_)
                    steps[at(r, c)] = std::min(steps[at(r, c)], steps[at(r + dr, c + dc)] + 1);
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_[i].clearance =
            std::max(reach_, static_cast<float>(std::min(steps[i], far) - 1) * cellSize_);
}

namespace {

float Orient(Vector2 a, Vector2 b, Vector2 p) {
    return Vector2::Cross(b - a, p - a);
}

}  // namespace

bool PolygonField::InsideFromCentre(const Cell& cell, Vector2 p) const {
    // Any edge that crosses the way from the cell's reference point to p lies within the
    // cell's list. Sides are taken half-open (> 0), so a way through a shared corner counts
    // once or twice as it should, never wrongly once.
    bool inside = cell.insideAtCentre;
    const std::size_t n = points_.size();
    const Vector2 c = cell.centre;
    for (int i : cell.edges) {
        Vector2 a = points_[static_cast<std::size_t>(i)];
        Vector2 b = points_[(static_cast<std::size_t>(i) + 1) % n];
        if ((Orient(c, p, a) > 0.0f) != (Orient(c, p, b) > 0.0f) &&
            (Orient(a, b, c) > 0.0f) != (Orient(a, b, p) > 0.0f))
            inside = !inside;
    }
    return inside;
}

const PolygonField::Cell* PolygonField::CellAt(Vector2 p) const {
    if (p.x < grid_.x || p.y < grid_.y) return nullptr;
    int c = static_cast<int>((p.x - grid_.x) / cellSize_);
    int r = static_cast<int>((p.y - grid_.y) / cellSize_);
    if (c >= columns_ || r >= rows_) return nullptr;
    return &cells_[static_cast<std::size_t>(r * columns_ + c)];
}

bool PolygonField::Crossings(Vector2 p) const {
    bool inside = false;
    const std::size_t n = points_.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 a = points_[i], c = points_[j];
        if ((a.y > p.y) != (c.y > p.y) && p.x < (c.x - a.x) * (p.y - a.y) / (c.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool PolygonField::Contains(Vector2 p) const {
    const Cell* cell = CellAt(p);
    if (!cell) return false;
    if (cell->edges.empty()) return cell->insideAtCentre;
    return InsideFromCentre(*cell, p);
}

float PolygonField::Distance(Vector2 p) const {
    const Cell* cell = CellAt(p);
    if (!cell) return reach_;
    // A cell without edges lies wholly inside or outside, farther than `reach` from the edge.
    if (cell->edges.empty()) return cell->insideAtCentre ? -cell->clearance : cell->clearance;
    const std::size_t n = points_.size();
    // The nearest edge by squared distance: the square root is taken once, and as it keeps
    // the order the result is the same.
    float nearest = std::numeric_limits<float>::infinity();
    for (int i : cell->edges)
        nearest = std::min(nearest,
                           SegmentDistanceSquared(p, points_[static_cast<std::size_t>(i)],
                                                  points_[(static_cast<std::size_t>(i) + 1) % n]));
    float best = std::min(reach_, std::sqrt(nearest));
    return InsideFromCentre(*cell, p) ? -best : best;
}

Shape PolygonField::AsShape(const std::shared_ptr<const PolygonField>& field) {
    return AsShape(field, field->bounds());
}

Shape PolygonField::AsShape(const std::shared_ptr<const PolygonField>& field, Rect area) {
    // Exact as the raster helpers mean it: near the edge the true distance, farther away a
    // value no larger than it, so a run never passes an edge.
    return Shape(
        area, [field](Vector2 p) { return field->Distance(p); }, true);
}

}  // namespace rf
