/*
 * Paints the sprites of the hazards, the bombs and their effects out of filled shapes. Each public
 * method keeps its result in a function-local static, so the painting runs on the first call and
 * later calls share the sprite; a picture with sides has two slots, 0 for left and 1 for right.
 * All of them go through Picture, which creates the texture, runs the method's paint function on
 * it and wraps it in a sprite. Inside a paint function the order of the calls is the layering, as
 * later fills cover earlier ones. Coordinates are pixels with y going up, so a pivot at y 0 stands
 * the picture on its foot.
 */
#include "game/content/HazardArt.h"

#include <cmath>
#include <string>

#include "engine/render/Paint.h"
#include "engine/render/Raster.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/content/Palette.h"

namespace rf {
namespace {

constexpr float kLine = 2.0f;  // outline width in pixels
constexpr Color kHazardYellow = Color::Hex(0xF2C14E);
// The gas colours: the canister's window shows the first, and the cloud fades from the first at
// its middle to the second at its rim.
constexpr Color kToxic = Color::Hex(0x9CCC65);
constexpr Color kToxicDark = Color::Hex(0x558B2F);

// Left is green and right is red; the `left` flag of the sided pictures gets its colour here or in
// SideLight.
Color Side(bool left) {
    return left ? Palette::kGreen : Palette::kRed;
}
Color SideLight(bool left) {
    return left ? Palette::kGreenLight : Palette::kRedLight;
}

// A canvas of w x h pixels; `paint` draws into it; the pivot as fractions.
template <class Paint>
std::shared_ptr<Sprite> Picture(const std::string& name, int w, int h, Vector2 pivot, Paint paint) {
    auto tex = Texture2D::Create(w, h, Color32{});
    tex->name = name;
    tex->filterMode = FilterMode::Bilinear;
    paint(*tex);
    // The painting is finished before Apply and before the sprite is made from the texture.
    tex->Apply();
    // The sprite covers the whole canvas, so its size in world units is its pixels over
    // kPixelsPerUnit: 64 pixels make 2 units. Resizing a canvas therefore resizes the object
    // against its collider.
    return Sprite::Create(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), pivot,
                          HazardArt::kPixelsPerUnit);
}

// The lighter band on the upper third of a round shape.
void Shine(Texture2D& t, Vector2 centre, Vector2 radii) {
    // Sits up and to the left of the centre. For the bomb, centre (18, 17) and radii 16, that
    // gives an ellipse at (13.2, 24.2) with radii 5.6 and 2.88. It is translucent, so the colour
    // below shows through.
    Raster::Fill(t,
                 Shape::Ellipse({centre.x - radii.x * 0.3f, centre.y + radii.y * 0.45f},
                                {radii.x * 0.35f, radii.y * 0.18f}),
                 Color(1, 1, 1, 0.35f));
}

}  // namespace

std::shared_ptr<Sprite> HazardArt::Bomb(bool left) {
    static std::shared_ptr<Sprite> cache[2];
    // A reference into the cache, so the assignment below fills the slot itself; the other sided
    // pictures do the same.
    auto& s = cache[left ? 0 : 1];
    if (!s)
        s = Picture(left ? "bomb_L" : "bomb_R", 36, 42, {0.5f, 0.0f}, [left](Texture2D& t) {
            // The band below is cut from a circle of radius 14, not 16, which leaves a rim of 2
            // pixels, the outline's width, at its ends.
            Raster::FillOutlined(t, Shape::Circle({18, 17}, 16), Palette::kBlack, Palette::kOutline,
                                 kLine);
            // The side band round its middle.
            Raster::Fill(
                t, Shape::Circle({18, 17}, 14).Intersect(Shape::Rectangle(Rect(0, 13, 36, 6))),
                Side(left));
            Shine(t, {18, 17}, {16, 16});
            // The neck and the fuse with its spark.
            Raster::FillOutlined(t, Shape::Rectangle(Rect(14, 30, 8, 5)), Palette::kMetalDark,
                                 Palette::kOutline, kLine);
            Raster::DrawLine(t, {18, 35}, {24, 39}, 2, Palette::kWood);
            // The spark's top is at 39.5 + 2.5 = 42, exactly the canvas height; a larger one would
            // be cut off.
            Raster::FillCircle(t, {25, 39.5f}, 2.5f, Palette::kFireLight);
            Raster::FillCircle(t, {25, 39.5f}, 1.2f, Palette::kWhite);
        });
    return s;
}

// The pivot is the middle, not the foot as on the round bomb, and the loose laser bomb's collider
// relies on this by having no offset.
std::shared_ptr<Sprite> HazardArt::LaserBomb(bool left) {
    static std::shared_ptr<Sprite> cache[2];
    auto& s = cache[left ? 0 : 1];
    if (!s)
        s = Picture(left ? "bomLaze_L" : "bomLaze_R", 34, 26, {0.5f, 0.5f}, [left](Texture2D& t) {
            Raster::FillOutlined(t, Shape::RoundedRectangle(Rect(1, 3, 32, 20), 8), Palette::kMetal,
                                 Palette::kOutline, kLine);
            Raster::FillRect(t, Rect(3, 5, 28, 4), Palette::kMetalDark);
            // The two bands are centred at x 8.5 and 25.5, each 8.5 pixels from the lens at 17.
            Raster::FillRect(t, Rect(7, 3, 3, 20), Side(left));
            Raster::FillRect(t, Rect(24, 3, 3, 20), Side(left));
            // The lens: a glow of the side's light colour with a white core.
            Raster::FillOutlined(t, Shape::Circle({17, 13}, 6), SideLight(left), Palette::kOutline,
                                 kLine);
            Raster::FillCircle(t, {17, 13}, 2.5f, Palette::kWhite);
            Shine(t, {17, 13}, {15, 9});
        });
    return s;
}

std::shared_ptr<Sprite> HazardArt::LandMine(bool left) {
    static std::shared_ptr<Sprite> cache[2];
    auto& s = cache[left ? 0 : 1];
    if (!s)
        s = Picture(left ? "landmine_L" : "landmine_R", 44, 16, {0.5f, 0.0f}, [left](Texture2D& t) {
            Raster::FillOutlined(t, Shape::RoundedRectangle(Rect(1, 0, 42, 8), 3), Palette::kOlive,
                                 Palette::kOutline, kLine);
            // The dome is centred on the plate's top edge at y 8, so its lower half reaches down
            // over the plate to y 2. The side ring has to be painted after it, or the dome would
            // hide the ring's middle.
            Raster::FillOutlined(t, Shape::Ellipse({22, 8}, {15, 6}), Palette::kOlive,
                                 Palette::kOutline, kLine);
            // The side ring and the pressure button.
            Raster::Fill(t, Shape::Rectangle(Rect(3, 3, 38, 2)), Side(left));
            Raster::FillOutlined(t, Shape::RoundedRectangle(Rect(17, 9, 10, 6), 2), Palette::kMetal,
                                 Palette::kOutline, kLine);
            Raster::FillRect(t, Rect(20, 12, 4, 1), Palette::kWhite);
        });
    return s;
}

std::shared_ptr<Sprite> HazardArt::TrapBase(bool left) {
    static std::shared_ptr<Sprite> cache[2];
    auto& s = cache[left ? 0 : 1];
    if (!s)
        s = Picture(left ? "trap_L" : "trap_R", 56, 12, {0.5f, 0.0f}, [left](Texture2D& t) {
            // The plate fills the canvas width, 56 pixels or 1.75 units, the same width as the
            // trap's collider. The pan starts at y 4, below the plate's top at 6, so it looks set
            // into it.
            Raster::FillOutlined(t, Shape::RoundedRectangle(Rect(0, 0, 56, 6), 2),
                                 Palette::kMetalDark, Palette::kOutline, kLine);
            // The pan a foot presses, in the side colour.
            Raster::FillOutlined(t, Shape::RoundedRectangle(Rect(18, 4, 20, 7), 2), Side(left),
                                 Palette::kOutline, kLine);
            Raster::FillCircle(t, {6, 3}, 2, Palette::kMetalLight);
            Raster::FillCircle(t, {50, 3}, 2, Palette::kMetalLight);
        });
    return s;
}

std::shared_ptr<Sprite> HazardArt::TrapJaw() {
    // A quarter ring of steel rising from the hinge (the pivot, lower left) to the top of the
    // closed trap, its teeth pointing inward; the other jaw is this one mirrored.
    static std::shared_ptr<Sprite> s =
        Picture("trap_jaw", 28, 28, {0.0f, 2.0f / 28.0f}, [](Texture2D& t) {
            // The ring's centre is the middle of the closed trap, not the hinge. Its outer radius
            // of 26 puts the leftmost point at (0, 2), which is the pivot, and the top at (26,
            // 28). The trap's hinges are 0.8 units from its middle and a jaw reaches 26 / 32 =
            // 0.8125, so the shut jaws just meet.
            const Vector2 c{26, 2};
            Shape ring = Shape::Circle(c, 26).Subtract(Shape::Circle(c, 21));
            // Keeps only the upper left quarter of the ring, from the hinge to the top.
            Shape quarter = ring.Intersect(Shape::Rectangle(Rect(0, 2, 26, 26)));
            Raster::FillOutlined(t, quarter, Palette::kMetal, Palette::kOutline, kLine);
            for (int k = 0; k < 4; ++k) {
                // Gives 0.25, 0.6, 0.95 and 1.3, all below a quarter turn (about 1.57), so every
                // tooth stays on the quarter ring.
                float a = 0.25f + 0.35f * static_cast<float>(k);  // radians up from the hinge
                // The cosine is negated because the hinge lies to the left of the centre: angle 0
                // points at the hinge and larger angles climb towards the top.
                Vector2 dir{-std::cos(a), std::sin(a)};
                // The base lies on the ring's inner edge, radius 21, and the tip 5 pixels nearer
                // the centre.
                Vector2 base = c + dir * 21.0f, tip = c + dir * 16.0f;
                // At right angles to `dir`, so the tooth is 5 pixels wide at its base whatever its
                // angle.
                Vector2 side{dir.y * 2.5f, -dir.x * 2.5f};
                Raster::FillOutlined(t, Shape::Polygon({base + side, tip, base - side}),
                                     Palette::kMetalLight, Palette::kOutline, 1);
            }
        });
    return s;
}

std::shared_ptr<Sprite> HazardArt::PetrolCan(bool left) {
    static std::shared_ptr<Sprite> cache[2];
    auto& s = cache[left ? 0 : 1];
    if (!s)
        s = Picture(left ? "pertro_L" : "pertro_R", 34, 44, {0.5f, 0.0f}, [left](Texture2D& t) {
            // Handle, body, spout.
            Raster::FillOutlined(t, Shape::RoundedRectangle(Rect(4, 34, 16, 9), 3),
                                 Palette::kMetalDark, Palette::kOutline, kLine);
            // Painted after the handle, whose foot at y 34 to 37 it covers, and before the spout,
            // which overlaps its top by 2 pixels.
            Raster::FillOutlined(t, Shape::RoundedRectangle(Rect(1, 0, 30, 37), 4), Side(left),
                                 Palette::kOutline, kLine);
            Raster::FillOutlined(t, Shape::Polygon({{22, 35}, {28, 35}, {33, 43}, {27, 43}}),
                                 Palette::kMetal, Palette::kOutline, kLine);
            // The pressed X of a jerry can and the light band.
            Raster::DrawLine(t, {7, 6}, {25, 30}, 3, SideLight(left));
            Raster::DrawLine(t, {25, 6}, {7, 30}, 3, SideLight(left));
            Raster::FillRect(t, Rect(4, 28, 24, 4), Color(1, 1, 1, 0.25f));
            // A flame badge: it burns.
            Raster::FillOutlined(t, Shape::Circle({16, 18}, 5), Palette::kFireLight,
                                 Palette::kOutline, 1);
            // The tip at y 23 just touches the badge's rim (18 + 5), and the lower corners stay
            // inside the circle.
            Raster::Fill(t, Shape::Polygon({{13, 15}, {19, 15}, {16, 23}}), Palette::kFire);
        });
    return s;
}

std::shared_ptr<Sprite> HazardArt::Chemical(bool left) {
    static std::shared_ptr<Sprite> cache[2];
    auto& s = cache[left ? 0 : 1];
    if (!s)
        s = Picture(
            left ? "chemicalBom_L" : "chemicalBom_R", 28, 42, {0.5f, 0.0f}, [left](Texture2D& t) {
                Raster::FillOutlined(t, Shape::RoundedRectangle(Rect(2, 0, 24, 36), 6),
                                     Palette::kMetal, Palette::kOutline, kLine);
                // Valve on top.
                Raster::FillOutlined(t, Shape::Rectangle(Rect(10, 35, 8, 6)), Palette::kMetalDark,
                                     Palette::kOutline, kLine);
                // The yellow and black hazard band, the side band under it.
                Raster::Fill(t, Shape::Rectangle(Rect(4, 20, 20, 8)), kHazardYellow);
                // Stripes start at x 2, 8, 14 and 20. Each is 3 pixels wide, leaves 3 of yellow
                // before the next and leans 3 to the right over the band's height of 8.
                for (float x = 2; x < 26; x += 6)
                    Raster::Fill(t,
                                 Shape::Polygon({{x, 20}, {x + 3, 20}, {x + 6, 28}, {x + 3, 28}}),
                                 Palette::kBlack);
                Raster::FillRect(t, Rect(4, 6, 20, 5), Side(left));
                // The gas inside, behind a little window.
                Raster::FillOutlined(t, Shape::Circle({14, 15}, 3.5f), kToxic, Palette::kOutline,
                                     1);
                Raster::FillRect(t, Rect(5, 30, 18, 3), Color(1, 1, 1, 0.3f));
            });
    return s;
}

std::shared_ptr<Sprite> HazardArt::Fireball() {
    static std::shared_ptr<Sprite> s = Picture("fireball", 64, 64, {0.5f, 0.5f}, [](Texture2D& t) {
        // The gradient reaches zero alpha at the circle's own radius, so the disc has no visible
        // edge.
        Raster::Fill(t, Shape::Circle({32, 32}, 31),
                     Paint::Radial({32, 32}, 31, Palette::kWhite, Palette::kFire.WithAlpha(0.0f)));
        // A smaller, hotter core laid over the first disc; it still has an alpha of 0.3 at its
        // rim.
        Raster::Fill(
            t, Shape::Circle({32, 32}, 20),
            Paint::Radial({32, 32}, 20, Color(1, 1, 0.9f, 1), Palette::kFireLight.WithAlpha(0.3f)));
    });
    return s;
}

std::shared_ptr<Sprite> HazardArt::GasCloud() {
    static std::shared_ptr<Sprite> s = Picture("gas_cloud", 64, 64, {0.5f, 0.5f}, [](Texture2D& t) {
        // Less than half opaque even at the middle, so what is behind the cloud stays visible. The
        // haze's scale in the templates counts on this picture being 2 units wide.
        Raster::Fill(
            t, Shape::Circle({32, 32}, 31),
            Paint::Radial({32, 32}, 31, kToxic.WithAlpha(0.45f), kToxicDark.WithAlpha(0.0f)));
    });
    return s;
}

std::shared_ptr<Sprite> HazardArt::LaserBeam(bool left) {
    static std::shared_ptr<Sprite> cache[2];
    auto& s = cache[left ? 0 : 1];
    if (!s)
        s = Picture(left ? "laser_L" : "laser_R", 128, 8, {0.5f, 0.5f}, [left](Texture2D& t) {
            // A corner radius of half the height rounds the ends fully, here and on the white
            // core. The laser effect works out its stretch from a width of 128 pixels written
            // there as a number, so both must change together.
            Raster::Fill(t, Shape::RoundedRectangle(Rect(0, 0, 128, 8), 4),
                         SideLight(left).WithAlpha(0.6f));
            Raster::Fill(t, Shape::RoundedRectangle(Rect(2, 2.5f, 124, 3), 1.5f), Palette::kWhite);
        });
    return s;
}

}  // namespace rf
