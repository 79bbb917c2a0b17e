/*
 * Paints each picture from simple shapes on a small canvas whose x axis runs from the grip toward
 * the point. Each public method opens a painter over a fixed rectangle, lays the parts down from
 * back to front and ends with Finish, which takes a picture name and the origin. Results stay in
 * static variables, so a picture is painted at its first request and the kept one is returned
 * afterwards. Weapon passes the painter to PaintWeapon, which builds many kinds from the shared
 * hilt, guard, blade and shaft helpers. Later shapes cover earlier ones, so the order of the calls
 * is part of each picture.
 */
#include "game/content/MeleeArt.h"

#include <map>
#include <string>

#include "game/content/Palette.h"

namespace rf {
namespace {

using P = PiecePainter;
using ST = StabbingType;

constexpr Color kWoodLight = Color::Hex(0xC08A52);
constexpr Color kLightBlue = Color::Hex(0x40C4FF);
constexpr Color kLightRed = Color::Hex(0xFF5252);
// The two glow colours have an alpha of 0.45, so what lies behind a light blade shows through its
// wide outer layer. The core colours above are laid over them.
constexpr Color kGlowBlue = Color{0.25f, 0.77f, 1.0f, 0.45f};
constexpr Color kGlowRed = Color{1.0f, 0.32f, 0.32f, 0.45f};
constexpr Color kViolet = Color::Hex(0xB39DDB);
constexpr Color kVioletLight = Color::Hex(0xD1C4E9);
constexpr Color kCerberus = Color::Hex(0xD84315);
constexpr Color kCerberusLight = Color::Hex(0xFF7043);
constexpr Color kChain = Color::Hex(0xC62828);
constexpr Color kSawBody = Color::Hex(0xFFB300);
constexpr Color kSawLight = Color::Hex(0xFFD54F);
constexpr Color kIceDeep = Color::Hex(0x4FC3F7);
constexpr Color kCrimson = Color::Hex(0x8E0E1C);
constexpr Color kCrimsonLight = Color::Hex(0xD23345);
constexpr Color kGuitarBody = Color::Hex(0xD35400);
constexpr Color kGuitarLight = Color::Hex(0xF39C12);
constexpr Color kCandyPink = Color::Hex(0xFF80AB);
constexpr Color kCandyMint = Color::Hex(0x69F0AE);
constexpr Color kCandyLemon = Color::Hex(0xFFEE58);

// A hilt: the handle wrapped in the side's colour, from x -4 to 1.
void Hilt(P& p, float half = 0.9f) {
    // Round and Box take a start corner and a size, not two corners: from x -4 a width of 5 ends
    // at 1, and from y -half a height of half * 2 is centred on the axis.
    p.Plate(P::Round(-4, -half, 5, half * 2, 0.6f), Palette::kWoodDark, Palette::kWood);
    // The two wraps cover x -3 to -2 and -1 to 0, leaving wood visible between them.
    p.TrimFill(P::Box(-3, -half, 1, half * 2), 0.8f);
    p.TrimFill(P::Box(-1, -half, 1, half * 2), 0.8f);
}

// A straight blade from x 2 to `tip`, `half` wide, pointed.
void StraightBlade(P& p, float tip, float half, Color fill, Color light) {
    // The blade keeps its full width until 3 units before the tip. With tip 20 and half 1.1 the
    // sides run straight to x 17 and then meet at (20, 0). The tip must lie beyond x 5, or the
    // shoulders would fall behind the start at x 2.
    p.Plate(P::Poly({{2, -half}, {tip - 3, -half}, {tip, 0}, {tip - 3, half}, {2, half}}), fill,
            light);
}

// The crosspiece reaches from x 0.5 to 2, bridging the end of the hilt at 1 and the start of the
// blade at 2. The weapons here draw it after the hilt and before the blade.
void Guard(P& p, float half, Color c, Color light) {
    p.Plate(P::Box(0.5f, -half, 1.5f, half * 2), c, light);
}

// A shaft from x -4 to `end`.
void Shaft(P& p, float end, Color c = Palette::kWood, Color light = kWoodLight) {
    // The width is end + 4 because the shaft starts at -4: an end of 20 gives a width of 24. Heads
    // start a little before `end`, so no gap opens at the joint.
    p.Plate(P::Round(-4, -0.8f, end + 4, 1.6f, 0.7f), c, light);
    p.TrimFill(P::Box(-3, -0.8f, 2, 1.6f), 0.8f);
}

// Draws one weapon into the painter it is given and returns nothing. The switch has no default, so
// a value without a case leaves the canvas empty; a new kind needs its own case here and must fit
// the canvas chosen in Weapon.
void PaintWeapon(ST kind, P& p) {
    switch (kind) {
        // Both kinds get the same drawing, but Weapon keeps them apart because its key is the
        // kind.
        case ST::Point_2:
        case ST::Woonden:
            Hilt(p);
            Guard(p, 2.0f, Palette::kWoodDark, Palette::kWoodDark);
            StraightBlade(p, 20, 1.1f, Palette::kWood, kWoodLight);
            break;
        case ST::Knife:
            Hilt(p, 0.8f);
            // The top edge stays at y 1 all the way to the point, while the lower edge climbs from
            // -0.6 at x 9 to meet it at x 12. That makes a straight back and a single cutting
            // edge.
            p.Plate(P::Poly({{1, -0.8f}, {9, -0.6f}, {12, 1}, {1, 1}}), Palette::kMetal,
                    Palette::kMetalLight);
            break;
        case ST::Sword:
            Hilt(p);
            p.Plate(P::Disc(-4.5f, 0, 1.2f), Palette::kGold, Palette::kGold);
            Guard(p, 2.5f, Palette::kGold, Palette::kGoldDark);
            StraightBlade(p, 26, 1.2f, Palette::kMetal, Palette::kMetalLight);
            // The bright strip covers x 3 to 22 and stops before the blade starts to narrow at 26
            // - 3 = 23, so it stays inside the metal.
            p.Fill(P::Box(3, -0.2f, 19, 0.4f), Palette::kWhite);
            break;
        case ST::Axe:
            Shaft(p, 20);
            p.Plate(P::Poly({{14, 0.5f}, {18, 5}, {21, 5.5f}, {21, -4.5f}, {18, -4}, {14, -1}}),
                    Palette::kMetal, Palette::kMetalLight);
            // The white edge fills the last unit of the head, x 20 to 21. Its height, -4 to 5,
            // stays within the head, which spans -4.5 to 5.5 at x 21.
            p.Fill(P::Box(20, -4, 1, 9), Palette::kWhite);
            break;
        case ST::Pike:
            Shaft(p, 34);
            // The head starts one unit before the shaft ends at 34. Its point at x 40 is the
            // farthest reach of the weapons here, 2 units inside the right border of the canvas.
            p.Plate(P::Poly({{33, -1.5f}, {40, 0}, {33, 1.5f}}), Palette::kMetal,
                    Palette::kMetalLight);
            p.Fill(P::Box(31, -1, 2, 2), Palette::kMetalDark);
            break;
        case ST::Pollase:
            Shaft(p, 32);
            // The head has three parts: a broad blade on the upper side, a spike continuing the
            // shaft to x 37, and a dark hook below that bends back toward the grip.
            p.Plate(P::Poly({{26, 0.5f}, {29, 5}, {32, 5}, {32, -3}, {29, -3}, {26, -0.8f}}),
                    Palette::kMetal, Palette::kMetalLight);
            p.Plate(P::Poly({{32, -1}, {37, 0}, {32, 1}}), Palette::kMetal, Palette::kMetalLight);
            p.Plate(P::Poly({{26, 0}, {23, -3}, {25, -3.5f}, {27, -0.8f}}), Palette::kMetalDark);
            break;
        case ST::ChainSword:
            Hilt(p);
            Guard(p, 2.2f, Palette::kMetalDark, Palette::kMetal);
            p.Plate(P::Box(2, -1.6f, 20, 3.2f), Palette::kMetalDark, Palette::kMetal);
            // Ten teeth on each side start at x 2.5, 4.5 and so on up to 20.5. The last ends at
            // 21.5, just before the pointed end begins at 22. The upper row stands on the blade's
            // edge at 1.6 and the lower one hangs from -1.6.
            for (float x = 2.5f; x < 22; x += 2.0f) {
                p.Fill(P::Box(x, 1.6f, 1, 0.8f), kChain);
                p.Fill(P::Box(x, -2.4f, 1, 0.8f), kChain);
            }
            p.Plate(P::Poly({{22, -1.6f}, {24, 0}, {22, 1.6f}}), Palette::kMetalDark);
            break;
        case ST::ChainSaw:
            p.Plate(P::Round(-5, -3, 9, 6, 1.2f), kSawBody, kSawLight);
            p.Plate(P::Round(-4, 3, 6, 1.4f, 0.6f), Palette::kBlack, Palette::kBlackLight);
            p.TrimFill(P::Box(-3, -1, 5, 1.2f), 0.9f);
            // The bar begins at x 4, exactly where the body ends (-5 + 9), and reaches x 21.
            p.Plate(P::Round(4, -1.8f, 17, 3.6f, 1.8f), Palette::kMetal, Palette::kMetalLight);
            // The eight pairs of teeth start at x 5 to 19, so the last pair ends at 20, one unit
            // before the end of the bar. They sit outside the bar's half height of 1.8.
            for (float x = 5; x < 20; x += 2.0f) {
                p.Fill(P::Box(x, 1.8f, 1, 0.7f), Palette::kBlack);
                p.Fill(P::Box(x, -2.5f, 1, 0.7f), Palette::kBlack);
            }
            break;
        case ST::Hammer:
            Shaft(p, 16);
            // The head covers x 14 to 20 and so hides the last two units of the shaft, which ends
            // at 16.
            p.Plate(P::Round(14, -3.5f, 6, 7, 0.8f), Palette::kMetalDark, Palette::kMetal);
            p.Fill(P::Box(15, -3.5f, 1, 7), Palette::kMetalLight);
            break;
        case ST::Stormbreaker:
            Shaft(p, 18, Palette::kWoodDark, Palette::kWood);
            p.Plate(P::Round(13, -2.5f, 5, 5, 0.8f), Palette::kMetalDark, Palette::kMetal);
            p.Plate(P::Poly({{17, 1}, {21, 6}, {24, 5}, {24, -3}, {20, -3}, {17, -1}}),
                    Palette::kMetal, Palette::kMetalLight);
            p.Line({22, 4.5f}, {22, -2.5f}, 0.8f, kLightBlue);
            break;
        case ST::Mace:
            Shaft(p, 14);
            // The link ends at (18, 2), which is 2.5 from the centre of the ball. The ball has a
            // radius of 3.5 and is drawn afterwards, so it covers that end.
            p.Line({14, 0}, {18, 2}, 0.7f, Palette::kMetalDark);
            p.Plate(P::Disc(20.5f, 2, 3.5f), Palette::kMetalDark, Palette::kMetal);
            // These are offsets from the ball's centre. The side where the link comes in has no
            // spike, and the top one reaches y 2 + 4.5 + 0.9 = 7.4, still below the canvas border
            // at 8.
            for (Vector2 d : {Vector2{0, 4.5f}, Vector2{4.5f, 0}, Vector2{0, -4.5f}, Vector2{-3, 3},
                              Vector2{3, 3}, Vector2{3, -3}})
                p.Plate(P::Disc(20.5f + d.x, 2 + d.y, 0.9f), Palette::kMetalLight);
            break;
        case ST::PowerPan:
            p.Plate(P::Round(-4, -0.9f, 12, 1.8f, 0.8f), Palette::kBlack, Palette::kBlackLight);
            p.TrimFill(P::Box(-3, -0.9f, 3, 1.8f), 0.8f);
            p.Plate(Shape::Ellipse({14, 0}, {6.5f, 5.5f}), Palette::kBlack, Palette::kBlackLight);
            // The inner ellipse is raised by 0.5, so the rim is thicker below than above: 2.2 at
            // the bottom against 1.2 at the top.
            p.Fill(Shape::Ellipse({14, 0.5f}, {4.5f, 3.8f}), Palette::kMetalDark);
            break;
        case ST::Scissor:
            // Subtracting the inner circle leaves a ring 1.2 thick, a finger hole with nothing
            // painted in it. As trim, both rings take the colour of the side.
            p.TrimPlate(Shape::Circle({-2, 2}, 2.2f).Subtract(Shape::Circle({-2, 2}, 1.0f)));
            p.TrimPlate(Shape::Circle({-2, -2}, 2.2f).Subtract(Shape::Circle({-2, -2}, 1.0f)));
            p.Plate(P::Poly({{0, 1.5f}, {13, 0.4f}, {13, 1}, {1, 2.6f}}), Palette::kMetal,
                    Palette::kMetalLight);
            // This is the first blade with each y negated, so a change to one has to be made to
            // the other as well.
            p.Plate(P::Poly({{0, -1.5f}, {13, -0.4f}, {13, -1}, {1, -2.6f}}), Palette::kMetal,
                    Palette::kMetalLight);
            p.Plate(P::Disc(1, 0, 1), Palette::kMetalDark);
            break;
        case ST::Shovel:
            Shaft(p, 20);
            p.Plate(P::Poly({{19, -3.5f}, {25, -3}, {28, 0}, {25, 3}, {19, 3.5f}}), Palette::kMetal,
                    Palette::kMetalLight);
            break;
        case ST::LightBlue:
        case ST::LightRed: {
            // The two kinds differ only in this pair of colours; the shapes below are shared.
            Color core = kind == ST::LightBlue ? kLightBlue : kLightRed;
            Color glow = kind == ST::LightBlue ? kGlowBlue : kGlowRed;
            p.Plate(P::Round(-4, -1.2f, 6, 2.4f, 0.6f), Palette::kMetal, Palette::kMetalLight);
            p.Fill(P::Box(-3, -1.2f, 1, 2.4f), Palette::kBlack);
            // Glow, core and white centre get narrower (half heights 1.8, 0.9 and 0.3) and one
            // unit shorter each time, ending at x 27, 26 and 25. Drawn in another order, a wider
            // layer would cover a narrower one.
            p.Fill(P::Round(2, -1.8f, 25, 3.6f, 1.8f), glow);
            p.Fill(P::Round(2, -0.9f, 24, 1.8f, 0.9f), core);
            p.Fill(P::Round(2, -0.3f, 23, 0.6f, 0.3f), Palette::kWhite);
            break;
        }
        case ST::Arbiter:
            Hilt(p);
            Guard(p, 3, Palette::kGold, Palette::kGoldDark);
            p.Plate(P::Poly({{2, -1.5f}, {20, -1.5f}, {28, 1.5f}, {20, 2.5f}, {2, 1.5f}}), kViolet,
                    kVioletLight);
            p.Line({4, 0.3f}, {22, 0.3f}, 0.6f, Palette::kWhite);
            break;
        case ST::Cerberus:
            Hilt(p);
            Guard(p, 3, Palette::kBlack, Palette::kBlackLight);
            p.Plate(P::Poly({{2, -2}, {24, -1}, {27, 0}, {24, 1}, {2, 2}}), kCerberus,
                    kCerberusLight);
            for (float x : {6.0f, 12.0f, 18.0f})
                p.Plate(P::Poly({{x, 1.8f}, {x + 2, 3.5f}, {x + 3, 1.5f}}), Palette::kBlack);
            break;
        case ST::Dual_Sword:
            Hilt(p);
            Guard(p, 2.2f, Palette::kMetalDark, Palette::kMetal);
            StraightBlade(p, 20, 1.0f, Palette::kMetal, Palette::kMetalLight);
            // The rear blade is written out by hand because StraightBlade can only start at x 2
            // and run forward. It reaches back to x -20, farther than the other weapons, and is
            // the reason the canvas starts at -22.
            p.Plate(P::Poly({{-4, 0.5f}, {-18, 0.8f}, {-20, 0}, {-18, -0.8f}, {-4, -0.5f}}),
                    Palette::kMetal, Palette::kMetalLight);
            break;
        case ST::Ruyi:
            p.Plate(P::Round(-12, -0.9f, 34, 1.8f, 0.9f), Palette::kGold, Palette::kGoldDark);
            // The end caps overlap the rod by two units and stick out by one: the rod runs from x
            // -12 to 22, the caps from -13 to -10 and from 20 to 23. The grip at 0 is therefore
            // not the middle of the staff.
            p.Plate(P::Round(-13, -1.5f, 3, 3, 0.8f), Palette::kBlood, Palette::kBloodDark);
            p.Plate(P::Round(20, -1.5f, 3, 3, 0.8f), Palette::kBlood, Palette::kBloodDark);
            p.TrimFill(P::Box(-2, -0.9f, 3, 1.8f), 0.9f);
            break;
        case ST::ICE:
            Hilt(p);
            Guard(p, 2.5f, kIceDeep, Palette::kIce);
            // The outline swells and narrows along the way, with a half width of 1.4, then 2,
            // about 1 and about 1.7 before the point, which gives the ragged edge.
            p.Plate(P::Poly({{2, -1.4f},
                             {9, -2},
                             {13, -1},
                             {19, -1.8f},
                             {25, 0},
                             {19, 1.6f},
                             {13, 0.8f},
                             {9, 2},
                             {2, 1.4f}}),
                    Palette::kIce, Palette::kWhite);
            p.Line({4, 0}, {21, 0}, 0.5f, kIceDeep);
            break;
        case ST::Blade:
            Hilt(p);
            p.Plate(P::Poly({{1, -1}, {17, -0.6f}, {21, 1}, {17, 1.6f}, {1, 1.4f}}),
                    Palette::kMetal, Palette::kMetalLight);
            break;
        case ST::Yamato:
            p.Plate(P::Round(-6, -0.8f, 7, 1.6f, 0.5f), Palette::kBlack, Palette::kBlackLight);
            p.TrimFill(P::Box(-5, -0.8f, 1, 1.6f), 0.7f);
            p.TrimFill(P::Box(-2.5f, -0.8f, 1, 1.6f), 0.7f);
            p.Plate(Shape::Ellipse({1.2f, 0}, {0.8f, 2.2f}), Palette::kGold, Palette::kGoldDark);
            // Both edges bend upward toward a point at y 1.6, so the blade is curved and its tip
            // lies off the axis of the grip.
            p.Plate(P::Poly({{2, -0.9f}, {26, 0.2f}, {30, 1.6f}, {26, 1.2f}, {2, 0.9f}}),
                    Palette::kMetal, Palette::kMetalLight);
            break;
        case ST::RedCrow:
            Hilt(p);
            Guard(p, 2.5f, Palette::kBlack, Palette::kBlackLight);
            p.Plate(P::Poly({{2, -1.6f}, {16, -1}, {24, 2.5f}, {16, 1.6f}, {2, 1.6f}}), kCrimson,
                    kCrimsonLight);
            p.Plate(P::Poly({{-4, 0.9f}, {-6, 3}, {-5, 0}}), Palette::kBlack);
            break;
        case ST::Guitar:
            p.Plate(P::Round(-2, -0.9f, 16, 1.8f, 0.5f), Palette::kWoodDark, Palette::kWood);
            p.Plate(P::Round(13, -1.4f, 4, 2.8f, 0.6f), Palette::kBlack, Palette::kBlackLight);
            // Joining the two ellipses first makes the body one shape, so no border runs across
            // the part where they overlap, x -10.5 to -6. The body lies behind the origin, which
            // puts the grip on the neck.
            p.Plate(Shape::Ellipse({-6, 0}, {4.5f, 4}).Union(Shape::Ellipse({-11, 0}, {5, 5})),
                    kGuitarBody, kGuitarLight);
            p.Fill(P::Disc(-6.5f, 0, 1.3f), Palette::kBlack);
            p.TrimFill(P::Box(-13, -1.2f, 2, 2.4f), 0.9f);
            p.Line({-11, 0}, {16, 0}, 0.3f, Palette::kWhite);
            break;
        case ST::Gloves:
            p.Plate(P::Round(-4, -2.5f, 4, 5, 1.2f), Palette::kWhite, Palette::kWhite);
            p.TrimPlate(Shape::Ellipse({3.5f, 0}, {4.5f, 4}), 1.0f, 1.0f);
            p.TrimPlate(Shape::Ellipse({2, 3.2f}, {2, 1.4f}), 0.8f);
            break;
        // Count marks the end of the list and has no picture. Asking for it yields an empty
        // canvas, which is kept like the others.
        case ST::Count:
            break;
    }
}

}  // namespace

// Keeps one picture per kind, stored under the number of the enum value. The map is shared by all
// callers and has no lock, so calls must not overlap on different threads.
PieceLook MeleeArt::Weapon(StabbingType kind) {
    static std::map<int, PieceLook> painted;
    int key = static_cast<int>(kind);
    auto it = painted.find(key);
    if (it != painted.end()) return it->second;
    // The canvas covers x -22 to 42 and y -8 to 8 for each weapon. One size suits the rear blade
    // on the left as well as the longest pike on the right.
    P p(Rect(-22, -8, 64, 16));
    PaintWeapon(kind, p);
    // The number goes into the name as well, so kind 3 becomes "melee_3" and no two kinds share a
    // name.
    return painted[key] = p.Finish("melee_" + std::to_string(key), {0, 0});
}

// The lambda that fills the static runs once, at the first call; later calls return the same look.
// The other pictures without a parameter work the same way.
PieceLook MeleeArt::FlyingSword() {
    // A broad crystal sword with a gold guard, hovering point up beside its owner.
    static PieceLook look = [] {
        P p(Rect(-8, -6, 40, 12));
        Hilt(p, 1.0f);
        p.Plate(P::Disc(-4.5f, 0, 1.3f), Palette::kGold);
        p.Plate(P::Poly({{0.5f, -3.5f}, {2.5f, -1.2f}, {2.5f, 1.2f}, {0.5f, 3.5f}}), Palette::kGold,
                Palette::kGoldDark);
        // A pale halo with an alpha of 0.35 goes under the blade. It is 0.8 wider on each side at
        // the hilt and one unit longer, so it shows only as a rim once the solid blade is painted
        // over it.
        p.Fill(P::Poly({{2, -2.6f}, {24, -1.5f}, {30, 0}, {24, 1.5f}, {2, 2.6f}}),
               Color{0.55f, 0.85f, 1.0f, 0.35f});
        p.Plate(P::Poly({{2, -1.8f}, {24, -1.1f}, {29, 0}, {24, 1.1f}, {2, 1.8f}}), Palette::kIce,
                Palette::kWhite);
        p.Line({3, 0}, {26, 0}, 0.5f, kLightBlue);
        return p.Finish("flying_sword", {0, 0});
    }();
    return look;
}

PieceLook MeleeArt::Claymore() {
    // A curved olive box on two legs; its face (toward +x) carries the side's band.
    static PieceLook look = [] {
        P p(Rect(-6, -4, 12, 12));
        p.Line({-2, -3}, {-3.5f, -4}, 0.7f, Palette::kMetalDark);
        p.Line({2, -3}, {3.5f, -4}, 0.7f, Palette::kMetalDark);
        p.Plate(P::Poly({{-4, -3}, {4, -3}, {5, 5}, {1, 6}, {-1, 6}, {-5, 5}}), Palette::kOlive,
                Color::Hex(0x8C9C55));
        // At y 1 the sloping sides of the box stand at x -4.5 and 4.5. The band runs from -4 to
        // 4.5, so it touches the front face but stops short of the back.
        p.TrimFill(P::Box(-4, 1, 8.5f, 1.2f), 0.9f);
        p.Fill(P::Box(-1, 6, 2, 1.2f), Palette::kMetalDark);
        p.Pixel(0, 3.5f, Palette::kRed);
        return p.Finish("claymore", {0, 0});
    }();
    return look;
}

PieceLook MeleeArt::Flame() {
    // A tongue of flame along +x from the mouth.
    static PieceLook look = [] {
        P p(Rect(0, -7, 48, 14));
        // Three see-through ellipses lie inside one another with half heights 6, 4 and 2. They end
        // at x 47, 37 and 22, so the flame is palest and densest near the mouth and fades to plain
        // fire colour at the far end.
        p.Fill(Shape::Ellipse({24, 0}, {23, 6}), Palette::kFire.WithAlpha(0.75f));
        p.Fill(Shape::Ellipse({20, 0}, {17, 4}), Palette::kFireLight.WithAlpha(0.85f));
        p.Fill(Shape::Ellipse({12, 0}, {10, 2}), Palette::kWhite.WithAlpha(0.8f));
        return p.Finish("mutant_flame", {0, 0});
    }();
    return look;
}

PieceLook MeleeArt::Hatchet() {
    static PieceLook look = [] {
        P p(Rect(-6, -6, 14, 12));
        // The handle runs from x -5 to 5, so the origin is its middle and not a point near the
        // rear end as on the long weapons.
        p.Plate(P::Round(-5, -0.7f, 10, 1.4f, 0.6f), Palette::kWood, kWoodLight);
        p.TrimFill(P::Box(-4.5f, -0.7f, 2, 1.4f), 0.8f);
        p.Plate(P::Poly({{2, 0.5f}, {4, 4.5f}, {6.5f, 4.5f}, {6.5f, -3}, {4, -3}, {2, -0.7f}}),
                Palette::kMetal, Palette::kMetalLight);
        return p.Finish("hatchet", {0, 0});
    }();
    return look;
}

// Looks 0 and 1 have their own drawings and all other numbers give the cane. The number is still
// the key, so 2 and 7 would be painted and kept separately, as "candy_2" and "candy_7".
PieceLook MeleeArt::Candy(int look) {
    static std::map<int, PieceLook> painted;
    auto it = painted.find(look);
    if (it != painted.end()) return it->second;
    P p(Rect(-6, -4, 12, 8));
    switch (look) {
        case 0:  // a wrapped sweet
            // The wrapper ends come first: their inner points at x -2.5 and 2.5 disappear under
            // the sweet, which is 3 wide to each side.
            p.Plate(P::Poly({{-5.5f, -2.5f}, {-2.5f, 0}, {-5.5f, 2.5f}}), kCandyPink);
            p.Plate(P::Poly({{5.5f, -2.5f}, {2.5f, 0}, {5.5f, 2.5f}}), kCandyPink);
            p.Plate(Shape::Ellipse({0, 0}, {3, 2.3f}), kCandyPink, Palette::kWhite);
            break;
        case 1:  // a lollipop
            p.Plate(P::Box(-5, -0.4f, 4, 0.8f), Palette::kWhite);
            p.Plate(P::Disc(1.5f, 0, 3.2f), kCandyMint, Palette::kWhite);
            p.Line({0, -1.5f}, {3, 1.5f}, 0.6f, Palette::kWhite);
            break;
        default:  // a striped cane
            p.Plate(P::Round(-5, -1, 9, 2, 1), Palette::kWhite);
            // Each stripe leans one unit to the right from bottom to top. The last one, starting
            // at x 1, ends at 3 and so stays on the stick, which ends at 4.
            for (float x : {-4.0f, -1.5f, 1.0f})
                p.Fill(P::Poly({{x, -1}, {x + 1, -1}, {x + 2, 1}, {x + 1, 1}}), Palette::kRed);
            p.Plate(Shape::Circle({4, 1.5f}, 2.2f).Subtract(Shape::Circle({4, 1.5f}, 1.0f)),
                    kCandyLemon);
            break;
    }
    return painted[look] = p.Finish("candy_" + std::to_string(look), {0, 0});
}

}  // namespace rf
