#include "game/ui/UiArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/PictureCache.h"
#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/FontLibrary.h"
#include "game/content/Palette.h"

namespace rf {
namespace {

constexpr float S = UiArt::kScale;

void Outlined(Texture2D& tex, const Shape& shape, Color fill, float width = 2.0f * S) {
    Raster::FillOutlined(tex, shape, fill, Palette::kOutline, width);
}

// White symbol strokes on a square of side `n` pixels.
void DrawSymbol(Texture2D& t, UiArt::Symbol symbol, float n) {
    const Color w = Color::white();
    const float u = n / 100.0f;  // symbols are drawn on a 100-unit grid
    auto P = [u](float x, float y) { return Vector2{x * u, y * u}; };
    switch (symbol) {
        case UiArt::Symbol::Trash:
            Raster::Fill(t, Shape::RoundedRectangle(Rect(28 * u, 14 * u, 44 * u, 56 * u), 6 * u),
                         w);
            Raster::Fill(t, Shape::RoundedRectangle(Rect(20 * u, 72 * u, 60 * u, 9 * u), 4 * u), w);
            Raster::Fill(t, Shape::RoundedRectangle(Rect(40 * u, 80 * u, 20 * u, 9 * u), 4 * u), w);
            for (float x : {40.0f, 50.0f, 60.0f})
                Raster::DrawLine(t, P(x, 24), P(x, 60), 4 * u, Color::Hex(0x90A4AE));
            break;
        case UiArt::Symbol::Reset: {
            std::vector<Vector2> arc;
            for (int i = 0; i <= 24; ++i) {
                float a = (40.0f + i * 12.0f) * 3.14159265f / 180.0f;
                arc.push_back(P(50 + 30 * std::cos(a), 50 + 30 * std::sin(a)));
            }
            Raster::Fill(t, Shape::Polyline(arc, 11 * u), w);
            Raster::FillPolygon(t, {P(60, 84), P(86, 70), P(62, 54)}, w);
            break;
        }
        case UiArt::Symbol::Exit:
            Raster::Stroke(t, Shape::Rectangle(Rect(18 * u, 14 * u, 40 * u, 72 * u)), 8 * u, w);
            Raster::DrawLine(t, P(44, 50), P(84, 50), 10 * u, w);
            Raster::FillPolygon(t, {P(72, 68), P(92, 50), P(72, 32)}, w);
            break;
        case UiArt::Symbol::ArrowUp:
            Raster::FillPolygon(
                t, {P(50, 82), P(86, 44), P(64, 44), P(64, 18), P(36, 18), P(36, 44), P(14, 44)},
                w);
            break;
        case UiArt::Symbol::ArrowDown:
            Raster::FillPolygon(
                t, {P(50, 18), P(86, 56), P(64, 56), P(64, 82), P(36, 82), P(36, 56), P(14, 56)},
                w);
            break;
        case UiArt::Symbol::Lock:
            Raster::Stroke(t, Shape::RoundedRectangle(Rect(30 * u, 42 * u, 40 * u, 46 * u), 20 * u),
                           9 * u, Color::Hex(0xCFD8DC));
            Outlined(t, Shape::RoundedRectangle(Rect(18 * u, 8 * u, 64 * u, 50 * u), 8 * u),
                     Palette::kGold, 4 * u);
            Raster::FillCircle(t, P(50, 36), 7 * u, Palette::kOutline);
            Raster::DrawLine(t, P(50, 34), P(50, 20), 6 * u, Palette::kOutline);
            break;
        case UiArt::Symbol::Video:
            Outlined(t, Shape::RoundedRectangle(Rect(8 * u, 22 * u, 60 * u, 50 * u), 10 * u),
                     Palette::kRed, 4 * u);
            Outlined(t, Shape::Polygon({P(66, 40), P(94, 24), P(94, 72), P(66, 56)}), Palette::kRed,
                     4 * u);
            Raster::FillPolygon(t, {P(30, 34), P(30, 60), P(50, 47)}, w);
            break;
        case UiArt::Symbol::Coin:
            Outlined(t, Shape::Circle(P(50, 50), 42 * u), Palette::kGold, 5 * u);
            Raster::StrokeCircle(t, P(50, 50), 28 * u, 5 * u, UiArt::Darker(Palette::kGold, 0.25f));
            Raster::Fill(t, Shape::RoundedRectangle(Rect(44 * u, 32 * u, 12 * u, 36 * u), 5 * u),
                         UiArt::Darker(Palette::kGold, 0.25f));
            break;
        case UiArt::Symbol::Hand: {
            const Color skin = Palette::kSkin;
            Shape finger = Shape::RoundedRectangle(Rect(40 * u, 40 * u, 16 * u, 54 * u), 8 * u);
            Shape palm = Shape::RoundedRectangle(Rect(28 * u, 6 * u, 48 * u, 48 * u), 14 * u);
            Outlined(t, finger.Union(palm), skin, 4 * u);
            for (float x : {58.0f, 68.0f})
                Raster::DrawLine(t, P(x, 22), P(x, 44), 3 * u, UiArt::Darker(skin, 0.3f));
            break;
        }
        case UiArt::Symbol::Person:
            Raster::FillCircle(t, P(50, 68), 20 * u, w);
            Raster::Fill(t, Shape::RoundedRectangle(Rect(18 * u, 6 * u, 64 * u, 40 * u), 20 * u),
                         w);
            break;
        case UiArt::Symbol::Close:
            Raster::DrawLine(t, P(24, 24), P(76, 76), 14 * u, w);
            Raster::DrawLine(t, P(24, 76), P(76, 24), 14 * u, w);
            break;
    }
}

}  // namespace

std::shared_ptr<Texture2D> UiArt::Canvas(Vector2 size) {
    int w = std::max(1, static_cast<int>(std::lround(size.x * S)));
    int h = std::max(1, static_cast<int>(std::lround(size.y * S)));
    return Texture2D::Create(w, h);
}

std::shared_ptr<Sprite> UiArt::Finish(const std::shared_ptr<Texture2D>& texture) {
    texture->Apply();
    return Sprite::Create(texture);
}

std::shared_ptr<Sprite> UiArt::ButtonFace(Vector2 size, Color color, float radius) {
    return PictureCache::Get("button face",
                             {size.x, size.y, color.r, color.g, color.b, color.a, radius},
                             [=] { return PaintButtonFace(size, color, radius); });
}

std::shared_ptr<Sprite> UiArt::PaintButtonFace(Vector2 size, Color color, float radius) {
    auto tex = Canvas(size);
    const float w = tex->width(), h = tex->height(), r = radius * S, edge = 7.0f * S;
    // The darker bottom edge, then the face above it, then the light band.
    Raster::FillOutlined(*tex, Shape::RoundedRectangle(Rect(0, 0, w, h - edge * 0.3f), r),
                         UiArt::Darker(color, 0.35f), Palette::kOutline, 2.5f * S);
    Shape face =
        Shape::RoundedRectangle(Rect(2.5f * S, edge, w - 5 * S, h - edge - 2.5f * S), r - 2 * S);
    Raster::Fill(*tex, face, color);
    Raster::Fill(*tex,
                 face.Intersect(Shape::Rectangle(Rect(0, h - (h - edge) / 3.0f - 2 * S, w, h))),
                 UiArt::Lighter(color, 0.25f));
    Raster::Stroke(*tex, Shape::RoundedRectangle(Rect(0, 0, w, h), r), 2.5f * S, Palette::kOutline);
    return Finish(tex);
}

std::shared_ptr<Sprite> UiArt::Panel(Vector2 size, Color color, float radius, bool outlined) {
    return PictureCache::Get(
        "panel",
        {size.x, size.y, color.r, color.g, color.b, color.a, radius, outlined ? 1.0f : 0.0f},
        [=] { return PaintPanel(size, color, radius, outlined); });
}

std::shared_ptr<Sprite> UiArt::PaintPanel(Vector2 size, Color color, float radius, bool outlined) {
    // Large panels are painted at a lower resolution: their edges stay smooth when scaled.
    const float scale = std::min(S, 640.0f / std::max(size.x, size.y));
    auto tex = Texture2D::Create(std::max(1, static_cast<int>(std::lround(size.x * scale))),
                                 std::max(1, static_cast<int>(std::lround(size.y * scale))));
    Shape shape = Shape::RoundedRectangle(Rect(0, 0, tex->width(), tex->height()), radius * scale);
    if (outlined)
        Raster::FillOutlined(*tex, shape, color, Palette::kOutline, 3.0f * scale);
    else
        Raster::Fill(*tex, shape, color);
    return Finish(tex);
}

std::shared_ptr<Sprite> UiArt::Frame(Vector2 size, Color color, float width, float radius) {
    return PictureCache::Get("frame",
                             {size.x, size.y, color.r, color.g, color.b, color.a, width, radius},
                             [=] { return PaintFrame(size, color, width, radius); });
}

std::shared_ptr<Sprite> UiArt::PaintFrame(Vector2 size, Color color, float width, float radius) {
    auto tex = Canvas(size);
    Shape shape = Shape::RoundedRectangle(Rect(0, 0, tex->width(), tex->height()), radius * S);
    Raster::Stroke(*tex, shape, width * S, Palette::kOutline);
    Raster::Stroke(*tex, shape.Grow(-1.5f * S), (width - 3.0f) * S, color);
    return Finish(tex);
}

std::shared_ptr<Sprite> UiArt::Disc(float diameter, Color color) {
    return PictureCache::Get("disc", {diameter, color.r, color.g, color.b, color.a},
                             [=] { return PaintDisc(diameter, color); });
}

std::shared_ptr<Sprite> UiArt::PaintDisc(float diameter, Color color) {
    auto tex = Canvas({diameter, diameter});
    const float r = tex->width() * 0.5f;
    Raster::FillOutlined(*tex, Shape::Circle({r, r}, r), color, Palette::kOutline, 3.0f * S);
    Raster::Fill(
        *tex,
        Shape::Circle({r, r}, r - 3 * S).Intersect(Shape::Rectangle(Rect(0, r * 1.3f, r * 2, r))),
        UiArt::Lighter(color, 0.2f));
    return Finish(tex);
}

std::shared_ptr<Sprite> UiArt::Icon(Symbol symbol, float size) {
    return PictureCache::Get("icon", {static_cast<float>(symbol), size},
                             [=] { return PaintIcon(symbol, size); });
}

std::shared_ptr<Sprite> UiArt::PaintIcon(Symbol symbol, float size) {
    auto tex = Canvas({size, size});
    DrawSymbol(*tex, symbol, static_cast<float>(tex->width()));
    return Finish(tex);
}

std::shared_ptr<Sprite> UiArt::SpeedPicture(int step, Vector2 size) {
    return PictureCache::Get("speed", {static_cast<float>(step), size.x, size.y},
                             [=] { return PaintSpeedPicture(step, size); });
}

std::shared_ptr<Sprite> UiArt::PaintSpeedPicture(int step, Vector2 size) {
    auto tex = Canvas(size);
    const float h = tex->height();
    // Play arrows on the left, the factor on the right.
    const int arrows = step;
    for (int i = 0; i < arrows; ++i) {
        float x = h * 0.12f + i * h * 0.16f;
        Raster::FillPolygon(*tex, {{x, h * 0.25f}, {x, h * 0.75f}, {x + h * 0.26f, h * 0.5f}},
                            Color::white());
    }
    const char* label = step == 1 ? "x1" : step == 2 ? "x1.3" : "x1.6";
    TextRaster text;
    text.text = label;
    text.style = FontStyle::Bold;
    text.pixelSize = static_cast<int>(h * 0.5f);
    text.outlineWidth = static_cast<int>(2 * S);
    text.outlineColor = Palette::kOutline;
    if (auto picture = FontLibrary::Get().Render(text)) {
        const int ox = tex->width() - picture->width() - static_cast<int>(h * 0.1f);
        const int oy = (tex->height() - picture->height()) / 2;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x) {
                Color c = picture->GetPixel(x, y);
                if (c.a > 0.0f) Raster::Blend(*tex, ox + x, oy + y, {c.r, c.g, c.b, 1.0f}, c.a);
            }
    }
    return Finish(tex);
}

}  // namespace rf
