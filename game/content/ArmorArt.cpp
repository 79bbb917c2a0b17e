#include "game/content/ArmorArt.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/math/Color.h"
#include "engine/render/Shape.h"
#include "game/content/Palette.h"

namespace rf {
namespace {

using P = PiecePainter;
using BP = BodyPart;

// ---- palette ----
constexpr Color kBronze = Color::Hex(0xC08A3E);
constexpr Color kBronzeLight = Color::Hex(0xE0B066);
constexpr Color kBronzeDark = Color::Hex(0x8A5A22);
constexpr Color kLeatherLight = Color::Hex(0xB07A45);
constexpr Color kLacquer = Color::Hex(0x2E2B30);
constexpr Color kLacquerLight = Color::Hex(0x4A4650);
constexpr Color kWhiteShade = Color::Hex(0xC9D0D8);
constexpr Color kKhaki = Color::Hex(0x8C7A4B);
constexpr Color kKhakiLight = Color::Hex(0xAD9B68);
constexpr Color kKhakiDark = Color::Hex(0x5E5131);
constexpr Color kOliveLight = Color::Hex(0x8C9A55);
constexpr Color kOliveDark = Color::Hex(0x46521F);
constexpr Color kTan = Color::Hex(0xA39A6B);
constexpr Color kNavy = Color::Hex(0x2B2E38);
constexpr Color kNavyLight = Color::Hex(0x434857);
constexpr Color kShirt = Color::Hex(0xF4F6F8);
constexpr Color kObsidian = Color::Hex(0x2A1F26);
constexpr Color kObsidianLight = Color::Hex(0x45323D);
constexpr Color kHorn = Color::Hex(0xE9E2CF);
constexpr Color kHornShade = Color::Hex(0xBFB69C);
constexpr Color kVisor = Color::Hex(0x5FD3F0);
constexpr Color kStraw = Color::Hex(0xD9B86A);
constexpr Color kScrubMask = Color::Hex(0x9CC9D9);

// ---- the ragdoll's parts in piece coordinates ----
enum class Kind { Head, Body1, Body2, Body3, UpArm, Forearm, Thigh, Shin };

Kind KindOf(BP part) {
    switch (part) {
        case BP::Head:
            return Kind::Head;
        case BP::Body1:
            return Kind::Body1;
        case BP::Body2:
            return Kind::Body2;
        case BP::Body3:
            return Kind::Body3;
        case BP::UpHandLeft:
        case BP::UpHandRight:
            return Kind::UpArm;
        case BP::LowerHandLeft:
        case BP::LowerHandRight:
            return Kind::Forearm;
        case BP::UpLegLeft:
        case BP::UpLegRight:
            return Kind::Thigh;
        case BP::LowerLegLeft:
        case BP::LowerLegRight:
            return Kind::Shin;
    }
    return Kind::Head;
}

// Canvases: the part's rectangle and room around it, on the part's pixel grid.
Rect Canvas(Kind k) {
    switch (k) {
        case Kind::Head:
            return {-16, -12.5f, 32, 36};
        case Kind::Body1:
        case Kind::Body2:
            return {-12, -10, 24, 20};
        case Kind::Body3:
            return {-20, -13, 36, 76};
        case Kind::UpArm:
            return {-7, -12, 14, 24};
        case Kind::Forearm:
            return {-7, -13, 14, 26};
        case Kind::Thigh:
            return {-7, -13.5f, 14, 27};
        case Kind::Shin:
            return {-8, -18, 18, 32};
    }
    return {};
}

// The head as its sheet draws it, and common coverings.
Shape HeadShape() {
    return P::Round(-8, -8.5f, 16, 17, 5.8f);
}
// The top of the head from height y0 up, `grow` pixels bigger than the head.
Shape HeadTop(float y0, float grow = 1.0f) {
    return HeadShape().Grow(grow).Intersect(P::Box(-20, y0, 40, 30));
}
// A band over a limb from y0 to y1, a pixel wider than the limb on each side.
Shape Sleeve(float y0, float y1, float width = 8.0f) {
    return P::Round(-width * 0.5f, y0, width, y1 - y0, 2.5f);
}
// A shoe over the foot (the foot lies at x -3..7, y -15..-10 of the lower leg).
Shape Shoe(float toe = 8.0f) {
    return P::Round(-4, -15.5f, 4 + toe, 6, 2.8f);
}
// A boot: the shoe and the leg up to `top`.
Shape Boot(float top, float toe = 8.0f) {
    return Shoe(toe).Union(Sleeve(-12, top));
}
Shape TorsoBox(Kind k, float grow = 0.5f) {
    Rect r = k == Kind::Body3 ? Rect(-6, -7, 12, 14) : Rect(-6, -6, 12, 12);
    return P::Round(r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow, 2.5f);
}

// Deterministic blotches of a pattern over a shape.
void Blotches(P& p, const Shape& area, Color c, int seed, int count, float size) {
    Rect b = area.bounds();
    unsigned s = static_cast<unsigned>(seed) * 2654435761u + 12345u;
    auto next = [&s] {
        s = s * 1103515245u + 12345u;
        return static_cast<float>((s >> 8) & 0xFFFF) / 65535.0f;
    };
    for (int k = 0; k < count; ++k) {
        Vector2 c0{b.x + next() * b.width, b.y + next() * b.height};
        Vector2 r{size * (0.6f + next() * 0.8f), size * (0.4f + next() * 0.5f)};
        p.Fill(area.Grow(-1).Intersect(Shape::Ellipse(c0, r)), c);
    }
}
void Camo(P& p, const Shape& area, int seed) {
    p.Plate(area, Palette::kOlive, kOliveLight);
    Blotches(p, area, kOliveDark, seed, 5, 2.2f);
    Blotches(p, area, kTan, seed + 7, 3, 1.6f);
    p.Outline(area);
}
// Rows of small plates (scales, lamellae): dark lines every `step` pixels with staggered ticks.
void Rows(P& p, const Shape& area, float step, Color line) {
    Rect b = area.bounds();
    int row = 0;
    for (float y = b.y + b.height - step; y > b.y; y -= step, ++row) {
        p.Fill(area.Grow(-1).Intersect(P::Box(b.x, y, b.width, 1)), line);
        for (float x = b.x + (row % 2 ? 1.5f : 3.0f); x < b.x + b.width - 1; x += 3.0f)
            p.Fill(area.Grow(-1).Intersect(P::Box(x, y - step + 1, 1, step - 1)), line);
    }
}
void Rivets(P& p, std::initializer_list<Vector2> at, Color c = Palette::kMetalLight) {
    for (Vector2 v : at)
        p.Pixel(v.x, v.y, c);
}

// ---- the sets: one painter per set, drawing the piece of one part kind ----

void Iron(Kind k, P& p) {
    switch (k) {
        case Kind::Head: {
            Shape helm = P::Round(-9, -9.5f, 18, 19, 4);
            p.Plate(helm, Palette::kMetal, Palette::kMetalLight);
            p.Fill(P::Box(-9, 4, 18, 1), Palette::kMetalDark);
            p.Fill(P::Box(0, 0.5f, 9, 2), Palette::kOutline);  // the eye slit
            Rivets(p, {{3, -3}, {5, -3}, {7, -3}, {4, -5}, {6, -5}}, Palette::kOutline);
            p.Line({8.5f, -8}, {8.5f, 8}, 1, Palette::kMetalLight);
            // The plume.
            Shape plume = Shape::Ellipse({-3, 11.5f}, {5.5f, 3})
                              .Union(Shape::Ellipse({-8, 9}, {3.5f, 2.5f}))
                              .Union(P::Round(-1.5f, 8, 3, 4, 1));
            p.TrimPlate(plume, 0.9f, 1.0f);
            p.TrimFill(Shape::Segment({-8, 10}, {1, 12.5f}, 0.8f), 0.7f);
            return;
        }
        case Kind::Body1: {
            Shape plate = TorsoBox(k, 0.8f).Union(Shape::Ellipse({3, -1}, {4, 5.8f}));
            p.Plate(plate, Palette::kMetal, Palette::kMetalLight);
            p.Line({2, 5.5f}, {2, -5}, 1, Palette::kMetalLight);
            Rivets(p, {{-4, 4}, {4, 4}});
            // The tabard over the lower chest.
            p.TrimPlate(P::Round(-6.5f, -7, 13, 6, 1.5f), 1.0f);
            return;
        }
        case Kind::Body2: {
            p.Plate(TorsoBox(k, 0.8f), Palette::kMetal, Palette::kMetalLight);
            p.TrimPlate(P::Round(-6.5f, -6.8f, 13, 13.5f, 1.5f), 1.0f, 1.0f);
            p.Fill(P::Box(-6, -5, 12, 1.5f), Palette::kLeatherDark);  // the sword belt
            p.Fill(P::Box(2, -5.5f, 2, 2.5f), Palette::kGold);
            return;
        }
        case Kind::Body3: {
            // Tassets over the hips and the tabard's hem.
            p.Plate(P::Round(-6.8f, -6, 13.6f, 11, 2), Palette::kMetal, Palette::kMetalLight);
            p.Fill(P::Box(-6, -2, 12, 1), Palette::kMetalDark);
            p.Fill(P::Box(-6, 1, 12, 1), Palette::kMetalDark);
            p.TrimPlate(
                P::Poly(
                    {{-6.5f, 7}, {6.5f, 7}, {7, -4}, {3.5f, -7}, {0, -4}, {-3.5f, -7}, {-7, -4}}),
                1.0f);
            return;
        }
        case Kind::UpArm:
            p.Plate(Sleeve(-9, 0), Palette::kMetal, Palette::kMetalLight);
            p.Plate(P::Round(-4.5f, -1, 9, 10.5f, 4), Palette::kMetal,
                    Palette::kMetalLight);  // the pauldron
            p.Fill(P::Box(-4, 3, 8, 1), Palette::kMetalDark);
            return;
        case Kind::Forearm:
            p.Plate(Sleeve(-4, 8), Palette::kMetal, Palette::kMetalLight);
            p.Plate(P::Round(-3.8f, -9.8f, 7.6f, 6.3f, 2.6f), Palette::kMetalDark,
                    Palette::kMetal);  // gauntlet
            p.Fill(P::Box(-3, -6, 6, 1), Palette::kOutline);
            return;
        case Kind::Thigh:
            p.Plate(Sleeve(-8, 8.5f), Palette::kMetal, Palette::kMetalLight);
            p.Plate(P::Disc(0.5f, -9, 3), Palette::kMetalLight, Palette::kWhite);  // the knee cop
            return;
        case Kind::Shin:
            p.Plate(Sleeve(-11, 7), Palette::kMetal, Palette::kMetalLight);
            p.Line({1.5f, 6}, {1.5f, -10}, 1, Palette::kMetalLight);
            p.Plate(Shoe(), Palette::kMetalDark, Palette::kMetal);  // sabaton
            p.Fill(P::Box(0, -14.5f, 1, 4), Palette::kOutline);
            p.Fill(P::Box(3, -14.5f, 1, 4), Palette::kOutline);
            return;
    }
}

void Military(Kind k, P& p) {
    switch (k) {
        case Kind::Head: {
            Shape helmet = HeadTop(0.5f, 1.2f).Union(P::Round(0, 0, 10, 2, 1));
            Camo(p, helmet, 3);
            p.Fill(P::Box(-7, 2.5f, 14, 1.5f), kOliveDark);  // band
            p.Plate(P::Round(2, 3.5f, 7, 3, 1.2f), Palette::kBlack,
                    Palette::kBlackLight);  // goggles up
            p.Fill(P::Box(4, 4.5f, 3, 1), kVisor);
            p.Line({-3, 0.5f}, {1, -6}, 1, kOliveDark);  // chin strap
            return;
        }
        case Kind::Body1: {
            Camo(p, TorsoBox(k, 0.8f), 11);
            p.Plate(P::Round(2, -6, 5, 6, 1), kOliveDark, Palette::kOlive);  // pouch
            p.TrimPlate(P::Round(-4, 1.5f, 4, 3, 0.6f), 1.0f);               // the side's patch
            return;
        }
        case Kind::Body2:
            Camo(p, TorsoBox(k, 0.8f), 17);
            for (float x : {0.5f, 3.5f})
                p.Plate(P::Round(x, -3, 3, 6, 0.8f), kOliveDark, Palette::kOlive);  // magazines
            return;
        case Kind::Body3:
            Camo(p, TorsoBox(k, 0.6f), 23);
            p.Plate(P::Box(-6.6f, 1.5f, 13.2f, 3), Palette::kBlack, Palette::kBlackLight);  // belt
            p.Fill(P::Box(2.5f, 2.2f, 2, 1.6f), Palette::kMetal);
            return;
        case Kind::UpArm:
            Camo(p, Sleeve(-8.8f, 8.8f), 29);
            p.TrimPlate(P::Box(-4, 2, 8, 2.5f), 1.0f);  // armband
            return;
        case Kind::Forearm:
            // Rolled camouflage sleeve over the elbow, a glove on the hand.
            Camo(p, Sleeve(3, 9.5f), 31);
            p.Plate(P::Round(-3.8f, -10, 7.6f, 6, 2.6f), Palette::kBlack, Palette::kBlackLight);
            return;
        case Kind::Thigh:
            Camo(p, Sleeve(-10, 10), 37);
            p.Plate(P::Round(-0.5f, -5, 4.5f, 5, 1), kOliveDark, Palette::kOlive);  // cargo pocket
            return;
        case Kind::Shin:
            Camo(p, Sleeve(-2, 10.5f), 41);
            p.Plate(Boot(-1), Palette::kBlack, Palette::kBlackLight);
            p.Fill(P::Box(-4, -15.5f, 12, 1.2f), Palette::kOutline);  // sole
            for (float y : {-8.0f, -5.0f, -2.5f})
                p.Fill(P::Box(-2, y, 4, 0.8f), Palette::kBlackLight);  // laces
            return;
    }
}

void Leather(Kind k, P& p) {
    switch (k) {
        case Kind::Head: {
            Shape cap = HeadTop(1.5f, 1.0f).Union(P::Round(-9, -6, 7, 10, 3));
            p.Plate(cap, Palette::kLeather, kLeatherLight);
            p.Line({-7, 6}, {7, 6}, 1, Palette::kLeatherDark);
            p.Line({0, 9}, {0, 2}, 1, Palette::kLeatherDark);
            p.Line({-4, -4}, {3, -7}, 1, Palette::kLeatherDark);  // strap
            return;
        }
        case Kind::Body1: {
            p.Plate(TorsoBox(k, 0.8f), Palette::kLeather, kLeatherLight);
            for (float y : {-4.0f, -1.0f, 2.0f})  // lacing at the front
                p.Line({3, y}, {6, y + 2}, 0.8f, kLeatherLight);
            p.Line({3.5f, -5.5f}, {3.5f, 5}, 1, Palette::kLeatherDark);
            p.TrimPlate(P::Round(-7, 3, 14, 3.5f, 1.5f), 1.0f, 1.0f);  // scarf
            p.TrimPlate(P::Poly({{-6, 4}, {-9, -3}, {-6.5f, -3.5f}, {-4, 3}}), 0.8f);
            return;
        }
        case Kind::Body2:
            p.Plate(TorsoBox(k, 0.8f), Palette::kLeather, kLeatherLight);
            p.Line({3.5f, 6}, {3.5f, -3}, 1, Palette::kLeatherDark);
            p.Plate(P::Box(-6.8f, -6, 13.6f, 3), Palette::kLeatherDark, Palette::kLeather);  // belt
            p.Fill(P::Box(2, -5.3f, 2.5f, 1.6f), Palette::kGold);
            return;
        case Kind::Body3:
            for (float x : {-6.5f, -2.0f, 2.5f})  // skirt flaps
                p.Plate(P::Round(x, -5, 4.5f, 11, 1.2f), Palette::kLeather, kLeatherLight);
            return;
        case Kind::UpArm:
            p.Plate(P::Round(-4.5f, 0.5f, 9, 9, 4), Palette::kLeather,
                    kLeatherLight);  // shoulder pad
            p.Line({-4, 3.5f}, {4, 3.5f}, 0.8f, Palette::kLeatherDark);
            return;
        case Kind::Forearm:
            p.Plate(Sleeve(-5, 4, 7.6f), Palette::kLeather, kLeatherLight);  // bracer
            p.Fill(P::Box(-3.5f, -3, 7, 1), Palette::kLeatherDark);
            p.Fill(P::Box(-3.5f, 1, 7, 1), Palette::kLeatherDark);
            return;
        case Kind::Thigh:
            p.Plate(P::Round(-3.8f, -2, 7.6f, 11, 2), Palette::kLeather, kLeatherLight);  // tasset
            p.Line({-3, 2}, {3, 2}, 0.8f, Palette::kLeatherDark);
            return;
        case Kind::Shin:
            p.Plate(Boot(1), Palette::kLeather, kLeatherLight);
            p.Plate(P::Round(-4.5f, -1, 9, 3, 1), Palette::kLeatherDark,
                    Palette::kLeather);  // folded top
            p.Fill(P::Box(-4, -15.5f, 12, 1.2f), Palette::kLeatherDark);
            return;
    }
}

// Samurai: black lacquer plates laced in the side's colour, gold fittings.
void Lacing(P& p, const Shape& plate, float y0, float y1, float step) {
    for (float y = y0; y < y1; y += step)
        p.TrimFill(plate.Grow(-0.8f).Intersect(P::Box(-20, y, 40, 1.2f)), 1.0f);
}
void Samurai(Kind k, P& p) {
    switch (k) {
        case Kind::Head: {
            Shape neck = P::Poly({{-8.5f, 4}, {-13, -3}, {-11, -5}, {-5, -1}, {-2, 2}});
            p.Plate(neck, kLacquer, kLacquerLight);  // the flaring neck guard
            Lacing(p, neck, -3.5f, 3.5f, 2.5f);
            p.TrimOutline(neck);
            Shape bowl = Shape::Ellipse({0, 2.5f}, {9.5f, 8.5f}).Intersect(P::Box(-11, 2, 22, 12));
            p.Plate(bowl, kLacquer, kLacquerLight);
            for (float x : {-5.0f, -1.5f, 2.0f, 5.5f})
                p.Line({x, 2.5f}, {x * 0.6f, 10.5f}, 0.8f, Palette::kGoldDark);
            p.Fill(P::Box(-9.5f, 2, 19, 1.5f), Palette::kGold);  // brim
            p.Plate(P::Poly({{7, 2}, {11, 5}, {9.5f, 7}, {6, 4}}), kLacquer, kLacquerLight);
            // The crescent on the brow.
            Shape moon = Shape::Circle({5, 12}, 5).Subtract(Shape::Circle({5.5f, 14.2f}, 4.6f));
            p.Plate(moon, Palette::kGold, Palette::kFireLight);
            return;
        }
        case Kind::Body1:
        case Kind::Body2: {
            Shape plate = TorsoBox(k, 0.8f);
            p.Plate(plate, kLacquer, kLacquerLight);
            Lacing(p, plate, -5.5f, 5.5f, 2.6f);
            p.TrimOutline(plate);
            if (k == Kind::Body1)
                p.Plate(P::Round(1, 2, 5, 3.5f, 1), Palette::kGold, Palette::kFireLight);
            return;
        }
        case Kind::Body3: {
            Shape skirt = P::Poly({{-6.5f, 6}, {6.5f, 6}, {8, -7}, {-8, -7}});
            p.Plate(skirt, kLacquer, kLacquerLight);
            Lacing(p, skirt, -6, 5, 2.5f);
            p.TrimOutline(skirt);
            p.Line({-0.5f, 5.5f}, {-0.5f, -6.5f}, 1, Palette::kOutline);
            p.Plate(P::Box(-6.5f, 4, 13, 2.5f), Palette::kGoldDark, Palette::kGold);  // sash knot
            return;
        }
        case Kind::UpArm: {
            Shape sode = P::Round(-5, -4, 10, 13, 1.2f);  // the big shoulder plate
            p.Plate(sode, kLacquer, kLacquerLight);
            Lacing(p, sode, -3, 8, 2.4f);
            p.TrimOutline(sode);
            return;
        }
        case Kind::Forearm:
            p.Plate(Sleeve(-5, 8, 7.4f), kNavy, kNavyLight);
            for (float y : {-3.0f, 0.0f, 3.0f, 6.0f})
                p.Fill(P::Box(-1.5f, y, 3, 1.5f), Palette::kGoldDark);
            return;
        case Kind::Thigh: {
            Shape plate = P::Round(-4, -7, 8, 14, 1.2f);
            p.Plate(plate, kLacquer, kLacquerLight);
            Lacing(p, plate, -6, 6, 2.5f);
            p.TrimOutline(plate);
            return;
        }
        case Kind::Shin:
            p.Plate(Sleeve(-10, 6, 7.4f), kLacquer, kLacquerLight);
            for (float y : {-7.0f, -3.0f, 1.0f})
                p.Line({-3, y}, {3, y}, 0.8f, Palette::kGoldDark);
            p.Plate(Shoe(7), Palette::kWhite, Palette::kWhite);  // split-toe socks
            p.Fill(P::Box(-4, -15.5f, 11, 1.5f), kStraw);        // straw sandal
            return;
    }
}

void Roman(Kind k, P& p) {
    switch (k) {
        case Kind::Head: {
            // Galea: bowl, neck guard, cheek guard, and the crest from front to back.
            Shape crest =
                Shape::Ellipse({-1, 10.5f}, {9.5f, 4}).Intersect(P::Box(-12, 8.5f, 24, 8));
            p.TrimPlate(crest, 0.9f, 1.0f);
            for (float x = -8; x < 8; x += 2.5f)
                p.TrimFill(Shape::Segment({x, 9}, {x + 0.8f, 13.5f}, 0.7f), 0.7f);
            Shape bowl = HeadTop(1.0f, 1.2f).Union(P::Poly({{-9, 2}, {-12, -1}, {-7, -1}}));
            p.Plate(bowl, Palette::kMetal, Palette::kMetalLight);
            p.Fill(P::Box(-9, 1, 18, 1.5f), kBronze);
            p.Plate(P::Round(1, -5.5f, 4, 8, 1.5f), kBronze, kBronzeLight);  // cheek guard
            return;
        }
        case Kind::Body1:
        case Kind::Body2: {
            Shape plate = TorsoBox(k, 0.8f);
            p.Plate(plate, Palette::kMetal, Palette::kMetalLight);
            for (float y = -4.5f; y < 6; y += 2.6f)
                p.Fill(plate.Grow(-1).Intersect(P::Box(-7, y, 14, 0.9f)), Palette::kMetalDark);
            Rivets(p, {{0, 5}, {0, -1}}, kBronzeLight);
            if (k == Kind::Body1)
                p.Plate(P::Round(-5, 3, 10, 3.5f, 1.5f), Palette::kMetal, Palette::kMetalLight);
            return;
        }
        case Kind::Body3: {
            // The cingulum with its hanging straps over the tunic's hem.
            p.TrimPlate(P::Poly({{-6.5f, 6}, {6.5f, 6}, {7.5f, -7}, {-7.5f, -7}}), 1.0f);
            p.Plate(P::Box(-6.8f, 3, 13.6f, 3), Palette::kLeatherDark, Palette::kLeather);
            for (float x : {-1.0f, 1.5f, 4.0f})
                p.Plate(P::Box(x, -6, 1.6f, 9), Palette::kLeather, Palette::kLeather);
            Rivets(p, {{-4, 4}, {0, 4}, {4, 4}}, kBronzeLight);
            return;
        }
        case Kind::UpArm: {
            Shape guard = P::Round(-4.5f, -1, 9, 10, 3.5f);
            p.Plate(guard, Palette::kMetal, Palette::kMetalLight);
            for (float y : {1.5f, 4.5f})
                p.Fill(guard.Grow(-1).Intersect(P::Box(-5, y, 10, 0.9f)), Palette::kMetalDark);
            return;
        }
        case Kind::Forearm:
            p.Plate(Sleeve(-4, 4, 7.4f), Palette::kLeather, kLeatherLight);
            p.Fill(P::Box(-3.5f, 0, 7, 0.9f), Palette::kLeatherDark);
            return;
        case Kind::Thigh:
            return;
        case Kind::Shin:
            // Sandals: straps over the foot and up the ankle.
            p.Plate(P::Round(-4, -15.5f, 12, 1.8f, 0.8f), Palette::kLeatherDark, Palette::kLeather);
            for (float x : {-1.0f, 2.0f, 5.0f})
                p.Fill(P::Box(x, -15, 1, 5), Palette::kLeather);
            for (float y : {-9.0f, -6.5f, -4.0f})
                p.Plate(P::Box(-3.5f, y, 7, 1.2f), Palette::kLeather, Palette::kLeather);
            return;
    }
}

void Persiden(Kind k, P& p) {
    switch (k) {
        case Kind::Head: {
            // A pointed bronze helmet wrapped in the side's turban, with a mail curtain.
            Shape mail = P::Round(-9.2f, -6, 7, 9.5f, 2.5f);
            p.Plate(mail, Palette::kMetal, Palette::kMetalLight);
            Rows(p, mail, 2.0f, Palette::kMetalDark);
            Shape dome = HeadTop(2.5f, 1.0f).Union(P::Poly({{-3, 8}, {3, 8}, {0, 14.5f}}));
            p.Plate(dome, kBronze, kBronzeLight);
            p.TrimPlate(P::Round(-9, 1.5f, 18, 4, 2), 1.0f, 1.0f);
            p.TrimFill(Shape::Segment({-8, 2.5f}, {8, 4.5f}, 0.7f), 0.7f);
            p.Fill(P::Box(6, -2, 1.5f, 5), kBronze);  // the nasal
            return;
        }
        case Kind::Body1:
        case Kind::Body2: {
            Shape scales = TorsoBox(k, 0.8f);
            p.Plate(scales, kBronze, kBronzeLight);
            Rows(p, scales, 2.2f, kBronzeDark);
            p.Outline(scales);
            if (k == Kind::Body2)
                p.Plate(P::Box(-6.8f, -6, 13.6f, 2.5f), Palette::kGold, Palette::kFireLight);
            return;
        }
        case Kind::Body3: {
            Shape skirt = P::Poly({{-6.5f, 6}, {6.5f, 6}, {8, -7.5f}, {-8, -7.5f}});
            p.TrimPlate(skirt, 1.0f);
            p.Fill(skirt.Grow(-1).Intersect(P::Box(-9, -7, 18, 1.5f)), Palette::kGold);  // fringe
            p.TrimPlate(P::Round(-7, 2.5f, 14, 3.5f, 1.2f), 0.75f);                      // sash
            return;
        }
        case Kind::UpArm: {
            Shape mail = Sleeve(-7, 9);
            p.Plate(mail, Palette::kMetal, Palette::kMetalLight);
            Rows(p, mail, 2.0f, Palette::kMetalDark);
            p.Outline(mail);
            return;
        }
        case Kind::Forearm:
            p.Plate(Sleeve(-3.5f, 5.5f, 7.4f), kBronze, kBronzeLight);
            p.Fill(P::Box(-3, 1, 6, 1), kBronzeDark);
            return;
        case Kind::Thigh: {
            Shape lappets = P::Round(-4, 0, 8, 9.5f, 1.5f);
            p.Plate(lappets, kBronze, kBronzeLight);
            Rows(p, lappets, 2.2f, kBronzeDark);
            p.Outline(lappets);
            return;
        }
        case Kind::Shin: {
            // Boots with a curled toe.
            Shape boot = Boot(2, 7).Union(P::Poly({{5, -15.5f}, {10.5f, -14}, {9.5f, -11.5f}}));
            p.Plate(boot, Palette::kLeatherDark, Palette::kLeather);
            p.Fill(P::Box(-4, 0, 8, 1.5f), Palette::kGold);
            return;
        }
    }
}

void Star(Kind k, P& p) {
    switch (k) {
        case Kind::Head: {
            Shape helm = HeadShape().Grow(1.2f);
            p.Plate(helm, Palette::kWhite, Palette::kWhite);
            p.Fill(P::Round(1, -1, 9.5f, 4.5f, 2), Palette::kOutline);  // visor
            p.Fill(P::Box(3, 0.5f, 6, 1.5f), kVisor);
            p.Fill(P::Round(-3, -8, 5, 4, 1.5f), kWhiteShade);           // ear piece
            p.Line({-7, 9.2f}, {-5.5f, 13}, 0.9f, Palette::kMetalDark);  // antenna
            p.TrimFill(HeadShape().Grow(0.2f).Intersect(P::Box(-10, 6, 20, 1.8f)), 1.0f);
            p.Outline(helm);
            return;
        }
        case Kind::Body1: {
            p.Plate(TorsoBox(k, 0.8f), Palette::kWhite, Palette::kWhite);
            Shape star = P::Poly({{4.8f, 3.5f},
                                  {5.4f, 1.4f},
                                  {7, 1.2f},
                                  {5.8f, -0.2f},
                                  {6.3f, -2.4f},
                                  {4.8f, -1.2f},
                                  {3.3f, -2.4f},
                                  {3.8f, -0.2f},
                                  {2.6f, 1.2f},
                                  {4.2f, 1.4f}});
            p.Plate(star, Palette::kGold, Palette::kFireLight);
            p.TrimPlate(P::Box(-6.5f, 4, 13, 2), 1.0f);
            return;
        }
        case Kind::Body2:
            p.Plate(TorsoBox(k, 0.8f), Palette::kWhite, Palette::kWhite);
            for (float y : {-3.0f, 0.0f, 3.0f})
                p.Fill(P::Box(-5, y, 10, 1), kWhiteShade);
            return;
        case Kind::Body3:
            p.Plate(TorsoBox(k, 0.5f), Palette::kWhite, Palette::kWhite);
            p.Plate(P::Box(-6.7f, 1.5f, 13.4f, 3), Palette::kMetalDark, Palette::kMetal);  // belt
            for (float x : {-4.5f, -1.0f, 2.5f})
                p.Plate(P::Box(x, 1.2f, 2.5f, 3.6f), Palette::kMetal, Palette::kMetalLight);
            return;
        case Kind::UpArm:
            p.Plate(P::Round(-4.5f, -1, 9, 10, 4), Palette::kWhite, Palette::kWhite);
            p.TrimPlate(P::Box(-4, 3, 8, 1.6f), 1.0f);
            return;
        case Kind::Forearm:
            p.Plate(Sleeve(-4, 6, 7.4f), Palette::kWhite, Palette::kWhite);
            p.Fill(P::Box(-3, -3, 6, 1), kWhiteShade);
            return;
        case Kind::Thigh:
            p.Plate(P::Round(-3.8f, -8, 7.6f, 14, 2), Palette::kWhite, Palette::kWhite);
            p.Fill(P::Box(-2.5f, -2, 5, 1), kWhiteShade);
            return;
        case Kind::Shin:
            p.Plate(Boot(4), Palette::kWhite, Palette::kWhite);
            p.Fill(P::Box(-4, -15.5f, 12, 1.5f), Palette::kMetalDark);
            p.TrimFill(P::Box(-3, 1.5f, 6, 1.5f), 1.0f);
            return;
    }
}

void China(Kind k, P& p) {
    switch (k) {
        case Kind::Head: {
            // A gold helmet with a spike and the side's tassel streaming back, neck flaps.
            Shape tassel = Shape::Ellipse({-7, 10}, {6.5f, 2.5f})
                               .Rotated({-1, 12}, -15)
                               .Union(Shape::Ellipse({-11, 6.5f}, {3, 2}));
            p.TrimPlate(tassel, 0.9f, 1.0f);
            Shape flaps = P::Round(-9.5f, -6, 8, 10, 2.5f);
            p.Plate(flaps, kBronzeDark, kBronze);
            Rows(p, flaps, 2.2f, Palette::kLeatherDark);
            p.Outline(flaps);
            Shape dome = HeadTop(2, 1.2f).Union(P::Poly({{-1.5f, 8.5f}, {1.5f, 8.5f}, {0, 15}}));
            p.Plate(dome, Palette::kGold, Palette::kFireLight);
            p.Fill(P::Box(-9, 2, 18, 1.5f), Palette::kGoldDark);
            p.Plate(P::Disc(0, 12.5f, 1.4f), Palette::kBloodDark);
            return;
        }
        case Kind::Body1:
        case Kind::Body2: {
            Shape plate = TorsoBox(k, 0.8f);
            p.Plate(plate, Palette::kGold, Palette::kFireLight);
            Rows(p, plate, 2.2f, Palette::kGoldDark);
            p.Outline(plate);
            if (k == Kind::Body1) {
                p.TrimPlate(P::Poly({{-6.5f, 6.5f}, {0, 6.5f}, {4, 2}, {-6.5f, 2}}), 1.0f);
                p.Plate(P::Disc(3, -1, 2.6f), Palette::kMetalLight,
                        Palette::kWhite);  // the chest mirror
            } else {
                p.Plate(P::Box(-6.8f, -6, 13.6f, 2.6f), Palette::kLeatherDark, Palette::kLeather);
                p.Plate(P::Disc(3, -4.7f, 1.8f), Palette::kGold);
            }
            return;
        }
        case Kind::Body3: {
            // The skirt, and two banners on poles from the back.
            for (float x : {-9.0f, -12.5f}) {
                float top = x < -10 ? 55.0f : 60.0f;
                p.Plate(P::Box(x - 0.6f, -2, 2.2f, top + 2), Palette::kWoodDark, Palette::kWood);
                // A flag with a swallow tail, flying back.
                p.TrimPlate(P::Poly({{x + 0.5f, top},
                                     {x - 9, top},
                                     {x - 6.5f, top - 4},
                                     {x - 9, top - 8},
                                     {x + 0.5f, top - 8}}),
                            x < -10 ? 0.75f : 1.0f, x < -10 ? 0.75f : 1.0f);
                p.Plate(P::Disc(x + 0.5f, top + 1, 1.1f), Palette::kGold);
            }
            Shape skirt = P::Poly({{-6.5f, 6}, {6.5f, 6}, {8, -7.5f}, {-8, -7.5f}});
            p.TrimPlate(skirt, 1.0f);
            p.Fill(skirt.Grow(-1).Intersect(P::Box(-9, -7, 18, 1.5f)), Palette::kGold);
            return;
        }
        case Kind::UpArm: {
            Shape guard = P::Round(-4.8f, -1, 9.6f, 10, 4);
            p.Plate(guard, Palette::kGold, Palette::kFireLight);
            p.Fill(P::Disc(1, 4, 1.2f), Palette::kOutline);  // the lion's eye
            p.Fill(P::Box(-4, 0, 8, 1), Palette::kGoldDark);
            return;
        }
        case Kind::Forearm:
            p.Plate(Sleeve(-4, 5, 7.4f), Palette::kGold, Palette::kFireLight);
            p.Fill(P::Box(-3, 0, 6, 1), Palette::kGoldDark);
            return;
        case Kind::Thigh:
            return;
        case Kind::Shin:
            p.Plate(Boot(3), Palette::kBlack, Palette::kBlackLight);
            p.Fill(P::Box(-4, 1.5f, 8, 1.5f), Palette::kGold);
            p.Fill(P::Box(-4, -15.5f, 12, 1.3f), Palette::kWhite);
            return;
    }
}

void Mask(Kind k, P& p) {
    switch (k) {
        case Kind::Head: {
            // A wide hat with a plume, the side's band, and a mask over the eyes.
            Shape feather = Shape::Ellipse({-5, 15}, {7, 2.6f}).Rotated({-1, 13}, 20);
            p.Plate(feather, Palette::kWhite, Palette::kWhite);
            p.Line({-10, 13}, {1, 15.5f}, 0.7f, kWhiteShade);
            Shape crown = P::Round(-6.5f, 6, 13, 7, 2.5f);
            p.Plate(crown, kNavy, kNavyLight);
            p.TrimPlate(P::Box(-6.5f, 6, 13, 2), 1.0f);
            p.Plate(P::Round(-13, 5, 26, 2.2f, 1.1f), kNavy, kNavyLight);  // the brim
            Shape mask = P::Round(-1, 0, 10, 4, 1.6f);
            p.Plate(mask, Palette::kBlack, Palette::kBlackLight);
            p.Fill(P::Box(3, 1.4f, 2, 1.3f), Palette::kSkin);  // eye hole
            return;
        }
        case Kind::Body1:
        case Kind::Body2: {
            // The tabard in the side's colour with its cross.
            Shape tabard = TorsoBox(k, 0.8f);
            p.TrimPlate(tabard, 1.0f, 1.0f);
            // The cross sits on the front of the chest, where the near arm leaves it in view.
            if (k == Kind::Body1) {
                p.Fill(P::Box(4, -6, 2.2f, 11), Palette::kWhite);
                p.Fill(P::Box(2.5f, 0.5f, 4.3f, 2), Palette::kWhite);
            } else {
                p.Fill(P::Box(4, -2, 2.2f, 8), Palette::kWhite);
                p.Plate(P::Box(-6.8f, -6, 13.6f, 2.5f), Palette::kLeatherDark, Palette::kLeather);
                p.Fill(P::Box(2, -5.5f, 2, 1.6f), Palette::kGold);
            }
            return;
        }
        case Kind::Body3: {
            Shape hem = P::Poly({{-6.5f, 6}, {6.5f, 6}, {7, -4}, {3, -7}, {-3, -7}, {-7, -4}});
            p.TrimPlate(hem, 1.0f, 1.0f);
            p.Line({-6, 5}, {6, 5}, 1.2f, Palette::kGold);
            return;
        }
        case Kind::UpArm:
            p.Plate(Sleeve(-8.5f, 8.5f), kNavy, kNavyLight);
            p.Fill(P::Box(-3, 2, 6, 1), Palette::kGold);
            return;
        case Kind::Forearm:
            // A flared leather cuff over the glove.
            p.Plate(P::Poly({{-3.5f, 0}, {3.5f, 0}, {4.8f, 5}, {-4.8f, 5}}), Palette::kLeather,
                    kLeatherLight);
            p.Plate(P::Round(-3.8f, -10, 7.6f, 10.5f, 2.6f), Palette::kLeatherDark,
                    Palette::kLeather);
            return;
        case Kind::Thigh:
            return;
        case Kind::Shin: {
            Shape boot = Boot(6).Union(P::Poly({{-4.5f, 4}, {4.5f, 4}, {5.5f, 10}, {-5.5f, 10}}));
            p.Plate(boot, Palette::kLeatherDark, Palette::kLeather);
            p.Fill(P::Box(-5, 4, 10, 1), Palette::kOutline);
            return;
        }
    }
}

void WW(Kind k, P& p) {
    const Color helmet = Color::Hex(0x6E6A45);
    switch (k) {
        case Kind::Head: {
            Shape brim = Shape::Ellipse({0, 3}, {12, 2});
            p.Plate(brim, helmet, kKhakiLight);
            Shape dome = Shape::Ellipse({0, 4}, {7.5f, 5.5f}).Intersect(P::Box(-9, 4, 18, 8));
            p.Plate(dome, helmet, kKhakiLight);
            p.Line({3, 3}, {4, -7}, 1, Palette::kLeatherDark);  // chin strap
            return;
        }
        case Kind::Body1:
            p.Plate(TorsoBox(k, 0.8f), kKhaki, kKhakiLight);
            p.Plate(P::Round(1.5f, -3, 5, 4.5f, 1), kKhaki, kKhakiLight);  // pocket
            p.Pixel(4, 0, Palette::kGoldDark);
            p.Line({-6, 5.5f}, {6, -5.5f}, 1.2f, Palette::kLeatherDark);  // cross strap
            return;
        case Kind::Body2:
            p.Plate(TorsoBox(k, 0.8f), kKhaki, kKhakiLight);
            p.Plate(P::Box(-6.8f, -4, 13.6f, 2.6f), Palette::kLeatherDark, Palette::kLeather);
            for (float x : {-4.0f, 2.0f})
                p.Plate(P::Round(x, -5, 3.5f, 4.5f, 0.8f), Palette::kLeather, kLeatherLight);
            return;
        case Kind::Body3:
            p.Plate(TorsoBox(k, 0.6f), kKhaki, kKhakiLight);
            p.Line({0.5f, 6}, {0.5f, -6}, 0.8f, kKhakiDark);
            return;
        case Kind::UpArm:
            p.Plate(Sleeve(-8.5f, 8.5f), kKhaki, kKhakiLight);
            p.TrimPlate(P::Box(-4, 1, 8, 2.5f), 1.0f);
            return;
        case Kind::Forearm:
            p.Plate(Sleeve(1, 8.5f), kKhaki, kKhakiLight);
            p.Fill(P::Box(-3.5f, 1.5f, 7, 1), kKhakiDark);
            return;
        case Kind::Thigh:
            // Breeches, flared over the hip.
            p.Plate(P::Poly({{-4, 9}, {4, 9}, {5, 0}, {3.5f, -9}, {-3.5f, -9}, {-5, 0}}), kKhaki,
                    kKhakiLight);
            return;
        case Kind::Shin: {
            Shape puttees = Sleeve(-10.5f, 5);
            p.Plate(puttees, kKhakiDark, kKhaki);
            for (float y = -9; y < 4; y += 2.2f)
                p.Line({-3.5f, y}, {3.5f, y + 1.2f}, 0.7f, kKhakiDark);
            p.Outline(puttees);
            p.Plate(Shoe(), Palette::kLeatherDark, Palette::kLeather);
            return;
        }
    }
}

void Suit(Kind k, P& p) {
    switch (k) {
        case Kind::Head: {
            Shape hair = HeadTop(3, 0.6f).Union(P::Round(-8.6f, -2, 5, 8, 2));
            p.Plate(hair, Palette::kBlack, Palette::kBlackLight);
            p.Fill(P::Round(0.5f, 0.5f, 9, 3.2f, 1), Palette::kOutline);  // dark glasses
            p.Fill(P::Box(4, 2, 3, 0.8f), Palette::kBlackLight);
            p.Line({-6, 1}, {-5, -4}, 0.8f, Palette::kMetal);  // the earpiece's wire
            return;
        }
        case Kind::Body1: {
            p.Plate(TorsoBox(k, 0.8f), Palette::kBlack, Palette::kBlackLight);
            p.Fill(P::Poly({{1, 6.3f}, {6.3f, 6.3f}, {6.3f, -6}, {4, -6}}), kShirt);  // shirt
            p.TrimPlate(P::Poly({{3.5f, 6}, {6.5f, 6}, {6.3f, -6.5f}, {3.7f, -6.5f}}),
                        1.0f);                                 // tie
            p.Line({1, 6}, {4, -3}, 0.9f, Palette::kOutline);  // lapel
            return;
        }
        case Kind::Body2:
            p.Plate(TorsoBox(k, 0.8f), Palette::kBlack, Palette::kBlackLight);
            p.TrimPlate(P::Poly({{3.7f, 6.5f}, {6.3f, 6.5f}, {6.6f, 0}, {5, -2}, {3.4f, 0}}), 1.0f);
            Rivets(p, {{2.5f, -2}, {2.5f, -4.5f}}, Palette::kBlackLight);
            return;
        case Kind::Body3:
            p.Plate(TorsoBox(k, 0.6f), Palette::kBlack, Palette::kBlackLight);
            p.Fill(P::Box(-6, 3, 12, 1.5f), Palette::kOutline);
            p.Fill(P::Box(3, 3, 2, 1.5f), Palette::kMetalLight);
            return;
        case Kind::UpArm:
            p.Plate(Sleeve(-8.5f, 8.5f), Palette::kBlack, Palette::kBlackLight);
            return;
        case Kind::Forearm:
            p.Plate(Sleeve(-4.5f, 9.5f), Palette::kBlack, Palette::kBlackLight);
            p.Fill(P::Box(-3.5f, -5, 7, 1.5f), kShirt);
            return;
        case Kind::Thigh:
            p.Plate(Sleeve(-10, 10), Palette::kBlack, Palette::kBlackLight);
            return;
        case Kind::Shin:
            p.Plate(Sleeve(-12, 10.5f), Palette::kBlack, Palette::kBlackLight);
            p.Plate(Shoe(), Palette::kOutline, Palette::kBlackLight);
            p.Pixel(5, -11.5f, Palette::kWhite);  // polish
            return;
    }
}

void Dracula(Kind k, P& p) {
    switch (k) {
        case Kind::Head: {
            // The cape's high collar behind the head, the lining in the side's colour, and
            // slick hair with a widow's peak.
            Shape collar = P::Poly({{-6, -9}, {-13, 4}, {-9, 8}, {-4, -2}});
            p.Plate(collar, Palette::kBlack, Palette::kBlackLight);
            p.TrimFill(P::Poly({{-6, -7.5f}, {-11.5f, 3.5f}, {-9.5f, 5.5f}, {-5, -2.5f}}), 0.9f);
            Shape hair = HeadTop(3.5f, 0.6f)
                             .Union(P::Round(-8.6f, -3, 6, 9, 2))
                             .Union(P::Poly({{3, 4}, {6.5f, 4}, {4.5f, 1.5f}}));
            p.Plate(hair, Palette::kBlack, Palette::kBlackLight);
            return;
        }
        case Kind::Body1: {
            Shape cape = P::Poly({{-6.5f, 7}, {-11, -10}, {-4, -10}, {-2, 6}});
            p.Plate(cape, Palette::kBlack, Palette::kBlackLight);
            p.TrimFill(P::Poly({{-6, 5}, {-9.8f, -9.5f}, {-8, -9.5f}, {-5, 4}}), 0.85f);
            p.Plate(TorsoBox(k, 0.8f).Subtract(P::Box(-20, -20, 13, 40)), Palette::kBlack,
                    Palette::kBlackLight);
            p.Fill(P::Poly({{1.5f, 6.3f}, {6.3f, 6.3f}, {6.3f, -6}, {3, -6}}), kShirt);
            p.Plate(P::Disc(4.5f, 3.5f, 1.3f), Palette::kBloodDark, Palette::kFire);  // the brooch
            return;
        }
        case Kind::Body2: {
            Shape cape = P::Poly({{-11, 7}, {-12.5f, -8}, {-4.5f, -8}, {-4, 7}});
            p.Plate(cape, Palette::kBlack, Palette::kBlackLight);
            p.TrimFill(P::Poly({{-9.8f, 7}, {-11, -7.5f}, {-9, -7.5f}, {-8, 7}}), 0.85f);
            p.Plate(TorsoBox(k, 0.8f).Subtract(P::Box(-20, -20, 13, 40)), Palette::kBlackLight,
                    Palette::kBlackLight);
            Rivets(p, {{3, 2}, {3, -1}, {3, -4}}, Palette::kGold);
            return;
        }
        case Kind::Body3: {
            Shape cape = P::Poly({{-12.5f, 8}, {-13, -4}, {-9, -7}, {-5, -4}, {-4.5f, 8}});
            p.Plate(cape, Palette::kBlack, Palette::kBlackLight);
            p.Plate(TorsoBox(k, 0.6f).Subtract(P::Box(-20, -20, 14, 40)), Palette::kBlack,
                    Palette::kBlackLight);
            return;
        }
        case Kind::UpArm:
            p.Plate(Sleeve(-8.5f, 8.5f), Palette::kBlack, Palette::kBlackLight);
            return;
        case Kind::Forearm:
            p.Plate(Sleeve(-1, 5), Palette::kBlack, Palette::kBlackLight);
            p.Plate(
                P::Poly(
                    {{-4, -1}, {4, -1}, {3, -4}, {1.5f, -2.8f}, {0, -4}, {-1.5f, -2.8f}, {-3, -4}}),
                kShirt, kShirt);  // lace cuff
            return;
        case Kind::Thigh:
            p.Plate(Sleeve(-10, 10), Palette::kBlack, Palette::kBlackLight);
            return;
        case Kind::Shin:
            p.Plate(Sleeve(-11.5f, 9.5f), Palette::kBlack, Palette::kBlackLight);
            p.Plate(Shoe(8.5f), Palette::kOutline, Palette::kBlackLight);
            p.Pixel(5, -11.5f, Palette::kWhite);
            return;
    }
}

void Docter(Kind k, P& p) {
    switch (k) {
        case Kind::Head: {
            // Cap with the side's cross, the head mirror, the mask over mouth and nose.
            Shape cap = HeadTop(3.5f, 0.8f);
            p.Plate(cap, Palette::kWhite, Palette::kWhite);
            p.TrimFill(P::Box(-3, 5, 4, 1.4f), 1.0f);
            p.TrimFill(P::Box(-1.7f, 3.8f, 1.4f, 4), 1.0f);
            p.Plate(P::Disc(5.5f, 4.5f, 2.5f), Palette::kMetalLight, Palette::kWhite);
            p.Fill(P::Disc(5.5f, 4.5f, 0.8f), Palette::kMetalDark);
            p.Plate(P::Round(1.5f, -7, 8, 5.5f, 2), kScrubMask, kScrubMask);
            p.Line({1.5f, -3}, {-5, 0}, 0.8f, Palette::kWhite);  // the mask's string
            return;
        }
        case Kind::Body1: {
            p.Plate(TorsoBox(k, 0.8f), Palette::kWhite, Palette::kWhite);
            p.Line({1, 6}, {4, -2}, 0.9f, kWhiteShade);  // lapel
            // The stethoscope round the neck.
            p.Fill(Shape::Segment({-2, 6}, {2.5f, -2}, 1.0f), Palette::kOutline);
            p.Plate(P::Disc(3, -3, 1.4f), Palette::kMetalLight);
            p.Plate(P::Box(-4.5f, -3, 3.5f, 3.5f), Palette::kWhite, Palette::kWhite);  // pocket
            p.Fill(P::Box(-3.8f, -0.5f, 0.8f, 2), Palette::kBloodDark);
            p.Fill(P::Box(-2.5f, -0.5f, 0.8f, 2), kNavy);
            return;
        }
        case Kind::Body2:
            p.Plate(TorsoBox(k, 0.8f), Palette::kWhite, Palette::kWhite);
            Rivets(p, {{3, 3}, {3, -1}, {3, -5}}, kWhiteShade);
            return;
        case Kind::Body3: {
            Shape coat = P::Poly({{-6.5f, 7}, {6.5f, 7}, {8, -8}, {-8, -8}});
            p.Plate(coat, Palette::kWhite, Palette::kWhite);
            p.Plate(P::Box(1.5f, -4, 4.5f, 4), Palette::kWhite, Palette::kWhite);
            p.Line({0.5f, 6.5f}, {0.5f, -7.5f}, 0.8f, kWhiteShade);
            return;
        }
        case Kind::UpArm:
            p.Plate(Sleeve(-8.8f, 8.8f), Palette::kWhite, Palette::kWhite);
            return;
        case Kind::Forearm:
            return;
        case Kind::Thigh:
            // Scrub trousers in the side's colour, the coat's hem over them.
            p.TrimPlate(Sleeve(-10, 10), 1.0f, 1.0f);
            p.Plate(P::Round(-4.5f, 3, 9, 7, 1.2f), Palette::kWhite, Palette::kWhite);
            return;
        case Kind::Shin:
            p.TrimPlate(Sleeve(-11.5f, 10.5f), 1.0f, 1.0f);
            p.Plate(Shoe(8), Palette::kWhite, Palette::kWhite);
            p.Fill(P::Box(-4, -15.5f, 12, 1.4f), kWhiteShade);
            return;
    }
}

void Swat(Kind k, P& p) {
    switch (k) {
        case Kind::Head: {
            Shape helmet = HeadTop(0.5f, 1.3f).Union(P::Round(-9.3f, -4, 6, 6, 2));
            p.Plate(helmet, kNavy, kNavyLight);
            p.Plate(P::Round(0, 4.5f, 9.5f, 3.5f, 1.5f), Palette::kMetalDark, kVisor);  // visor up
            p.TrimFill(P::Box(-8, 2, 7, 1.6f), 1.0f);
            p.Line({-2, 0.5f}, {1.5f, -6.5f}, 1, Palette::kBlack);
            return;
        }
        case Kind::Body1: {
            p.Plate(TorsoBox(k, 0.9f), kNavy, kNavyLight);
            p.Plate(P::Round(1.5f, -6, 5, 5.5f, 1), kNavyLight, kNavyLight);
            p.TrimPlate(P::Box(2.5f, 1.5f, 4.5f, 3.5f), 1.0f);  // the side's badge
            p.Fill(P::Box(3.5f, 2.5f, 2.5f, 1.5f), Palette::kWhite);
            return;
        }
        case Kind::Body2:
            p.Plate(TorsoBox(k, 0.9f), kNavy, kNavyLight);
            for (float x : {-4.5f, -0.5f, 3.0f})
                p.Plate(P::Round(x, -3, 3.2f, 5.5f, 0.8f), kNavyLight, kNavyLight);
            return;
        case Kind::Body3:
            p.Plate(TorsoBox(k, 0.6f), kNavy, kNavyLight);
            p.Plate(P::Box(-6.6f, 2, 13.2f, 3), Palette::kBlack, Palette::kBlackLight);
            p.Plate(P::Round(-7.5f, -6, 4.5f, 8, 1), Palette::kBlack,
                    Palette::kBlackLight);  // holster
            return;
        case Kind::UpArm:
            p.Plate(Sleeve(-8.5f, 8.5f), kNavy, kNavyLight);
            p.TrimPlate(P::Round(-3, 1.5f, 6, 4.5f, 1), 1.0f);
            return;
        case Kind::Forearm:
            p.Plate(Sleeve(-4.5f, 9.5f), kNavy, kNavyLight);
            p.Plate(P::Round(-4, 4.5f, 8, 4.5f, 2), Palette::kBlack,
                    Palette::kBlackLight);  // elbow pad
            p.Plate(P::Round(-3.8f, -10, 7.6f, 6, 2.6f), Palette::kBlack, Palette::kBlackLight);
            return;
        case Kind::Thigh:
            p.Plate(Sleeve(-10, 10), kNavy, kNavyLight);
            p.Plate(P::Round(-1, -3, 4.8f, 5, 1), kNavyLight, kNavyLight);
            return;
        case Kind::Shin:
            p.Plate(Sleeve(-3, 10.5f), kNavy, kNavyLight);
            p.Plate(P::Round(-0.5f, 4, 5, 6, 2), Palette::kBlack,
                    Palette::kBlackLight);  // knee pad
            p.Plate(Boot(-2), Palette::kBlack, Palette::kBlackLight);
            p.Fill(P::Box(-4, -15.5f, 12, 1.3f), Palette::kOutline);
            return;
    }
}

// Satan: obsidian plates cracked with fire, horns, a tail; the side's colour in the gems.
void Cracks(P& p, std::initializer_list<std::pair<Vector2, Vector2>> lines) {
    for (auto [a, b] : lines)
        p.Line(a, b, 0.8f, Palette::kFire);
}
void Satan(Kind k, P& p) {
    switch (k) {
        case Kind::Head: {
            Shape mask = HeadShape().Grow(0.6f).Intersect(P::Box(-20, -1.5f, 40, 20));
            p.Plate(mask, kObsidian, kObsidianLight);
            // Two horns curving up and out of the mask.
            for (float s : {-1.0f, 1.0f}) {
                float x = s < 0 ? -4.0f : 3.5f;
                Shape horn = P::Poly({{x - 2.5f, 7},
                                      {x + 2.5f, 7.5f},
                                      {x + 1.8f + s * 1.5f, 11},
                                      {x + s * 4.5f, 16},
                                      {x - 1 + s * 1.5f, 11}});
                p.Plate(horn, kHorn, kHorn);
                p.Fill(horn.Grow(-0.8f).Intersect(P::Box(-20, 10, 40, 1)), kHornShade);
            }
            p.Fill(P::Poly({{2, 2}, {5.5f, 1.5f}, {4.5f, 3.5f}}), Palette::kFireLight);  // eye
            p.Fill(P::Poly({{5.5f, 4.5f}, {9, 5.5f}, {5, 5.8f}}), kObsidianLight);       // brow
            p.Plate(P::Poly({{3, -8}, {6.5f, -8}, {4.5f, -12.5f}}), kObsidian);          // beard
            return;
        }
        case Kind::Body1: {
            p.Plate(TorsoBox(k, 0.9f), kObsidian, kObsidianLight);
            Cracks(p, {{{-4, 5}, {-1, 0}}, {{-1, 0}, {-3, -5}}, {{-1, 0}, {2, -2}}});
            p.TrimPlate(P::Poly({{3.5f, 3}, {6, 0.5f}, {3.5f, -2}, {1, 0.5f}}), 1.0f, 1.0f);
            return;
        }
        case Kind::Body2:
            p.Plate(TorsoBox(k, 0.9f), kObsidian, kObsidianLight);
            Cracks(p, {{{-3, 5}, {0, 1}}, {{0, 1}, {4, 2}}, {{0, 1}, {-2, -4}}});
            return;
        case Kind::Body3: {
            // The tail, curling up behind, and a belt with the side's gem.
            Shape tail = Shape::Polyline({{-6, -2}, {-11, -6}, {-14, -2}, {-13, 4}}, 1.6f);
            p.Plate(tail, kObsidian);
            p.Plate(P::Poly({{-13, 3}, {-15.5f, 5}, {-13, 8.5f}, {-10.5f, 5}}), Palette::kBloodDark,
                    Palette::kFire);
            Shape skirt = P::Poly({{-6.5f, 6},
                                   {6.5f, 6},
                                   {7.5f, -7},
                                   {4, -4},
                                   {1, -7.5f},
                                   {-2, -4},
                                   {-5, -7.5f},
                                   {-7.5f, -4}});
            p.Plate(skirt, kObsidian, kObsidianLight);
            p.Plate(P::Box(-6.8f, 2.5f, 13.6f, 3), Palette::kBlack, Palette::kBlackLight);
            p.TrimPlate(P::Disc(3, 4, 1.7f), 1.0f);
            return;
        }
        case Kind::UpArm: {
            Shape pauldron = P::Round(-4.8f, -1, 9.6f, 10, 4);
            p.Plate(P::Poly({{-3, 7}, {0, 7}, {-2.5f, 13}}), kHorn, kHorn);  // spike
            p.Plate(pauldron, kObsidian, kObsidianLight);
            Cracks(p, {{{-3, 4}, {2, 2}}});
            return;
        }
        case Kind::Forearm:
            p.Plate(Sleeve(-5, 6, 7.4f), kObsidian, kObsidianLight);
            for (float x : {-2.0f, 0.5f, 3.0f})  // claws
                p.Plate(P::Poly({{x - 1, -8}, {x + 1, -8}, {x + 0.5f, -11.5f}}), kHorn);
            Cracks(p, {{{-2, 4}, {1, -3}}});
            return;
        case Kind::Thigh:
            p.Plate(Sleeve(-9, 9.5f), kObsidian, kObsidianLight);
            Cracks(p, {{{-2, 6}, {1, 0}}, {{1, 0}, {-1, -5}}});
            return;
        case Kind::Shin: {
            p.Plate(Sleeve(-11, 9.5f), kObsidian, kObsidianLight);
            Shape hoof = P::Round(-3.5f, -15.5f, 9, 6, 1.5f);
            p.Plate(hoof, Palette::kBlack, Palette::kBlackLight);
            p.Fill(P::Box(1.5f, -15.5f, 1, 4), Palette::kOutline);  // the cloven hoof
            Cracks(p, {{{-1, 7}, {1, 0}}});
            return;
        }
    }
}

using SetPainter = void (*)(Kind, P&);

SetPainter PainterOf(ArmorSet set) {
    switch (set) {
        case ArmorSet::Military:
            return &Military;
        case ArmorSet::Iron:
            return &Iron;
        case ArmorSet::Dracula:
            return &Dracula;
        case ArmorSet::Leather:
            return &Leather;
        case ArmorSet::Samurai:
            return &Samurai;
        case ArmorSet::Roman:
            return &Roman;
        case ArmorSet::Persiden:
            return &Persiden;
        case ArmorSet::Star:
            return &Star;
        case ArmorSet::China:
            return &China;
        case ArmorSet::Mask:
            return &Mask;
        case ArmorSet::WW:
            return &WW;
        case ArmorSet::Suit:
            return &Suit;
        case ArmorSet::docter:
            return &Docter;
        case ArmorSet::swat:
            return &Swat;
        case ArmorSet::Satan:
            return &Satan;
    }
    return &Iron;
}

}  // namespace

PieceLook ArmorArt::Piece(ArmorSet set, BodyPart part, Vector2 pivot, const std::string& name) {
    static std::map<std::string, PieceLook> painted;
    auto it = painted.find(name);
    if (it != painted.end()) return it->second;
    Kind k = KindOf(part);
    PiecePainter p(Canvas(k));
    PainterOf(set)(k, p);
    return painted[name] = p.Finish(name, pivot);
}

}  // namespace rf
