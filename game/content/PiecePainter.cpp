#include "game/content/PiecePainter.h"

#include <cmath>

#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/content/Palette.h"

namespace rf {
namespace {

Color Grey(float shade) {
    return {shade, shade, shade, 1.0f};
}

// The band over the upper third of a shape, inside its outline.
Shape UpperBand(const Shape& s) {
    Rect b = s.bounds();
    return s.Grow(-1.0f).Intersect(
        Shape::Rectangle(Rect(b.x, b.y + b.height * 2.0f / 3.0f, b.width, b.height / 3.0f + 1.0f)));
}

}  // namespace

PiecePainter::PiecePainter(Rect area)
    : origin_(area.x, area.y),
      width_(static_cast<int>(std::ceil(area.width))),
      height_(static_cast<int>(std::ceil(area.height))) {}

Texture2D& PiecePainter::Top(bool trim) {
    if (layers_.empty() || layers_.back().second != trim)
        layers_.emplace_back(Texture2D::Create(width_, height_, Color32{}), trim);
    return *layers_.back().first;
}

void PiecePainter::Plate(const Shape& s, Color fill, Color light) {
    Texture2D& t = Top(false);
    Shape c = ToCanvas(s);
    Raster::Fill(t, c, fill);
    Raster::Fill(t, UpperBand(c), light);
    Raster::Stroke(t, c, 1.0f, Palette::kOutline);
}

void PiecePainter::Fill(const Shape& s, Color c) {
    Raster::Fill(Top(false), ToCanvas(s), c);
}

void PiecePainter::Outline(const Shape& s, float width) {
    Raster::Stroke(Top(false), ToCanvas(s), width, Palette::kOutline);
}

void PiecePainter::Line(Vector2 a, Vector2 b, float width, Color c) {
    Raster::Fill(Top(false), Shape::Segment(a - origin_, b - origin_, width, false), c);
}

void PiecePainter::Pixel(float x, float y, Color c) {
    Raster::Blend(Top(false), static_cast<int>(std::floor(x - origin_.x)),
                  static_cast<int>(std::floor(y - origin_.y)), c);
}

void PiecePainter::TrimPlate(const Shape& s, float shade, float lightShade) {
    Texture2D& t = Top(true);
    Shape c = ToCanvas(s);
    Raster::Fill(t, c, Grey(shade));
    if (lightShade != shade) Raster::Fill(t, UpperBand(c), Grey(lightShade));
    Raster::Stroke(t, c, 1.0f, Palette::kOutline);
}

void PiecePainter::TrimFill(const Shape& s, float shade) {
    Raster::Fill(Top(true), ToCanvas(s), Grey(shade));
}

void PiecePainter::TrimOutline(const Shape& s) {
    Raster::Stroke(Top(true), ToCanvas(s), 1.0f, Palette::kOutline);
}

void PiecePainter::TrimPixel(float x, float y, float shade) {
    Raster::Blend(Top(true), static_cast<int>(std::floor(x - origin_.x)),
                  static_cast<int>(std::floor(y - origin_.y)), Grey(shade));
}

PieceLook PiecePainter::Finish(const std::string& name, Vector2 pivot) {
    PieceLook look;
    Rect r(0, 0, static_cast<float>(width_), static_cast<float>(height_));
    Vector2 p = pivot - origin_;
    for (std::size_t k = 0; k < layers_.size(); ++k) {
        auto& [tex, trim] = layers_[k];
        std::string n = name + "_" + std::to_string(k) + (trim ? "_trim" : "");
        tex->name = n;
        tex->filterMode = FilterMode::Point;
        tex->Apply();
        auto sprite = Sprite::Create(tex, r, {p.x / r.width, p.y / r.height}, kPixelsPerUnit);
        if (sprite) sprite->name = n;
        look.layers.push_back({sprite, trim});
    }
    return look;
}

}  // namespace rf
