/*
 * Paints the front end's pictures pixel by pixel and hands them out as sprites. Each public method
 * asks PictureCache for a picture by a name and the numbers it depends on, and passes a painter
 * that makes a texture, draws on it and ends with Finished. The painters work back to front, since
 * a later fill covers an earlier one, so the order of the draw calls is part of each picture.
 * Coordinates are texture pixels with y pointing up from the bottom edge. Apart from the cache the
 * code keeps no state, and its scattered details come from fixed formulas, so a repaint gives the
 * same picture.
 */
#include "game/ui/FrontEndArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/content/MapLayouts.h"
#include "game/content/Palette.h"
#include "game/ui/QuickFill.h"
#include "game/ui/UiArt.h"

namespace rf {
namespace {

// Pixels per canvas unit. Lengths given in canvas units, such as outlines and corner radii, are
// multiplied by it, while lengths taken from the texture's own width or height already are pixels
// and must not be.
constexpr float S = UiArt::kScale;
constexpr float kPi = 3.14159265f;

// Replaces the alpha of `c` and ignores the one it had; it does not multiply the two.
Color WithAlpha(Color c, float a) {
    return Color(c.r, c.g, c.b, a);
}

// A ridge from x = 0 to `width` at height top(x), closed down to y = 0.
std::vector<Vector2> Ridge(float width, float step, const std::function<float(float)>& top) {
    // The outline starts and ends one pixel below the picture, so the closing edge along the
    // bottom stays out of sight.
    std::vector<Vector2> pts{{0, -1}};
    // Running to width + step and clamping x puts the last sample exactly on the right edge even
    // when step does not divide width. With width 10 and step 4 the samples are 0, 4, 8 and 10.
    // The step must be above zero or the loop never ends.
    for (float x = 0; x < width + step; x += step)
        pts.push_back({std::min(x, width), top(std::min(x, width))});
    pts.push_back({width, -1});
    return pts;
}

// A thick line with the house outline under it.
void OutlinedLine(Texture2D& t, Vector2 a, Vector2 b, float width, Color color, float outline) {
    // The outline adds to both sides, hence twice its width. Where two of these lines meet, the
    // later one's dark edge is drawn over the earlier one, which is what separates overlapping
    // limbs.
    Raster::DrawLine(t, a, b, width + 2.0f * outline, Palette::kOutline);
    Raster::DrawLine(t, a, b, width, color);
}

// ---- the landscape ----

// Only the middle of the landscape shows on a 16:9 screen (it is made to cover every screen
// shape), so what matters lies between 15% and 85% of each side.
void PaintBackdrop(Texture2D& t) {
    // Nearly all positions below are fractions of w and h, so the composition keeps its
    // proportions at another texture size. Star radii, pole widths and the ridge step are plain
    // pixels.
    const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    QuickFill::VerticalGradient(t, Color::Hex(0x243F73), Color::Hex(0xF6B77A));
    // Stars in the upper sky.
    for (int i = 0; i < 40; ++i) {
        // The fractional part of a multiple of an irrational number spreads the stars evenly
        // without a random generator. For i = 1 it is frac(4.326) = 0.326, so the star sits about
        // a third of the way across.
        const float sx = std::fmod(static_cast<float>(i) * 0.6180339f * 7.0f, 1.0f) * w;
        // The second factor differs from the one for x so that the stars do not line up. The
        // result stays between 0.7 h and h, well above the hills.
        const float sy =
            h * (0.7f + 0.3f * std::fmod(static_cast<float>(i) * 0.4142135f * 3.0f, 1.0f));
        // The same i % 3 drives size and opacity, so bigger stars are also brighter: radius 1, 1.5
        // or 2 with alpha 0.35, 0.5 or 0.65.
        Raster::FillCircle(t, {sx, sy}, 1.0f + static_cast<float>(i % 3) * 0.5f,
                           Color(1, 1, 1, 0.35f + 0.15f * static_cast<float>(i % 3)));
    }
    // A low sun with a glow.
    const Vector2 sun{w * 0.5f, h * 0.5f};
    // The glow fades to alpha 0 exactly at the rim of its circle, so no edge shows against the
    // sky. It goes down before the solid disc, and the hills painted later hide its lower part.
    Raster::FillCircle(
        t, sun, h * 0.3f,
        Paint::Radial(sun, h * 0.3f, Color::Hex(0xFFE2A0, 0.5f), Color::Hex(0xFFE2A0, 0.0f)));
    Raster::FillCircle(t, sun, h * 0.08f, Color::Hex(0xFFF1C9));
    // Far, middle and near hills.
    auto far = [&](float x) {
        // Two sine waves of different length keep the ridge from looking regular. The far ridge
        // stays between 0.405 h and 0.535 h, and each nearer one has a lower middle height, so the
        // layers behind remain visible.
        return h *
               (0.47f + 0.045f * std::sin(x / w * 9.0f + 1.0f) + 0.02f * std::sin(x / w * 23.0f));
    };
    auto middle = [&](float x) {
        return h * (0.38f + 0.04f * std::sin(x / w * 6.0f + 2.5f) +
                    0.018f * std::sin(x / w * 17.0f + 0.7f));
    };
    // Kept as a named function because the banners below ask it for the ground height at their own
    // x.
    auto nearHill = [&](float x) { return h * (0.27f + 0.03f * std::sin(x / w * 4.0f + 0.3f)); };
    QuickFill::Polygon(t, Ridge(w, 8, far), Color::Hex(0x7C6F9A));
    QuickFill::Polygon(t, Ridge(w, 8, middle), Color::Hex(0x52607E));
    // The gradient starts at 0.3 h because that is the highest this ridge can reach (0.27 + 0.03),
    // so the full range of the green is used on the slope.
    QuickFill::Polygon(
        t, Ridge(w, 8, nearHill),
        Paint::Linear({0, h * 0.3f}, Color::Hex(0x3E6A3A), {0, 0}, Color::Hex(0x1C2D1A)));
    // A banner of each side on the near hills.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? w * 0.24f : w * 0.76f;
        // The foot of the pole is sunk three pixels into the hill so that it does not seem to
        // float on the slope.
        const float base = nearHill(x) - 3.0f;
        const float pole = h * 0.12f;
        Raster::DrawLine(t, {x, base}, {x, base + pole}, 4.0f, Palette::kOutline);
        Raster::DrawLine(t, {x, base}, {x, base + pole}, 2.0f, Color::Hex(0x8A6A3A));
        // Both flags blow towards the middle of the picture: the left one to the right, the right
        // one to the left.
        const float dir = side == 0 ? 1.0f : -1.0f;
        const float f = h * 0.055f;
        const Color cloth = side == 0 ? Palette::kGreen : Palette::kRed;
        // The free end is a swallowtail: the point at 1.2 f lies further in than its neighbours at
        // 1.5 f and 1.6 f and forms the notch.
        std::vector<Vector2> flag{{x, base + pole},
                                  {x + dir * f * 1.5f, base + pole - f * 0.2f},
                                  {x + dir * f * 1.2f, base + pole - f * 0.55f},
                                  {x + dir * f * 1.6f, base + pole - f},
                                  {x, base + pole - f * 0.9f}};
        Raster::FillOutlined(t, Shape::Polygon(flag), cloth, Palette::kOutline, 2.0f);
    }
}

// ---- a poster fighter ----

void PaintFighter(Texture2D& t, bool green, bool right) {
    // One grid step in pixels, taken from the width alone. The texture therefore has to be
    // 100:140, as Fighter makes it, or the figure would not fill the height or would be cut off.
    const float u = static_cast<float>(t.width()) / 100.0f;  // a 100 x 140 grid
    // Based on S and not on the grid, so the outline keeps its thickness whatever the height of
    // the poster.
    const float o = 2.5f * S;                                // outline width
    // Maps a grid point to pixels and mirrors it when facing left: x = 76 becomes 24. The figure
    // is described once, facing right, and points passed through P need no further sign.
    auto P = [&](float x, float y) { return Vector2{(right ? x : 100.0f - x) * u, y * u}; };
    const Color cloth = green ? Palette::kGreen : Palette::kRed;
    const Color clothLight = green ? Palette::kGreenLight : Palette::kRedLight;
    const Color pants = UiArt::Darker(cloth, 0.35f);
    const float limb = 9.0f * u;

    // Back leg and arm first, then the body, front limbs, head and sword.
    OutlinedLine(t, P(46, 56), P(36, 32), limb, pants, o);
    OutlinedLine(t, P(36, 32), P(26, 9), limb, pants, o);
    Raster::FillOutlined(t, Shape::Ellipse(P(23, 7), {7 * u, 4 * u}), Palette::kOutline,
                         Palette::kOutline, o);
    OutlinedLine(t, P(44, 86), P(33, 73), limb * 0.85f, UiArt::Darker(cloth, 0.15f), o);
    OutlinedLine(t, P(33, 73), P(30, 60), limb * 0.85f, Palette::kSkin, o);

    Shape torso = Shape::RoundedRectangle(Rect(38 * u, 52 * u, 26 * u, 40 * u), 9 * u)
                      .Rotated(P(51, 72), right ? -8.0f : 8.0f);
    Raster::FillOutlined(t, torso, cloth, Palette::kOutline, o);
    // Growing by -o keeps the two bands inside the outline, and the intersection cuts them to the
    // torso. The band rectangles span the whole grid width, so they need no mirroring.
    Raster::Fill(t, torso.Grow(-o).Intersect(Shape::Rectangle(Rect(0, 80 * u, 100 * u, 20 * u))),
                 clothLight);
    Raster::Fill(t, torso.Grow(-o).Intersect(Shape::Rectangle(Rect(0, 52 * u, 100 * u, 6 * u))),
                 UiArt::Darker(cloth, 0.4f));

    // The front leg comes after the torso so that its hip end covers the lower edge of the body.
    OutlinedLine(t, P(56, 56), P(66, 33), limb, pants, o);
    OutlinedLine(t, P(66, 33), P(74, 9), limb, pants, o);
    Raster::FillOutlined(t, Shape::Ellipse(P(78, 7), {7 * u, 4 * u}), Palette::kOutline,
                         Palette::kOutline, o);

    // The sword, raised forward: blade, cross guard, grip.
    const Vector2 hand = P(76, 98);
    const Vector2 tip = P(97, 136);
    OutlinedLine(t, hand, tip, 5.5f * u, UiArt::Lighter(Palette::kMetal, 0.2f), o);
    // The shine runs from 15% to 90% of the blade, short of the guard and the tip, so it stays
    // within the metal.
    Raster::DrawLine(t, Vector2::Lerp(hand, tip, 0.15f), Vector2::Lerp(hand, tip, 0.9f), 1.6f * u,
                     Color::white());
    OutlinedLine(t, P(68, 103), P(84, 93), 4.0f * u, Color::Hex(0xF2C14E), o);
    OutlinedLine(t, hand, P(72, 91), 4.0f * u, Palette::kWoodDark, o);

    // The front arm and the fist are drawn after the sword, so the hand closes over the grip;
    // drawn earlier, the sword would lie on top of the fingers.
    OutlinedLine(t, P(57, 86), P(67, 92), limb * 0.85f, UiArt::Darker(cloth, 0.05f), o);
    OutlinedLine(t, P(67, 92), P(75, 98), limb * 0.85f, Palette::kSkin, o);
    Raster::FillOutlined(t, Shape::Circle(hand, 5.0f * u), Palette::kSkin, Palette::kOutline, o);

    // A big head with a simple face and a headband of the side's colour.
    const Vector2 head = P(53, 110);
    const float r = 17.0f * u;
    Raster::FillOutlined(t, Shape::Circle(head, r), Palette::kSkin, Palette::kOutline, o);
    Raster::Fill(t,
                 Shape::Circle(head, r - o)
                     .Intersect(Shape::Rectangle(Rect(0, head.y + r * 0.35f, 100 * u, 4 * u))),
                 cloth);
    // The head's centre is already mirrored by P, but the offsets from it are not, so they take
    // their sign here. Both eyes lie on the side the fighter looks to, which turns the face.
    const float face = right ? 1.0f : -1.0f;
    Raster::FillCircle(t, {head.x + face * 5.5f * u, head.y + 2.0f * u}, 2.0f * u,
                       Palette::kOutline);
    Raster::FillCircle(t, {head.x + face * 12.0f * u, head.y + 2.0f * u}, 2.0f * u,
                       Palette::kOutline);
    Raster::DrawLine(t, {head.x + face * 5.0f * u, head.y - 7.0f * u},
                     {head.x + face * 12.0f * u, head.y - 6.0f * u}, 1.6f * u, Palette::kOutline);
}

// ---- map pictures ----

// The sky of each arena: its two gradient colours, the silhouettes far away and a sun or moon.
struct Mood {
    // Filled by position in MoodOf, so the order of the fields matters: colours of the same type
    // would swap without a compile error.
    Color top, bottom;
    // `far` fills the silhouettes. `farLight` is the accent on them and is used for the snow, the
    // crater and the lit windows; skylines 0, 1 and 3 do not read it.
    Color far, farLight;
    int skyline;  // 0 hills, 1 mesas, 2 peaks with snow, 3 clouds, 4 a city, 5 a volcano
    Color disc;
    Vector2 discAt;  // fractions of the picture
    // A fraction of the picture's height, also for the horizontal extent, so the disc stays round
    // in a wide picture.
    float discRadius;
};

// Picks the sky for a map by its index. Index 0 and any number without a case get the hills of the
// default branch. The indices must stay in step with MapLayouts, since PaintMap uses the same one
// for the ground.
Mood MoodOf(int index) {
    switch (index) {
        case 1:
            return {Color::Hex(0xE9793F),
                    Color::Hex(0xFCE2AC),
                    Color::Hex(0xD79A6E),
                    Color::Hex(0xE8B088),
                    1,
                    Color::Hex(0xFFE8A6),
                    {0.28f, 0.66f},
                    0.09f};
        case 2:
            return {Color::Hex(0x3E3370),
                    Color::Hex(0xF39A74),
                    Color::Hex(0x93607A),
                    Color::Hex(0xA9738D),
                    1,
                    Color::Hex(0xFFD7A0),
                    {0.72f, 0.55f},
                    0.06f};
        case 3:
            return {Color::Hex(0x6E9DD6),
                    Color::Hex(0xE9F2FB),
                    Color::Hex(0xAFC1D8),
                    Color::Hex(0xF3F7FC),
                    2,
                    Color::Hex(0xFFF8E0),
                    {0.8f, 0.78f},
                    0.05f};
        case 4:
            return {
                Color::Hex(0x3F9BE6), Color::Hex(0xD6EEFC), Color::white(), Color::Hex(0xE6F4FB), 3,
                Color::Hex(0xFFF4C8), {0.2f, 0.8f},         0.06f};
        case 5:
            return {Color::Hex(0x26121D),
                    Color::Hex(0xBF4A2B),
                    Color::Hex(0x4A2A31),
                    Color::Hex(0xFF8A1F),
                    5,
                    Color::Hex(0xFFB070),
                    {0.78f, 0.7f},
                    0.04f};
        case 6:
            return {Color::Hex(0x0A1130),
                    Color::Hex(0x31427A),
                    Color::Hex(0x25335F),
                    Color::Hex(0xF2C14E),
                    4,
                    Color::Hex(0xF4F1DC),
                    {0.8f, 0.78f},
                    0.05f};
        default:
            return {Color::Hex(0x4FA3E0),
                    Color::Hex(0xD3EEFA),
                    Color::Hex(0xA9CFB4),
                    Color::Hex(0x93BFA2),
                    0,
                    Color::Hex(0xFFF4C8),
                    {0.78f, 0.78f},
                    0.06f};
    }
}

// Paints gradient, stars, disc and skyline in that order, so the silhouettes can cover part of the
// sun or moon. The ground pieces come on top in PaintMap.
void PaintSky(Texture2D& t, const Mood& m) {
    const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    QuickFill::VerticalGradient(t, m.top, m.bottom);
    if (m.skyline == 4)
        for (int i = 0; i < 24; ++i)
            Raster::FillCircle(t,
                               {std::fmod(i * 0.618034f * 5.0f, 1.0f) * w,
                                h * (0.55f + 0.43f * std::fmod(i * 0.414214f * 3.0f, 1.0f))},
                               1.2f, Color(1, 1, 1, 0.7f));
    Raster::FillCircle(t, {m.discAt.x * w, m.discAt.y * h}, m.discRadius * h, m.disc);
    // The foot of the skyline. Heights in the branches below are added to it, except for the
    // clouds, which float at heights of their own.
    const float base = h * 0.22f;
    switch (m.skyline) {
        case 0:
            QuickFill::Polygon(
                t,
                Ridge(w, 4,
                      [&](float x) { return base + h * (0.16f + 0.06f * std::sin(x / w * 8.0f)); }),
                m.far);
            break;
        case 1: {
            // Mesas of different widths and heights on a low plain.
            struct Mesa {
                // Fractions: centre and half width of the picture's width, height of its height
                // above `base`.
                float centre, half, height;
            };
            const Mesa mesas[] = {{0.1f, 0.06f, 0.2f},
                                  {0.36f, 0.1f, 0.27f},
                                  {0.62f, 0.04f, 0.15f},
                                  {0.86f, 0.08f, 0.23f}};
            QuickFill::Polygon(
                t,
                Ridge(w, 2,
                      [&](float x) {
                          float top = 0.05f;
                          for (const Mesa& mesa : mesas) {
                              // Distance outside the flat top, negative on it. The clamp below
                              // makes the top level, and beyond it the side falls steeply. For the
                              // mesa at 0.36, x / w = 0.48 gives 0.12 - 0.1 = 0.02 and a height of
                              // 0.27 - 0.02 * 6 = 0.15.
                              const float d = std::fabs(x / w - mesa.centre) - mesa.half;
                              // Taking the highest value merges mesas and plain into one outline,
                              // with 0.05 as the floor between them.
                              top = std::max(top, mesa.height - std::max(0.0f, d) * 6.0f);
                          }
                          return base + h * top;
                      }),
                m.far);
            break;
        }
        case 2:
            QuickFill::Polygon(t,
                               Ridge(w, 2,
                                     [&](float x) {
                                         // A zigzag with four teeth: k is 0 in the middle of each
                                         // quarter, at the peak, and 0.5 at its ends, where the
                                         // height falls to 0.38 - 0.275 = 0.105.
                                         const float k =
                                             std::fabs(std::fmod(x / w * 4.0f, 1.0f) - 0.5f);
                                         return base + h * (0.38f - 0.55f * k);
                                     }),
                               m.far);
            // Snow on each peak, with a ragged lower edge.
            for (int k = 0; k < 4; ++k) {
                // Repeats the peak positions of the zigzag above: the middle of each quarter, at
                // its full height of 0.38. A change to one needs the same change to the other.
                const float px = (static_cast<float>(k) + 0.5f) * w / 4.0f;
                const float py = base + h * 0.38f;
                // The cap's sides follow the mountain's slope: 0.03 of the width changes k by 0.03
                // * 4 = 0.12, and 0.12 * 0.55 = 0.066 of the height. Other numbers would leave
                // snow hanging in the air or rock showing at its edge.
                const float dx = 0.03f * w, dy = 0.066f * h;
                QuickFill::Polygon(t,
                                   {{px, py},
                                    {px + dx, py - dy},
                                    {px + dx * 0.4f, py - dy * 0.7f},
                                    {px, py - dy * 0.9f},
                                    {px - dx * 0.45f, py - dy * 0.65f},
                                    {px - dx, py - dy}},
                                   m.farLight);
            }
            break;
        case 3:
            // Puffy clouds: a row of circles on a flat base.
            for (int i = 0; i < 4; ++i) {
                const float cx = w * (0.12f + 0.26f * static_cast<float>(i));
                const float cy = h * (0.5f + 0.16f * static_cast<float>(i % 2));
                // (i * 7) % 3 runs 0, 1, 2, 0, which gives radii of 0.05, 0.065, 0.08 and 0.05 of
                // the height.
                const float r = h * (0.05f + 0.015f * static_cast<float>((i * 7) % 3));
                const Color puff = WithAlpha(m.far, 0.92f);
                Raster::FillRoundedRect(t, Rect(cx - r * 2.2f, cy - r * 0.6f, r * 4.4f, r * 1.2f),
                                        r * 0.6f, puff);
                Raster::FillCircle(t, {cx - r * 1.2f, cy + r * 0.1f}, r * 0.85f, puff);
                Raster::FillCircle(t, {cx, cy + r * 0.45f}, r * 1.2f, puff);
                Raster::FillCircle(t, {cx + r * 1.25f, cy + r * 0.15f}, r * 0.9f, puff);
            }
            break;
        case 5: {
            // A volcano with a glowing crater and a plume of smoke.
            const float peak = base + h * 0.42f;
            QuickFill::Polygon(t,
                               Ridge(w, 2,
                                     [&](float x) {
                                         const float d = std::fabs(x / w - 0.62f);
                                         // A flat top 0.05 wide to each side of the centre, then a
                                         // straight slope down to the floor of 0.06, reached at d
                                         // = 0.05 + 0.36 / 1.5 = 0.29.
                                         const float cone =
                                             d < 0.05f ? 0.42f : 0.42f - (d - 0.05f) * 1.5f;
                                         return base + h * std::max(0.06f, cone);
                                     }),
                               m.far);
            // The glow has the half width of the flat top, 0.05 w, so it ends at the rim of the
            // crater.
            Raster::FillEllipse(t, {0.62f * w, peak}, {0.05f * w, 0.015f * h}, m.farLight);
            // Each puff lies further left, higher and larger than the last, so the smoke drifts
            // and spreads. The puffs are translucent and look denser where they overlap.
            for (int k = 0; k < 4; ++k)
                Raster::FillCircle(t, {(0.62f - 0.03f * k) * w, peak + h * (0.08f + 0.09f * k)},
                                   h * (0.04f + 0.02f * k), Color(0.25f, 0.18f, 0.2f, 0.6f));
            break;
        }
        default:
            // Sixteen towers side by side, each filling 90% of its slot so that sky shows between
            // them. Heights run from 0.2 h to below 0.45 h; tower 1 gets 0.2 + 0.25 * 0.854 = 0.41
            // h.
            for (int i = 0; i < 16; ++i) {
                const float bw = w / 16.0f;
                const float bh = h * (0.2f + 0.25f * std::fmod(i * 0.618034f * 3.0f, 1.0f));
                const Rect b(i * bw, base, bw * 0.9f, bh);
                Raster::FillRect(t, b, m.far);
                // Window spacing is in pixels, so a larger picture shows more windows and not
                // bigger ones. The margins of 3 and 4 keep the 2.5 by 3 pixel windows inside the
                // wall. The test on the position below lights a fixed, irregular share of them.
                for (float wy = base + 4; wy < base + bh - 4; wy += 7)
                    for (float wx = b.x + 3; wx < b.xMax() - 3; wx += 6)
                        if (std::fmod(wx * 0.37f + wy * 0.71f, 1.0f) < 0.45f)
                            Raster::FillRect(t, Rect(wx, wy, 2.5f, 3.0f), m.farLight);
            }
            break;
    }
}

struct GroundLook {
    // `top` and `bottom` are the ends of the body's gradient, `crust` the band along walkable
    // edges and `rim` the thin light line on it. Filled by position, like Mood.
    Color top, bottom, crust, rim;
};

// Gives the colours of a ground style. Wood and Rope share one set, and a style without a case
// falls back to Meadow.
GroundLook LookOf(GroundStyle style) {
    switch (style) {
        case GroundStyle::Sand:
            return {Color::Hex(0xE0AE66), Color::Hex(0x9C6532), Color::Hex(0xF0CE8A),
                    Color::Hex(0xFBE6B4)};
        case GroundStyle::Canyon:
            return {Color::Hex(0xB9684A), Color::Hex(0x5E2A22), Color::Hex(0xCF946A),
                    Color::Hex(0xE8B88A)};
        case GroundStyle::Wood:
        case GroundStyle::Rope:
            return {Color::Hex(0xA0703C), Color::Hex(0x7E5530), Color::Hex(0x6E4A25),
                    Color::Hex(0xB98550)};
        case GroundStyle::SnowStone:
            return {Color::Hex(0x8C96A3), Color::Hex(0x4A515D), Color::Hex(0xE6EEF6),
                    Color::white()};
        case GroundStyle::SkyIsle:
            return {Color::Hex(0x9A8A76), Color::Hex(0x4F4338), Color::Hex(0x4FA13A),
                    Color::Hex(0x95D873)};
        case GroundStyle::Basalt:
            return {Color::Hex(0x54464B), Color::Hex(0x231C1F), Color::Hex(0x6E5C60),
                    Color::Hex(0xFF8A1F)};
        case GroundStyle::Concrete:
            return {Color::Hex(0x7C828E), Color::Hex(0x474B54), Color::Hex(0xA6ADB8),
                    Color::Hex(0xC9CED6)};
        case GroundStyle::Metal:
            return {Color::Hex(0x557494), Color::Hex(0x34495F), Color::Hex(0x7E9AB6),
                    Color::Hex(0x9EB6CC)};
        case GroundStyle::Meadow:
        default:
            return {Color::Hex(0x8B5E34), Color::Hex(0x4E3119), Color::Hex(0x4F9A34),
                    Color::Hex(0x8ED16A)};
    }
}

// Draws one piece of ground. `origin` is the layout point that lands on the picture's lower left
// corner, and `scale` is pixels per layout unit. Parts outside the picture are expected, since a
// picture shows only a section of the arena.
void PaintPiece(Texture2D& t, const MapPiece& piece, float scale, Vector2 origin) {
    std::vector<Vector2> pts;
    pts.reserve(piece.outline.size());
    // Start beyond any real coordinate so that the first point replaces both. The gradient then
    // spans the piece's own height, including whatever lies outside the picture.
    float top = -1e9f, bottom = 1e9f;
    for (Vector2 v : piece.outline) {
        Vector2 p{(v.x - origin.x) * scale, (v.y - origin.y) * scale};
        top = std::max(top, p.y);
        bottom = std::min(bottom, p.y);
        pts.push_back(p);
    }
    const GroundLook look = LookOf(piece.style);
    QuickFill::Polygon(t, pts, Paint::Linear({0, top}, look.top, {0, bottom}, look.bottom));
    // Counter-clockwise area tells which side of each edge is outside.
    float area = 0.0f;
    // Twice the signed area by the shoelace sum; only the sign is used. Here j trails i by one and
    // starts at the last point, so the closing edge counts too. With no points j wraps round, but
    // the loop body never runs.
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        area += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
    const float wind = area >= 0.0f ? 1.0f : -1.0f;
    // Scales with the picture but stays at least 2 pixels, so the crust does not vanish in a small
    // one.
    const float crust = std::max(2.0f, scale * 1.2f);
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vector2 a = pts[j], b = pts[i];
        const Vector2 d = b - a;
        const float len = d.magnitude();
        // Two equal points in a row make an edge without length, which would divide by zero in the
        // next step.
        if (len <= 0.0f) continue;
        // For a counter-clockwise outline the outward normal is (d.y, -d.x) / len; `wind` flips it
        // for a clockwise one. A top edge running left, d = (-10, 0), gives 1, and the same edge
        // clockwise, d = (10, 0) with wind -1, also gives 1.
        const float ny = -d.x / len * wind;  // outward normal's y
        Raster::DrawLine(t, a, b, 1.6f, Palette::kOutline);
        // Walls, undersides and slopes steeper than about 57 degrees (cosine 0.55) keep just the
        // dark line; only ground facing up gets a crust.
        if (ny < 0.55f) continue;
        // Half the crust's thickness, so that on level ground the band's upper side lies on the
        // edge and the band does not stick out above it.
        const Vector2 down{0, -crust * 0.5f};
        Raster::DrawLine(t, a + down, b + down, crust, look.crust);
        Raster::DrawLine(t, a + down * 0.2f, b + down * 0.2f, crust * 0.35f, look.rim);
        // The crust and rim have covered part of the first outline, so it is drawn once more on
        // top.
        Raster::DrawLine(t, a, b, 1.2f, Palette::kOutline);
    }
}

// The part of an arena a picture shows: the middle where the sides meet, with the ground about
// a third of the way up.
constexpr float kPictureHalfWidth = 80.0f;
// These two fix the lower left corner and the zoom; the picture's shape decides how far up it
// reaches. At 640 by 360 pixels the scale is 4, so it shows 160 by 90 units, and height 0 lies 27
// * 4 = 108 pixels up.
constexpr float kPictureBottom = -27.0f;

void PaintMap(Texture2D& t, int index) {
    PaintSky(t, MoodOf(index));
    const float scale = static_cast<float>(t.width()) / (2.0f * kPictureHalfWidth);
    const Vector2 origin{-kPictureHalfWidth, kPictureBottom};
    const MapLayout& layout = MapLayouts::Get(index);
    std::vector<const MapPiece*> pieces;
    for (const MapPiece& p : layout.pieces)
        pieces.push_back(&p);
    // Lower drawOrder goes first and so lies behind. The sort is stable, so pieces with equal
    // order keep the layout's sequence. Sorting pointers copies no outlines and leaves the layout
    // itself as it is; they are valid only while `layout` is.
    std::stable_sort(pieces.begin(), pieces.end(), [](const MapPiece* a, const MapPiece* b) {
        return a->drawOrder < b->drawOrder;
    });
    for (const MapPiece* p : pieces)
        PaintPiece(t, *p, scale, origin);
}

// A ring of radius `r` and half width `half`, drawn from the top clockwise over `sweep`
// degrees with round ends, outlined: one pass over the pixels, far cheaper than a polyline.
void PaintRing(Texture2D& t, Vector2 c, float r, float half, float sweep, Color color) {
    const float outline = 2.0f * S;
    // The end as an ordinary counter-clockwise angle from the x axis. A sweep of 270 gives -180
    // degrees, the leftmost point, so the gap is the upper left quarter.
    const float endAngle = (90.0f - sweep) * kPi / 180.0f;
    const Vector2 start{c.x, c.y + r};
    const Vector2 end{c.x + r * std::cos(endAngle), c.y + r * std::sin(endAngle)};
    Color32* px = t.data();
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const Vector2 d = p - c;
            // Clockwise angle from the top, 0..360.
            float a = std::atan2(d.x, d.y) * 180.0f / kPi;
            if (a < 0.0f) a += 360.0f;
            // Within the sweep this is the distance to the circle's line. Outside it the huge
            // value leaves the choice to the two end points, and distance to a point is what makes
            // the ends round.
            float dist = a <= sweep ? std::fabs(d.magnitude() - r) : 1e9f;
            dist = std::min({dist, (p - start).magnitude(), (p - end).magnitude()});
            const float edge = dist - half;  // negative inside the ring
            const float ring = Mathf::Clamp01(0.5f - edge);
            // The dark rim reaches `outline` pixels beyond the band; the 0.5 spreads each border
            // over one pixel to smooth it.
            const float rim = Mathf::Clamp01(0.5f - (edge - outline));
            if (rim <= 0.0f) continue;
            Color32& dst = px[static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width()) +
                              static_cast<std::size_t>(x)];
            dst = Raster::Over(dst, Palette::kOutline, rim);
            // The colour starts `outline` pixels inside the band, so dark shows on both sides of
            // its border. With outline 4, a pixel at edge -5 is fully coloured, one at edge 0
            // stays dark, and one at edge 5 was skipped above.
            dst = Raster::Over(dst, color, Mathf::Clamp01(0.5f - (edge + outline)) * ring);
        }
}

// ---- symbols ----

void DrawSymbol(Texture2D& t, FrontEndArt::Symbol symbol, float n) {
    const Color w = Color::white();
    const float u = n / 100.0f;
    auto P = [u](float x, float y) { return Vector2{x * u, y * u}; };
    switch (symbol) {
        case FrontEndArt::Symbol::Sandbox:
            for (int k = 0; k < 2; ++k) {
                // The second sword is the first with the signs turned, mirrored about x = 50. The
                // first runs from (24, 24) to (86, 88).
                const float s = k == 0 ? 1.0f : -1.0f;
                const Vector2 tip = P(50 + s * 36, 88), hilt = P(50 - s * 26, 24);
                Raster::DrawLine(t, hilt, tip, 11 * u, w);
                Raster::DrawLine(t, P(50 - s * 38, 38), P(50 - s * 12, 12), 9 * u, w);
                Raster::DrawLine(t, hilt, P(50 - s * 36, 12), 9 * u, w);
            }
            break;
        case FrontEndArt::Symbol::Campaign:
            Raster::DrawLine(t, P(26, 8), P(26, 92), 9 * u, w);
            Raster::FillPolygon(t, {P(30, 90), P(84, 76), P(70, 62), P(84, 48), P(30, 50)}, w);
            break;
        case FrontEndArt::Symbol::Endless:
            Raster::FillRect(t, Rect(26 * u, 8 * u, 48 * u, 64 * u), w);
            // The battlements start at x = 18, 44 and 70, so the last ends at 82, level with the
            // ledge drawn next. They reach down into the ledge, which avoids a seam.
            for (int k = 0; k < 3; ++k)
                Raster::FillRect(t, Rect((18 + k * 26) * u, 68 * u, 12 * u, 22 * u), w);
            Raster::FillRect(t, Rect(18 * u, 64 * u, 64 * u, 10 * u), w);
            Raster::FillRoundedRect(t, Rect(42 * u, 8 * u, 16 * u, 28 * u), 8 * u,
                                    Color::Hex(0x37474F));
            break;
        case FrontEndArt::Symbol::Play:
            Raster::Fill(t, Shape::Polygon({P(28, 14), P(28, 86), P(86, 50)}).Grow(-2 * u), w);
            break;
        case FrontEndArt::Symbol::Gear: {
            // Body and teeth are joined into one shape before the hole is cut, and the whole is
            // filled once. The teeth end 14 units from the centre, just outside the hole of radius
            // 13.
            Shape gear = Shape::Circle(P(50, 50), 30 * u);
            for (int k = 0; k < 8; ++k)
                gear =
                    gear.Union(Shape::RoundedRectangle(Rect(42 * u, 6 * u, 16 * u, 30 * u), 4 * u)
                                   .Rotated(P(50, 50), 45.0f * static_cast<float>(k)));
            Raster::Fill(t, gear.Subtract(Shape::Circle(P(50, 50), 13 * u)), w);
            break;
        }
        case FrontEndArt::Symbol::SoundOn:
        case FrontEndArt::Symbol::SoundOff:
            Raster::FillPolygon(
                t, {P(10, 36), P(30, 36), P(54, 14), P(54, 86), P(30, 64), P(10, 64)}, w);
            if (symbol == FrontEndArt::Symbol::SoundOn) {
                for (int k = 0; k < 2; ++k) {
                    std::vector<Vector2> arc;
                    const float r = (16.0f + 14.0f * static_cast<float>(k)) * u;
                    // Thirteen points from -50 to 50 degrees, open to the right. The two arcs
                    // share the centre (58, 50) and have radii of 16 and 30.
                    for (int i = 0; i <= 12; ++i) {
                        const float a = (-50.0f + i * 100.0f / 12.0f) * kPi / 180.0f;
                        arc.push_back({58 * u + r * std::cos(a), 50 * u + r * std::sin(a)});
                    }
                    Raster::Fill(t, Shape::Polyline(arc, 7 * u), w);
                }
            } else {
                Raster::DrawLine(t, P(64, 34), P(90, 66), 9 * u, w);
                Raster::DrawLine(t, P(64, 66), P(90, 34), 9 * u, w);
            }
            break;
        case FrontEndArt::Symbol::Home:
            Raster::FillPolygon(t, {P(50, 90), P(92, 52), P(8, 52)}, w);
            // The walls reach up to 56, above the roof's lower edge at 52, so no gap can show
            // between them.
            Raster::FillRect(t, Rect(20 * u, 10 * u, 60 * u, 46 * u), w);
            Raster::FillRoundedRect(t, Rect(41 * u, 10 * u, 18 * u, 28 * u), 4 * u,
                                    Color::Hex(0x37474F));
            break;
        case FrontEndArt::Symbol::Star: {
            std::vector<Vector2> star;
            // Ten corners 36 degrees apart, starting at the top: the even ones lie on the outer
            // radius of 46, the odd ones on the inner radius of 19.
            for (int k = 0; k < 10; ++k) {
                const float a = (90.0f + 36.0f * static_cast<float>(k)) * kPi / 180.0f;
                const float r = (k % 2 == 0 ? 46.0f : 19.0f) * u;
                star.push_back({50 * u + r * std::cos(a), 48 * u + r * std::sin(a)});
            }
            Raster::FillOutlined(t, Shape::Polygon(star), Palette::kGold, Palette::kOutline, 5 * u);
            break;
        }
        case FrontEndArt::Symbol::Check:
            Raster::FillOutlined(t, Shape::Circle(P(50, 50), 46 * u), Palette::kGold,
                                 Palette::kOutline, 5 * u);
            Raster::Fill(t, Shape::Polyline({P(28, 52), P(44, 34), P(74, 68)}, 11 * u), w);
            break;
    }
}

// The last step of every picture method here: turns the painted texture into the sprite that is
// cached. Painting must be done by then.
std::shared_ptr<Sprite> Finished(const std::shared_ptr<Texture2D>& tex) {
    return UiArt::Finish(tex);
}

}  // namespace

std::shared_ptr<Sprite> FrontEndArt::Backdrop() {
    // Nothing varies in this picture, so its name alone is the key.
    return PictureCache::Get("backdrop", {}, [] {
        // Painted at half the reference size: soft shapes scale up without a loss.
        auto tex = Texture2D::Create(960, 540);
        PaintBackdrop(*tex);
        return Finished(tex);
    });
}

std::shared_ptr<Sprite> FrontEndArt::Fighter(bool green, bool facingRight, float height) {
    // The key holds every value the painter reads. A new parameter that changes the look has to
    // join the list, or one variant could be returned for another.
    return PictureCache::Get("poster fighter",
                             {green ? 1.0f : 0.0f, facingRight ? 1.0f : 0.0f, height}, [=] {
                                 // The width follows from the height to match PaintFighter's grid:
                                 // a height of 700 gives a width of 500.
                                 auto tex = UiArt::Canvas({height * 100.0f / 140.0f, height});
                                 PaintFighter(*tex, green, facingRight);
                                 return Finished(tex);
                             });
}

std::shared_ptr<Sprite> FrontEndArt::MapPicture(int index, Vector2 size) {
    return PictureCache::Get("map picture", {static_cast<float>(index), size.x, size.y}, [=] {
        auto tex = UiArt::Canvas(size);
        PaintMap(*tex, index);
        // Has to come last, because the sky and ground are painted right up to the corners. The
        // radius is the one MapFrame uses, so the frame fits over the picture.
        QuickFill::RoundCorners(*tex, 18.0f * S);
        return Finished(tex);
    });
}

std::shared_ptr<Sprite> FrontEndArt::MapFrame(Vector2 size) {
    // Depends on the size alone, so maps of equal picture size can share one frame.
    return PictureCache::Get("map frame", {size.x, size.y}, [=] {
        auto tex = UiArt::Canvas(size);
        // The texture's real size in pixels, which already includes S; only the lengths in canvas
        // units below are multiplied by it.
        const Rect all(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
        Raster::Stroke(*tex, Shape::RoundedRectangle(all, 18.0f * S), 3.0f * S, Palette::kOutline);
        // A soft shade along the lower edge, so the name label reads on any sky.
        Raster::Fill(*tex,
                     Shape::RoundedRectangle(all, 18.0f * S)
                         .Grow(-3.0f * S)
                         .Intersect(Shape::Rectangle(Rect(0, 0, all.width, all.height * 0.3f))),
                     Paint::Linear({0, 0}, Color(0, 0, 0, 0.55f), {0, all.height * 0.3f},
                                   Color(0, 0, 0, 0)));
        return Finished(tex);
    });
}

std::shared_ptr<Sprite> FrontEndArt::MapMark(Vector2 size) {
    return PictureCache::Get("map mark", {size.x, size.y}, [=] {
        auto tex = UiArt::Canvas(size);
        const Rect all(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
        Shape frame = Shape::RoundedRectangle(all, 24.0f * S);
        Raster::Stroke(*tex, frame, 11.0f * S, Palette::kOutline);
        // The gold stroke is 7 units wide on a dark one of 11, so 4 units of dark remain visible.
        // It has to follow the dark stroke or it would be hidden.
        Raster::Stroke(*tex, frame.Grow(-2.0f * S), 7.0f * S,
                       Paint::Linear({0, all.height}, UiArt::Lighter(Palette::kGold, 0.35f), {0, 0},
                                     UiArt::Darker(Palette::kGold, 0.15f)));
        return Finished(tex);
    });
}

std::shared_ptr<Sprite> FrontEndArt::Spinner(float size, Color color) {
    // The colour is painted in, so its four channels are part of the key and each colour makes a
    // picture of its own.
    return PictureCache::Get("spinner", {size, color.r, color.g, color.b, color.a}, [=] {
        auto tex = UiArt::Canvas({size, size});
        const float n = static_cast<float>(tex->width());
        PaintRing(*tex, {n * 0.5f, n * 0.5f}, n * 0.38f, n * 0.07f, 270.0f, color);
        // The ring's starting point: centre 0.5 plus radius 0.38 of the side. The white dot covers
        // the round end there, and its radius of 0.09 still fits below the top edge.
        const Vector2 head{n * 0.5f, n * 0.88f};
        Raster::FillOutlined(*tex, Shape::Circle(head, n * 0.09f), Color::white(),
                             Palette::kOutline, 2.0f * S);
        return Finished(tex);
    });
}

std::shared_ptr<Sprite> FrontEndArt::BarTrack(Vector2 size) {
    return PictureCache::Get("bar track", {size.x, size.y}, [=] {
        auto tex = UiArt::Canvas(size);
        const Rect all(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
        // A corner radius of half the height makes the ends full half circles.
        Raster::FillOutlined(*tex, Shape::RoundedRectangle(all, all.height * 0.5f),
                             Color::Hex(0x1B2328, 0.9f), Palette::kOutline, 3.0f * S);
        return Finished(tex);
    });
}

std::shared_ptr<Sprite> FrontEndArt::BarFill(Vector2 size) {
    return PictureCache::Get("bar fill", {size.x, size.y}, [=] {
        auto tex = UiArt::Canvas(size);
        const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
        QuickFill::VerticalGradient(*tex, Color::Hex(0xFFD04A), Palette::kOrange);
        // Slanted stripes and a light band, as on a game's progress bar.
        for (float x = -h; x < w; x += h * 0.9f)
            QuickFill::Polygon(*tex,
                               {{x, 0}, {x + h * 0.35f, 0}, {x + h * 0.85f, h}, {x + h * 0.5f, h}},
                               Color(1, 1, 1, 0.14f));
        Raster::FillRect(*tex, Rect(0, h * 0.62f, w, h * 0.2f), Color(1, 1, 1, 0.45f));
        // Trims gradient, stripes and light band together to the rounded shape, so it must follow
        // all three.
        QuickFill::RoundCorners(*tex, h * 0.5f);
        return Finished(tex);
    });
}

std::shared_ptr<Sprite> FrontEndArt::Plate(Vector2 size, float alpha) {
    return PictureCache::Get("plate", {size.x, size.y, alpha}, [=] {
        // Large plates are painted at a lower resolution; their edges stay smooth.
        const float scale = std::min(S, 480.0f / std::max(size.x, size.y));
        // The lower bound of 1 matters for very thin plates: 2000 by 3 units at a scale of 0.24
        // would round the height down to 0.
        auto tex = Texture2D::Create(std::max(1, static_cast<int>(size.x * scale)),
                                     std::max(1, static_cast<int>(size.y * scale)));
        const Rect all(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
        // Radius and outline use the reduced scale instead of S, so after stretching they have the
        // same size in canvas units as on a small plate.
        Raster::FillOutlined(*tex, Shape::RoundedRectangle(all, 34.0f * scale),
                             Color::Hex(0x1B2430, alpha), Palette::kOutline.WithAlpha(alpha),
                             3.0f * scale);
        return Finished(tex);
    });
}

std::shared_ptr<Sprite> FrontEndArt::Icon(Symbol symbol, float size) {
    return PictureCache::Get("front end icon", {static_cast<float>(symbol), size}, [=] {
        auto tex = UiArt::Canvas({size, size});
        // The canvas is square, so its width serves as the grid size for both directions.
        DrawSymbol(*tex, symbol, static_cast<float>(tex->width()));
        return Finished(tex);
    });
}

}  // namespace rf
