#include "engine/physics/PolygonCollider2D.h"

namespace rf {

PolygonCollider2D::PolygonCollider2D()
    : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(std::vector<Shape2D>& out) const {
    out.push_back(Shape2D::Polygon(Offset(points_)));
}

}  // namespace rf
