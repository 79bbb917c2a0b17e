#include "engine/physics/EdgeCollider2D.h"

namespace rf {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(std::vector<Shape2D>& out) const {
    out.push_back(Shape2D::Chain(Offset(points_)));
}

}  // namespace rf
