#pragma once
// How a renderer or UI image draws its texture: an optional main texture that replaces the
// sprite's own, a colour multiplied in, and an offset and scale of the texture coordinates
// (a repeating texture whose offset grows scrolls without end). Materials are shared
// (`std::shared_ptr<Material>`): every picture drawn with one changes when it changes.

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace rf {

class Material {
  public:
    // The name under which the main texture's offset is addressed.
    static constexpr const char* kMainTex = "_MainTex";

    static std::shared_ptr<Material> Create(std::shared_ptr<Texture2D> mainTexture = nullptr);
    // A separate material with the same settings.
    static std::shared_ptr<Material> Copy(const Material& other);

    std::string name;
    // When set, drawn instead of the sprite's texture, through the sprite's rectangle.
    std::shared_ptr<Texture2D> mainTexture;
    Color color = Color::white();
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1.0f, 1.0f};

    // By property name; only kMainTex exists (another name is an error, reported once).
    void SetTextureOffset(const std::string& property, Vector2 offset);
    Vector2 GetTextureOffset(const std::string& property) const;

    // Texture coordinates after the offset and scale.
    Vector2 TransformUv(Vector2 uv) const {
        return {uv.x * mainTextureScale.x + mainTextureOffset.x,
                uv.y * mainTextureScale.y + mainTextureOffset.y};
    }

    // What a renderer with `material` (may be null) draws in place of its own texture `own`:
    // the material's main texture when it has one, else `own`.
    static const Texture2D* DrawnTexture(const Material* material, const Texture2D* own);
    // Applies `material` (may be null) to a quad built for the drawn texture: its texture
    // coordinates go through the offset and scale, its colour is multiplied by the material's.
    static void Apply(const Material* material, DrawQuad& quad);
};

}  // namespace rf
