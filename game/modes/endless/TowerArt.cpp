/*
 * Paints the endless mode's tower pictures in code: the keep in either side's colour, the fill and
 * frame of a bar, and a burst of smoke, fire and stones. Each picture gets its own new texture,
 * has shapes filled into it and is wrapped in a sprite. Coordinates are pixels with y rising from
 * the bottom edge, and later shapes are laid over earlier ones, so the order of the drawing calls
 * matters.
 */
#include "game/modes/endless/TowerArt.h"

#include <cmath>

#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/content/Palette.h"

namespace rf {
namespace {

constexpr float kPpu = TowerArt::kPixelsPerUnit;
const Color kStone = Color::Hex(0x8C8F96);
const Color kStoneLight = Color::Hex(0xB4B7BD);
const Color kStoneDark = Color::Hex(0x64676E);

// Apply comes after the last shape, since it passes the pixels on for drawing; the sprite spans
// the whole texture, with the pivot given as a fraction of it.
std::shared_ptr<Sprite> Finish(const std::shared_ptr<Texture2D>& tex, Vector2 pivot) {
    tex->Apply();
    return Sprite::Create(
        tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())), pivot,
        kPpu);
}

// A block outlined in the house outline colour.
void Block(Texture2D& t, Rect r, Color fill) {
    // The fill is inset by 2 pixels on each side, so the outline shows as a border; a block must
    // be larger than 4 pixels both ways to have any fill.
    Raster::FillRect(t, r, Palette::kOutline);
    Raster::FillRect(t, Rect(r.x + 2, r.y + 2, r.width - 4, r.height - 4), fill);
}

}  // namespace

std::shared_ptr<Sprite> TowerArt::Keep(bool left) {
    const int w = static_cast<int>(kWidth * kPpu);   // 192
    const int h = static_cast<int>(kHeight * kPpu);  // 416
    auto tex = Texture2D::Create(w, h);
    Texture2D& t = *tex;
    const Color side = left ? Palette::kGreen : Palette::kRed;
    const Color sideLight = left ? Palette::kGreenLight : Palette::kRedLight;
    const float fw = static_cast<float>(w);

    // The wall: a slightly wider plinth, the shaft, and the parapet with its merlons.
    const float shaftL = 22, shaftR = fw - 22, shaftTop = 300;
    Block(t, Rect(8, 0, fw - 16, 40), kStoneDark);
    Block(t, Rect(shaftL, 36, shaftR - shaftL, shaftTop - 36), kStone);
    // Courses of stone: staggered joints.
    for (int row = 0; row < 13; ++row) {
        // Thirteen courses of 20 pixels run from y 40 to 300, exactly the shaft's top, so a change
        // of shaftTop needs a new count too.
        const float y = 40 + static_cast<float>(row) * 20;
        Raster::FillRect(t, Rect(shaftL + 2, y, shaftR - shaftL - 4, 2), kStoneDark);
        const float offset = (row % 2) ? 18.0f : 0.0f;
        for (float x = shaftL + 10 + offset; x < shaftR - 6; x += 36)
            Raster::FillRect(t, Rect(x, y + 2, 2, 18), kStoneDark);
    }
    // The light band over the upper third of the shaft.
    Raster::FillRect(t, Rect(shaftL + 2, shaftTop - 70, 10, 68), kStoneLight);
    // The parapet, wider than the shaft, with four merlons.
    Block(t, Rect(10, shaftTop - 4, fw - 20, 30), kStone);
    for (int k = 0; k < 4; ++k) {
        // Spreads the merlons from edge to edge: the step is (192 - 20 - 34) / 3 = 46, so they
        // start at 10, 56, 102 and 148, and the last ends at 182 with the parapet.
        const float x = 10 + static_cast<float>(k) * ((fw - 20 - 34) / 3.0f);
        Block(t, Rect(x, shaftTop + 22, 34, 28), kStone);
    }
    // The roof: a pointed cap in the side's colour behind the merlons, and the banner on its pole.
    const float roofBase = shaftTop + 40;
    Raster::FillPolygon(t, {{30, roofBase}, {fw - 30, roofBase}, {fw * 0.5f, roofBase + 58}},
                        Palette::kOutline);
    Raster::FillPolygon(
        t, {{38, roofBase + 3}, {fw - 38, roofBase + 3}, {fw * 0.5f, roofBase + 50}}, side);
    Raster::FillPolygon(t,
                        {{fw * 0.5f, roofBase + 50},
                         {fw * 0.5f - 20, roofBase + 20},
                         {fw * 0.5f - 6, roofBase + 20}},
                        sideLight);
    const float poleX = fw * 0.5f - 2;
    Raster::FillRect(t, Rect(poleX, roofBase + 46, 5, static_cast<float>(h) - roofBase - 48),
                     Palette::kOutline);
    const float flagDir = left ? 1.0f : -1.0f;
    const float fx = poleX + (left ? 5.0f : 0.0f);
    const float top = static_cast<float>(h) - 4;
    Raster::FillPolygon(t, {{fx, top}, {fx + flagDir * 44, top - 10}, {fx, top - 22}},
                        Palette::kOutline);
    Raster::FillPolygon(t, {{fx, top - 3}, {fx + flagDir * 38, top - 11}, {fx, top - 19}}, side);

    // Arrow slits and a hanging banner on the wall.
    for (float y : {150.0f, 232.0f}) {
        Raster::FillRoundedRect(t, Rect(fw * 0.5f - 7, y, 14, 36), 6, Palette::kOutline);
        Raster::FillRect(t, Rect(fw * 0.5f - 3, y + 6, 6, 24), Color::Hex(0x2A2730));
    }
    Raster::FillRect(t, Rect(shaftL + 12, 150, 34, 90), Palette::kOutline);
    Raster::FillRect(t, Rect(shaftL + 15, 156, 28, 82), side);
    Raster::FillPolygon(t, {{shaftL + 15, 156}, {shaftL + 29, 140}, {shaftL + 43, 156}}, side);
    Raster::FillRect(t, Rect(shaftL + 20, 200, 18, 6), sideLight);
    Raster::FillRect(t, Rect(shaftR - 46, 150, 34, 90), Palette::kOutline);
    Raster::FillRect(t, Rect(shaftR - 43, 156, 28, 82), side);
    Raster::FillPolygon(t, {{shaftR - 43, 156}, {shaftR - 29, 140}, {shaftR - 15, 156}}, side);
    Raster::FillRect(t, Rect(shaftR - 38, 200, 18, 6), sideLight);

    // The timber door with its arch and iron bands.
    const Rect door(fw * 0.5f - 26, 4, 52, 76);
    Raster::FillRoundedRect(t, door, 24, Palette::kOutline);
    // Shares its bottom edge with the outline but ends 4 pixels lower at the top, so the frame
    // shows at the sides and over the arch, not along the ground.
    Raster::FillRoundedRect(t, Rect(door.x + 4, door.y, door.width - 8, door.height - 4), 21,
                            Palette::kWood);
    for (float x = door.x + 16; x < door.x + door.width - 8; x += 12)
        Raster::FillRect(t, Rect(x, door.y, 2, door.height - 14), Palette::kWoodDark);
    for (float y : {18.0f, 48.0f})
        Raster::FillRect(t, Rect(door.x + 4, y, door.width - 8, 5), Palette::kMetalDark);
    // The pivot at the bottom centre lets the keep stand on the position it is given.
    return Finish(tex, {0.5f, 0.0f});
}

std::shared_ptr<Sprite> TowerArt::BarFill() {
    auto tex = Texture2D::Create(8, 8);
    tex->Fill(Color::white().To32());
    tex->Apply();
    // 8 pixels at 8 pixels per unit make a square of one unit with its pivot at the left edge, so
    // an x scale of 0.6 gives a bar 0.6 units long that shrinks toward the left. White takes on
    // whatever tint multiplies it.
    return Sprite::Create(tex, Rect(0, 0, 8, 8), {0.0f, 0.5f}, 8.0f);
}

std::shared_ptr<Sprite> TowerArt::BarFrame(float width, float height) {
    const int w = static_cast<int>(width * kPpu), h = static_cast<int>(height * kPpu);
    auto tex = Texture2D::Create(w, h);
    Raster::FillRoundedRect(*tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 6,
                            Palette::kOutline);
    Raster::FillRoundedRect(*tex, Rect(3, 3, static_cast<float>(w) - 6, static_cast<float>(h) - 6),
                            4, Color::Hex(0x3A3640));
    // Centred, unlike BarFill: to line the two up, the fill's left edge belongs about half a width
    // left of the frame's position.
    return Finish(tex, {0.5f, 0.5f});
}

std::shared_ptr<Sprite> TowerArt::Rubble() {
    const int s = 256;
    auto tex = Texture2D::Create(s, s);
    Texture2D& t = *tex;
    const Vector2 c{128, 110};
    Raster::FillCircle(t, c, 110, Palette::kSmoke.WithAlpha(0.55f));
    Raster::FillCircle(t, {c.x - 40, c.y + 30}, 60, Color::Hex(0xA7A7A7).WithAlpha(0.6f));
    Raster::FillCircle(t, {c.x + 45, c.y + 20}, 55, Color::Hex(0x9A9A9A).WithAlpha(0.6f));
    Raster::FillCircle(t, c, 46, Palette::kFireLight.WithAlpha(0.8f));
    Raster::FillCircle(t, c, 28, Palette::kFire);
    // Stones thrown out of the cloud.
    for (int k = 0; k < 9; ++k) {
        // The angles run from 0.3 to 5.9 radians in steps of 0.7, just short of a full turn of
        // 6.28, so the nine stones ring the cloud almost evenly.
        const float a = static_cast<float>(k) * 0.7f + 0.3f;
        const Vector2 p{c.x + std::cos(a) * 88, c.y + std::sin(a) * 80};
        Raster::FillRect(t, Rect(p.x - 9, p.y - 7, 18, 14), Palette::kOutline);
        Raster::FillRect(t, Rect(p.x - 7, p.y - 5, 14, 10), k % 2 ? kStone : kStoneDark);
    }
    return Finish(tex, {0.5f, 0.35f});
}

}  // namespace rf
