#include "game/arena/BackgroundImage.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace rf {

void BackgroundImage::Collect(const Camera& camera, DrawList& out) {
    if (paintMissing) paintMissing(*this);
    if (!sprite || !sprite->texture()) return;
    const float sw = static_cast<float>(camera.pixelWidth());
    const float sh = static_cast<float>(camera.pixelHeight());
    const Rect r = sprite->rect();
    if (sw <= 0.0f || sh <= 0.0f || r.empty()) return;

    const Material* mat = sharedMaterial.get();
    const Texture2D* tex = Material::DrawnTexture(mat, sprite->texture().get());

    // The part of the sprite's rectangle that covers the screen at the picture's proportions:
    // centred across, anchored at the bottom (the ground line of a backdrop stays in view).
    Rect part = r;
    const float screenAspect = sw / sh;
    const float pictureAspect = r.width / r.height;
    if (pictureAspect > screenAspect) {
        part.width = r.height * screenAspect;
        part.x = r.x + (r.width - part.width) * 0.5f;
    } else {
        part.height = r.width / screenAspect;
    }

    const float tw = static_cast<float>(tex->width());
    const float th = static_cast<float>(tex->height());
    DrawQuad q;
    q.texture = tex;
    q.corners[0] = {0.0f, 0.0f};
    q.corners[1] = {sw, 0.0f};
    q.corners[2] = {sw, sh};
    q.corners[3] = {0.0f, sh};
    q.uv[0] = {part.xMin() / tw, part.yMin() / th};
    q.uv[1] = {part.xMax() / tw, part.yMin() / th};
    q.uv[2] = {part.xMax() / tw, part.yMax() / th};
    q.uv[3] = {part.xMin() / tw, part.yMax() / th};
    q.color = color;
    Material::Apply(mat, q);
    out.Add(q);
}

}  // namespace rf
