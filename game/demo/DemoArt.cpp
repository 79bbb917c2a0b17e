#include "game/demo/DemoArt.h"

#include <cmath>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/render/Raster.h"
#include "game/content/Palette.h"

namespace rf {
namespace {
constexpr Color kSkinLight = Color::Hex(0xFBE1C8);
// The demo's props shine paler than the palette's light metal.
constexpr Color kPaleMetal = Color::Hex(0xD3D9E0);
constexpr Color kWoodLight = Color::Hex(0xC08D55);
constexpr Color kGoldLight = Color::Hex(0xFBE08F);
constexpr Color kPants = Color::Hex(0x3B4452);
constexpr Color kPantsLight = Color::Hex(0x566070);
constexpr Color kShoe = Color::Hex(0x2A2A30);
constexpr float kLine = 2.0f;  // outline width at 100 pixels per unit

std::shared_ptr<Texture2D> Canvas(int w, int h, const char* name) {
    auto t = Texture2D::Create(w, h);
    t->name = name;
    return t;
}

// The house style: flat fill, a lighter band fading in over the upper third, dark outline.
void Styled(Texture2D& tex, const Shape& shape, Color base, Color light, float line = kLine) {
    Raster::Fill(tex, shape, base);
    Rect b = shape.bounds();
    float bandBottom = b.yMax() - b.height / 3.0f;
    Shape band = shape.Grow(-line).Intersect(
        Shape::Rectangle(Rect(b.x - 1, bandBottom, b.width + 2, b.height / 3.0f + 1)));
    Raster::Fill(tex, band,
                 Paint::Linear({0, bandBottom}, light.WithAlpha(0.0f),
                               {0, bandBottom + b.height * 0.12f}, light));
    Raster::Stroke(tex, shape, line, Palette::kOutline);
}

std::shared_ptr<Sprite> Finish(std::shared_ptr<Texture2D> tex, Vector2 pivot) {
    tex->Apply();
    Rect whole(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    auto s = Sprite::Create(tex, whole, pivot);
    s->name = tex->name;
    return s;
}

// A small seeded generator for the art's own scatter (not the game's streams).
struct Scatter {
    unsigned state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

}  // namespace

DemoArt::FighterSprites DemoArt::Fighter(Color side, Color sideLight) {
    FighterSprites f;
    {
        auto t = Canvas(72, 72, "head");
        Shape head = Shape::Circle({36, 36}, 32);
        Styled(*t, head, Palette::kSkin, kSkinLight);
        // Hair cap in the side colour, cut to the head.
        Shape cap = head.Intersect(Shape::Circle({30, 62}, 26));
        Raster::Fill(*t, cap, side);
        Raster::Fill(*t, cap.Intersect(Shape::Rectangle(Rect(0, 58, 72, 14))), sideLight);
        Raster::Stroke(*t, cap, kLine, Palette::kOutline, StrokeAlign::Center);
        Raster::Stroke(*t, head, kLine, Palette::kOutline);
        // The face looks to +x: two dots and a line.
        Raster::FillCircle(*t, {45, 37}, 3.4f, Palette::kOutline);
        Raster::FillCircle(*t, {58, 37}, 3.4f, Palette::kOutline);
        Raster::DrawLine(*t, {47, 23}, {58, 24}, 2.6f, Palette::kOutline);
        f.head = Finish(t, {0.5f, 0.5f});
    }
    {
        auto t = Canvas(60, 92, "torso");
        Shape body = Shape::RoundedRectangle(Rect(4, 4, 52, 84), 16);
        Styled(*t, body, side, sideLight);
        Shape belt = body.Grow(-kLine).Intersect(Shape::Rectangle(Rect(0, 16, 60, 9)));
        Raster::Fill(*t, belt, Color::Hex(0x3A3340));
        Raster::FillOutlined(*t, Shape::RoundedRectangle(Rect(25, 14, 11, 13), 2), Palette::kGold,
                             Palette::kOutline, 1.5f);
        // A seam down the front.
        Raster::DrawLine(*t, {42, 30}, {42, 80}, 1.5f, Palette::kOutline.WithAlpha(0.35f));
        f.torso = Finish(t, {0.5f, 10.0f / 92.0f});
    }
    {
        auto t = Canvas(28, 54, "upper arm");
        Styled(*t, Shape::RoundedRectangle(Rect(4, 4, 20, 46), 10), side, sideLight);
        f.upperArm = Finish(t, {0.5f, 42.0f / 54.0f});
    }
    {
        auto t = Canvas(26, 54, "lower arm");
        Shape arm =
            Shape::RoundedRectangle(Rect(4, 12, 18, 38), 9).Union(Shape::Circle({13, 12}, 9.5f));
        Styled(*t, arm, Palette::kSkin, kSkinLight);
        f.lowerArm = Finish(t, {0.5f, 42.0f / 54.0f});
    }
    {
        auto t = Canvas(32, 58, "upper leg");
        Styled(*t, Shape::RoundedRectangle(Rect(4, 4, 24, 50), 11), kPants, kPantsLight);
        f.upperLeg = Finish(t, {0.5f, 46.0f / 58.0f});
    }
    {
        auto t = Canvas(40, 60, "lower leg");
        Styled(*t, Shape::RoundedRectangle(Rect(8, 12, 22, 44), 10), kPants, kPantsLight);
        Styled(*t, Shape::RoundedRectangle(Rect(5, 3, 32, 15), 7), kShoe, Color::Hex(0x4A4A55));
        f.lowerLeg = Finish(t, {19.0f / 40.0f, 48.0f / 60.0f});
    }
    return f;
}

std::shared_ptr<Sprite> DemoArt::Sky(Color top, Color horizon) {
    auto t = Canvas(4, 256, "sky");
    Raster::FillGradient(*t, Rect(), Paint::Linear({0, 0}, horizon, {0, 256}, top));
    return Finish(t, {0.5f, 0.5f});
}

std::shared_ptr<Sprite> DemoArt::Hills(Color colour, unsigned seed, float height) {
    auto t = Canvas(512, 160, "hills");
    t->wrapMode = TextureWrapMode::Repeat;
    Scatter rnd{seed};
    // A rolling silhouette: a row of wide bumps over a base, made to repeat seamlessly.
    Shape hills = Shape::Rectangle(Rect(-10, 0, 532, 30));
    for (int i = 0; i < 6; ++i) {
        float x = 512.0f * i / 5.0f + (rnd.Next() - 0.5f) * 40.0f;
        float rx = 70 + rnd.Next() * 50, ry = height * (0.6f + rnd.Next() * 0.4f);
        hills = hills.Union(Shape::Ellipse({x, 20}, {rx, ry}));
        hills = hills.Union(Shape::Ellipse({x + (x < 256 ? 512.0f : -512.0f), 20}, {rx, ry}));
    }
    Raster::Fill(*t, hills, colour);
    Color light = Color::Lerp(colour, Color::white(), 0.22f);
    Raster::Stroke(*t, hills, 5.0f, light, StrokeAlign::Inside);
    Raster::FillRect(*t, Rect(0, 0, 512, 4), colour);  // the base stays plain
    return Finish(t, {0.5f, 0.0f});
}

std::shared_ptr<Sprite> DemoArt::Ground() {
    auto t = Canvas(256, 128, "ground");
    t->wrapMode = TextureWrapMode::Repeat;
    Raster::FillGradient(
        *t, Rect(0, 0, 256, 100),
        Paint::Linear({0, 0}, Color::Hex(0x6A4F32), {0, 100}, Color::Hex(0x8A6B45)));
    Scatter rnd{7};
    for (int i = 0; i < 26; ++i) {
        Vector2 c{rnd.Next() * 256, 6 + rnd.Next() * 80};
        Vector2 r{3 + rnd.Next() * 6, 2 + rnd.Next() * 3};
        Raster::FillEllipse(*t, c, r, Color::Hex(0x5C4329));
        Raster::FillEllipse(*t, c + Vector2(-1, 1), r * 0.5f, Color::Hex(0xA3835A));
    }
    // Grass on top with a clear edge and a few tufts.
    // The polygon reaches past both sides, so its side edges (and their outline) stay off
    // the picture and the tiles join without a seam.
    std::vector<Vector2> grass{{-24, 92}, {280, 92}, {280, 112}};
    for (int i = 17; i >= -1; --i) {
        float x = 256.0f * i / 16.0f;
        grass.push_back({x + 8, 112});
        grass.push_back({x + 4, 118});
        grass.push_back({x, 112});
    }
    grass.push_back({-24, 112});
    Shape turf = Shape::Polygon(grass);
    Raster::Fill(*t, turf, Color::Hex(0x5FA83A));
    Raster::Fill(*t, turf.Intersect(Shape::Rectangle(Rect(0, 104, 256, 20))), Color::Hex(0x84C95A));
    Raster::Stroke(*t, turf, 2.5f, Color::Hex(0x2E5A1E), StrokeAlign::Center);
    return Finish(t, {0.5f, 112.0f / 128.0f});
}

std::shared_ptr<Sprite> DemoArt::Crate() {
    auto t = Canvas(100, 100, "crate");
    Rect box(4, 4, 92, 92);
    Styled(*t, Shape::RoundedRectangle(box, 4), Palette::kWood, kWoodLight);
    // Planks, the frame and a diagonal brace.
    for (float y : {34.0f, 64.0f})
        Raster::DrawLine(*t, {14, y}, {86, y}, 2.0f, Palette::kWoodDark);
    Shape inner = Shape::Rectangle(Rect(16, 16, 68, 68));
    Shape frame = Shape::RoundedRectangle(Rect(6, 6, 88, 88), 3).Subtract(inner);
    Raster::Fill(*t, frame, Palette::kWoodDark);
    Raster::Fill(*t, frame.Intersect(Shape::Rectangle(Rect(0, 84, 100, 10))), Palette::kWood);
    Raster::Fill(*t, Shape::Segment({18, 20}, {82, 80}, 13, false).Intersect(inner),
                 Palette::kWoodDark);
    Raster::Fill(*t, Shape::Segment({18, 20}, {82, 80}, 8, false).Intersect(inner), Palette::kWood);
    Raster::Stroke(*t, inner, 1.5f, Palette::kOutline, StrokeAlign::Center);
    for (Vector2 n : {Vector2(11, 11), Vector2(89, 11), Vector2(11, 89), Vector2(89, 89)})
        Raster::FillOutlined(*t, Shape::Circle(n, 3.2f), Palette::kMetal, Palette::kOutline, 1.2f);
    Raster::Stroke(*t, Shape::RoundedRectangle(box, 4), kLine, Palette::kOutline);
    return Finish(t, {0.5f, 0.04f});
}

std::shared_ptr<Sprite> DemoArt::Sword() {
    auto t = Canvas(40, 152, "sword");
    Shape blade = Shape::Polygon({{13, 40}, {27, 40}, {27, 128}, {20, 148}, {13, 128}});
    Styled(*t, blade, Palette::kMetal, kPaleMetal);
    Raster::DrawLine(*t, {20, 46}, {20, 126}, 2.0f, Palette::kMetalDark);
    Styled(*t, Shape::RoundedRectangle(Rect(15, 6, 10, 30), 4), Palette::kWoodDark, Palette::kWood);
    Styled(*t, Shape::RoundedRectangle(Rect(3, 32, 34, 10), 4), Palette::kGold, kGoldLight);
    Styled(*t, Shape::Circle({20, 7}, 5.5f), Palette::kGold, kGoldLight, 1.6f);
    return Finish(t, {0.5f, 20.0f / 152.0f});
}

std::shared_ptr<Sprite> DemoArt::Axe() {
    auto t = Canvas(72, 152, "axe");
    Styled(*t, Shape::RoundedRectangle(Rect(30, 4, 10, 142), 4), Palette::kWood, kWoodLight);
    Shape head = Shape::Polygon({{36, 112}, {56, 100}, {68, 122}, {58, 148}, {36, 134}});
    Styled(*t, head, Palette::kMetal, kPaleMetal);
    Raster::Stroke(*t, Shape::Polyline({{57, 102}, {66, 122}, {57, 145}}, 3.0f), 1.0f, kPaleMetal);
    Styled(*t, Shape::Polygon({{34, 116}, {20, 124}, {34, 130}}), Palette::kMetalDark,
           Palette::kMetal, 1.6f);
    Raster::FillOutlined(*t, Shape::Circle({35, 123}, 3.5f), Palette::kMetalDark, Palette::kOutline,
                         1.2f);
    return Finish(t, {35.0f / 72.0f, 20.0f / 152.0f});
}

std::shared_ptr<Sprite> DemoArt::Shield() {
    auto t = Canvas(88, 88, "shield");
    Vector2 c{44, 44};
    Shape disc = Shape::Circle(c, 40);
    Styled(*t, disc, Palette::kWood, kWoodLight);
    for (float x : {26.0f, 44.0f, 62.0f})
        Raster::Fill(*t, Shape::Segment({x, 0}, {x, 88}, 2.0f, false).Intersect(disc.Grow(-6)),
                     Palette::kWoodDark);
    Shape rim = disc.Subtract(Shape::Circle(c, 33));
    Raster::Fill(*t, rim, Palette::kMetal);
    Raster::Fill(*t, rim.Intersect(Shape::Rectangle(Rect(0, 62, 88, 26))), kPaleMetal);
    Raster::Stroke(*t, Shape::Circle(c, 33), 1.6f, Palette::kOutline, StrokeAlign::Center);
    for (int i = 0; i < 8; ++i) {
        float a = 3.14159265f * 2 * i / 8 + 0.39f;
        Raster::FillOutlined(*t, Shape::Circle(c + Vector2(std::cos(a), std::sin(a)) * 36.5f, 2.4f),
                             Palette::kMetalDark, Palette::kOutline, 1.0f);
    }
    Styled(*t, Shape::Circle(c, 11), Palette::kMetal, kPaleMetal);
    Raster::Stroke(*t, disc, kLine, Palette::kOutline);
    return Finish(t, {0.5f, 0.5f});
}

std::shared_ptr<Sprite> DemoArt::Sun() {
    auto t = Canvas(128, 128, "sun");
    Raster::Fill(
        *t, Shape::Circle({64, 64}, 63),
        Paint::Radial({64, 64}, 63, Color::Hex(0xFFF6D0, 0.55f), Color::Hex(0xFFF6D0, 0.0f)));
    Raster::FillCircle(*t, {64, 64}, 30, Color::Hex(0xFFF2B8));
    return Finish(t, {0.5f, 0.5f});
}

std::shared_ptr<AudioClip> DemoArt::ClickSound() {
    return Synth(0.07f)
        .Add({.wave = Waveform::Sine,
              .frequency = 1900,
              .endFrequency = 900,
              .duration = 0.06f,
              .envelope = {0.002f, 0.02f, 0.3f, 0.03f}})
        .Add({.wave = Waveform::Noise,
              .duration = 0.015f,
              .volume = 0.25f,
              .envelope = {0.001f, 0.005f, 0.3f, 0.008f},
              .highPass = 3000})
        .Normalize(0.45f)
        .Build("click");
}

std::shared_ptr<AudioClip> DemoArt::HitSound() {
    return Synth(0.3f, AudioClip::kDefaultFrequency, 11)
        .Add({.wave = Waveform::Sine,
              .frequency = 150,
              .endFrequency = 55,
              .duration = 0.25f,
              .envelope = {0.002f, 0.06f, 0.5f, 0.15f}})
        .Add({.wave = Waveform::Noise,
              .duration = 0.12f,
              .volume = 0.6f,
              .envelope = {0.001f, 0.03f, 0.3f, 0.07f},
              .lowPass = 900})
        .Normalize(0.7f)
        .Build("hit");
}

}  // namespace rf
