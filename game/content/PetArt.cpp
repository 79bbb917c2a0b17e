#include "game/content/PetArt.h"

#include <functional>
#include <map>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Shape.h"
#include "game/content/Palette.h"

namespace rf {
namespace {

using P = PiecePainter;
using Paint = std::function<void(P&)>;

// One piece painted on a canvas `area` around its pivot (0, 0).
PetPiece Piece(const std::string& look, const char* name, Rect area, const Paint& paint, Vector2 at,
               int order, PieceMotion motion = PieceMotion::None, float phase = 0) {
    P p(area);
    paint(p);
    return {name, p.Finish("pet_" + look + "_" + name, {0, 0}), at, order, motion, phase};
}

// ---- four-legged beasts ----

struct Beast {
    const char* name;
    Color coat, light, dark, mane;
    float halfL, halfH;                          // body ellipse radii
    float leg, legW;                             // leg length and width from the hip
    float neck;                                  // how high the head sits above the shoulder
    float headL;                                 // head length
    bool saddle;                                 // a mount's saddle cloth
    std::function<void(P&, const Beast&)> body;  // what the body adds
    std::function<void(P&, const Beast&)> head;  // what the head adds
    float tail = 12;
};

PetLook BeastLook(const Beast& b) {
    PetLook look;
    const float hipY = -b.halfH * 0.35f;
    const float hipX = b.halfL * 0.65f;
    auto leg = [&](const char* name, bool far, float x, float phase) {
        Color c = far ? b.dark : b.coat;
        Rect area(-b.legW - 1, -b.leg - 4, b.legW * 2 + 2, b.leg + 6);
        look.pieces.push_back(Piece(
            b.name, name, area,
            [&](P& p) {
                p.Plate(P::Round(-b.legW * 0.5f, -b.leg, b.legW, b.leg + 1, b.legW * 0.4f), c,
                        far ? c : b.light);
                p.Plate(P::Round(-b.legW * 0.6f, -b.leg - 1, b.legW * 1.2f, 3, 1), b.mane);
            },
            {x, hipY}, far ? 0 : 6, PieceMotion::Leg, phase));
    };
    leg("LegBF", true, -hipX + 3, 0.5f);
    leg("LegFF", true, hipX + 2, 0.0f);
    look.pieces.push_back(Piece(
        b.name, "Tail", Rect(-b.tail - 4, -b.tail - 4, b.tail + 6, b.tail + 8),
        [&](P& p) {
            p.Plate(
                Shape::Polyline(
                    {{0, 0}, {-b.tail * 0.5f, -b.tail * 0.4f}, {-b.tail * 0.7f, -b.tail}}, 3.5f),
                b.mane);
        },
        {-b.halfL + 1, b.halfH * 0.3f}, 1, PieceMotion::Tail));
    look.pieces.push_back(Piece(
        b.name, "Body", Rect(-b.halfL - 2, -b.halfH - 3, b.halfL * 2 + 4, b.halfH * 2 + 12),
        [&](P& p) {
            p.Plate(Shape::Ellipse({0, 0}, {b.halfL, b.halfH}), b.coat, b.light);
            if (b.body) b.body(p, b);
            if (b.saddle) {
                p.TrimPlate(P::Round(-7, b.halfH - 6, 15, 8, 2.5f), 1.0f, 1.0f);
                p.TrimFill(P::Box(-6, b.halfH - 5, 13, 1), 0.7f);
                p.Plate(P::Round(-5, b.halfH - 1, 11, 4, 2), Palette::kLeatherDark,
                        Palette::kLeather);
            }
        },
        {0, 0}, 3, PieceMotion::Body));
    const float hx = b.halfL * 0.75f, hy = b.halfH * 0.4f;
    look.pieces.push_back(Piece(
        b.name, "Head", Rect(-6, -8, b.headL + 30, b.neck + 26),
        [&](P& p) {
            Shape neck = P::Poly({{-5, -4},
                                  {b.neck * 0.35f + 2, b.neck + 3},
                                  {b.neck * 0.35f + 9, b.neck + 3},
                                  {6, -6}});
            Shape head = P::Round(b.neck * 0.35f, b.neck - 3, b.headL, 8, 3.5f);
            p.Plate(neck.Union(head), b.coat, b.light);
            p.Fill(Shape::Circle({b.neck * 0.35f + b.headL * 0.45f, b.neck + 2}, 1.1f),
                   Palette::kOutline);
            if (b.head) b.head(p, b);
        },
        {hx, hy}, 5, PieceMotion::Head));
    leg("LegBN", false, -hipX, 0.0f);
    leg("LegFN", false, hipX, 0.5f);
    look.half = {b.halfL, b.halfH};
    look.feet = -hipY + b.leg + 1;
    look.mouth = {hx + b.neck * 0.35f + b.headL, hy + b.neck};
    look.seat = {0, b.halfH + 2};
    return look;
}

// A side-coloured collar for the free beasts.
void Collar(P& p, float x, float y) {
    p.TrimPlate(P::Round(x, y, 4, 8, 1.5f), 1.0f, 1.0f);
}

PetLook Horse() {
    return BeastLook(
        {"horse", Color::Hex(0x8B5A2B), Color::Hex(0xA9743F), Color::Hex(0x6A4220),
         Color::Hex(0x3B2414), 23, 9, 26, 5, 14, 15, true, nullptr, [](P& p, const Beast& b) {
             p.Plate(Shape::Polyline({{0, 2}, {4, 10}, {b.neck * 0.35f + 3, b.neck + 5}}, 3.5f),
                     b.mane);
             p.Plate(P::Poly({{6, b.neck + 4}, {8, b.neck + 9}, {10, b.neck + 4}}), b.coat);
         }});
}

PetLook Camel() {
    return BeastLook({"camel", Color::Hex(0xC99A5B), Color::Hex(0xE0B77A), Color::Hex(0x9C733F),
                      Color::Hex(0x7A5630), 22, 8, 30, 5, 20, 13, true,
                      [](P& p, const Beast& b) {
                          p.Plate(Shape::Ellipse({-8, b.halfH + 1}, {7, 7}), b.coat, b.light);
                          p.Plate(Shape::Ellipse({9, b.halfH}, {6, 6}), b.coat, b.light);
                      },
                      nullptr, 10});
}

PetLook Reindeer() {
    return BeastLook(
        {"reindeer", Color::Hex(0x7B5A40), Color::Hex(0x9C7A5C), Color::Hex(0x5A3F2C),
         Color::Hex(0xE8DCC8), 21, 8, 25, 4, 14, 13, true,
         [](P& p, const Beast& b) {
             p.Fill(Shape::Ellipse({2, -b.halfH + 3}, {b.halfL - 6, 3}), Color::Hex(0xE8DCC8));
         },
         [](P& p, const Beast& b) {
             float x = b.neck * 0.35f + 3, y = b.neck + 5;
             Color horn = Color::Hex(0xD9C39A);
             p.Plate(Shape::Polyline({{x, y}, {x - 3, y + 8}, {x - 8, y + 12}}, 1.8f), horn);
             p.Plate(Shape::Polyline({{x - 3, y + 8}, {x + 2, y + 12}}, 1.6f), horn);
             p.Plate(Shape::Polyline({{x + 2, y}, {x + 4, y + 7}, {x + 1, y + 11}}, 1.6f), horn);
             p.Fill(Shape::Circle({x + b.headL - 2, y - 4}, 1.8f), Palette::kRed);
         },
         8});
}

PetLook Elephant() {
    return BeastLook(
        {"elephant", Color::Hex(0x8E96A0), Color::Hex(0xAAB2BC), Color::Hex(0x6C737C),
         Color::Hex(0x5C626A), 28, 14, 24, 9, 4, 12, true, nullptr,
         [](P& p, const Beast& b) {
             float x = b.neck * 0.35f, y = b.neck;
             p.Plate(Shape::Ellipse({x - 1, y + 1}, {6, 9}), Color::Hex(0x7E868F), b.light);
             p.Plate(
                 Shape::Polyline(
                     {{x + b.headL - 1, y}, {x + b.headL + 5, y - 8}, {x + b.headL + 4, y - 16}},
                     4.5f),
                 b.coat, b.light);
             p.Plate(Shape::Polyline({{x + b.headL - 3, y - 3}, {x + b.headL + 3, y - 6}}, 2.2f),
                     Palette::kBone);
         },
         8});
}

PetLook Wolf() {
    return BeastLook(
        {"wolf", Color::Hex(0x7D838C), Color::Hex(0xA3A9B1), Color::Hex(0x5A6068),
         Color::Hex(0x4A4F56), 17, 6, 14, 4, 6, 12, false,
         [](P& p, const Beast& b) { Collar(p, b.halfL - 6, -2); },
         [](P& p, const Beast& b) {
             float x = b.neck * 0.35f;
             p.Plate(P::Poly({{x + 1, b.neck + 4}, {x + 3, b.neck + 10}, {x + 6, b.neck + 4}}),
                     b.coat);
             p.Fill(P::Box(x + b.headL - 5, b.neck - 3, 4, 1), Palette::kWhite);
         },
         14});
}

PetLook Saber() {
    return BeastLook(
        {"saber", Color::Hex(0xC8A165), Color::Hex(0xDDBB84), Color::Hex(0x9A7844),
         Color::Hex(0x7A5A30), 19, 7, 14, 5, 5, 12, false,
         [](P& p, const Beast& b) {
             for (float x : {-10.0f, -3.0f, 4.0f})
                 p.Fill(Shape::Circle({x, 3}, 1.5f), Color::Hex(0x8A6A3A));
             Collar(p, b.halfL - 6, -2);
         },
         [](P& p, const Beast& b) {
             float x = b.neck * 0.35f + b.headL - 3;
             p.Plate(P::Poly({{x - 1, b.neck - 3}, {x + 1, b.neck - 10}, {x + 2, b.neck - 3}}),
                     Palette::kBone);
             p.Plate(P::Poly({{b.neck * 0.35f + 2, b.neck + 4},
                              {b.neck * 0.35f + 4, b.neck + 8},
                              {b.neck * 0.35f + 6, b.neck + 4}}),
                     b.coat);
         },
         10});
}

PetLook Tiger() {
    return BeastLook(
        {"tiger", Color::Hex(0xF08A24), Color::Hex(0xF6A956), Color::Hex(0xB9651A), Palette::kBlack,
         20, 7, 14, 5, 5, 12, false,
         [](P& p, const Beast& b) {
             for (float x : {-14.0f, -8.0f, -2.0f, 4.0f, 10.0f})
                 p.Fill(P::Poly({{x, b.halfH}, {x + 2.5f, b.halfH}, {x + 1.5f, -1}, {x, 1}}),
                        Palette::kBlack);
             p.Fill(Shape::Ellipse({2, -b.halfH + 2}, {b.halfL - 6, 2.5f}), Palette::kWhite);
             Collar(p, b.halfL - 6, -2);
         },
         [](P& p, const Beast& b) {
             float x = b.neck * 0.35f;
             p.Plate(P::Poly({{x + 1, b.neck + 4}, {x + 3, b.neck + 8}, {x + 5, b.neck + 4}}),
                     b.coat);
             p.Fill(P::Box(x + 2, b.neck + 1, 1, 3), Palette::kBlack);
             p.Fill(P::Box(x + b.headL - 4, b.neck - 3, 3, 2), Palette::kWhite);
         },
         14});
}

PetLook KingKong() {
    Color fur = Color::Hex(0x3A3440), furLight = Color::Hex(0x544C5C);
    PetLook look = BeastLook(
        {"kingkong", fur, furLight, Color::Hex(0x2A252F), Color::Hex(0x221E26), 16, 13, 20, 7, 6,
         10, false,
         [](P& p, const Beast& b) {
             p.Fill(Shape::Ellipse({5, 0}, {8, 8}), Color::Hex(0x7A7078));
             p.TrimPlate(P::Round(-b.halfL + 2, -3, 8, 5, 2), 1.0f, 1.0f);
         },
         [](P& p, const Beast& b) {
             float x = b.neck * 0.35f;
             p.Plate(P::Round(x + 3, b.neck - 4, b.headL - 2, 7, 3), Color::Hex(0x8A7E86));
             p.Fill(P::Box(x + 2, b.neck + 3, b.headL, 2), Color::Hex(0x221E26));
             p.Fill(Shape::Circle({x + 6, b.neck + 1}, 1.0f), Palette::kOutline);
         },
         2});
    // Long front arms: the front legs reach farther down.
    return look;
}

PetLook Dragon() {
    Color scale = Color::Hex(0x5B3F8C), light = Color::Hex(0x7A5CB0);
    PetLook look = BeastLook(
        {"dragon", scale, light, Color::Hex(0x402A66), Color::Hex(0x2F1F4D), 24, 9, 16, 6, 16, 16,
         false,
         [](P& p, const Beast& b) {
             for (float x = -16; x <= 14; x += 6)
                 p.Plate(P::Poly({{x, b.halfH - 1}, {x + 2.5f, b.halfH + 5}, {x + 5, b.halfH - 1}}),
                         Palette::kGold);
             p.Fill(Shape::Ellipse({2, -b.halfH + 3}, {b.halfL - 5, 3}), Color::Hex(0xC9A86A));
         },
         [](P& p, const Beast& b) {
             float x = b.neck * 0.35f;
             p.Plate(P::Poly({{x + 1, b.neck + 4}, {x - 4, b.neck + 11}, {x + 4, b.neck + 5}}),
                     Palette::kBone);
             p.Fill(Shape::Circle({x + b.headL - 1, b.neck + 1}, 1.0f), Palette::kFire);
             p.Fill(Shape::Circle({x + b.headL * 0.45f, b.neck + 2}, 1.3f), Palette::kFireLight);
         },
         20});
    // Wings of the side's colour over the back.
    PetPiece wing = Piece(
        "dragon", "Wing", Rect(-26, -2, 34, 30),
        [](P& p) {
            Shape membrane =
                P::Poly({{0, 0}, {-24, 22}, {-16, 14}, {-10, 24}, {-4, 14}, {4, 26}, {6, 2}});
            p.TrimPlate(membrane, 0.8f, 1.0f);
            p.Plate(Shape::Polyline({{0, 0}, {4, 26}}, 2.0f), Color::Hex(0x402A66));
            p.Plate(Shape::Polyline({{0, 0}, {-24, 22}}, 1.5f), Color::Hex(0x402A66));
        },
        {-2, 6}, 4, PieceMotion::Wing);
    look.pieces.insert(look.pieces.begin() + 3, wing);
    return look;
}

// ---- flyers ----

PetLook Eagle() {
    PetLook look;
    Color brown = Color::Hex(0x6B4423), light = Color::Hex(0x8A5C33);
    auto wing = [&](const char* name, bool far) {
        return Piece(
            "eagle", name, Rect(-30, -4, 36, 18),
            [&](P& p) {
                Shape w = P::Poly({{4, 0}, {-6, 10}, {-28, 12}, {-22, 6}, {-26, 4}, {-10, 0}});
                p.Plate(w, far ? Color::Hex(0x553519) : brown, far ? brown : light);
                for (float x : {-26.0f, -21.0f, -16.0f})
                    p.Line({x, 5}, {x + 3, 1}, 1, Palette::kOutline);
                if (!far) p.TrimFill(P::Box(-8, 1, 8, 2), 1.0f);
            },
            {0, 2}, far ? 0 : 5, PieceMotion::Wing, far ? 0.1f : 0.0f);
    };
    look.pieces.push_back(wing("WingFar", true));
    look.pieces.push_back(Piece(
        "eagle", "Body", Rect(-20, -12, 40, 24),
        [&](P& p) {
            p.Plate(P::Poly({{-12, 0}, {-19, -6}, {-18, 3}}), brown, light);  // tail
            p.Plate(Shape::Ellipse({0, 0}, {12, 6}), brown, light);
            p.Plate(Shape::Circle({11, 3}, 5), Palette::kWhite);
            p.Plate(P::Poly({{15, 4}, {19, 2}, {16, 0}}), Palette::kGold);
            p.Fill(Shape::Circle({12.5f, 4.5f}, 0.9f), Palette::kOutline);
            for (float x : {-2.0f, 3.0f}) {
                p.Line({x, -5}, {x + 1, -10}, 1.2f, Palette::kGold);
                p.Line({x + 1, -10}, {x + 3, -11}, 1, Palette::kOutline);
            }
        },
        {0, 0}, 3, PieceMotion::Body));
    look.pieces.push_back(wing("WingNear", false));
    look.half = {12, 6};
    look.feet = 11;
    look.mouth = {18, 2};
    return look;
}

PetLook Bee() {
    PetLook look;
    Color yellow = Color::Hex(0xF6C431), light = Color::Hex(0xFFE07A);
    auto wing = [&](const char* name, float phase) {
        return Piece(
            "bee", name, Rect(-12, -1, 16, 14),
            [](P& p) {
                p.Plate(Shape::Ellipse({-3, 6}, {6, 5}), Color(0.85f, 0.93f, 1.0f, 0.75f),
                        Color(0.95f, 0.98f, 1.0f, 0.8f));
            },
            {-1, 4}, 5, PieceMotion::Wing, phase);
    };
    look.pieces.push_back(wing("WingFar", 0.25f));
    look.pieces.push_back(Piece(
        "bee", "Body", Rect(-16, -9, 32, 18),
        [&](P& p) {
            p.Plate(P::Poly({{-10, 0}, {-15, -1}, {-10, -2}}), Palette::kBlack);  // sting
            p.Plate(Shape::Ellipse({-2, 0}, {9, 6}), yellow, light);
            for (float x : {-7.0f, -3.0f, 1.0f})
                p.Fill(P::Box(x, -6, 2, 12).Intersect(Shape::Ellipse({-2, 0}, {9, 6})),
                       Palette::kBlack);
            p.Plate(Shape::Circle({8, 1}, 4), Palette::kBlack, Palette::kBlackLight);
            p.Fill(Shape::Circle({9.5f, 2}, 1.2f), Palette::kWhite);
            p.Line({8, 4}, {10, 8}, 0.8f, Palette::kOutline);
            p.TrimPlate(P::Round(4, -3, 2.5f, 6, 1), 1.0f, 1.0f);
        },
        {0, 0}, 3, PieceMotion::Body));
    look.pieces.push_back(wing("WingNear", 0.0f));
    look.half = {9, 6};
    look.feet = 7;
    look.mouth = {-14, -1};
    return look;
}

// ---- the walking fish ----

PetLook Fish() {
    PetLook look;
    Color blue = Color::Hex(0x3F7FBF), light = Color::Hex(0x6FA5DA);
    auto fin = [&](const char* name, bool far, float x, float phase) {
        return Piece(
            "fish", name, Rect(-4, -12, 8, 14),
            [&](P& p) {
                p.Plate(P::Poly({{-2, 0}, {2, 0}, {3, -10}, {-3, -10}}),
                        far ? Color::Hex(0x2F5F90) : blue, far ? blue : light);
            },
            {x, -5}, far ? 0 : 6, PieceMotion::Leg, phase);
    };
    look.pieces.push_back(fin("LegBF", true, -6, 0.5f));
    look.pieces.push_back(fin("LegFF", true, 6, 0.0f));
    look.pieces.push_back(Piece(
        "fish", "Tail", Rect(-14, -10, 16, 20),
        [&](P& p) {
            p.Plate(P::Poly({{0, 0}, {-12, 8}, {-9, 0}, {-12, -8}}), blue, light);
        },
        {-14, 1}, 1, PieceMotion::Tail));
    look.pieces.push_back(Piece(
        "fish", "Body", Rect(-16, -10, 34, 22),
        [&](P& p) {
            p.Plate(Shape::Ellipse({0, 1}, {16, 8}), blue, light);
            p.Fill(Shape::Ellipse({2, -3}, {12, 3}), Color::Hex(0xDCE9F5));
            p.TrimPlate(P::Poly({{-4, 8}, {2, 15}, {5, 8}}), 1.0f, 1.0f);  // dorsal fin
            p.Fill(Shape::Circle({10, 4}, 2.2f), Palette::kWhite);
            p.Fill(Shape::Circle({10.6f, 4}, 1.1f), Palette::kOutline);
            for (float x : {12.0f, 14.0f})
                p.Fill(P::Poly({{x, -1}, {x + 1, -3}, {x + 2, -1}}), Palette::kWhite);
            p.Line({11, -1}, {16, -1}, 0.8f, Palette::kOutline);
        },
        {0, 0}, 3, PieceMotion::Body));
    look.pieces.push_back(fin("LegBN", false, -8, 0.0f));
    look.pieces.push_back(fin("LegFN", false, 8, 0.5f));
    look.half = {16, 8};
    look.feet = 15;
    look.mouth = {16, -1};
    return look;
}

// ---- vehicles ----

PetPiece Wheel(const char* look, const char* name, float r, Vector2 at) {
    return Piece(
        look, name, Rect(-r - 1, -r - 1, r * 2 + 2, r * 2 + 2),
        [r](P& p) {
            p.Plate(Shape::Circle({0, 0}, r), Palette::kBlack, Palette::kBlackLight);
            p.Plate(Shape::Circle({0, 0}, r * 0.55f), Palette::kMetal, Palette::kMetalLight);
            p.Line({-r * 0.5f, 0}, {r * 0.5f, 0}, 1, Palette::kMetalDark);
            p.Line({0, -r * 0.5f}, {0, r * 0.5f}, 1, Palette::kMetalDark);
            p.Fill(Shape::Circle({0, 0}, 1.2f), Palette::kMetalDark);
        },
        at, 6, PieceMotion::Wheel);
}

PetLook Ducati() {
    PetLook look;
    look.pieces.push_back(Piece(
        "ducati", "Body", Rect(-22, -6, 44, 22),
        [](P& p) {
            p.Plate(P::Poly({{-16, 0}, {-8, 6}, {10, 6}, {18, 2}, {12, -2}, {-12, -2}}),
                    Palette::kMetalDark, Palette::kMetal);
            p.TrimPlate(P::Poly({{-6, 4}, {-2, 12}, {10, 12}, {16, 6}, {8, 2}, {-4, 2}}), 1.0f,
                        1.0f);
            p.TrimPlate(P::Poly({{-18, 4}, {-8, 6}, {-8, 9}, {-16, 8}}), 0.8f, 0.8f);
            p.Plate(P::Round(-7, 7, 9, 3, 1.5f), Palette::kBlack, Palette::kBlackLight);  // seat
            p.Line({12, 10}, {16, 15}, 1.5f, Palette::kMetalDark);                        // bars
            p.Fill(Shape::Circle({17, 6}, 1.8f), Palette::kFireLight);                    // lamp
            p.Line({-16, 1}, {-22, 1}, 1.5f, Palette::kMetal);                            // pipe
        },
        {0, 0}, 3, PieceMotion::Body));
    look.pieces.push_back(Wheel("ducati", "WheelA", 7, {-15, -5}));
    look.pieces.push_back(Wheel("ducati", "WheelF", 7, {15, -5}));
    look.half = {20, 6};
    look.feet = 12;
    look.mouth = {22, 2};
    look.seat = {-2, 10};
    return look;
}

PetLook Car() {
    PetLook look;
    look.pieces.push_back(Piece(
        "car", "Body", Rect(-34, -10, 68, 34),
        [](P& p) {
            p.TrimPlate(P::Round(-32, -4, 64, 14, 4), 1.0f, 1.0f);
            p.TrimPlate(P::Poly({{-18, 9}, {-12, 20}, {12, 20}, {20, 9}}), 0.85f, 1.0f);
            p.Fill(P::Poly({{-15, 10}, {-11, 18}, {-1, 18}, {-1, 10}}), Palette::kIce);
            p.Fill(P::Poly({{1, 10}, {1, 18}, {11, 18}, {17, 10}}), Palette::kIce);
            p.Fill(P::Box(-30, -2, 60, 2), Palette::kMetalDark);
            p.Fill(Shape::Circle({30, 4}, 2), Palette::kFireLight);
            p.Fill(P::Box(-32, 3, 3, 3), Palette::kRed);
            p.Line({-2, 6}, {2, 6}, 1, Palette::kMetalDark);
        },
        {0, 0}, 8, PieceMotion::Body));
    look.pieces.push_back(Wheel("car", "WheelA", 8, {-20, -6}));
    look.pieces.push_back(Wheel("car", "WheelF", 8, {20, -6}));
    look.half = {32, 9};
    look.feet = 14;
    look.mouth = {34, 0};
    look.seat = {6, 8};
    return look;
}

// ---- the toilet creatures ----

enum class Pot { Toilet, Squat, Bin };

// A head of a ragdoll (skin) or an android (metal, glowing eye), pivot at the neck.
void HeadOf(P& p, bool android, float x, float y) {
    if (android) {
        p.Plate(P::Round(x - 6, y, 12, 11, 3), Palette::kMetal, Palette::kMetalLight);
        p.Fill(P::Box(x + 1, y + 5, 4, 2), Color::Hex(0x4FC3F7));
    } else {
        p.Plate(Shape::Circle({x, y + 6}, 6), Palette::kSkin);
        p.Fill(Shape::Circle({x + 2, y + 7}, 0.9f), Palette::kOutline);
        p.Fill(Shape::Circle({x + 4.5f, y + 7}, 0.9f), Palette::kOutline);
        p.Line({x + 2, y + 3}, {x + 5, y + 3.5f}, 0.8f, Palette::kOutline);
    }
}

PetLook Toilet(const char* name, Pot pot, bool android, int heads, bool bomb) {
    PetLook look;
    look.pieces.push_back(Piece(
        name, "Body", Rect(-16, -16, 32, 34),
        [=](P& p) {
            Color white = Palette::kWhite, shade = Color::Hex(0xC9D2DC);
            if (pot == Pot::Bin) {
                p.Plate(P::Poly({{-10, 8}, {10, 8}, {8, -14}, {-8, -14}}), Palette::kMetal,
                        Palette::kMetalLight);
                for (float x : {-5.0f, 0.0f, 5.0f})
                    p.Line({x, 6}, {x * 0.8f, -12}, 1, Palette::kMetalDark);
                p.TrimPlate(P::Round(-12, 7, 24, 4, 1.5f), 1.0f, 1.0f);
            } else if (pot == Pot::Squat) {
                p.Plate(P::Round(-13, -14, 26, 8, 3), white, shade);
                p.Plate(Shape::Ellipse({0, -4}, {12, 5}), white, shade);
                p.TrimPlate(Shape::Ellipse({0, -3}, {9, 3}), 1.0f, 1.0f);
            } else {
                p.Plate(P::Round(-14, -2, 8, 18, 2), white, shade);  // tank
                p.Plate(P::Poly({{-5, -14}, {5, -14}, {3, -6}, {-3, -6}}), white, shade);
                p.Plate(Shape::Ellipse({2, -2}, {12, 5}), white, shade);
                p.TrimPlate(P::Round(-10, 2, 24, 3, 1.5f), 1.0f, 1.0f);  // seat lid
                p.Fill(P::Box(-13, 13, 4, 1.5f), Palette::kMetal);
            }
            if (bomb) {
                p.Plate(P::Round(-15, -12, 6, 9, 1.5f), Palette::kRed);
                p.Plate(P::Round(-10, -12, 6, 9, 1.5f), Palette::kRed);
                p.Line({-12, -3}, {-14, 3}, 0.8f, Palette::kOutline);
                p.Fill(Shape::Circle({-14, 3.5f}, 1.2f), Palette::kFireLight);
            }
        },
        {0, 0}, 3, PieceMotion::Body));
    for (int k = 0; k < heads; ++k) {
        float x = heads == 1 ? 3.0f : -6.0f + 7.0f * static_cast<float>(k);
        float y = heads == 1 ? 4.0f : 4.0f + (k == 1 ? 3.0f : 0.0f);
        static const char* kNames[] = {"Head", "Head2", "Head3"};
        look.pieces.push_back(Piece(
            name, kNames[k], Rect(-8, -2, 16, 16),
            [=](P& p) {
                p.Plate(P::Round(-2, -2, 4, 4, 1), android ? Palette::kMetalDark : Palette::kSkin);
                HeadOf(p, android, 0, 1);
            },
            {x, y}, 4 + k, PieceMotion::Head, 0.33f * static_cast<float>(k)));
    }
    look.half = {12, 12};
    look.feet = 14;
    look.mouth = {10, 10};
    return look;
}

}  // namespace

const PetLook& PetArt::Look(PetArtKind kind) {
    static std::map<PetArtKind, PetLook> looks;
    auto it = looks.find(kind);
    if (it != looks.end()) return it->second;
    PetLook look;
    switch (kind) {
        case PetArtKind::Dragon:
            look = Dragon();
            break;
        case PetArtKind::Horse:
            look = Horse();
            break;
        case PetArtKind::Camel:
            look = Camel();
            break;
        case PetArtKind::Wolf:
            look = Wolf();
            break;
        case PetArtKind::Elephants:
            look = Elephant();
            break;
        case PetArtKind::Saber:
            look = Saber();
            break;
        case PetArtKind::Eagle:
            look = Eagle();
            break;
        case PetArtKind::KingKong:
            look = KingKong();
            break;
        case PetArtKind::Ducati:
            look = Ducati();
            break;
        case PetArtKind::Tiger:
            look = Tiger();
            break;
        case PetArtKind::Car:
            look = Car();
            break;
        case PetArtKind::Reindeer:
            look = Reindeer();
            break;
        case PetArtKind::Kamikaze:
            look = Toilet("kamikaze", Pot::Toilet, false, 1, true);
            break;
        case PetArtKind::Fish:
            look = Fish();
            break;
        case PetArtKind::Bee:
            look = Bee();
            break;
        case PetArtKind::Toilet:
            look = Toilet("toilet", Pot::Toilet, false, 1, false);
            break;
        case PetArtKind::ToiletAndroid:
            look = Toilet("toiletAndroid", Pot::Toilet, true, 1, false);
            break;
        case PetArtKind::Toilet3:
            look = Toilet("toilet3", Pot::Toilet, false, 3, false);
            break;
        case PetArtKind::BonCau:
            look = Toilet("boncau", Pot::Squat, false, 1, false);
            break;
        case PetArtKind::BonCauAndroid:
            look = Toilet("boncauAndroid", Pot::Squat, true, 1, false);
            break;
        case PetArtKind::ThungRac:
            look = Toilet("thungrac", Pot::Bin, false, 1, false);
            break;
        case PetArtKind::ThungRacAndroid:
            look = Toilet("thungracAndroid", Pot::Bin, true, 1, false);
            break;
    }
    return looks.emplace(kind, std::move(look)).first->second;
}

}  // namespace rf
