#include "game/content/GearArt.h"

#include <cmath>
#include <map>

#include "engine/math/Color.h"
#include "engine/render/Shape.h"
#include "game/content/Palette.h"

namespace rf {
namespace {

using P = PiecePainter;
constexpr Color kWoodLight = Color::Hex(0xC08A52);
constexpr Color kMagic = Color::Hex(0x7E57C2);
constexpr Color kMagicLight = Color::Hex(0xB388FF);
constexpr Color kCopper = Color::Hex(0xC87533);
constexpr Color kCopperLight = Color::Hex(0xE39A5C);
constexpr Color kPumpkin = Color::Hex(0xF28C28);
constexpr Color kPumpkinDark = Color::Hex(0xC0621A);
constexpr Color kStem = Color::Hex(0x5F7F27);
constexpr Color kHunter = Color::Hex(0x8A7F5E);
constexpr Color kHunterLight = Color::Hex(0xB3A67C);
constexpr Color kScreen = Color::Hex(0x8EC9EE);

// ---- shields: drawn upright (u toward the enemy, v up). The copy is made turned a quarter
// turn clockwise on the hanging forearm, which then rises a quarter turn: the shield ends up
// standing. ----

class Upright {
  public:
    explicit Upright(P& p) : p_(p) {}
    void Plate(const Shape& s, Color fill, Color light) { p_.Plate(s, fill, light); }
    void Plate(const Shape& s, Color fill) { p_.Plate(s, fill); }
    void Fill(const Shape& s, Color c) { p_.Fill(s, c); }
    void Outline(const Shape& s) { p_.Outline(s); }
    void Line(Vector2 a, Vector2 b, float w, Color c) { p_.Line(a, b, w, c); }
    void TrimPlate(const Shape& s, float shade = 1.0f, float light = 1.0f) {
        p_.TrimPlate(s, shade, light);
    }
    void TrimFill(const Shape& s, float shade = 1.0f) { p_.TrimFill(s, shade); }
    void Dot(Vector2 at, float r, Color c) { p_.Fill(Shape::Circle(at, r), c); }

  private:
    P& p_;
};

void PaintShield(ShieldType kind, P& canvas) {
    Upright p(canvas);
    switch (kind) {
        case ShieldType::Shield_Iron: {
            Shape heater = P::Poly({{-5, 7}, {5, 7}, {5, 0}, {3, -5}, {0, -8}, {-3, -5}, {-5, 0}});
            p.Plate(heater, Palette::kMetal, Palette::kMetalLight);
            p.TrimFill(P::Poly({{-4, 2}, {0, 6}, {4, 2}, {4, 0}, {0, 4}, {-4, 0}}), 1.0f);
            p.Line({0, 6}, {0, -7}, 1, Palette::kMetalLight);
            for (Vector2 v : {Vector2{-3.5f, 5.5f}, Vector2{3.5f, 5.5f}, Vector2{0, -6}})
                p.Dot(v, 0.6f, Palette::kMetalDark);
            return;
        }
        case ShieldType::Shield_Magic: {
            Shape disc = Shape::Circle({0, 0}, 6.5f);
            p.Plate(disc, Palette::kGoldDark, Palette::kGold);
            p.Plate(Shape::Circle({0, 0}, 5), kMagic, kMagicLight);
            Shape rune =
                P::Poly({{0, 4}, {1, 1}, {4, 0}, {1, -1}, {0, -4}, {-1, -1}, {-4, 0}, {-1, 1}});
            p.Fill(rune, Palette::kIce);
            p.Dot({0, 0}, 1.1f, Palette::kWhite);
            return;
        }
        case ShieldType::Shield_Police: {
            Shape body = P::Round(-5, -10, 10, 20, 2);
            p.Fill(body, Color{0.75f, 0.9f, 1.0f, 0.55f});
            p.Line({-3, 8}, {3, -2}, 1, Color{1, 1, 1, 0.7f});  // glare
            p.Fill(P::Box(-5, 2, 10, 3), Palette::kBlack);
            p.TrimFill(P::Box(-5, 2.8f, 10, 1.4f), 1.0f);
            p.Fill(P::Box(-1.5f, -3, 3, 2), Palette::kBlackLight);  // handle
            p.Outline(body);
            return;
        }
        case ShieldType::Shield_Power: {
            Shape hex = P::Poly({{0, 9}, {6, 5}, {6, -5}, {0, -9}, {-6, -5}, {-6, 5}});
            p.Fill(hex, Color{1.0f, 0.82f, 0.29f, 0.45f});
            p.Fill(hex.Grow(-1.5f).Subtract(hex.Grow(-2.5f)), Color{1.0f, 0.95f, 0.7f, 0.8f});
            p.Outline(hex);
            p.Plate(P::Round(-2, -2, 4, 4, 1), Palette::kMetalDark,
                    Palette::kMetal);  // the emitter
            p.Dot({0, 0}, 1, Palette::kFireLight);
            return;
        }
        case ShieldType::Shield_Roman: {
            // The scutum in the side's colour, gold boss and wings, metal rim.
            Shape body = P::Round(-5, -10, 10, 20, 1.5f);
            p.Plate(body, Palette::kMetal, Palette::kMetalLight);
            p.TrimPlate(body.Grow(-1.2f), 1.0f, 1.0f);
            p.Plate(Shape::Circle({0, 0}, 2.4f), Palette::kGold, Palette::kFireLight);
            for (float s : {-1.0f, 1.0f}) {
                p.Fill(P::Poly({{-1, s * 3}, {1, s * 3}, {3, s * 8}, {-3, s * 8}}), Palette::kGold);
            }
            return;
        }
        case ShieldType::Shield_Wooden: {
            Shape disc = Shape::Circle({0, 0}, 7);
            p.Plate(disc, Palette::kWood, kWoodLight);
            for (float x : {-3.0f, 0.0f, 3.0f})
                p.Fill(disc.Grow(-1).Intersect(P::Box(x, -7, 0.8f, 14)), Palette::kWoodDark);
            p.Fill(disc.Grow(-0.2f).Subtract(disc.Grow(-1.4f)), Palette::kMetalDark);
            p.Plate(Shape::Circle({0, 0}, 2.2f), Palette::kMetal, Palette::kMetalLight);
            p.Outline(disc);
            return;
        }
        case ShieldType::Shield_Tactical: {
            Shape body = P::Round(-5.5f, -10, 11, 20, 1);
            p.Plate(body, Palette::kBlack, Palette::kBlackLight);
            p.Plate(P::Round(-3.5f, 4, 7, 3, 0.8f), Palette::kMetalDark,
                    Palette::kIce);  // viewport
            p.TrimFill(P::Box(-4.5f, -1, 9, 1.8f), 1.0f);
            p.Fill(P::Box(-4.5f, -7, 9, 1), Palette::kBlackLight);
            return;
        }
        case ShieldType::Count:
            break;
    }
}

// ---- head gadgets (head frame) and bombs (chest frame) ----

const Rect kGadgetCanvas{-16, -12.5f, 32, 44};
const Rect kBombCanvas{-12, -10, 24, 22};

Shape HeadShape() {
    return P::Round(-8, -8.5f, 16, 17, 5.8f);
}

void PaintGadget(XMenType kind, P& p) {
    switch (kind) {
        case XMenType::XmenBlast: {
            // A visor round the head with the beam glass in the side's colour.
            p.Plate(P::Round(-9, -0.5f, 18.5f, 5, 2), Palette::kMetalDark, Palette::kMetal);
            p.TrimPlate(P::Round(1, 0, 9, 4, 1.5f), 1.0f, 1.0f);
            p.TrimPixel(7, 3, 1.0f);
            p.Fill(P::Box(-6, 1, 2, 2), Palette::kMetal);
            return;
        }
        case XMenType::CameraBlast: {
            // A camera for a head: body, lens toward the front, the side's tally light.
            p.Plate(P::Round(-5, 7.5f, 8, 3, 1), Palette::kBlack, Palette::kBlackLight);  // handle
            p.Plate(P::Round(-9, -7, 16, 15, 2), Palette::kMetalDark, Palette::kMetal);
            p.Plate(P::Round(7, -4.5f, 5, 9, 1.5f), Palette::kBlack,
                    Palette::kBlackLight);  // lens barrel
            p.Fill(Shape::Circle({11.5f, 0}, 3), Palette::kOutline);
            p.Fill(Shape::Ellipse({11.8f, 0}, {1.3f, 2.6f}), kScreen);
            p.Plate(P::Round(-7, -5, 6, 5, 1), Palette::kBlack,
                    Palette::kBlackLight);  // viewfinder
            p.TrimPlate(Shape::Circle({3, 5}, 1.3f), 1.0f);
            return;
        }
        case XMenType::SpeakerBlast: {
            Shape box = P::Round(-9, -8.5f, 18, 19, 1.5f);
            p.Plate(box, Palette::kBlack, Palette::kBlackLight);
            p.Plate(Shape::Circle({1.5f, -2}, 5), Palette::kMetalDark, Palette::kMetal);
            p.Fill(Shape::Circle({1.5f, -2}, 2), Palette::kOutline);
            p.Plate(Shape::Circle({1.5f, 6.3f}, 2), Palette::kMetalDark, Palette::kMetal);
            p.TrimFill(P::Box(-8, -8, 16, 1.5f), 1.0f);
            return;
        }
        case XMenType::TVBlast: {
            for (float s : {-1.0f, 1.0f})  // rabbit ears
                p.Line({0, 10}, {s * 6, 17}, 0.9f, Palette::kMetalDark);
            Shape box = P::Round(-10, -8, 20, 18, 2);
            p.Plate(box, Palette::kWoodDark, Palette::kWood);
            Shape screen = P::Round(-6, -5, 14, 12, 2.5f);
            p.Fill(screen, Palette::kOutline);
            p.TrimPlate(screen.Grow(-1.2f), 0.85f, 1.0f);
            p.Fill(P::Box(-9, -6, 2, 2), Palette::kGold);  // knob
            return;
        }
        case XMenType::TeslaHelmet: {
            Shape cap = HeadShape().Grow(1).Intersect(P::Box(-20, 2, 40, 20));
            p.Plate(cap, Palette::kMetal, Palette::kMetalLight);
            Shape coil = P::Round(-2.5f, 9, 5, 8, 1);
            p.Plate(coil, kCopper, kCopperLight);
            for (float y = 10; y < 16.5f; y += 1.5f)
                p.Fill(P::Box(-2.5f, y, 5, 0.6f), Palette::kOutline);
            p.Plate(Shape::Circle({0, 19}, 3), Palette::kMetalLight, Palette::kWhite);
            for (float s : {-1.0f, 1.0f})
                p.Line({s * 2.5f, 20}, {s * 6, 23}, 0.8f, Palette::kIce);
            p.TrimFill(P::Box(-8, 3, 16, 1.5f), 1.0f);
            return;
        }
        case XMenType::pumpkin: {
            p.Plate(P::Round(-1, 9, 2.5f, 4, 1), kStem, kStem);
            Shape gourd = Shape::Ellipse({0, 0}, {10, 9.5f});
            p.Plate(gourd, kPumpkin, Palette::kFireLight);
            for (float x : {-5.0f, 0.0f, 5.0f})
                p.Fill(gourd.Grow(-1).Intersect(Shape::Ellipse({x, 0}, {0.6f, 8.5f})),
                       kPumpkinDark);
            p.Fill(P::Poly({{1, 2}, {5, 2}, {3, 5}}), Palette::kFireLight);  // eyes
            p.Fill(P::Poly({{6, 2}, {9, 2}, {7.5f, 4.5f}}), Palette::kFireLight);
            p.Fill(P::Poly({{0, -3}, {9, -3}, {7.5f, -6}, {5.5f, -4.5f}, {4, -6}, {2, -4.5f}}),
                   Palette::kFireLight);                    // grin
            p.TrimPlate(P::Round(0.5f, 8, 5, 2, 1), 1.0f);  // the side's ribbon at the stem
            return;
        }
        case XMenType::Predator: {
            // A hunter's mask over the face, braids down the back, the side's aiming lights.
            for (float y : {-1.0f, -4.0f, -7.0f})
                p.Plate(P::Round(-11, y, 8, 2.5f, 1.2f), Palette::kBlack, Palette::kBlackLight);
            Shape mask = HeadShape().Grow(0.8f).Intersect(P::Box(-20, -9, 40, 40));
            p.Plate(mask, kHunter, kHunterLight);
            p.Fill(P::Poly({{1, 1.5f}, {5, 2.5f}, {8, 1}, {5, 0.5f}}),
                   Palette::kOutline);  // eye slit
            p.Line({0, -2}, {6, -6}, 1, Palette::kMetalDark);
            for (float x : {-4.0f, -2.0f, 0.0f})
                p.TrimPlate(Shape::Circle({x, 9.5f}, 0.9f), 1.0f);
            return;
        }
        case XMenType::Count:
            break;
    }
}

void PaintBomb(BombType kind, P& p) {
    switch (kind) {
        case BombType::Bomb: {
            // A round bomb strapped to the chest with the side's belt; the fuse burning.
            // In front of the chest, where the near arm does not hide it.
            p.TrimPlate(P::Poly({{-7, 5}, {-5, 7}, {9, -4}, {7, -6}}), 1.0f);
            p.Plate(Shape::Circle({6, -1}, 4), Palette::kBlack, Palette::kBlackLight);
            p.Fill(Shape::Circle({4.8f, 0.5f}, 0.9f), Palette::kMetal);  // shine
            p.Plate(P::Round(5, 2.5f, 2.5f, 2, 0.5f), Palette::kMetalDark, Palette::kMetal);
            p.Line({6.5f, 4.5f}, {8.5f, 7.5f}, 0.8f, Palette::kWoodDark);
            p.Fill(Shape::Circle({8.8f, 8}, 1.3f), Palette::kFire);
            p.Fill(Shape::Circle({8.8f, 8}, 0.6f), Palette::kFireLight);
            return;
        }
        case BombType::LazeBomb: {
            // A device with its emitter and status light in the side's colour.
            p.Plate(P::Round(2, -4.5f, 8.5f, 9, 1.5f), Palette::kMetalDark, Palette::kMetal);
            p.Fill(P::Box(3, 2, 3, 1.5f), Palette::kOutline);
            p.TrimPlate(Shape::Circle({7.5f, -0.5f}, 2.2f), 0.9f, 1.0f);
            p.TrimPixel(3.5f, -3, 1.0f);
            for (float y : {-3.0f, 3.0f})
                p.Line({2, y}, {-1, y + 1}, 0.8f, y > 0 ? Palette::kFire : kScreen);  // wires
            return;
        }
        case BombType::Count:
            break;
    }
}

// ---- held guns and blade parts, pointing along +x from the hand ----

const Rect kHeldCanvas{-10, -8, 32, 16};

void PaintPistol(P& p) {
    p.Plate(P::Poly({{-1, 0}, {2, 0}, {0.5f, -5}, {-2.5f, -5}}), Palette::kBlack,
            Palette::kBlackLight);                                                // grip
    p.Plate(P::Round(-2, 0, 11, 3, 0.6f), Palette::kMetalDark, Palette::kMetal);  // slide
    p.Fill(P::Box(2, -1.5f, 2, 1.2f), Palette::kOutline);                         // trigger guard
    p.Fill(P::Box(7, 2.2f, 1, 0.8f), Palette::kMetalLight);
}

void PaintMachineGun(P& p) {
    p.Plate(P::Poly({{-9, 1}, {-3, 2}, {-3, -1}, {-9, -2}}), Palette::kBlack,
            Palette::kBlackLight);  // stock
    p.Plate(P::Round(-3, -1.5f, 13, 4.5f, 0.8f), Palette::kMetalDark, Palette::kMetal);
    p.Plate(P::Box(10, 0.5f, 9, 1.6f), Palette::kMetalDark, Palette::kMetal);  // barrel
    p.Plate(P::Round(1, -5, 5, 4, 0.6f), Palette::kOlive, Palette::kOlive);    // box magazine
    p.Plate(P::Poly({{-1, -1.5f}, {1.5f, -1.5f}, {0.5f, -5}, {-2, -5}}), Palette::kBlack,
            Palette::kBlackLight);
    p.Line({14, 0.5f}, {12, -4}, 0.8f, Palette::kMetalDark);  // bipod
    p.Line({15, 0.5f}, {17, -4}, 0.8f, Palette::kMetalDark);
}

}  // namespace

PieceLook GearArt::Shield(ShieldType kind) {
    static std::map<int, PieceLook> painted;
    auto it = painted.find(static_cast<int>(kind));
    if (it != painted.end()) return it->second;
    P p(Rect(-8, -12, 16, 24));
    PaintShield(kind, p);
    return painted[static_cast<int>(kind)] =
               p.Finish("shield_" + std::to_string(static_cast<int>(kind)), {0, 0});
}

PieceLook GearArt::Gadget(XMenType kind, bool left, Vector2 pivot) {
    static std::map<std::pair<int, bool>, PieceLook> painted;
    auto key = std::make_pair(static_cast<int>(kind), left);
    auto it = painted.find(key);
    if (it != painted.end()) return it->second;
    P p(kGadgetCanvas);
    PaintGadget(kind, p);
    return painted[key] =
               p.Finish("gadget_" + std::to_string(key.first) + (left ? "_L" : "_R"), pivot);
}

PieceLook GearArt::Bomb(BombType kind, bool left, Vector2 pivot) {
    static std::map<std::pair<int, bool>, PieceLook> painted;
    auto key = std::make_pair(static_cast<int>(kind), left);
    auto it = painted.find(key);
    if (it != painted.end()) return it->second;
    P p(kBombCanvas);
    PaintBomb(kind, p);
    return painted[key] =
               p.Finish("bomb_" + std::to_string(key.first) + (left ? "_L" : "_R"), pivot);
}

PieceLook GearArt::GunPart(const std::string& field) {
    static std::map<std::string, PieceLook> painted;
    auto it = painted.find(field);
    if (it != painted.end()) return it->second;
    P p(kHeldCanvas);
    if (field.rfind("m249", 0) == 0) {
        PaintMachineGun(p);
    } else {
        PaintPistol(p);
    }
    return painted[field] = p.Finish(field, {0, 0});
}

PieceLook GearArt::HeldPart(const std::string& field) {
    static std::map<std::string, PieceLook> painted;
    auto it = painted.find(field);
    if (it != painted.end()) return it->second;
    P p(Rect(-20, -8, 44, 16));
    if (field == "stab_Woon") {
        // A wooden practice sword.
        p.Plate(P::Round(-3, -1, 5, 2, 0.8f), Palette::kWoodDark, Palette::kWood);
        p.Plate(P::Box(1.5f, -2.5f, 1.5f, 5), Palette::kWoodDark, Palette::kWoodDark);
        p.Plate(P::Poly({{3, -1}, {19, -0.8f}, {21, 0}, {19, 1}, {3, 1}}), Palette::kWood,
                kWoodLight);
    } else if (field == "stab_WarAxe") {
        p.Plate(P::Round(-4, -0.8f, 20, 1.8f, 0.8f), Palette::kWoodDark, Palette::kWood);
        p.Plate(P::Poly({{12, 0}, {17, 5}, {19, 4}, {19, -4}, {17, -5}}), Palette::kMetal,
                Palette::kMetalLight);
        p.Fill(P::Box(18, -3.5f, 1, 7), Palette::kWhite);
    } else if (field == "stab_arbiter") {
        // The ruyi staff, held at its middle so it twirls about the hand: gold with red caps.
        p.Plate(P::Round(-16, -0.8f, 32, 1.6f, 0.8f), Palette::kGoldDark, Palette::kGold);
        p.Plate(P::Round(-18, -1.4f, 3.5f, 2.8f, 0.8f), Palette::kBlood, Palette::kBloodDark);
        p.Plate(P::Round(14.5f, -1.4f, 3.5f, 2.8f, 0.8f), Palette::kBlood, Palette::kBloodDark);
    } else if (field == "stab_blade_L" || field == "stab_blade_R") {
        // A blade along the forearm from a guard at the wrist, the guard in the side's colour.
        p.Plate(P::Poly({{0, -1}, {16, -0.5f}, {19, 0.5f}, {16, 1.5f}, {0, 1.5f}}), Palette::kMetal,
                Palette::kMetalLight);
        p.TrimPlate(P::Round(-3, -2.5f, 4, 5.5f, 1), 1.0f);
    } else if (field == "stab_Gloves_L" || field == "stab_Gloves_R") {
        // A boxing glove in the side's colour with a white cuff.
        p.Plate(P::Round(-4, -3, 4, 6, 1.5f), Palette::kWhite, Palette::kWhite);
        p.TrimPlate(Shape::Ellipse({3.5f, 0}, {4.5f, 4}), 1.0f, 1.0f);
        p.TrimPlate(Shape::Ellipse({2, 3.2f}, {2, 1.4f}), 0.8f);
    }
    return painted[field] = p.Finish(field, {0, 0});
}

PieceLook GearArt::JetPack() {
    static PieceLook look = [] {
        P p(Rect(-8, -12, 16, 26));
        for (float x : {-5.5f, -1.0f}) {
            p.Plate(P::Round(x, -6, 4.5f, 13, 2), Palette::kMetal, Palette::kMetalLight);
            p.Plate(P::Poly({{x + 0.5f, -6}, {x + 4, -6}, {x + 3.2f, -8.5f}, {x + 1.3f, -8.5f}}),
                    Palette::kMetalDark);
            p.Fill(P::Box(x + 0.5f, 3, 3.5f, 1), Palette::kMetalDark);
        }
        p.Plate(P::Round(2.5f, -3, 2, 9, 0.8f), Palette::kBlack,
                Palette::kBlackLight);  // the strap
        return p.Finish("jet_pack", {0, 0});
    }();
    return look;
}

PieceLook GearArt::Broom() {
    // The stick runs under the rider's seat, 1.2 units below the point the broom is held at,
    // its long handle well out in front.
    static PieceLook look = [] {
        P p(Rect(-30, -18, 65, 12));
        p.Plate(P::Round(-18, -12.8f, 51.5f, 2, 1), Palette::kWood, kWoodLight);
        Shape bristles = P::Poly({{-17, -10.5f}, {-28, -8}, {-29, -16}, {-17, -13.5f}});
        p.Plate(bristles, Color::Hex(0xD9B86A), Color::Hex(0xE8CF8A));
        for (float y : {-2.0f, 0.0f, 2.0f})
            p.Line({-18, -12 + y * 0.4f}, {-27, -12 + y * 1.4f}, 0.6f, Color::Hex(0xA8843E));
        p.Fill(P::Box(-18.5f, -14, 2, 4), Palette::kLeatherDark);
        return p.Finish("broom", {0, 0});
    }();
    return look;
}

}  // namespace rf
