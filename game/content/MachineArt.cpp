#include "game/content/MachineArt.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/content/Palette.h"
#include "game/content/PiecePainter.h"

namespace rf {
namespace {

using P = PiecePainter;

struct Side {
    Color main, light;
};

constexpr Color kRivet = Color::Hex(0x3A3F47);
constexpr Color kGlass = Color::Hex(0x9FD8F0);

void Rivets(P& p, float x0, float x1, float y, float gap) {
    for (float x = x0; x <= x1; x += gap)
        p.Fill(P::Disc(x, y, 0.8f), kRivet);
}

void Wheel(P& p, Side s) {
    p.Plate(P::Disc(0, 0, 8), Palette::kMetalDark, Palette::kMetal);
    p.Plate(P::Disc(0, 0, 6.5f), Palette::kWood, Palette::kWood);
    for (float a : {0.0f, 60.0f, 120.0f}) {
        const float r = a * 3.14159265f / 180.0f;
        p.Line({-6 * std::cos(r), -6 * std::sin(r)}, {6 * std::cos(r), 6 * std::sin(r)}, 1.4f,
               Palette::kWoodDark);
    }
    p.Plate(P::Disc(0, 0, 2.2f), s.main, s.light);
}

void RoadWheel(P& p, Side s) {
    p.Plate(P::Disc(0, 0, 5), Palette::kMetalDark, Palette::kMetal);
    p.Fill(P::Disc(0, 0, 3.2f), Palette::kMetal);
    p.Line({-3, 0}, {3, 0}, 1.0f, kRivet);
    p.Plate(P::Disc(0, 0, 1.6f), s.main, s.light);
}

void BallistaBody(P& p, Side s) {
    // Base beam and the post that carries the rail.
    p.Plate(P::Round(-32, 2, 64, 6, 1.5f), Palette::kWoodDark, Palette::kWood);
    p.Plate(P::Poly({{-8, 7}, {4, 7}, {2, 18}, {-6, 18}}), Palette::kWood, Palette::kWood);
    // The shield panel in the side's colour, with iron bands.
    p.Plate(P::Round(-20, 5, 18, 10, 2), s.main, s.light);
    p.Line({-20, 10}, {-2, 10}, 1.0f, Palette::kMetalDark);
    Rivets(p, -17, -4, 13, 4.5f);
    // The rail, a little raised toward the front.
    p.Plate(P::Poly({{-30, 16}, {24, 18}, {24, 22}, {-30, 20}}), Palette::kWood, Palette::kWood);
    // The bow: two iron arms bent back from the front of the rail, and the string.
    Shape bow = Shape::Polyline({{12, 34}, {20, 28}, {23, 20}, {20, 12}, {12, 6}}, 2.6f);
    p.Plate(bow, Palette::kMetalDark, Palette::kMetal);
    p.Line({12, 34}, {-10, 20}, 0.7f, Palette::kBone);
    p.Line({12, 6}, {-10, 20}, 0.7f, Palette::kBone);
    // Winch at the back.
    p.Plate(P::Disc(-26, 20, 3.2f), Palette::kMetalDark, Palette::kMetal);
    p.Line({-26, 20}, {-30, 25}, 1.2f, Palette::kWoodDark);
}

void TrebuchetFrame(P& p, Side s) {
    p.Plate(Shape::Polyline({{-26, 4}, {0, 60}, {26, 4}}, 4.5f), Palette::kWoodDark,
            Palette::kWood);
    p.Plate(Shape::Segment({-13, 30}, {13, 30}, 3.0f), Palette::kWood, Palette::kWood);
    p.Plate(P::Round(-36, 0, 72, 7, 2), Palette::kWoodDark, Palette::kWood);
    p.Plate(P::Round(-22, 1.5f, 44, 4, 1), s.main, s.light);
    Rivets(p, -30, 30, 3.5f, 10);
    p.Plate(P::Disc(0, 60, 3.5f), Palette::kMetalDark, Palette::kMetal);
    // A pennant of the side on a short pole.
    p.Line({0, 63}, {0, 72}, 1.0f, Palette::kWoodDark);
    p.Plate(P::Poly({{0, 72}, {-9, 69.5f}, {0, 67}}), s.main, s.light);
}

void TrebuchetArm(P& p, Side s) {
    p.Plate(P::Poly({{-16, -2.5f}, {52, -1.2f}, {52, 1.2f}, {-16, 2.5f}}), Palette::kWood,
            Palette::kWood);
    // The counterweight box hangs from the short end.
    p.Line({-14, 0}, {-14, -7}, 1.2f, Palette::kMetalDark);
    p.Plate(P::Round(-21, -17, 14, 11, 1.5f), s.main, s.light);
    p.Line({-21, -11.5f}, {-7, -11.5f}, 1.0f, Palette::kMetalDark);
    Rivets(p, -18, -10, -8, 4);
    // The sling's cup at the long end.
    p.Plate(P::Round(49, -3, 6, 6, 2), Palette::kLeatherDark, Palette::kLeather);
    p.Plate(P::Disc(0, 0, 2.5f), Palette::kMetalDark, Palette::kMetal);
}

void CanonCarriage(P& p, Side s) {
    p.Plate(P::Poly({{-28, 0}, {14, 0}, {10, 14}, {-20, 9}}), Palette::kWoodDark, Palette::kWood);
    p.Plate(P::Poly({{-24, 2}, {8, 2}, {6, 7}, {-20, 5}}), s.main, s.light);
    Rivets(p, -20, 4, 4.5f, 6);
    // The trail rests on the ground behind.
    p.Plate(P::Round(-34, -1, 10, 4, 1.5f), Palette::kWoodDark, Palette::kWood);
}

void CanonBarrel(P& p, Side s) {
    p.Plate(P::Disc(-13, 0, 4.5f), Palette::kMetalDark, Palette::kMetal);
    p.Plate(P::Poly({{-13, -5.5f}, {30, -3.8f}, {30, 3.8f}, {-13, 5.5f}}), Palette::kBlackLight,
            Palette::kMetalDark);
    p.Plate(P::Round(28, -4.6f, 4, 9.2f, 1), Palette::kBlackLight, Palette::kMetalDark);
    p.Plate(P::Round(2, -5, 4, 10, 1), s.main, s.light);
    p.Plate(P::Disc(0, 0, 2), Palette::kMetalDark, Palette::kMetal);
}

void HwachaCart(P& p, Side s) {
    // Handles behind, the bed, and the rack of rocket tubes tilted up toward the front.
    p.Plate(Shape::Polyline({{-24, 6}, {-40, 2}, {-44, 1}}, 2.2f), Palette::kWoodDark,
            Palette::kWood);
    p.Plate(P::Round(-26, 2, 50, 6, 1.5f), Palette::kWoodDark, Palette::kWood);
    Shape rack = P::Round(-18, 8, 40, 18, 2).Rotated({0, 8}, 10);
    p.Plate(rack, s.main, s.light);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 7; ++col) {
            Vector2 c{-13.0f + 5.5f * col, 11.5f + 3.8f * row};
            p.Fill(P::Disc(c.x, c.y, 1.2f).Rotated({0, 8}, 10), Palette::kOutline);
        }
    p.Line({-18, 17}, {22, 24}, 1.0f, Palette::kWoodDark);
}

void TankHull(P& p, Side s) {
    // The track belt, its teeth, the hull and its armour skirt.
    p.Plate(P::Round(-48, -13, 96, 15, 7), Palette::kBlack, Palette::kBlackLight);
    for (float x = -42; x <= 42; x += 6)
        p.Fill(P::Box(x, -13.5f, 3, 1.5f), Palette::kBlackLight);
    p.Plate(P::Poly({{-46, 1}, {46, 1}, {40, 16}, {-42, 16}}), s.main, s.light);
    p.Plate(P::Round(-44, 0, 88, 5, 1), Palette::kOlive, Palette::kOlive);
    Rivets(p, -40, 40, 2.5f, 8);
    p.Line({-30, 9}, {30, 9}, 0.8f, Palette::kOutline);
    // Headlight and exhaust.
    p.Plate(P::Round(40, 9, 4, 4, 1.5f), Palette::kGold, Palette::kGold);
    p.Plate(P::Round(-46, 12, 5, 3, 1), Palette::kMetalDark, Palette::kMetal);
}

void TankTurret(P& p, Side s) {
    p.Plate(P::Poly({{-18, 0}, {16, 0}, {12, 12}, {-14, 13}}), s.main, s.light);
    p.Plate(P::Round(-8, 12, 10, 3.5f, 1.5f), Palette::kMetalDark, Palette::kMetal);  // hatch
    p.Line({-16, 4}, {13, 4}, 0.8f, Palette::kOutline);
    Rivets(p, -12, 8, 7.5f, 5);
    p.Line({-12, 15}, {-16, 24}, 0.8f, Palette::kMetalDark);  // antenna
}

void TankBarrel(P& p, Side s) {
    p.Plate(P::Round(-4, -3.5f, 9, 7, 1.5f), Palette::kMetalDark, Palette::kMetal);  // mantlet
    p.Plate(P::Box(4, -1.8f, 30, 3.6f), Palette::kMetalDark, Palette::kMetal);
    p.Plate(P::Round(31, -2.8f, 6, 5.6f, 1), Palette::kBlackLight, Palette::kMetalDark);
    p.Fill(P::Box(12, -1.8f, 3, 3.6f), s.main);
}

void WalkerBase(P& p, Side s) {
    p.Plate(P::Round(-22, -9, 44, 12, 6), Palette::kBlack, Palette::kBlackLight);
    for (float x = -18; x <= 18; x += 6)
        p.Fill(P::Box(x, -9.5f, 3, 1.5f), Palette::kBlackLight);
    p.Plate(P::Round(-16, 2, 32, 6, 2), s.main, s.light);
}

void WalkerBody(P& p, Side s) {
    p.Plate(P::Round(-10, 0, 20, 9, 2), Palette::kMetalDark, Palette::kMetal);  // hips
    p.Plate(P::Poly({{-11, 8}, {11, 8}, {15, 34}, {-15, 34}}), Palette::kMetalDark,
            Palette::kMetal);
    p.Plate(P::Round(-8, 18, 16, 12, 2), s.main, s.light);  // chest plate
    Rivets(p, -5, 5, 20, 5);
    p.Plate(P::Round(-6, 34, 12, 4, 1), Palette::kMetalDark, Palette::kMetalDark);  // neck
    p.Plate(P::Round(-7, 37, 14, 11, 3), Palette::kMetal, Palette::kMetalLight);    // head
    p.Fill(P::Round(-5, 41, 11, 3, 1.2f), s.light);                                 // visor
    p.Fill(P::Disc(4, 42.5f, 1.2f), Palette::kWhite);
}

void WalkerArm(P& p, Side s) {
    p.Plate(P::Disc(0, 0, 4), Palette::kMetalDark, Palette::kMetal);  // shoulder
    p.Plate(P::Round(-2.5f, -14, 5, 14, 2), Palette::kMetalDark, Palette::kMetal);
    p.Plate(P::Round(-3, -19, 20, 8, 2), Palette::kBlackLight, Palette::kMetalDark);
    for (float y : {-17.0f, -15.0f, -13.0f})
        p.Plate(P::Box(16, y - 0.6f, 12, 1.4f), Palette::kMetalDark, Palette::kMetal);
    p.Plate(P::Round(17, -18.5f, 3, 7, 1), s.main, s.light);
    p.Plate(P::Round(2, -11, 7, 4, 1), Palette::kGold, Palette::kGold);  // ammo box
}

void DroneBody(P& p, Side s) {
    p.Plate(Shape::Segment({-15, 1}, {15, 1}, 2.0f), Palette::kMetalDark, Palette::kMetal);
    p.Plate(P::Round(-9, -3, 18, 7, 3), s.main, s.light);
    p.Fill(P::Round(1, -1, 6, 3, 1.2f), kGlass);
    p.Plate(P::Round(-3, -8, 8, 5, 2), Palette::kMetalDark, Palette::kMetal);  // gun pod
    p.Plate(P::Box(4, -7.5f, 6, 1.8f), Palette::kBlackLight, Palette::kBlackLight);
    for (float x : {-15.0f, 15.0f}) {
        p.Plate(P::Round(x - 1.5f, 1, 3, 3, 1), Palette::kMetalDark, Palette::kMetal);
        p.Plate(P::Round(x - 1, -4, 2, 4, 1), Palette::kMetalDark, Palette::kMetal);  // legs
    }
}

void DroneRotor(P& p, Side) {
    p.Plate(P::Round(-8, -0.8f, 16, 1.6f, 0.8f), Palette::kBlackLight, Palette::kMetalDark);
}

void RobotBody(P& p, Side s) {
    p.Plate(P::Disc(0, 12, 10), Palette::kBlack, Palette::kBlackLight);
    p.Plate(P::Round(-10, 9.5f, 20, 4, 1.5f).Intersect(P::Disc(0, 12, 10)), s.main, s.light);
    p.Fill(P::Disc(4, 16, 1.8f), Palette::kWhite);
    p.Fill(P::Disc(8, 16, 1.5f), Palette::kWhite);
    p.Fill(P::Disc(4.5f, 16, 0.8f), s.light);
    p.Fill(P::Disc(8.4f, 16, 0.7f), s.light);
    // The fuse and its spark, and the little gun on its front.
    p.Plate(P::Round(-2, 21, 4, 3, 1), Palette::kMetalDark, Palette::kMetal);
    p.Line({0, 24}, {-3, 28}, 1.0f, Palette::kLeather);
    p.Fill(P::Disc(-3.5f, 28.5f, 1.6f), Palette::kFire);
    p.Fill(P::Disc(-3.5f, 28.5f, 0.7f), Palette::kFireLight);
    p.Plate(P::Round(6, 6, 10, 3.5f, 1), Palette::kMetalDark, Palette::kMetal);
}

void RobotLeg(P& p, Side s) {
    p.Plate(P::Round(-1.8f, -9, 3.6f, 10, 1.5f), Palette::kMetalDark, Palette::kMetal);
    p.Plate(P::Round(-3, -11, 7, 3, 1.2f), s.main, s.light);
}

void Flash(P& p, Side) {
    p.Fill(P::Poly({{0, -3.5f}, {6, -2}, {13, 0}, {6, 2}, {0, 3.5f}, {3, 0}}), Palette::kFire);
    p.Fill(P::Poly({{1, -2}, {6, -1}, {10, 0}, {6, 1}, {1, 2}}), Palette::kFireLight);
    p.Fill(P::Disc(3, 0, 1.5f), Palette::kWhite);
}

struct Look {
    Rect area;  // piece pixels, origin at the piece's pivot
    void (*paint)(P&, Side);
};

// By MachinePiece.
const std::array<Look, static_cast<int>(MachinePiece::Count)> kLooks = {{
    {Rect(-10, -10, 20, 20), Wheel},        {Rect(-6, -6, 12, 12), RoadWheel},
    {Rect(-36, 0, 64, 37), BallistaBody},   {Rect(-40, -2, 80, 76), TrebuchetFrame},
    {Rect(-24, -19, 82, 23), TrebuchetArm}, {Rect(-36, -3, 52, 19), CanonCarriage},
    {Rect(-19, -7, 53, 14), CanonBarrel},   {Rect(-46, 0, 72, 36), HwachaCart},
    {Rect(-50, -15, 100, 33), TankHull},    {Rect(-20, -2, 38, 28), TankTurret},
    {Rect(-6, -5, 45, 10), TankBarrel},     {Rect(-24, -11, 48, 20), WalkerBase},
    {Rect(-17, -2, 34, 52), WalkerBody},    {Rect(-6, -21, 36, 27), WalkerArm},
    {Rect(-18, -10, 36, 16), DroneBody},    {Rect(-10, -3, 20, 6), DroneRotor},
    {Rect(-13, 0, 31, 32), RobotBody},      {Rect(-5, -13, 11, 16), RobotLeg},
    {Rect(-2, -5, 17, 10), Flash},
}};

}  // namespace

std::shared_ptr<Sprite> MachineArt::Picture(MachinePiece piece, bool left) {
    static std::array<std::array<std::shared_ptr<Sprite>, 2>, kLooks.size()> cache;
    const int k = static_cast<int>(piece);
    if (k < 0 || k >= static_cast<int>(kLooks.size())) return nullptr;
    std::shared_ptr<Sprite>& slot = cache[k][left ? 0 : 1];
    if (slot) return slot;
    const Look& look = kLooks[k];
    P p(look.area);
    look.paint(p, left ? Side{Palette::kGreen, Palette::kGreenLight}
                       : Side{Palette::kRed, Palette::kRedLight});
    PieceLook done =
        p.Finish(std::string("machine_") + std::to_string(k) + (left ? "_L" : "_R"), {0, 0});
    // Painted in one colour set, a piece is one picture.
    slot = done.layers.empty() ? nullptr : done.layers.front().sprite;
    return slot;
}

}  // namespace rf
