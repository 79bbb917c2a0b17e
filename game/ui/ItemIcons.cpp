/*
 * Draws the item icons in code and hands them out as sprites. A button name is looked up in a
 * table of painters, functions that draw one icon through a Pen on a 100 x 100 grid, so one
 * drawing serves different texture sizes. Families of similar items share a routine steered by a
 * small look struct, while one-off items have a lambda of their own. Shapes are laid down back to
 * front, so the order of the calls is part of each picture. The table is built once, on first use,
 * and finished sprites are requested through PictureCache.
 */
#include "game/ui/ItemIcons.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/PictureCache.h"
#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/content/Palette.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/ui/UiArt.h"

namespace rf {
namespace {

// The icons' own black and white, a touch apart from the palette's cloth tones.
constexpr Color kIconBlack = Color::Hex(0x2B2B33);
constexpr Color kIconWhite = Color::Hex(0xF5F5F5);

// Drawing on a 100 x 100 grid, origin lower left, scaled to the texture.
class Pen {
  public:
    // One unit is a hundredth of the width and serves both axes, so the texture has to be square
    // for y = 100 to meet its top edge. At 200 pixels u_ is 2 and P(50, 50) is the pixel position
    // (100, 100).
    explicit Pen(Texture2D& t) : t_(t), u_(t.width() / 100.0f) {}
    Vector2 P(float x, float y) const { return {x * u_, y * u_}; }
    // For single lengths such as radii and stroke widths. Code that builds a Shape without the
    // helpers below must send its points through P and its lengths through U itself, or it would
    // draw in raw pixels.
    float U(float v) const { return v * u_; }
    Rect R(float x, float y, float w, float h) const {
        return Rect(x * u_, y * u_, w * u_, h * u_);
    }

    // The outline is given in grid units, so it grows with the icon: 2.6 units are 5.2 pixels on a
    // 200 pixel texture. Each part gets its own outline, and a part painted later covers the
    // outline beneath it, which is how joints between parts are hidden.
    void Fill(const Shape& s, Color c) {
        Raster::FillOutlined(t_, s, c, Palette::kOutline, U(2.6f));
    }
    // For marks that lie on a part already filled, such as eyes, stripes and highlights. Many of
    // these are only 2 to 5 units across, and an outline of 2.6 units would swamp them.
    void Flat(const Shape& s, Color c) { Raster::Fill(t_, s, c); }
    // x and y are the lower left corner, not the centre. A radius of half the shorter side makes a
    // capsule, as with the 14 wide saw bar and its radius of 7.
    Shape Box(float x, float y, float w, float h, float r = 0) const {
        return r > 0 ? Shape::RoundedRectangle(R(x, y, w, h), U(r))
                     : Shape::Rectangle(R(x, y, w, h));
    }
    Shape Disc(float x, float y, float r) const { return Shape::Circle(P(x, y), U(r)); }
    Shape Oval(float x, float y, float rx, float ry) const {
        return Shape::Ellipse(P(x, y), {U(rx), U(ry)});
    }
    // The points are taken in the order given, so they have to run around the contour; swapping
    // two of them makes the edges cross.
    Shape Poly(std::initializer_list<std::pair<float, float>> pts) const {
        std::vector<Vector2> v;
        for (auto [x, y] : pts)
            v.push_back(P(x, y));
        return Shape::Polygon(v);
    }
    Shape Line(float x0, float y0, float x1, float y1, float w) const {
        return Shape::Segment(P(x0, y0), P(x1, y1), U(w));
    }
    // A shape turned about the icon's centre.
    Shape Turn(const Shape& s, float degrees) const { return s.Rotated(P(50, 50), degrees); }
    Texture2D& tex() { return t_; }

  private:
    // Not owned: the texture has to outlive the Pen. Pens here are locals of a single call, so
    // none is kept beyond its texture.
    Texture2D& t_;
    float u_;
};

// ---- fighters ----

struct FighterLook {
    Color body, head, limbs;
    // The table fills these structs by position, so an entry that wants a `detail` has to spell
    // out the scale in front of it, even when it is 1.
    float scale = 1.0f;
    int detail = 0;  // 0 plain, 1 android eye, 2 ribs, 3 bamboo rings, 4 saw head, 5 brute
};

// Draws a standing figure from scaled coordinates. Limbs come first so that the torso box, from y
// = 32 to 62, covers the upper ends of the legs at 36 and of the arms at 58.
void Fighter(Pen& p, const FighterLook& f) {
    const float s = f.scale;
    // Scaling keeps the figure centred on x = 50 and standing on y = 8, so larger fighters grow
    // upwards and sideways but not through the floor. With s = 1.1 the head centre moves from 76
    // to 8 + 68 * 1.1 = 82.8, and its top, 16.5 higher, reaches 99.3. Lengths and radii are not
    // positions and are multiplied by s directly.
    auto X = [s](float x) { return 50 + (x - 50) * s; };
    auto Y = [s](float y) { return 8 + (y - 8) * s; };
    // Legs and arms first, then the torso and the head.
    p.Fill(p.Line(X(44), Y(36), X(38), Y(10), 9 * s), f.limbs);
    p.Fill(p.Line(X(56), Y(36), X(62), Y(10), 9 * s), f.limbs);
    p.Fill(p.Line(X(38), Y(58), X(24), Y(38), 8 * s), f.limbs);
    p.Fill(p.Line(X(62), Y(58), X(76), Y(38), 8 * s), f.limbs);
    p.Fill(p.Box(X(36), Y(32), 28 * s, 30 * s, 8 * s), f.body);
    // The saw head replaces the round head altogether, so this branch draws a block from y = 62 to
    // 88 with a spike up to 98 and returns before the head disc and the face.
    if (f.detail == 4) {
        p.Fill(p.Box(X(38), Y(62), 24 * s, 26 * s, 4 * s), Palette::kMetal);
        p.Fill(p.Poly({{X(44), Y(88)}, {X(50), Y(98)}, {X(56), Y(88)}}), Palette::kMetalDark);
        for (float y : {66.0f, 72.0f, 78.0f, 84.0f})
            p.Flat(p.Line(X(38), Y(y), X(62), Y(y), 1.6f * s), Palette::kMetalDark);
        return;
    }
    // The disc reaches down to y = 61, one unit below the top of the torso, so head and body touch
    // without a neck.
    p.Fill(p.Disc(X(50), Y(76), 15 * s), f.head);
    switch (f.detail) {
        case 1:
            // A single visor bar takes the place of the eyes and the mouth; the thin line across y
            // = 48 is a seam on the chest.
            p.Flat(p.Box(X(40), Y(74), 20 * s, 6 * s, 3 * s), Color::Hex(0x4FC3F7));
            p.Flat(p.Line(X(36), Y(48), X(64), Y(48), 2 * s), Palette::kMetalDark);
            break;
        case 2:
            for (float y : {38.0f, 45.0f, 52.0f})
                p.Flat(p.Line(X(40), Y(y), X(60), Y(y), 2.4f * s), Palette::kMetalDark);
            p.Flat(p.Disc(X(44), Y(78), 3.5f * s), kIconBlack);
            p.Flat(p.Disc(X(56), Y(78), 3.5f * s), kIconBlack);
            break;
        case 3:
            // The rings are derived from the body colour, so they follow it when the entry in the
            // table changes.
            for (float y : {42.0f, 52.0f})
                p.Flat(p.Line(X(36), Y(y), X(64), Y(y), 2.4f * s), UiArt::Darker(f.body, 0.35f));
            p.Flat(p.Disc(X(45), Y(78), 2.5f * s), kIconBlack);
            p.Flat(p.Disc(X(55), Y(78), 2.5f * s), kIconBlack);
            break;
        // Details 0 and 5 both end up here and share the plain face; what sets the brute apart is
        // added after the switch.
        default:
            p.Flat(p.Disc(X(45), Y(78), 2.5f * s), kIconBlack);
            p.Flat(p.Disc(X(55), Y(78), 2.5f * s), kIconBlack);
            p.Flat(p.Line(X(45), Y(70), X(55), Y(70), 1.6f * s), kIconBlack);
            break;
    }
    // The fists come after the torso and arms because they sit on top of the forearms, which run
    // from y = 58 down to 38.
    if (f.detail == 5) {
        p.Fill(p.Disc(X(28), Y(44), 7 * s), f.limbs);
        p.Fill(p.Disc(X(72), Y(44), 7 * s), f.limbs);
    }
}

// ---- melee ----

enum class Head { Point, Axe, Hammer, Mace, Saw, Pan, Scissor, Shovel, Guitar, Glove, Ring };

// Filled by position in the table, so the trailing flags read glow, curved, twin: "false, false,
// true" means twin. `width` matters to the Point head alone, which is why other entries pass 0
// there.
struct BladeLook {
    Head head = Head::Point;
    float length = 62;  // of the blade or the shaft above the grip
    float width = 10;
    Color blade = Palette::kMetal;
    Color guard = Palette::kMetalDark;
    Color grip = Palette::kWoodDark;
    // Read by the Point head only, as is `curved`.
    bool glow = false;
    bool curved = false;
    // Has two meanings. A Point weapon is drawn whole a second time and crossed with the first,
    // while an Axe gets a second, mirrored blade on the same shaft. Other heads do not look at it.
    bool twin = false;
};

// Collects the parts of an upright weapon as shape and colour pairs, then turns and paints them in
// one go. Because the parts share the one turn about the icon's centre, they can be laid out on
// simple vertical axes and still fit together when tilted.
void Blade(Pen& p, const BladeLook& b) {
    // Drawn upright about x = 50 from y = 10, then turned 40 degrees.
    auto draw = [&](float turn) {
        std::vector<std::pair<Shape, Color>> parts;
        // `top` is where the weapon ends before turning: 28 + length, so the sword with length 62
        // ends at y = 90. Most heads are placed downwards from `top`, which lets one length move
        // the head and stretch the shaft together.
        const float grip0 = 8, grip1 = 24, top = grip1 + 4 + b.length;
        parts.push_back({p.Box(46, grip0, 8, grip1 - grip0, 3), b.grip});
        switch (b.head) {
            case Head::Point: {
                // Half the width, since the blade is built outwards from x = 50 on both sides.
                const float w = b.width * 0.5f;
                // The halo has to be pushed before the blade so that it shows as a rim around it.
                // For width 8, w is 4: the halo is 14 wide with radius 7, a capsule, behind a
                // blade 8 wide.
                if (b.glow)
                    parts.push_back({p.Box(50 - w - 3, grip1 + 2, 2 * w + 6, b.length, w + 3),
                                     UiArt::Lighter(b.blade, 0.5f)});
                // The straight blade narrows over the last 1.6 * w, so wide blades get a longer
                // tip. For the sword, w = 5 and top = 90: the edges run up to 82 and meet at 90.
                // The curved one is a quadrilateral whose upper end is shifted right; with w = 4
                // and top = 94 its last corners are (60, 82) and (56, 94).
                parts.push_back({b.curved ? p.Poly({{50 - w, grip1 + 3},
                                                    {50 + w, grip1 + 3},
                                                    {50 + w + 6, top - 12},
                                                    {50 + w + 2, top}})
                                          : p.Poly({{50 - w, grip1 + 3},
                                                    {50 + w, grip1 + 3},
                                                    {50 + w, top - w * 1.6f},
                                                    {50, top},
                                                    {50 - w, top - w * 1.6f}}),
                                 b.blade});
                // Pushed after the blade, whose base at y = 27 lies inside the guard's span of 24
                // to 30, so the guard hides the cut edge.
                parts.push_back({p.Box(36, grip1, 28, 6, 3), b.guard});
                break;
            }
            case Head::Axe:
                // The shaft is plain wood whatever the look says; `grip` colours only the handle
                // piece below y = 24. The shaft ends at top - 4, level with the upper inner corner
                // of the blade.
                parts.push_back({p.Box(47, grip1, 6, b.length, 2), Palette::kWood});
                parts.push_back(
                    {p.Poly({{53, top - 26}, {76, top - 34}, {80, top - 10}, {53, top - 4}}),
                     b.blade});
                // The same four corners mirrored about x = 50: 53 becomes 47, 76 becomes 24 and 80
                // becomes 20. A change to one blade has to be repeated in the other.
                if (b.twin)
                    parts.push_back(
                        {p.Poly({{47, top - 26}, {24, top - 34}, {20, top - 10}, {47, top - 4}}),
                         b.blade});
                break;
            case Head::Hammer:
                // The shaft ends at top - 4, well inside the head that starts at top - 22, so head
                // and shaft stay joined at any length.
                parts.push_back({p.Box(47, grip1, 6, b.length, 2), b.grip});
                parts.push_back({p.Box(30, top - 22, 40, 22, 4), b.blade});
                parts.push_back({p.Box(30, top - 22, 8, 22, 3), b.guard});
                break;
            case Head::Mace:
                parts.push_back({p.Box(47, grip1, 6, b.length - 14, 2), b.grip});
                // Eight spikes, 45 degrees apart, start in the centre of the ball and are 19 long.
                // The ball of radius 13 is pushed after them and hides their inner part, so 6
                // units of each stand out.
                for (int i = 0; i < 8; ++i) {
                    float a = i * 3.14159265f / 4.0f;
                    parts.push_back({p.Line(50, top - 12, 50 + 19 * std::cos(a),
                                            top - 12 + 19 * std::sin(a), 5),
                                     b.guard});
                }
                parts.push_back({p.Disc(50, top - 12, 13), b.blade});
                break;
            case Head::Saw:
                parts.push_back({p.Box(36, grip1 - 2, 28, 18, 5), b.guard});
                // The bar starts at y = 38, two units inside the motor housing that ends at 40,
                // and ends at top - 2.
                parts.push_back({p.Box(43, grip1 + 14, 14, b.length - 12, 7), b.blade});
                // One tooth every 7 units along the right edge of the bar, stopping short of its
                // tip. With length 50, top is 78 and the teeth start at 42, 49, 56, 63 and 70; the
                // last one ends at 76, level with the bar.
                for (float y = grip1 + 18; y < top - 6; y += 7)
                    parts.push_back(
                        {p.Poly({{57, y}, {62, y + 3}, {57, y + 6}}), Palette::kMetalDark});
                break;
            case Head::Pan:
                // This handle has a fixed height and ends at y = 46, while the pan's lower edge
                // lies at top - 42, or length - 14. They meet only while the length is 60 or less;
                // the one entry uses 52, which puts the edge at 38.
                parts.push_back({p.Box(47, grip1, 6, 22, 3), b.grip});
                parts.push_back({p.Disc(50, top - 20, 22), b.blade});
                parts.push_back({p.Disc(50, top - 20, 15), UiArt::Darker(b.blade, 0.3f)});
                break;
            case Head::Scissor:
                // The two blades overlap at the base and spread to either side of x = 50 at the
                // top, so the scissors look slightly open. The finger rings come last, over the
                // handle.
                parts.push_back(
                    {p.Poly({{48, grip1}, {54, grip1}, {62, top}, {56, top}}), b.blade});
                parts.push_back(
                    {p.Poly({{46, grip1}, {52, grip1}, {44, top}, {38, top}}), b.blade});
                parts.push_back({p.Disc(42, grip0 + 4, 8), b.grip});
                parts.push_back({p.Disc(58, grip0 + 4, 8), b.grip});
                break;
            case Head::Shovel:
                // The shaft ends at top - 24, two units above the lower edge of the shovel's
                // blade, which is pushed next and covers the end.
                parts.push_back({p.Box(47, grip1, 6, b.length - 20, 2), Palette::kWood});
                parts.push_back(
                    {p.Poly(
                         {{36, top - 26}, {64, top - 26}, {62, top - 6}, {50, top}, {38, top - 6}}),
                     b.blade});
                break;
            case Head::Guitar:
                // The neck goes in first so that the two discs of the body cover its lower end;
                // the sound hole has to follow the discs to be seen at all.
                parts.push_back({p.Box(46, grip1 + 20, 8, b.length - 10, 2), Palette::kWoodDark});
                parts.push_back({p.Disc(50, grip1 + 4, 16), b.blade});
                parts.push_back({p.Disc(50, grip1 + 22, 12), b.blade});
                parts.push_back({p.Disc(50, grip1 + 8, 5), kIconBlack});
                break;
            case Head::Glove:
                // The glove uses fixed coordinates and ignores the length, so its entry passes 0.
                // The cuff is first because the fist overlaps its upper edge.
                parts.push_back({p.Box(30, 20, 40, 20, 6), kIconWhite});
                parts.push_back({p.Oval(50, 58, 24, 26), b.blade});
                parts.push_back({p.Oval(32, 50, 10, 14), b.blade});
                break;
            case Head::Ring:
                parts.push_back({p.Disc(50, 50, 36), b.blade});
                parts.push_back({p.Disc(50, 50, 18), b.guard});
                for (int i = 0; i < 6; ++i) {
                    float a = i * 3.14159265f / 3.0f;
                    parts.push_back(
                        {p.Poly({{50 + 36 * std::cos(a), 50 + 36 * std::sin(a)},
                                 {50 + 44 * std::cos(a + 0.3f), 50 + 44 * std::sin(a + 0.3f)},
                                 {50 + 30 * std::cos(a + 0.5f), 50 + 30 * std::sin(a + 0.5f)}}),
                         b.blade});
                }
                parts.push_back({p.Disc(50, 50, 6), kIconBlack});
                return;
        }
        // Painting follows the order of the pushes, so a part pushed later lies on top. Each shape
        // is turned separately, but about the same centre, which keeps their relative positions.
        for (auto& [shape, colour] : parts)
            p.Fill(p.Turn(shape, turn), colour);
    };
    if (b.head == Head::Ring) {
        draw(0);
        return;
    }
    // Two complete weapons, tilted to opposite sides so that they cross in the middle of the icon;
    // the second lies over the first.
    if (b.twin && b.head == Head::Point) {
        draw(40);
        draw(-40);
        return;
    }
    // The glove stays upright, since it is not a long weapon that needs the diagonal to fill the
    // square.
    draw(b.head == Head::Glove ? 0 : -40);
}

// ---- ranged ----

enum class Gun { Pistol, Rifle, Shotgun, Heavy, Tube, Tank, Coil, Dish, Prism, Candy };

// Filled by position like the other looks. `scope` is read by Rifle and Shotgun, `drum` by those
// two, Pistol and Heavy, and `twin` not by Firearm but by the helper that registers the guns.
struct GunLook {
    Gun kind = Gun::Pistol;
    float length = 50;
    Color body = Palette::kMetalDark;
    Color accent = Palette::kWood;
    bool scope = false;
    bool drum = false;
    bool twin = false;
};

// Draws a gun pointing right, centred on x = 50 by its length. `dy` moves the whole gun up or
// down, so two can share an icon.
void Firearm(Pen& p, const GunLook& g, float dy = 0) {
    // With length 44 the gun runs from x0 = 28 to x1 = 72. Details are placed at fixed offsets
    // from x0 or x1, so a shorter length brings front and rear parts closer together instead of
    // shrinking them.
    const float x0 = 50 - g.length * 0.5f, x1 = 50 + g.length * 0.5f, y = 52 + dy;
    switch (g.kind) {
        case Gun::Pistol:
            p.Fill(p.Poly({{x0 + 6, y - 2}, {x0 + 18, y - 2}, {x0 + 14, y - 26}, {x0 + 2, y - 26}}),
                   g.accent);
            p.Fill(p.Box(x0, y - 4, g.length, 14, 3), g.body);
            if (g.drum) p.Fill(p.Disc(x0 + 20, y + 2, 8), Palette::kMetal);
            break;
        case Gun::Rifle:
        case Gun::Shotgun:
            // The stock reaches to x0 + 22 and the receiver starts at x0 + 20, painted afterwards,
            // so that the joint is covered. The two kinds differ only in the pump below the
            // barrel.
            p.Fill(p.Poly({{x0, y - 16}, {x0 + 22, y - 2}, {x0 + 22, y + 8}, {x0, y + 4}}),
                   g.accent);
            p.Fill(p.Box(x0 + 20, y - 4, g.length - 20, 12, 2), g.body);
            p.Fill(p.Box(x0 + 30, y - 18, 8, 16, 2), g.body);
            if (g.kind == Gun::Shotgun) p.Fill(p.Box(x0 + 44, y - 10, 20, 7, 3), g.accent);
            if (g.scope) p.Fill(p.Box(x0 + 30, y + 10, 26, 8, 4), kIconBlack);
            if (g.drum) p.Fill(p.Box(x0 + 40, y - 20, 10, 18, 3), Palette::kMetal);
            break;
        case Gun::Heavy:
            // Body and barrel are fractions of the length and overlap by 5 percent. With length 80
            // the body spans x = 10 to 58 and the barrel 54 to 90, leaving no gap between them.
            p.Fill(p.Box(x0, y - 8, g.length * 0.6f, 22, 4), g.body);
            p.Fill(p.Box(x0 + g.length * 0.55f, y, g.length * 0.45f, 8, 2), Palette::kMetal);
            p.Fill(p.Box(x0 + 10, y - 22, 10, 16, 3), g.accent);
            if (g.drum) p.Fill(p.Disc(x0 + 30, y - 14, 10), Palette::kMetal);
            break;
        case Gun::Tube:
            p.Fill(p.Box(x0, y - 6, g.length, 20, 6), g.body);
            p.Fill(p.Box(x0 + 14, y - 22, 8, 18, 2), Palette::kMetalDark);
            p.Fill(p.Poly({{x1 - 2, y - 2}, {x1 + 12, y + 4}, {x1 - 2, y + 10}}), g.accent);
            break;
        case Gun::Tank:
            p.Fill(p.Box(x0, y - 20, 20, 36, 8), g.accent);
            p.Fill(p.Box(x0 + 18, y - 2, g.length - 18, 10, 3), g.body);
            // The flame reaches 14 units beyond x1 and therefore has to be allowed for in the
            // length: with 70, x1 is 85 and the flame ends at 99.
            p.Fill(p.Poly({{x1, y - 6}, {x1 + 14, y + 3}, {x1, y + 12}}), Palette::kFire);
            break;
        case Gun::Coil:
            p.Fill(p.Box(x0, y - 6, g.length, 16, 4), g.body);
            // The windings repeat every 9 units and stop before the muzzle, leaving room for the
            // glowing ball at x1. With length 74 they start at 25 and end with the one at 79,
            // seven in all.
            for (float x = x0 + 12; x < x1 - 4; x += 9)
                p.Fill(p.Box(x, y - 10, 5, 24, 2), g.accent);
            p.Fill(p.Disc(x1, y + 2, 7), UiArt::Lighter(g.accent, 0.4f));
            break;
        case Gun::Dish:
            p.Fill(p.Box(x0, y - 6, g.length - 10, 14, 4), g.body);
            p.Fill(p.Oval(x1 - 6, y + 1, 8, 20), g.accent);
            break;
        case Gun::Prism:
            // The body stops at x1 - 16, behind the prism's flat side at x1 - 18, so the prism
            // painted after it covers the joint.
            p.Fill(p.Box(x0, y - 6, g.length - 16, 14, 4), g.body);
            p.Fill(p.Poly({{x1 - 18, y - 14}, {x1 + 6, y + 1}, {x1 - 18, y + 16}}), g.accent);
            break;
        case Gun::Candy:
            p.Fill(p.Box(x0, y - 6, g.length, 16, 8), g.body);
            // Slanted stripes, 10 units apart, each leaning 6 units to the right. The bound of x1
            // - 4 is exclusive: with length 70 they start at 21 and the last at 71, because 81 is
            // not below 81. They are painted before the handle so that it stays unstriped.
            for (float x = x0 + 6; x < x1 - 4; x += 10)
                p.Flat(p.Line(x, y - 6, x + 6, y + 10, 3), kIconWhite);
            p.Fill(p.Box(x0 + 8, y - 24, 10, 20, 4), g.accent);
            break;
    }
}

// ---- gear ----

struct ArmorLook {
    Color main, trim;
    int style = 0;  // 0 plate, 1 vest, 2 suit, 3 robe, 4 samurai, 5 cape, 6 coat
};

// Paints a torso with shoulders in the main colour and then adds what distinguishes the style. A
// style without a case of its own leaves the bare torso.
void Armour(Pen& p, const ArmorLook& a) {
    Shape torso = p.Poly({{26, 82},
                          {40, 86},
                          {50, 80},
                          {60, 86},
                          {74, 82},
                          {80, 56},
                          {70, 50},
                          {68, 14},
                          {32, 14},
                          {30, 50},
                          {20, 56}});
    // The cape does not use the torso. Here the roles of the colours turn round: `trim` fills the
    // large cape and `main` the small piece at the chest, so a_dracula shows a red cape with a
    // black front.
    if (a.style == 5) {
        p.Fill(p.Poly({{30, 84}, {70, 84}, {88, 10}, {12, 10}}), a.trim);
        p.Fill(p.Box(34, 60, 32, 24, 6), a.main);
        return;
    }
    p.Fill(torso, a.main);
    switch (a.style) {
        case 0:
            p.Flat(p.Line(50, 20, 50, 76, 3), UiArt::Darker(a.main, 0.3f));
            p.Fill(p.Box(32, 40, 36, 8, 2), a.trim);
            break;
        case 1:
            // Three pouches, each 10 wide and centred on its x, with gaps of 2 between them: 33 to
            // 43, 45 to 55 and 57 to 67.
            for (float x : {38.0f, 50.0f, 62.0f})
                p.Fill(p.Box(x - 5, 26, 10, 14, 2), a.trim);
            break;
        case 2:
            // The white shirt front goes under the tie, which hangs from y = 78 to 44 and so runs
            // past the shirt's lowest point at 60.
            p.Fill(p.Poly({{42, 84}, {50, 60}, {58, 84}}), kIconWhite);
            p.Fill(p.Poly({{48, 78}, {52, 78}, {54, 50}, {50, 44}, {46, 50}}), a.trim);
            break;
        case 3:
            p.Fill(p.Box(30, 14, 40, 10, 2), a.trim);
            p.Fill(p.Poly({{40, 86}, {50, 70}, {60, 86}}), a.trim);
            break;
        case 4:
            // Plates 9 high, set 12 apart, leave 3 units of the main colour showing between them.
            for (float y : {22.0f, 34.0f, 46.0f})
                p.Fill(p.Box(30, y, 40, 9, 2), a.trim);
            break;
        case 6:
            p.Flat(p.Line(50, 16, 50, 80, 3), UiArt::Darker(a.main, 0.2f));
            // A white pocket with a cross on it. The two bars of the cross share the centre (62,
            // 60) and are flat, so that no outline cuts through where they meet.
            p.Fill(p.Box(56, 54, 12, 12, 2), kIconWhite);
            p.Flat(p.Box(60, 55, 4, 10), a.trim);
            p.Flat(p.Box(57, 58, 10, 4), a.trim);
            break;
        default:
            break;
    }
}

enum class ShieldShape { Round, Kite, Tower, Riot };

// Each shape paints its full face in `main` first and its boss, stripe or bar in `trim` over it.
// The riot shield's window is a lighter shade of `main`, so it needs no third colour.
void Shield(Pen& p, ShieldShape shape, Color main, Color trim) {
    switch (shape) {
        case ShieldShape::Round:
            p.Fill(p.Disc(50, 50, 38), main);
            p.Fill(p.Disc(50, 50, 12), trim);
            break;
        case ShieldShape::Kite:
            p.Fill(p.Poly({{16, 84}, {84, 84}, {80, 44}, {50, 8}, {20, 44}}), main);
            p.Fill(p.Poly({{44, 78}, {56, 78}, {56, 30}, {50, 22}, {44, 30}}), trim);
            break;
        case ShieldShape::Tower:
            p.Fill(p.Box(22, 8, 56, 84, 10), main);
            p.Fill(p.Box(44, 14, 12, 72, 4), trim);
            break;
        case ShieldShape::Riot:
            p.Fill(p.Box(24, 8, 52, 84, 6), main);
            p.Flat(p.Box(32, 62, 36, 16, 3), UiArt::Lighter(main, 0.4f));
            p.Fill(p.Box(30, 40, 40, 10, 2), trim);
            break;
    }
}

// ---- machines, creatures, specials ----

void Wheels(Pen& p, std::initializer_list<float> xs, float y, float r) {
    // The hub scales with the wheel at 0.4 of its radius. Whether wheels lie behind or in front of
    // the vehicle is up to the caller: the car calls this last, while the ballista calls it before
    // its frame.
    for (float x : xs) {
        p.Fill(p.Disc(x, y, r), kIconBlack);
        p.Flat(p.Disc(x, y, r * 0.4f), Palette::kMetal);
    }
}

// `neck` raises the far end of the neck and everything on the head by the same amount, so one
// number sets the posture. With 16 for the horse the head centre is at y = 70; with 2 for the
// elephant it is at 56.
void Quadruped(Pen& p, Color body, Color dark, float neck, int extra) {
    // Body, legs, neck and head facing right; `extra` adds horns (1), a hump (2), a trunk (3),
    // antlers (4), fangs (5), stripes (6).
    for (float x : {28.0f, 40.0f, 62.0f, 72.0f})
        p.Fill(p.Box(x, 10, 8, 30, 3), dark);
    // The hump has to come before the body, which then covers its lower half. Its top at y = 72
    // stands 12 units above the back at 60.
    if (extra == 2) p.Fill(p.Oval(46, 60, 14, 12), body);
    p.Fill(p.Oval(50, 44, 30, 16), body);
    p.Fill(p.Line(70, 50, 78, 50 + neck, 12), body);
    p.Fill(p.Oval(82, 54 + neck, 12, 9), body);
    p.Flat(p.Disc(84, 57 + neck, 2.2f), kIconBlack);
    switch (extra) {
        case 1:
        case 4:
            // Horns and antlers share this main prong and differ in colour; antlers get the extra
            // side branch below.
            p.Fill(p.Line(78, 60 + neck, 72, 76 + neck, 3),
                   extra == 4 ? Palette::kWoodDark : kIconWhite);
            if (extra == 4) p.Fill(p.Line(74, 70 + neck, 66, 74 + neck, 3), Palette::kWoodDark);
            break;
        case 3:
            // The trunk hangs 20 units down from the front of the head, in the body colour so that
            // it reads as one piece with it.
            p.Fill(p.Line(92, 50 + neck, 94, 30 + neck, 7), body);
            break;
        case 5:
            p.Fill(p.Poly({{84, 47 + neck}, {88, 47 + neck}, {86, 36 + neck}}), kIconWhite);
            break;
        case 6:
            for (float x : {36.0f, 48.0f, 60.0f})
                p.Flat(p.Line(x, 32, x + 4, 56, 3), kIconBlack);
            break;
        default:
            break;
    }
    // The tail is painted last and starts at x = 20, exactly the rear end of the body's ellipse.
    p.Fill(p.Line(20, 50, 12, 40, 4), dark);
}

// The bowl, its foot and the tank are painted before the heads, so the heads appear to rise in
// front of the rim.
void Toilet(Pen& p, Color bowl, int who) {
    // A bowl with a head popping out: ragdoll (0) or android (1); who 2 adds three heads.
    p.Fill(p.Box(30, 8, 40, 14, 4), bowl);
    p.Fill(p.Oval(50, 30, 30, 14), bowl);
    p.Fill(p.Box(58, 30, 20, 40, 4), bowl);
    const Color head = who == 1 ? Palette::kMetal : Palette::kSkin;
    const int heads = who == 2 ? 3 : 1;
    for (int i = 0; i < heads; ++i) {
        // A single head sits at x = 40 with radius 15. Three heads are placed at 26, 42 and 58
        // with radius 10, so neighbours overlap by 4 units and each covers part of the one before.
        float x = heads == 1 ? 40 : 26 + i * 16;
        p.Fill(p.Disc(x, 52, heads == 1 ? 15 : 10), head);
        p.Flat(p.Disc(x - 4, 54, 2), kIconBlack);
        p.Flat(p.Disc(x + 4, 54, 2), kIconBlack);
    }
}

using Painter = std::function<void(Pen&)>;

// The keys are the item's button names and must match them exactly, including case and unusual
// spellings such as "revoler" or "x_Moloto"; a name that differs is simply not found.
const std::map<std::string, Painter>& Painters() {
    // A function-local static: the lambda runs once, at the first call, and later calls return the
    // same map. Being const afterwards, it can be handed out by reference.
    static const std::map<std::string, Painter> painters = [] {
        std::map<std::string, Painter> m;
        // The helper itself holds `m` by reference and is used only while the map is being built.
        // The painter it stores copies the look instead, since `f` is gone when the helper
        // returns. Assigning through m[n] also means that a repeated name silently replaces the
        // earlier painter.
        auto fighter = [&](const char* n, FighterLook f) { m[n] = [f](Pen& p) { Fighter(p, f); }; };
        fighter("ragdoll", {Color::Hex(0x5C8DD6), Palette::kSkin, Color::Hex(0x3E5F8F)});
        fighter("android", {Palette::kMetal, Palette::kMetal, Palette::kMetalDark, 1.0f, 1});
        fighter("bamboo",
                {Color::Hex(0x8BC34A), Color::Hex(0xAED581), Color::Hex(0x689F38), 1.0f, 3});
        fighter("bone",
                {Color::Hex(0xECEFF1), Color::Hex(0xECEFF1), Color::Hex(0xCFD8DC), 1.0f, 2});
        fighter("titan",
                {Color::Hex(0x616161), Color::Hex(0xBDBDBD), Color::Hex(0x424242), 1.12f, 5});
        fighter("chainSaw_Xam",
                {Color::Hex(0xEF6C00), Palette::kSkin, Color::Hex(0x5D4037), 1.0f, 4});
        fighter("mutan",
                {Color::Hex(0x8E24AA), Color::Hex(0xBA68C8), Color::Hex(0x6A1B9A), 1.1f, 5});
        fighter("mutanGreen",
                {Color::Hex(0x2E7D32), Color::Hex(0x81C784), Color::Hex(0x1B5E20), 1.1f, 5});

        auto blade = [&](const char* n, BladeLook b) { m[n] = [b](Pen& p) { Blade(p, b); }; };
        blade("Wooden",
              {Head::Point, 54, 11, Palette::kWood, Palette::kWoodDark, Palette::kWoodDark});
        blade("knife", {Head::Point, 30, 9, Palette::kMetal, kIconBlack, kIconBlack});
        blade("sword", {Head::Point, 62, 10, Palette::kMetal, Palette::kGold, Palette::kWoodDark});
        blade("axe", {Head::Axe, 62, 0, Palette::kMetal});
        blade("pike", {Head::Point, 70, 7, Palette::kMetal, Palette::kMetalDark, Palette::kWood});
        blade("chainSword", {Head::Saw, 56, 0, Palette::kMetal, Color::Hex(0xC62828)});
        blade("hammer",
              {Head::Hammer, 56, 0, Palette::kMetal, Palette::kMetalDark, Palette::kWood});
        blade("scissors",
              {Head::Scissor, 58, 0, Palette::kMetal, Palette::kMetalDark, Color::Hex(0xE53935)});
        blade("chainMace",
              {Head::Mace, 62, 0, Palette::kMetalDark, Palette::kMetal, Palette::kWoodDark});
        blade("shovel", {Head::Shovel, 66, 0, Palette::kMetal});
        blade("chainSaw", {Head::Saw, 50, 0, Palette::kMetal, Color::Hex(0xFFB300)});
        // Mind the names here: the key "Mace" is drawn with the pan head, while the mace head
        // belongs to "chainMace".
        blade("Mace", {Head::Pan, 52, 0, kIconBlack, kIconBlack, Palette::kWoodDark});
        blade("lightRed", {Head::Point, 62, 8, Color::Hex(0xFF5252), Palette::kMetal,
                           Palette::kMetalDark, true});
        blade("lightBlue", {Head::Point, 62, 8, Color::Hex(0x40C4FF), Palette::kMetal,
                            Palette::kMetalDark, true});
        blade("Arbiter", {Head::Point, 64, 14, Color::Hex(0xB39DDB), Palette::kGold, kIconBlack});
        blade("stormbreaker", {Head::Axe, 60, 0, Color::Hex(0x90A4AE), Palette::kMetalDark,
                               Palette::kWood, false, false, true});
        blade("cerber", {Head::Point, 62, 16, Color::Hex(0xD84315), kIconBlack, kIconBlack});
        blade("dua_sword", {Head::Point, 54, 9, Palette::kMetal, Palette::kGold, Palette::kWoodDark,
                            false, false, true});
        blade("dua_ruyi",
              {Head::Hammer, 66, 0, Palette::kGold, Color::Hex(0xC62828), Color::Hex(0xC62828)});
        blade("pollase", {Head::Axe, 70, 0, Palette::kMetal, Palette::kMetalDark, Palette::kWood,
                          false, false, true});
        blade("yamato",
              {Head::Point, 66, 8, Palette::kMetal, kIconBlack, Color::Hex(0x283593), false, true});
        blade("ice",
              {Head::Point, 62, 13, Palette::kIce, Color::Hex(0x4FC3F7), Color::Hex(0x0277BD)});
        blade("blade", {Head::Ring, 0, 0, Palette::kMetal, Palette::kMetalDark});
        blade("redCrown", {Head::Point, 62, 12, Color::Hex(0xC62828), Palette::kGold, kIconBlack});
        blade("Guitar", {Head::Guitar, 56, 0, Color::Hex(0xD84315)});
        blade("Gloves", {Head::Glove, 0, 0, Color::Hex(0xE53935)});

        auto gun = [&](const char* n, GunLook g) {
            m[n] = [g](Pen& p) {
                if (g.twin) {
                    // Offsets 14 and -20 put the two guns at y = 66 and 32. For the pistol shape
                    // the upper grip ends at 40 and the lower body at 42, so they stack with a
                    // slight overlap.
                    Firearm(p, g, 14);
                    Firearm(p, g, -20);
                } else {
                    Firearm(p, g);
                }
            };
        };
        gun("pistol", {Gun::Pistol, 44});
        gun("revoler", {Gun::Pistol, 50, Palette::kMetal, Palette::kWoodDark, false, true});
        gun("m1911", {Gun::Pistol, 40, kIconBlack, Palette::kWoodDark, false, false, true});
        gun("rifle", {Gun::Rifle, 82});
        gun("sniper", {Gun::Rifle, 90, Color::Hex(0x33691E), Palette::kWoodDark, true});
        gun("shotgun", {Gun::Shotgun, 80, Palette::kMetalDark, Palette::kWood});
        gun("shotgunAuto", {Gun::Shotgun, 78, kIconBlack, Palette::kMetalDark, false, true});
        gun("machineGun", {Gun::Heavy, 80, kIconBlack, Palette::kMetalDark, false, true});
        gun("m249", {Gun::Heavy, 84, Color::Hex(0x4E5B31), kIconBlack, false, true});
        gun("xm25", {Gun::Heavy, 74, Color::Hex(0x6D4C41), kIconBlack});
        gun("bzk", {Gun::Tube, 74, Color::Hex(0x558B2F), Palette::kFire});
        gun("rocket", {Gun::Tube, 80, Color::Hex(0x455A64), Color::Hex(0xE53935)});
        gun("milkor", {Gun::Heavy, 70, kIconBlack, Palette::kMetal, false, true});
        gun("flame", {Gun::Tank, 70, Palette::kMetalDark, Color::Hex(0xC62828)});
        gun("tesla", {Gun::Coil, 74, Palette::kMetalDark, Color::Hex(0x4FC3F7)});
        gun("sonic", {Gun::Dish, 70, Palette::kMetalDark, Color::Hex(0x80DEEA)});
        gun("prisma", {Gun::Prism, 74, Color::Hex(0x5E35B1), Color::Hex(0xE1BEE7)});
        gun("candy", {Gun::Candy, 70, Color::Hex(0xF06292), Color::Hex(0xBA68C8)});
        gun("click", {Gun::Candy, 60, Color::Hex(0x29B6F6), Color::Hex(0xFFEE58)});
        gun("firework", {Gun::Tube, 70, Color::Hex(0xD81B60), Palette::kGold});
        m["bow"] = [](Pen& p) {
            std::vector<Vector2> arc;
            // 21 points, 7 degrees apart, from -70 to 70 degrees on a circle of radius 44 about
            // (30, 50). The ends fall at about (45, 91.4) and (45, 8.6), which is where the string
            // below gets its coordinates; changing the arc means moving the string too.
            for (int i = 0; i <= 20; ++i) {
                float a = (-70.0f + i * 7.0f) * 3.14159265f / 180.0f;
                arc.push_back(p.P(30 + 44 * std::cos(a), 50 + 44 * std::sin(a)));
            }
            // Polyline is called directly here, so the points were scaled with P above and the
            // width needs U.
            p.Fill(Shape::Polyline(arc, p.U(7)), Palette::kWood);
            p.Flat(p.Line(45, 9, 45, 91, 1.8f), kIconWhite);
            // The arrow follows the bow and the string because it passes in front of both.
            p.Fill(p.Line(20, 50, 86, 50, 3), Palette::kWoodDark);
            p.Fill(p.Poly({{86, 44}, {96, 50}, {86, 56}}), Palette::kMetal);
        };
        m["cross"] = [](Pen& p) {
            p.Fill(p.Box(18, 44, 64, 12, 3), Palette::kWood);
            p.Fill(p.Poly({{60, 14}, {68, 14}, {74, 50}, {68, 86}, {60, 86}, {66, 50}}),
                   Palette::kMetalDark);
            p.Flat(p.Line(62, 16, 30, 50, 1.8f), kIconWhite);
            p.Flat(p.Line(62, 84, 30, 50, 1.8f), kIconWhite);
        };
        m["stone"] = [](Pen& p) {
            p.Fill(p.Line(50, 10, 50, 46, 9), Palette::kWood);
            p.Fill(p.Line(50, 46, 30, 80, 8), Palette::kWood);
            p.Fill(p.Line(50, 46, 70, 80, 8), Palette::kWood);
            p.Flat(p.Line(30, 80, 70, 80, 2.5f), Color::Hex(0xD84315));
            p.Fill(p.Disc(50, 76, 8), Color::Hex(0x9E9E9E));
        };
        m["ninja"] = [](Pen& p) {
            for (float c : {0.0f, 45.0f}) {
                // The tips of the star are 42 units from the centre, so it stays within the grid
                // at any angle. The second copy, turned by 45 degrees and darker, lies over the
                // first and fills the gaps between its points.
                Shape star = p.Poly(
                    {{50, 92}, {58, 58}, {92, 50}, {58, 42}, {50, 8}, {42, 42}, {8, 50}, {42, 58}});
                p.Fill(p.Turn(star, c), c == 0 ? Palette::kMetal : Palette::kMetalDark);
            }
            p.Fill(p.Disc(50, 50, 7), kIconBlack);
        };
        m["javalin"] = [](Pen& p) {
            // Shaft and tip are turned by the same angle about the same centre, so they stay in
            // line. Before turning they overlap from y = 80 to 84; a different angle on one of
            // them would pull them apart.
            p.Fill(p.Turn(p.Box(47, 4, 6, 80, 2), -40), Palette::kWood);
            p.Fill(p.Turn(p.Poly({{44, 80}, {56, 80}, {50, 98}}), -40), Palette::kMetal);
        };
        m["hatchet"] = [](Pen& p) { Blade(p, {Head::Axe, 44, 0, Palette::kMetal}); };
        m["magicStaff"] = [](Pen& p) {
            p.Fill(p.Turn(p.Box(46, 6, 8, 70, 3), -30), Palette::kWoodDark);
            // The orb is given in final coordinates and is not turned with the staff, so a change
            // to the staff's angle or length means placing the orb and its highlight anew.
            p.Fill(p.Disc(68, 82, 15), Color::Hex(0x7C4DFF));
            p.Flat(p.Disc(64, 86, 5), Color::Hex(0xD1C4E9));
        };
        m["bookMagic"] = [](Pen& p) {
            p.Fill(p.Box(18, 16, 64, 68, 6), Color::Hex(0x6A1B9A));
            p.Fill(p.Box(22, 20, 8, 60, 2), Palette::kGold);
            p.Fill(p.Poly({{56, 62}, {64, 48}, {56, 34}, {48, 48}}), Palette::kGold);
        };

        auto armour = [&](const char* n, ArmorLook a) { m[n] = [a](Pen& p) { Armour(p, a); }; };
        armour("a_leather", {Color::Hex(0x8D6E63), Color::Hex(0x5D4037), 1});
        armour("a_iron", {Palette::kMetal, Palette::kMetalDark, 0});
        armour("a_suit", {Color::Hex(0x37474F), Color::Hex(0xC62828), 2});
        armour("a_samurai", {Color::Hex(0xB71C1C), Palette::kGold, 4});
        armour("a_roman", {Color::Hex(0xC9A227), Color::Hex(0xB71C1C), 0});
        armour("a_persian", {Color::Hex(0x00897B), Palette::kGold, 3});
        armour("a_military", {Color::Hex(0x556B2F), Color::Hex(0x3B4A20), 1});
        armour("a_star", {Color::Hex(0x3949AB), Palette::kGold, 0});
        armour("a_WW", {Color::Hex(0x6D6B4E), Palette::kWoodDark, 1});
        armour("a_china", {Color::Hex(0xD32F2F), Palette::kGold, 4});
        armour("a_dracula", {kIconBlack, Color::Hex(0xB71C1C), 5});
        armour("a_docter", {kIconWhite, Color::Hex(0xE53935), 6});
        armour("a_swat", {Color::Hex(0x263238), Color::Hex(0x546E7A), 1});
        armour("a_satan", {Color::Hex(0x8B0000), Color::Hex(0xFF6F00), 4});
        // The remaining worn items do not have a torso outline and are drawn by hand.
        m["a_musk"] = [](Pen& p) {
            p.Fill(p.Oval(50, 52, 34, 38), Color::Hex(0x455A64));
            p.Fill(p.Disc(36, 62, 10), Palette::kIce);
            p.Fill(p.Disc(64, 62, 10), Palette::kIce);
            p.Fill(p.Disc(50, 26, 14), Palette::kMetalDark);
            p.Flat(p.Disc(50, 26, 6), kIconBlack);
        };
        m["a_JetPack"] = [](Pen& p) {
            // The flames reach up to y = 34, two units into the tanks painted afterwards, so they
            // seem to come out from beneath.
            p.Fill(p.Poly({{30, 34}, {40, 34}, {35, 12}}), Palette::kFire);
            p.Fill(p.Poly({{60, 34}, {70, 34}, {65, 12}}), Palette::kFire);
            p.Fill(p.Box(26, 32, 18, 54, 9), Palette::kMetal);
            p.Fill(p.Box(56, 32, 18, 54, 9), Palette::kMetal);
            p.Fill(p.Box(38, 50, 24, 24, 4), Color::Hex(0xE53935));
        };
        m["a_broom"] = [](Pen& p) {
            p.Fill(p.Turn(p.Box(47, 30, 6, 66, 2), -45), Palette::kWood);
            p.Fill(p.Turn(p.Poly({{36, 4}, {64, 4}, {56, 32}, {44, 32}}), -45), Palette::kGold);
        };

        m["s_wooden"] = [](Pen& p) {
            Shield(p, ShieldShape::Round, Palette::kWood, Palette::kMetalDark);
        };
        m["s_iron"] = [](Pen& p) {
            Shield(p, ShieldShape::Kite, Palette::kMetal, Palette::kMetalDark);
        };
        m["s_roman"] = [](Pen& p) {
            Shield(p, ShieldShape::Tower, Color::Hex(0xB71C1C), Palette::kGold);
        };
        m["s_magic"] = [](Pen& p) {
            Shield(p, ShieldShape::Round, Color::Hex(0x7C4DFF), Color::Hex(0xD1C4E9));
        };
        m["s_police"] = [](Pen& p) {
            Shield(p, ShieldShape::Riot, Color::Hex(0x78909C), kIconBlack);
        };
        m["s_power"] = [](Pen& p) {
            Shield(p, ShieldShape::Kite, Color::Hex(0x1E88E5), Palette::kGold);
        };
        m["s_tactical"] = [](Pen& p) {
            Shield(p, ShieldShape::Riot, kIconBlack, Color::Hex(0xFDD835));
        };

        m["m_trap"] = [](Pen& p) {
            p.Fill(p.Oval(50, 26, 40, 10), Palette::kMetalDark);
            // Teeth at x = 22, 36, 50, 64 and 78, each 12 wide, rising from y = 30 inside the base
            // ellipse, which reaches up to 36.
            for (int i = 0; i < 5; ++i) {
                float x = 22 + i * 14;
                p.Fill(p.Poly({{x - 6, 30}, {x, 56}, {x + 6, 30}}), Palette::kMetal);
            }
        };
        m["m_landmine"] = [](Pen& p) {
            p.Fill(p.Oval(50, 34, 38, 16), Color::Hex(0x556B2F));
            p.Fill(p.Box(42, 44, 16, 10, 3), Palette::kMetalDark);
            p.Fill(p.Disc(50, 58, 5), Color::Hex(0xE53935));
        };
        m["m_clay"] = [](Pen& p) {
            p.Fill(p.Box(20, 30, 60, 40, 8), Color::Hex(0x556B2F));
            p.Fill(p.Line(30, 30, 24, 12, 4), kIconBlack);
            p.Fill(p.Line(70, 30, 76, 12, 4), kIconBlack);
            p.Flat(p.Box(30, 44, 40, 10, 2), Color::Hex(0x3B4A20));
        };
        m["m_ballista"] = [](Pen& p) {
            Wheels(p, {28, 72}, 18, 10);
            p.Fill(p.Box(16, 26, 68, 12, 3), Palette::kWood);
            p.Fill(p.Line(30, 60, 70, 40, 6), Palette::kWoodDark);
            p.Fill(p.Line(40, 80, 70, 40, 5), Palette::kWood);
            p.Fill(p.Line(40, 40, 92, 60, 3), Palette::kMetal);
        };
        m["m_trebuchet"] = [](Pen& p) {
            Wheels(p, {26, 74}, 14, 9);
            p.Fill(p.Poly({{20, 22}, {80, 22}, {52, 70}, {48, 70}}), Palette::kWood);
            p.Fill(p.Line(20, 40, 86, 88, 6), Palette::kWoodDark);
            p.Fill(p.Disc(24, 38, 9), Palette::kMetalDark);
        };
        m["m_canon"] = [](Pen& p) {
            // Only the barrel is tilted. The wheel comes afterwards and covers part of the
            // barrel's rear.
            p.Fill(p.Turn(p.Box(36, 46, 56, 20, 9), 18), kIconBlack);
            Wheels(p, {40}, 30, 20);
        };
        m["m_hwacha"] = [](Pen& p) {
            Wheels(p, {26, 74}, 14, 10);
            p.Fill(p.Box(14, 22, 72, 10, 2), Palette::kWood);
            p.Fill(p.Turn(p.Box(24, 38, 56, 34, 4), 20), Color::Hex(0xB71C1C));
            // The rocket tips are placed in the upright rack's coordinates, at x = 34, 46, 58 and
            // 70, and turned by the rack's 20 degrees, so they stay on its middle row.
            for (int i = 0; i < 4; ++i)
                p.Flat(p.Turn(p.Disc(34 + i * 12, 56, 3.5f), 20), Palette::kFireLight);
        };
        m["m_panzer"] = [](Pen& p) {
            // The track is 22 high with radius 11, a capsule. The wheels must follow it to be
            // visible, and hull, turret and gun are then stacked upwards, each overlapping the
            // part below by 2 units or more.
            p.Fill(p.Box(10, 14, 80, 22, 11), kIconBlack);
            Wheels(p, {22, 40, 60, 78}, 25, 6);
            p.Fill(p.Box(16, 34, 68, 18, 4), Color::Hex(0x556B2F));
            p.Fill(p.Box(32, 50, 32, 18, 7), Color::Hex(0x6B8E23));
            p.Fill(p.Box(62, 56, 32, 7, 2), Color::Hex(0x556B2F));
        };
        m["m_terminator"] = [](Pen& p) {
            p.Fill(p.Box(26, 10, 48, 40, 8), Palette::kMetalDark);
            p.Fill(p.Box(30, 46, 40, 40, 12), Palette::kMetal);
            p.Flat(p.Disc(42, 70, 5), Color::Hex(0xFF1744));
            p.Flat(p.Disc(58, 70, 5), Color::Hex(0xFF1744));
            p.Flat(p.Box(38, 52, 24, 6, 2), kIconBlack);
        };
        m["m_drone"] = [](Pen& p) {
            p.Fill(p.Line(20, 60, 80, 60, 5), Palette::kMetalDark);
            for (float x : {18.0f, 82.0f})
                p.Fill(p.Oval(x, 68, 14, 4), Palette::kMetal);
            p.Fill(p.Box(36, 44, 28, 20, 8), Color::Hex(0x37474F));
            p.Flat(p.Disc(50, 48, 5), Color::Hex(0x4FC3F7));
        };
        m["m_robot"] = [](Pen& p) {
            Wheels(p, {34, 66}, 14, 10);
            p.Fill(p.Box(24, 22, 52, 40, 8), Color::Hex(0xFFB300));
            p.Fill(p.Disc(50, 72, 14), kIconBlack);
            p.Fill(p.Line(58, 82, 68, 92, 3), Palette::kWoodDark);
            p.Flat(p.Disc(70, 93, 4), Palette::kFire);
        };

        m["m_dragon"] = [](Pen& p) {
            // The wings go behind the body, so they are painted before Quadruped.
            p.Fill(p.Poly({{40, 56}, {14, 86}, {30, 58}}), Color::Hex(0x2E7D32));
            p.Fill(p.Poly({{56, 56}, {70, 90}, {64, 56}}), Color::Hex(0x2E7D32));
            Quadruped(p, Color::Hex(0x43A047), Color::Hex(0x1B5E20), 12, 1);
            // The flame sits at the mouth for a neck of 12, which puts the head centre at y = 66.
            // It does not follow the `neck` argument and has to be moved along with it.
            p.Fill(p.Poly({{92, 64}, {100, 60}, {92, 58}}), Palette::kFire);
        };
        m["p_Horse"] = [](Pen& p) {
            Quadruped(p, Color::Hex(0x8D6E63), Color::Hex(0x5D4037), 16, 0);
        };
        m["p_Camel"] = [](Pen& p) {
            Quadruped(p, Color::Hex(0xD7B377), Color::Hex(0xA1887F), 18, 2);
        };
        m["p_Reindeer"] = [](Pen& p) {
            Quadruped(p, Color::Hex(0xA1887F), Color::Hex(0x6D4C41), 14, 4);
        };
        m["p_Woft"] = [](Pen& p) {
            Quadruped(p, Color::Hex(0x90A4AE), Color::Hex(0x546E7A), 4, 5);
        };
        m["p_Elephants"] = [](Pen& p) {
            Quadruped(p, Color::Hex(0x9E9E9E), Color::Hex(0x616161), 2, 3);
        };
        m["p_Saber"] = [](Pen& p) {
            Quadruped(p, Color::Hex(0xFFB74D), Color::Hex(0xE65100), 4, 5);
        };
        m["p_Tiger"] = [](Pen& p) {
            Quadruped(p, Color::Hex(0xFF9800), Color::Hex(0xE65100), 4, 6);
        };
        m["m_kingkong"] = [](Pen& p) {
            Fighter(p,
                    {Color::Hex(0x4E342E), Color::Hex(0x6D4C41), Color::Hex(0x3E2723), 1.15f, 5});
        };
        m["p_Eagle"] = [](Pen& p) {
            p.Fill(p.Poly({{10, 70}, {50, 50}, {90, 70}, {70, 52}, {50, 40}, {30, 52}}),
                   Color::Hex(0x6D4C41));
            p.Fill(p.Oval(50, 44, 12, 18), Color::Hex(0x8D6E63));
            p.Fill(p.Disc(50, 66, 9), kIconWhite);
            p.Fill(p.Poly({{54, 66}, {62, 62}, {54, 60}}), Palette::kGold);
        };
        m["p_fish"] = [](Pen& p) {
            p.Fill(p.Poly({{14, 70}, {30, 50}, {14, 30}}), Color::Hex(0x0288D1));
            p.Fill(p.Oval(54, 50, 34, 20), Color::Hex(0x29B6F6));
            p.Flat(p.Disc(74, 56, 4), kIconBlack);
        };
        m["p_bee"] = [](Pen& p) {
            p.Fill(p.Oval(38, 70, 14, 18), Color::Hex(0xE1F5FE));
            p.Fill(p.Oval(62, 70, 14, 18), Color::Hex(0xE1F5FE));
            p.Fill(p.Oval(50, 42, 30, 20), Color::Hex(0xFDD835));
            // The stripes just fit the body: at x = 40 and at x = 60 the ellipse spans about y =
            // 23.1 to 60.9, and the stripes run from 24 to 60. They have no outline that could
            // spill over the edge.
            for (float x : {40.0f, 54.0f})
                p.Flat(p.Box(x, 24, 6, 36), kIconBlack);
            p.Fill(p.Poly({{80, 42}, {94, 42}, {80, 36}}), kIconBlack);
        };
        // The walking toilet creature with its charge strapped on, as placed.
        m["m_Kamikaze"] = [](Pen& p) {
            Toilet(p, kIconWhite, 0);
            // Three sticks, 6 wide and 6 apart, stand side by side from x = 70 to 88. The strap
            // that follows spans 68 to 90 and so holds all three.
            for (int k = 0; k < 3; ++k)
                p.Fill(p.Box(70 + 6 * k, 30, 6, 26, 2), Color::Hex(0xC62828));
            p.Fill(p.Box(68, 38, 22, 4, 1), kIconBlack);
            p.Fill(p.Line(79, 56, 86, 70, 2), Palette::kWoodDark);
            p.Flat(p.Disc(87, 72, 3), Palette::kFire);
        };
        m["m_toiletRagdoll"] = [](Pen& p) { Toilet(p, kIconWhite, 0); };
        m["m_toiletAndroid"] = [](Pen& p) { Toilet(p, kIconWhite, 1); };
        m["m_toilet_3Ragdoll"] = [](Pen& p) { Toilet(p, kIconWhite, 2); };
        m["m_boncauRagdoll"] = [](Pen& p) { Toilet(p, Color::Hex(0x80DEEA), 0); };
        m["m_boncauAndroid"] = [](Pen& p) { Toilet(p, Color::Hex(0x80DEEA), 1); };
        m["m_thungracRagdoll"] = [](Pen& p) {
            p.Fill(p.Poly({{24, 62}, {76, 62}, {70, 8}, {30, 8}}), Color::Hex(0x43A047));
            // The head is painted after the bin but before its rim, which covers the chin between
            // y = 60 and 68 and makes the head look out of the bin.
            p.Fill(p.Disc(50, 72, 14), Palette::kSkin);
            p.Fill(p.Box(20, 60, 60, 8, 3), Color::Hex(0x2E7D32));
        };
        m["m_thungracAndroid"] = [](Pen& p) {
            p.Fill(p.Poly({{24, 62}, {76, 62}, {70, 8}, {30, 8}}), Color::Hex(0x43A047));
            p.Fill(p.Disc(50, 72, 14), Palette::kMetal);
            p.Flat(p.Box(42, 70, 16, 5, 2), Color::Hex(0x4FC3F7));
            p.Fill(p.Box(20, 60, 60, 8, 3), Color::Hex(0x2E7D32));
        };
        m["p_Ducati"] = [](Pen& p) {
            Wheels(p, {24, 76}, 22, 14);
            p.Fill(p.Poly({{26, 30}, {50, 50}, {74, 42}, {80, 30}, {60, 28}}),
                   Color::Hex(0xE53935));
            p.Fill(p.Line(70, 42, 66, 62, 4), Palette::kMetalDark);
        };
        m["p_car"] = [](Pen& p) {
            p.Fill(p.Box(8, 22, 84, 26, 8), Color::Hex(0x1E88E5));
            p.Fill(p.Poly({{24, 46}, {36, 66}, {66, 66}, {78, 46}}), Color::Hex(0x1E88E5));
            p.Flat(p.Poly({{34, 48}, {40, 62}, {62, 62}, {70, 48}}), Palette::kIce);
            // Last, so that the wheels cover the lower edge of the body, which starts at y = 22.
            Wheels(p, {26, 74}, 20, 11);
        };

        m["x_Blast"] = [](Pen& p) {
            p.Fill(p.Disc(50, 48, 30), Palette::kSkin);
            p.Fill(p.Box(16, 46, 68, 14, 7), Color::Hex(0xD32F2F));
            p.Flat(p.Box(24, 49, 52, 8, 4), Color::Hex(0xFF8A80));
        };
        m["x_Grenade"] = [](Pen& p) {
            p.Fill(p.Oval(48, 42, 24, 30), Color::Hex(0x556B2F));
            p.Fill(p.Box(40, 70, 18, 10, 2), Palette::kMetalDark);
            p.Fill(p.Line(58, 76, 74, 64, 4), Palette::kMetal);
            p.Flat(p.Line(28, 42, 68, 42, 2), Color::Hex(0x3B4A20));
        };
        m["x_Moloto"] = [](Pen& p) {
            p.Fill(p.Box(32, 10, 36, 50, 10), Color::Hex(0x43A047));
            p.Fill(p.Box(42, 58, 16, 18, 3), Color::Hex(0x388E3C));
            p.Fill(p.Poly({{40, 76}, {50, 98}, {60, 76}}), Palette::kFire);
            p.Flat(p.Poly({{45, 76}, {50, 90}, {55, 76}}), Palette::kFireLight);
        };
        m["x_PertroGas"] = [](Pen& p) {
            p.Fill(p.Box(22, 10, 52, 66, 6), Color::Hex(0xD32F2F));
            p.Fill(p.Box(58, 72, 14, 14, 3), Palette::kMetalDark);
            p.Fill(p.Box(28, 70, 24, 10, 5), kIconBlack);
            p.Flat(p.Line(30, 22, 64, 62, 4), Color::Hex(0xEF9A9A));
        };
        m["x_Bomb"] = [](Pen& p) {
            p.Fill(p.Disc(46, 42, 32), kIconBlack);
            p.Fill(p.Box(54, 66, 14, 12, 3), Palette::kMetalDark);
            p.Fill(p.Line(62, 78, 74, 90, 3), Palette::kWood);
            p.Flat(p.Disc(76, 92, 5), Palette::kFire);
            p.Flat(p.Disc(34, 54, 7), Color::Hex(0x616161));
        };
        m["x_BomLaze"] = [](Pen& p) {
            p.Fill(p.Disc(50, 46, 32), Color::Hex(0x37474F));
            p.Fill(p.Disc(50, 46, 14), Color::Hex(0xFF1744));
            p.Flat(p.Disc(50, 46, 6), Color::Hex(0xFF8A80));
            // One stud at the top, repeated by quarter turns about the icon's centre.
            for (float a : {0.0f, 90.0f, 180.0f, 270.0f})
                p.Fill(p.Turn(p.Box(46, 80, 8, 12, 2), a), Palette::kMetal);
        };
        m["x_chemical"] = [](Pen& p) {
            p.Fill(p.Poly({{40, 90}, {60, 90}, {60, 62}, {82, 16}, {18, 16}, {40, 62}}),
                   kIconWhite);
            // The liquid is a flat shape kept inside the flask's sloping walls, so the white
            // margin around it reads as glass.
            p.Flat(p.Poly({{30, 20}, {70, 20}, {62, 40}, {38, 40}}), Color::Hex(0x76FF03));
            p.Flat(p.Disc(48, 30, 4), Color::Hex(0xCCFF90));
        };
        // Registers items worn in place of a head. `style` selects the shape, and the last branch
        // takes 4 as well as every other value. The neck is painted first so that the head covers
        // its upper end.
        auto head = [&](const char* n, Color c, Color screen, int style) {
            m[n] = [c, screen, style](Pen& p) {
                p.Fill(p.Box(34, 8, 32, 20, 6), Palette::kSkin);
                if (style == 0) {  // a box head with a screen
                    p.Fill(p.Box(16, 26, 68, 56, 8), c);
                    p.Fill(p.Box(24, 34, 52, 40, 6), screen);
                } else if (style == 1) {  // a camera
                    // The lens is centred on x = 44, the middle of the camera body, and not on the
                    // icon, because the piece on the right takes up the rest of the width.
                    p.Fill(p.Box(14, 30, 60, 46, 8), c);
                    p.Fill(p.Disc(44, 53, 16), kIconBlack);
                    p.Flat(p.Disc(44, 53, 8), screen);
                    p.Fill(p.Box(72, 40, 16, 26, 3), c);
                } else if (style == 2) {  // a speaker
                    p.Fill(p.Box(22, 24, 56, 66, 8), c);
                    p.Fill(p.Disc(50, 66, 14), kIconBlack);
                    p.Fill(p.Disc(50, 38, 9), kIconBlack);
                } else if (style == 3) {  // a helmet with a coil
                    p.Fill(p.Oval(50, 50, 34, 28), c);
                    p.Fill(p.Line(50, 74, 50, 92, 5), Palette::kMetalDark);
                    p.Fill(p.Disc(50, 92, 6), screen);
                    p.Flat(p.Box(28, 42, 44, 10, 5), screen);
                } else {  // a hunter's mask
                    p.Fill(p.Oval(50, 52, 32, 38), c);
                    p.Flat(p.Poly({{28, 60}, {46, 56}, {46, 64}}), screen);
                    p.Flat(p.Poly({{72, 60}, {54, 56}, {54, 64}}), screen);
                    for (float x : {40.0f, 50.0f, 60.0f})
                        p.Flat(p.Line(x, 24, x, 44, 2), kIconBlack);
                }
            };
        };
        head("x_tvBlast", Color::Hex(0x6D4C41), Color::Hex(0x80DEEA), 0);
        head("x_CameraBlast", Color::Hex(0x424242), Color::Hex(0x4FC3F7), 1);
        head("x_SpeakerBlast", Color::Hex(0x37474F), kIconBlack, 2);
        head("x_teslaBlast", Palette::kMetal, Color::Hex(0x4FC3F7), 3);
        head("x_Predator", Color::Hex(0x8D8C6A), Color::Hex(0xFF1744), 4);
        m["x_pumpkin"] = [](Pen& p) {
            p.Fill(p.Oval(50, 44, 38, 30), Color::Hex(0xFB8C00));
            p.Fill(p.Box(46, 70, 8, 14, 3), Color::Hex(0x558B2F));
            p.Flat(p.Poly({{30, 52}, {40, 62}, {44, 50}}), kIconBlack);
            p.Flat(p.Poly({{70, 52}, {60, 62}, {56, 50}}), kIconBlack);
            p.Flat(p.Poly({{30, 34}, {70, 34}, {62, 26}, {38, 26}}), kIconBlack);
        };
        m["x_Teleport"] = [](Pen& p) {
            p.Fill(p.Oval(50, 50, 30, 42), Color::Hex(0x7C4DFF));
            // Each inner ellipse is lighter and has no outline, so the three blend into a glow
            // with a border only on the outside.
            p.Flat(p.Oval(50, 50, 20, 32), Color::Hex(0xB388FF));
            p.Flat(p.Oval(50, 50, 10, 20), Color::Hex(0xEDE7F6));
        };
        m["x_rainbow"] = [](Pen& p) {
            const Color bands[] = {Color::Hex(0xE53935), Color::Hex(0xFB8C00),
                                   Color::Hex(0xFDD835), Color::Hex(0x43A047),
                                   Color::Hex(0x1E88E5), Color::Hex(0x8E24AA)};
            // Six half rings with radii 44, 38, 32, 26, 20 and 14. The stroke of 6.5 is wider than
            // the step of 6, so neighbouring bands overlap a little and no background shows
            // between them.
            float r = 44;
            for (Color c : bands) {
                std::vector<Vector2> arc;
                // 25 points cover the half circle in steps of 7.5 degrees; the inclusive bound is
                // needed to reach 180 degrees, where the band meets the ground line at y = 22.
                for (int i = 0; i <= 24; ++i) {
                    float a = i * 3.14159265f / 24.0f;
                    arc.push_back(p.P(50 + r * std::cos(a), 22 + r * std::sin(a)));
                }
                Raster::Fill(p.tex(), Shape::Polyline(arc, p.U(6.5f)), c);
                r -= 6;
            }
        };
        return m;
    }();
    return painters;
}

}  // namespace

// Returns false for an unknown name and leaves the texture untouched, so the caller can choose a
// substitute. It does not clear the texture first; the icon is painted over what is already there.
bool ItemIcons::Paint(const std::string& buttonName, Texture2D& texture) {
    Pen pen(texture);
    auto it = Painters().find(buttonName);
    if (it == Painters().end()) return false;
    it->second(pen);
    return true;
}

// Returns the icon of an item as a sprite of size by size pixels, asking the cache for it and
// supplying the code that paints it.
std::shared_ptr<Sprite> ItemIcons::For(const ItemRow& row, float size) {
    const std::string name = row.buttonName;
    // Name and size both go into the request because the pixels depend on both. The builder
    // captures `name` by reference, a local of this function, so it has to run before Get returns
    // and must not be stored for later.
    return PictureCache::Get("item icon " + name, {size}, [&name, size] {
        auto texture = UiArt::Canvas({size, size});
        // An item without a painter gets a plain metal disc, so a new catalog row shows a
        // placeholder until its name is added to the table.
        if (!Paint(name, *texture)) {
            Pen pen(*texture);
            pen.Fill(pen.Disc(50, 50, 30), Palette::kMetal);
        }
        return UiArt::Finish(texture);
    });
}

}  // namespace rf
