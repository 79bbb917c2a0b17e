#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace rf {
namespace {

// The sprite's corners in local units (lower-left, lower-right, upper-right, upper-left).
void LocalCorners(const Sprite& s, bool flipX, bool flipY, Vector2 out[4]) {
    Rect b = s.bounds();
    float x0 = b.xMin(), x1 = b.xMax(), y0 = b.yMin(), y1 = b.yMax();
    if (flipX) {
        x0 = -x0;
        x1 = -x1;
    }
    if (flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    out[0] = {x0, y0};
    out[1] = {x1, y0};
    out[2] = {x1, y1};
    out[3] = {x0, y1};
}

}  // namespace

Rect SpriteRenderer::worldBounds() const {
    if (!sprite) return {};
    Vector2 c[4];
    LocalCorners(*sprite, flipX, flipY, c);
    const Matrix4x4& m = transform()->localToWorldMatrix();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector2 p : c) {
        Vector3 w = m.MultiplyPoint(Vector3(p.x, p.y, 0));
        x0 = std::min(x0, w.x);
        y0 = std::min(y0, w.y);
        x1 = std::max(x1, w.x);
        y1 = std::max(y1, w.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void SpriteRenderer::Collect(const Camera& camera, DrawList& out) {
    if (!sprite || !sprite->texture()) return;
    DrawQuad q;
    const Material* mat = sharedMaterial.get();
    const Texture2D* tex = Material::DrawnTexture(mat, sprite->texture().get());
    q.texture = tex;

    Vector2 local[4];
    LocalCorners(*sprite, flipX, flipY, local);
    const Matrix4x4& m = transform()->localToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        q.corners[i] = camera.WorldToScreen(m.MultiplyPoint(Vector3(local[i].x, local[i].y, 0)));

    // The sprite's rectangle in the drawn texture's coordinates.
    Rect r = sprite->rect();
    float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    Rect uv(r.x / w, r.y / h, r.width / w, r.height / h);
    q.uv[0] = {uv.xMin(), uv.yMin()};
    q.uv[1] = {uv.xMax(), uv.yMin()};
    q.uv[2] = {uv.xMax(), uv.yMax()};
    q.uv[3] = {uv.xMin(), uv.yMax()};
    q.color = color;
    Material::Apply(mat, q);
    out.Add(q);
}

}  // namespace rf
