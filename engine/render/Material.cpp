#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace rf {

std::shared_ptr<Material> Material::Create(std::shared_ptr<Texture2D> mainTexture) {
    auto m = std::make_shared<Material>();
    m->mainTexture = std::move(mainTexture);
    return m;
}

std::shared_ptr<Material> Material::Copy(const Material& other) {
    return std::make_shared<Material>(other);
}

const Texture2D* Material::DrawnTexture(const Material* material, const Texture2D* own) {
    return material && material->mainTexture ? material->mainTexture.get() : own;
}

void Material::Apply(const Material* material, DrawQuad& quad) {
    if (!material) return;
    for (Vector2& v : quad.uv)
        v = material->TransformUv(v);
    quad.color = quad.color * material->color;
}

void Material::SetTextureOffset(const std::string& property, Vector2 offset) {
    if (property != kMainTex) {
        Log::Once(LogLevel::Error, "material property:" + property,
                  "material '" + name + "' has no texture property '" + property + "'");
        return;
    }
    mainTextureOffset = offset;
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
    if (property != kMainTex) {
        Log::Once(LogLevel::Error, "material property:" + property,
                  "material '" + name + "' has no texture property '" + property + "'");
        return {};
    }
    return mainTextureOffset;
}

}  // namespace rf
