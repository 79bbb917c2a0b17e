#include "game/content/GunArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Raster.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/content/Palette.h"
#include "game/ui/ItemIcons.h"

namespace rf {
namespace {

constexpr int kSuper = 3;          // the icon is painted this much finer, then averaged down
constexpr float kBandFrom = 5.0f;  // the side band, in grid units ahead of the grip
constexpr float kBandTo = 10.0f;
constexpr float kOutlineLight = 0.3f;  // pixels darker than this are outline, left as they are

float Light(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

GunArt::Held PaintHeld(const std::string& buttonName, const GunArt::Look& look, bool left) {
    const int n = std::max(4, static_cast<int>(std::lround(look.size * GunArt::kPixelsPerUnit)));
    auto fine = Texture2D::Create(n * kSuper, n * kSuper, Color32{});
    ItemIcons::Paint(buttonName, *fine);
    auto tex = Texture2D::Create(n, n, Color32{});
    tex->name = "gun_" + buttonName + (left ? "_L" : "_R");
    tex->filterMode = FilterMode::Point;
    const float unitsPerPixel = 100.0f / static_cast<float>(n);
    const float rad = -look.turn * 3.14159265f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const Color side = left ? Palette::kGreen : Palette::kRed;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Average the fine pixels that this pixel covers, in the unturned grid.
            Color sum{0, 0, 0, 0};
            for (int sy = 0; sy < kSuper; ++sy)
                for (int sx = 0; sx < kSuper; ++sx) {
                    const float gx = (x + (sx + 0.5f) / kSuper) * unitsPerPixel - 50.0f;
                    const float gy = (y + (sy + 0.5f) / kSuper) * unitsPerPixel - 50.0f;
                    const float ux = gx * c - gy * s + 50.0f, uy = gx * s + gy * c + 50.0f;
                    const int fx = static_cast<int>(ux / unitsPerPixel * kSuper);
                    const int fy = static_cast<int>(uy / unitsPerPixel * kSuper);
                    if (fx < 0 || fy < 0 || fx >= n * kSuper || fy >= n * kSuper) continue;
                    Color p = fine->GetPixel(fx, fy);
                    sum.r += p.r * p.a;
                    sum.g += p.g * p.a;
                    sum.b += p.b * p.a;
                    sum.a += p.a;
                }
            if (sum.a <= 0.0f) continue;
            Color p{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (kSuper * kSuper)};
            if (p.a < 0.35f) continue;
            p.a = 1.0f;
            const float gx = (x + 0.5f) * unitsPerPixel;
            if (gx >= look.grip.x + kBandFrom && gx <= look.grip.x + kBandTo &&
                Light(p) > kOutlineLight)
                p = Color{side.r, side.g, side.b, 1.0f};
            tex->SetPixel(x, y, p);
            minX = std::min(minX, static_cast<float>(x));
            minY = std::min(minY, static_cast<float>(y));
            maxX = std::max(maxX, static_cast<float>(x + 1));
            maxY = std::max(maxY, static_cast<float>(y + 1));
        }
    tex->Apply();
    GunArt::Held held;
    held.sprite =
        Sprite::Create(tex, Rect(0, 0, static_cast<float>(n), static_cast<float>(n)),
                       {look.grip.x / 100.0f, look.grip.y / 100.0f}, GunArt::kPixelsPerUnit);
    const float unit = look.size / 100.0f;  // world units per grid unit
    const float px = look.size / static_cast<float>(n);
    if (maxX < minX) {
        minX = minY = 0;
        maxX = maxY = static_cast<float>(n);
    }
    held.box = {std::max(0.2f, (maxX - minX) * px), std::max(0.2f, (maxY - minY) * px)};
    held.centre = {(minX + maxX) * 0.5f * px - look.grip.x * unit,
                   (minY + maxY) * 0.5f * px - look.grip.y * unit};
    held.muzzle = {(look.muzzle.x - look.grip.x) * unit, (look.muzzle.y - look.grip.y) * unit};
    return held;
}

}  // namespace

const GunArt::Held& GunArt::Picture(const std::string& buttonName, const Look& look, bool left) {
    using Key = std::tuple<std::string, bool, float, float, float, float>;
    static std::map<Key, Held> painted;
    const Key key{buttonName, left, look.grip.x, look.grip.y, look.size, look.turn};
    auto it = painted.find(key);
    if (it != painted.end()) return it->second;
    return painted[key] = PaintHeld(buttonName, look, left);
}

std::shared_ptr<Sprite> GunArt::Flash() {
    static std::shared_ptr<Sprite> sprite = [] {
        auto tex = Texture2D::Create(12, 10, Color32{});
        tex->name = "gun_flash";
        tex->filterMode = FilterMode::Point;
        Raster::Fill(*tex, Shape::Polygon({{0, 5}, {5, 9}, {12, 5}, {5, 1}}), Palette::kFire);
        Raster::Fill(*tex, Shape::Polygon({{0, 5}, {4, 7}, {9, 5}, {4, 3}}), Palette::kFireLight);
        Raster::FillCircle(*tex, {3, 5}, 1.6f, Color::Hex(0xFFF7D6));
        tex->Apply();
        return Sprite::Create(tex, Rect(0, 0, 12, 10), {0.0f, 0.5f}, kPixelsPerUnit);
    }();
    return sprite;
}

GameObject* GunArt::AddFlash(GameObject* gun, Vector3 muzzle, int order) {
    GameObject* flash = GameObject::Create("flash");
    flash->transform()->SetParent(gun->transform(), false);
    flash->transform()->SetLocalPosition(muzzle);
    auto* sr = flash->AddComponent<SpriteRenderer>();
    sr->sprite = Flash();
    sr->sortingOrder = order;
    flash->SetActive(false);
    return flash;
}

}  // namespace rf
