/*
 * Paints one small texture per kind of shot and side and hands it out as a cached sprite. Picture
 * looks the kind up in kLooks, creates a blank texture of that row's size, calls the row's painter
 * with the side's two colours and wraps the result with the row's pivot. Painters work in layers,
 * later calls covering earlier ones, and many use fixed pixel coordinates that fit the sizes in
 * kLooks, so a size and its painter must change together.
 */
#include "game/content/ProjectileArt.h"

#include <array>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Paint.h"
#include "engine/render/Raster.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/content/Palette.h"

namespace rf {
namespace {

using Palette::kOutline;

// The two shades of one side, chosen in Picture: green for left, red for right. Painters learn the
// side only through these.
struct Side {
    Color main, light;
};

void Out(Texture2D& t, const Shape& s, const Paint& fill) {
    Raster::FillOutlined(t, s, fill, kOutline, 1);
}

// A brass round with a tracer of the side's light colour fading behind it.
void PaintBullet(Texture2D& t, Side s, Color body, float length) {
    const float h = static_cast<float>(t.height());
    const float w = static_cast<float>(t.width());
    // `length` is the part of the width the round takes at the front; the rest is tracer. With a
    // width of 16 and a length of 7 the tracer widens from a point at x = 0 to x = 9, and the
    // round fills 9 to 16.
    Raster::Fill(t, Shape::Polygon({{0, h / 2}, {w - length, 0.5f}, {w - length, h - 0.5f}}),
                 Paint::Linear({0, 0}, s.light.WithAlpha(0.0f), {w - length, 0}, s.light));
    Out(t, Shape::RoundedRectangle(Rect(w - length, 0, length, h), h / 2), body);
    Raster::FillRect(t, Rect(w - length + 1, 1, length - 3, 1), Color::white().WithAlpha(0.6f));
}

// kLooks stores plain function pointers, so a helper with extra arguments needs a wrapper like
// this one for each look.
void Bullet(Texture2D& t, Side s) {
    PaintBullet(t, s, Palette::kGold, 7);
}
void Lasting(Texture2D& t, Side s) {
    PaintBullet(t, s, Palette::kMetal, 8);
}
void Pistol(Texture2D& t, Side s) {
    PaintBullet(t, s, Palette::kGoldDark, 5);
}

// Three nested shapes, largest first, since each covers the middle of the one before.
void Flame(Texture2D& t, Side s) {
    Raster::Fill(t, Shape::Polygon({{0, 7}, {9, 1}, {16, 3}, {18, 7}, {16, 11}, {9, 13}}),
                 Palette::kFire);
    Raster::Fill(t, Shape::Ellipse({12, 7}, {5, 4}), Palette::kFireLight);
    Raster::Fill(t, Shape::Ellipse({13, 7}, {2.5f, 2}), s.light);
}

// Needs a square texture, because the centre and the radii come from the width alone. For 12
// pixels c is 6: the glow fades out at radius 6, the ring's disc has radius 3.3, and the core of
// 1.8 covers its middle.
void Orb(Texture2D& t, Color glow, Color ring, Color core) {
    const float c = t.width() / 2.0f;
    Raster::Fill(t, Shape::Circle({c, c}, c), Paint::Radial({c, c}, c, glow, glow.WithAlpha(0)));
    Out(t, Shape::Circle({c, c}, c * 0.55f), ring);
    Raster::Fill(t, Shape::Circle({c, c}, c * 0.3f), core);
}

void Magic(Texture2D& t, Side s) {
    Orb(t, s.light, s.main, Color::white());
}
void Tesla(Texture2D& t, Side s) {
    Orb(t, Palette::kIce, s.light, Color::white());
    Raster::DrawLine(t, {3, 6}, {7, 8}, 1, Palette::kWhite);
    Raster::DrawLine(t, {7, 8}, {11, 4}, 1, Palette::kWhite);
}

// A rocket: tail flame, fins and a band in the side's colour, a dark nose.
void PaintRocket(Texture2D& t, Side s, float len) {
    const float h = static_cast<float>(t.height());
    const float m = h / 2;
    Raster::Fill(t, Shape::Polygon({{0, m}, {5, m - 2}, {5, m + 2}}), Palette::kFireLight);
    Out(t, Shape::Polygon({{4, 0.5f}, {9, m - 1}, {9, m + 1}, {4, h - 0.5f}}), s.main);
    // The body overlaps the front of the fins, so it comes after them. The nose adds five pixels
    // to `len`: a length of 17 puts the tip at x = 22 of 26, and 21 puts it at 26 of 30.
    Out(t, Shape::RoundedRectangle(Rect(5, m - 2.5f, len - 5, 5), 1), Palette::kMetalLight);
    Raster::FillRect(t, Rect(9, m - 2, 3, 4), s.main);
    Out(t, Shape::Polygon({{len, m - 2.5f}, {len + 5, m}, {len, m + 2.5f}}), Palette::kBlack);
}

void Rocket(Texture2D& t, Side s) {
    PaintRocket(t, s, 17);
}
void Homing(Texture2D& t, Side s) {
    PaintRocket(t, s, 21);
    Raster::FillCircle(t, {19, 5}, 1, Palette::kFireLight);
}

// A roll of paper with a band of the side's colour.
void Toilet(Texture2D& t, Side s) {
    Out(t, Shape::RoundedRectangle(Rect(0.5f, 0.5f, 11, 11), 3), Palette::kWhite);
    Raster::FillRect(t, Rect(1, 5, 10, 2), s.main);
    Out(t, Shape::Circle({6, 6}, 1.8f), Palette::kBoneShade);
}

// A bottle on its side: glass, a rag of the side's colour alight at the neck.
void Molotov(Texture2D& t, Side s) {
    Out(t, Shape::RoundedRectangle(Rect(0.5f, 1, 11, 8), 3), Palette::kOlive);
    // Neighbouring pieces overlap slightly so that no gap opens: the body ends at x = 11.5, the
    // neck runs from 11 to 15, the rag from 14 to 17, and the flame starts at 16.
    Out(t, Shape::Rectangle(Rect(11, 3, 4, 4)), Palette::kOlive);
    Raster::FillRect(t, Rect(2, 3, 7, 2), Palette::kBamboo.WithAlpha(0.7f));
    Out(t, Shape::Rectangle(Rect(14, 2.5f, 3, 5)), s.main);
    Raster::Fill(t, Shape::Polygon({{16, 5}, {19, 1}, {20, 5}, {19, 9}}), Palette::kFire);
    Raster::FillCircle(t, {18, 5}, 1.2f, Palette::kFireLight);
}

// A sweet: round, striped in white and the side's colour.
void Topping(Texture2D& t, Side s) {
    Out(t, Shape::Circle({6, 6}, 5.5f), Palette::kWhite);
    for (float x : {3.0f, 7.0f})
        Raster::DrawLine(t, {x, 2}, {x + 2, 10}, 1.5f, s.main);
    Raster::FillCircle(t, {4, 4}, 1, Color::white());
}

void Stone(Texture2D& t, Side s) {
    Out(t, Shape::Polygon({{1, 4}, {3, 1}, {8, 0.5f}, {11, 3}, {11, 7}, {7, 9.5f}, {2, 8}}),
        Palette::kMetal);
    Raster::Fill(t, Shape::Polygon({{3, 2}, {8, 1.5f}, {9, 3}, {4, 3.5f}}), Palette::kMetalLight);
    Raster::FillCircle(t, {6, 6}, 1.5f, s.main);
}

// A shaft with a head at +x and fletching of the side's colour at the tail.
void PaintArrow(Texture2D& t, Side s, Color shaft, float headLength) {
    const float w = static_cast<float>(t.width());
    const float m = t.height() / 2.0f;
    // With a width of 32 and a head of 5 the shaft spans x = 2 to 27 and the head 26 to 32, so the
    // head covers the joint by a pixel.
    Out(t, Shape::Rectangle(Rect(2, m - 1, w - headLength - 2, 2)), shaft);
    Out(t, Shape::Polygon({{w - headLength - 1, m - 2.5f}, {w, m}, {w - headLength - 1, m + 2.5f}}),
        Palette::kMetalLight);
    Out(t, Shape::Polygon({{0, m - 2.5f}, {6, m - 1}, {6, m + 1}, {0, m + 2.5f}}), s.main);
    Raster::FillRect(t, Rect(1, m - 0.5f, 5, 1), s.light);
}

void Arrow(Texture2D& t, Side s) {
    PaintArrow(t, s, Palette::kWood, 5);
}
void Hwacha(Texture2D& t, Side s) {
    PaintArrow(t, s, Palette::kWoodDark, 5);
    Out(t, Shape::RoundedRectangle(Rect(18, 0.5f, 7, 3), 1), Palette::kBoneShade);
    Raster::FillRect(t, Rect(21, 1, 1, 2), s.main);
}
void RocketArrow(Texture2D& t, Side s) {
    PaintArrow(t, s, Palette::kWood, 5);
    Out(t, Shape::RoundedRectangle(Rect(12, 0.5f, 10, 3.5f), 1), Palette::kMetalLight);
    Raster::FillRect(t, Rect(14, 1, 2, 2.5f), s.main);
    // The flame points backwards, from the motor's rear at x = 12 to a tip at 7, just clear of the
    // fletching that ends at 6.
    Raster::Fill(t, Shape::Polygon({{7, 2.2f}, {12, 0.8f}, {12, 3.7f}}), Palette::kFireLight);
}
void Bolt(Texture2D& t, Side s) {
    PaintArrow(t, s, Palette::kWoodDark, 8);
    Raster::FillRect(t, Rect(10, 2.5f, 24, 1), Palette::kWood);
}
void Javelin(Texture2D& t, Side s) {
    PaintArrow(t, s, Palette::kWood, 7);
    Out(t, Shape::Rectangle(Rect(20, 1, 6, 3)), s.main);
}

// A ring with gaps, so its spin shows; the side's light colour round a white heart.
void Laser(Texture2D& t, Side s) {
    // The numbers here are fixed for a 14 by 14 texture. The gaps write back the blank value the
    // texture was created with, so they cut the glow as well as the ring and must come after both.
    const Vector2 c{7, 7};
    Raster::Fill(t, Shape::Circle(c, 7), Paint::Radial(c, 7, s.light, s.light.WithAlpha(0)));
    Raster::StrokeCircle(t, c, 4.5f, 2.5f, s.main);
    // Two gaps cut across the ring, top and bottom.
    for (int y : {0, 1, 2, 3, 10, 11, 12, 13})
        for (int x : {6, 7})
            t.SetPixel32(x, y, Color32{});
    Raster::FillCircle(t, c, 2, Color::white());
}

struct Look {
    int width, height;
    Vector2 pivot;  // in pixels from the bottom left
    void (*paint)(Texture2D&, Side);
};

// By ProjectileKind.
constexpr std::array<Look, static_cast<int>(ProjectileKind::Count)> kLooks = {{
    {16, 4, {12, 2}, Bullet},          // Bullet
    {18, 14, {11, 7}, Flame},          // FlameBullet
    {16, 4, {12, 2}, Lasting},         // LastingBullet
    {12, 12, {6, 6}, Magic},           // MagicBullet
    {26, 10, {13, 5}, Rocket},         // RocketBullet
    {14, 14, {7, 7}, Tesla},           // TeslaBullet
    {12, 12, {6, 6}, Toilet},          // ToiletBullet
    {21, 10, {8, 5}, Molotov},         // MolotovBottle
    {12, 3, {9, 1.5f}, Pistol},        // PistolBullet
    {12, 12, {6, 6}, Topping},         // Topping
    {12, 10, {6, 5}, Stone},           // Stone
    {50, 5, {25, 2.5f}, Javelin},      // Javelin
    {14, 14, {7, 7}, Laser},           // Laser
    {30, 10, {15, 5}, Homing},         // HomingRocket
    {44, 6, {22, 3}, Bolt},            // BallistaBolt
    {32, 5, {16, 2.5f}, RocketArrow},  // RocketArrow
    {32, 5, {16, 2.5f}, Arrow},        // Arrow
    {32, 5, {16, 2.5f}, Hwacha},       // HwachaArrow
    {16, 4, {12, 2}, Bullet},          // DroneBullet
    {26, 10, {13, 5}, Rocket},         // DroneRocket
}};
// Rows left out of a std::array are zeroed, so a missing row leaves the last painter null and
// stops the build. The order of the rows is not checked: a kind inserted mid-enum needs its row at
// the same index.
static_assert(kLooks.back().paint != nullptr, "one look per ProjectileKind");

}  // namespace

// An out-of-range kind gives null. Otherwise the static cache keeps the sprite after the first
// request, so callers share one object and a change made to it shows wherever it is used.
std::shared_ptr<Sprite> ProjectileArt::Picture(ProjectileKind kind, bool left) {
    static std::array<std::array<std::shared_ptr<Sprite>, 2>, kLooks.size()> cache;
    const int k = static_cast<int>(kind);
    if (k < 0 || k >= static_cast<int>(kLooks.size())) return nullptr;
    std::shared_ptr<Sprite>& slot = cache[k][left ? 0 : 1];
    if (slot) return slot;
    const Look& look = kLooks[k];
    auto tex = Texture2D::Create(look.width, look.height, Color32{});
    tex->name = std::string("projectile_") + std::to_string(k) + (left ? "_L" : "_R");
    tex->filterMode = FilterMode::Point;
    look.paint(*tex, left ? Side{Palette::kGreen, Palette::kGreenLight}
                          : Side{Palette::kRed, Palette::kRedLight});
    tex->Apply();
    // The pivot is passed as a fraction of the size: {12, 2} in a 16 by 4 bullet becomes {0.75,
    // 0.5}.
    slot = Sprite::Create(
        tex, Rect(0, 0, static_cast<float>(look.width), static_cast<float>(look.height)),
        {look.pivot.x / look.width, look.pivot.y / look.height}, kPixelsPerUnit);
    return slot;
}

}  // namespace rf
