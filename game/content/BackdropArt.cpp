#include "game/content/BackdropArt.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <future>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Paint.h"
#include "engine/render/Raster.h"
#include "game/content/PolygonField.h"

namespace rf {
namespace {

constexpr float W = static_cast<float>(BackdropArt::kWidth);
constexpr float H = static_cast<float>(BackdropArt::kHeight);
constexpr float kTau = 6.2831853f;

float Hash(int a, int b) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^
                      static_cast<std::uint32_t>(b) * 19349663u ^ 0x9E3779B9u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

std::shared_ptr<Texture2D> NewPicture() {
    auto tex = Texture2D::Create(BackdropArt::kWidth, BackdropArt::kHeight, Color32{0, 0, 0, 255});
    return tex;
}

// Sky from `top` at the top edge to `horizon` at height `horizonY`, constant below.
void Sky(Texture2D& t, Color top, Color horizon, float horizonY = H * 0.3f) {
    Raster::FillGradient(t, Rect(), Paint::Linear({0, H}, top, {0, horizonY}, horizon));
}

void Glow(Texture2D& t, Vector2 c, float r, Color col) {
    Raster::FillCircle(t, c, r, Paint::Radial(c, r, col, col.WithAlpha(0.0f)));
}

// A layer of land whose top edge is y = ridge(x), filled down to the bottom edge. A `shade`
// colour darkens the layer toward the bottom.
void Land(Texture2D& t, const std::function<float(float)>& ridge, Color fill, Color shade,
          float step = 8.0f) {
    std::vector<Vector2> pts{{-20.0f, -20.0f}};
    float top = 0.0f;
    for (float x = -20.0f; x <= W + 20.0f; x += step) {
        float y = ridge(x);
        top = std::max(top, y);
        pts.push_back({x, y});
    }
    pts.push_back({W + 20.0f, -20.0f});
    auto field = std::make_shared<PolygonField>(pts, 4.0f);
    Raster::Fill(t, PolygonField::AsShape(field), Paint::Linear({0, top}, fill, {0, 0}, shade));
}

// A soft cloud of overlapping puffs, `w` pixels wide.
void Cloud(Texture2D& t, Vector2 c, float w, Color col, int seed) {
    Shape s = Shape::Ellipse(c, {w * 0.5f, w * 0.12f});
    for (int i = 0; i < 5; ++i) {
        float fx = (static_cast<float>(i) - 2.0f) / 2.0f;
        float r = w * (0.16f + 0.08f * Hash(seed, i)) * (1.0f - std::fabs(fx) * 0.35f);
        s = s.Union(Shape::Circle(c + Vector2(fx * w * 0.3f, r * 0.45f), r));
    }
    Raster::Fill(t, s, col);
    // A faint shadow on the underside keeps it from looking flat.
    Raster::Fill(t, s.Intersect(Shape::Rectangle(Rect(c.x - w, c.y - w, 2 * w, w * 0.98f))),
                 Color(0.72f, 0.78f, 0.88f, 0.25f * col.a));
}

void Stars(Texture2D& t, int count, float minY, int seed, float alpha = 1.0f) {
    for (int i = 0; i < count; ++i) {
        Vector2 p{Hash(seed, i) * W, minY + Hash(i, seed) * (H - minY)};
        float r = 0.8f + Hash(i, i + seed) * 1.6f;
        float a = (0.4f + 0.6f * Hash(seed + 1, i)) * alpha;
        Raster::FillCircle(t, p, r, Color(1.0f, 0.97f, 0.9f, a));
        if (r > 2.0f) Glow(t, p, r * 4.0f, Color(1.0f, 0.95f, 0.85f, a * 0.25f));
    }
}

// Flat-topped buttes of a desert or canyon.
void Buttes(Texture2D& t, float base, float height, Color fill, Color shade, int seed,
            bool jagged) {
    for (int i = 0; i < 6; ++i) {
        float cx = (static_cast<float>(i) + 0.3f + Hash(seed, i) * 0.5f) * W / 6.0f;
        float w = 120.0f + Hash(i, seed) * 160.0f;
        float h = height * (0.55f + 0.45f * Hash(seed + 2, i));
        float top = base + h;
        std::vector<Vector2> pts{{cx - w * 0.75f, -20.0f},
                                 {cx - w * 0.5f, base + h * 0.3f},
                                 {cx - w * 0.42f, top - 6.0f},
                                 {cx - w * 0.36f, top},
                                 {cx + w * 0.3f, top},
                                 {cx + w * 0.38f, top - 10.0f},
                                 {cx + w * 0.5f, base + h * 0.35f},
                                 {cx + w * 0.8f, -20.0f}};
        if (jagged) {
            pts[4] = {cx + w * 0.05f, top + 30.0f * Hash(i, 9)};
            pts.insert(pts.begin() + 5, Vector2{cx + w * 0.22f, top - 18.0f});
        }
        Raster::Fill(t, PolygonField::AsShape(std::make_shared<PolygonField>(pts, 4.0f)),
                     Paint::Linear({0, top}, fill, {0, base}, shade));
    }
}

// Rectangular buildings along a skyline, with rows of windows of which some are lit.
void Skyline(Texture2D& t, float base, float minH, float maxH, Color fill, Color window,
             float litShare, int seed) {
    float x = -30.0f;
    int i = 0;
    while (x < W + 30.0f) {
        float w = 70.0f + Hash(seed, i) * 90.0f;
        float h = minH + (maxH - minH) * Hash(i, seed);
        Rect r(x, 0, w - 6.0f, base + h);
        Raster::FillRect(t, r, fill);
        if (Hash(seed, i + 50) < 0.3f)  // a roof antenna
            Raster::FillRect(t, Rect(x + w * 0.45f, base + h, 4.0f, 30.0f), fill);
        for (float wy = base + h - 26.0f; wy > base + 10.0f; wy -= 24.0f) {
            for (float wx = x + 10.0f; wx < x + w - 22.0f; wx += 18.0f) {
                int k = static_cast<int>(wx * 7.0f + wy);
                if (Hash(k, seed) > litShare) continue;
                Raster::FillRect(t, Rect(wx, wy, 8.0f, 12.0f), window);
            }
        }
        x += w;
        ++i;
    }
}

void RoundTrees(Texture2D& t, const std::function<float(float)>& ridge, Color leaves, int seed) {
    for (int i = 0; i < 18; ++i) {
        if (Hash(seed, i) < 0.35f) continue;
        float x = (static_cast<float>(i) + Hash(i, seed)) * W / 18.0f;
        float y = ridge(x);
        float r = 14.0f + Hash(i, i + seed) * 12.0f;
        Raster::FillRect(t, Rect(x - 2.5f, y - 4.0f, 5.0f, r), leaves * 0.7f);
        Raster::FillCircle(t, {x, y + r * 1.1f}, r, leaves);
        Raster::FillCircle(t, {x - r * 0.3f, y + r * 1.4f}, r * 0.5f,
                           Color::Lerp(leaves, Color::white(), 0.12f));
    }
}

void Pines(Texture2D& t, const std::function<float(float)>& ridge, Color col, int seed, int count) {
    for (int i = 0; i < count; ++i) {
        if (Hash(seed, i) < 0.3f) continue;
        float x = (static_cast<float>(i) + Hash(i, seed)) * W / static_cast<float>(count);
        float y = ridge(x) - 6.0f;
        float h = 40.0f + Hash(i, seed + 3) * 40.0f;
        float w = h * 0.42f;
        for (int tier = 0; tier < 3; ++tier) {
            float by = y + h * 0.28f * static_cast<float>(tier);
            float tw = w * (1.0f - 0.25f * static_cast<float>(tier));
            Raster::FillPolygon(t, {{x - tw, by}, {x + tw, by}, {x, by + h * 0.5f}}, col);
        }
    }
}

// Ridges as sums of sines; whole cycles over the width repeat without a seam.
std::function<float(float)> Waves(float base, std::vector<std::array<float, 3>> terms) {
    return [base, terms](float x) {
        float y = base;
        for (const auto& t : terms)
            y += t[0] * std::sin(x / W * kTau * t[1] + t[2]);
        return y;
    };
}

// ---- the seven arenas ----------------------------------------------------------------------

void PaintMeadow(Texture2D& t) {
    Sky(t, Color::Hex(0x4FA3E0), Color::Hex(0xD3EEFA));
    Glow(t, {1240, 720}, 170, Color(1.0f, 0.97f, 0.8f, 0.45f));
    Raster::FillCircle(t, {1240, 720}, 52, Color::Hex(0xFFF4C8));
    Cloud(t, {300, 700}, 260, Color(1, 1, 1, 0.92f), 1);
    Cloud(t, {820, 780}, 200, Color(1, 1, 1, 0.85f), 2);
    Cloud(t, {1500, 610}, 240, Color(1, 1, 1, 0.9f), 3);
    auto far = Waves(440, {{{40, 2, 0.3f}, {22, 5, 1.7f}, {9, 11, 0.4f}}});
    Land(t, far, Color::Hex(0xA9CFB4), Color::Hex(0x93BFA2));
    auto nearR = Waves(350, {{{30, 3, 2.1f}, {14, 7, 0.9f}}});
    RoundTrees(t, nearR, Color::Hex(0x6FA864), 4);
    Land(t, nearR, Color::Hex(0x86BC72), Color::Hex(0x6B9E5A));
}

void PaintValley(Texture2D& t) {
    Sky(t, Color::Hex(0xE9793F), Color::Hex(0xFCE2AC), H * 0.32f);
    Glow(t, {430, 600}, 260, Color(1.0f, 0.92f, 0.6f, 0.5f));
    Raster::FillCircle(t, {430, 600}, 78, Color::Hex(0xFFE8A6));
    Buttes(t, 370, 200, Color::Hex(0xD79A6E), Color::Hex(0xC98A60), 5, false);
    auto dunes = Waves(330, {{{26, 2, 0.2f}, {12, 5, 2.0f}}});
    Land(t, dunes, Color::Hex(0xDDA66E), Color::Hex(0xC58C55));
}

void PaintCanyon(Texture2D& t) {
    Sky(t, Color::Hex(0x3E3370), Color::Hex(0xF39A74), H * 0.3f);
    Stars(t, 40, H * 0.7f, 7, 0.55f);
    Buttes(t, 330, 260, Color::Hex(0x93607A), Color::Hex(0x7E5068), 8, true);
    auto nearR = Waves(300, {{{40, 3, 0.6f}, {18, 8, 1.1f}, {8, 17, 0.2f}}});
    Land(t, nearR, Color::Hex(0x74456A), Color::Hex(0x5A3454), 6.0f);
}

void PaintSnow(Texture2D& t) {
    Sky(t, Color::Hex(0x6E9DD6), Color::Hex(0xE9F2FB), H * 0.32f);
    Cloud(t, {1150, 760}, 280, Color(1, 1, 1, 0.75f), 9);
    // Far peaks with snow caps: the caps are the part of the range above a wavy snow line.
    std::vector<Vector2> peaks{{-20, -20}};
    const float peakX[] = {-40, 160, 300, 470, 640, 820, 1000, 1180, 1340, 1520, 1660};
    const float peakY[] = {500, 690, 550, 740, 600, 780, 620, 720, 560, 700, 540};
    for (int i = 0; i < 11; ++i) {
        peaks.push_back({peakX[i], peakY[i]});
        if (i < 10)
            peaks.push_back({(peakX[i] + peakX[i + 1]) * 0.5f,
                             std::min(peakY[i], peakY[i + 1]) - 110.0f - 40.0f * Hash(i, 3)});
    }
    peaks.push_back({W + 20, -20});
    Shape range = PolygonField::AsShape(std::make_shared<PolygonField>(peaks, 4.0f));
    Raster::Fill(t, range,
                 Paint::Linear({0, 700}, Color::Hex(0xAFC1D8), {0, 250}, Color::Hex(0x96AACA)));
    Shape snowLine(Rect(0, 0, W, H), [](Vector2 p) {
        return (590.0f + 30.0f * std::sin(p.x / 70.0f)) - p.y;  // above the line is inside
    });
    Raster::Fill(t, range.Intersect(snowLine), Color::Hex(0xF3F7FC));
    auto nearR = Waves(330, {{{22, 2, 1.3f}, {10, 6, 0.5f}}});
    Pines(t, nearR, Color::Hex(0x5C7595), 10, 26);
    Land(t, nearR, Color::Hex(0x8BA0BE), Color::Hex(0x7188A8));
}

void PaintVolcano(Texture2D& t) {
    Sky(t, Color::Hex(0x26121D), Color::Hex(0xBF4A2B), H * 0.28f);
    Stars(t, 30, H * 0.72f, 11, 0.4f);
    // Smoke from the crater, then the cone and its glowing lip.
    for (int i = 0; i < 9; ++i) {
        float k = static_cast<float>(i);
        Raster::FillCircle(t, {880.0f + k * 34.0f + 20.0f * std::sin(k), 600.0f + k * 34.0f},
                           40.0f + k * 9.0f, Color(0.32f, 0.26f, 0.28f, 0.55f - k * 0.04f));
    }
    std::vector<Vector2> cone{{380, -20}, {700, 380}, {800, 540},  {840, 556},
                              {920, 556}, {960, 540}, {1060, 380}, {1380, -20}};
    Raster::Fill(t, Shape::Polygon(cone),
                 Paint::Linear({0, 556}, Color::Hex(0x4A2A31), {0, 150}, Color::Hex(0x3A2026)));
    Glow(t, {880, 556}, 90, Color(1.0f, 0.55f, 0.15f, 0.7f));
    Raster::DrawLine(t, {860, 548}, {820, 430}, 7, Color::Hex(0xFF8A1F));
    Raster::DrawLine(t, {820, 430}, {850, 330}, 5, Color(1.0f, 0.54f, 0.12f, 0.8f));
    auto nearR = Waves(300, {{{30, 3, 0.1f}, {14, 9, 1.3f}}});
    Land(t, nearR, Color::Hex(0x33202A), Color::Hex(0x26171E));
    for (int i = 0; i < 40; ++i) {
        Vector2 p{Hash(i, 77) * W, 250.0f + Hash(77, i) * 500.0f};
        Raster::FillCircle(t, p, 1.5f + Hash(i, i) * 1.5f, Color(1.0f, 0.6f, 0.2f, 0.7f));
    }
}

void PaintNightCity(Texture2D& t) {
    Sky(t, Color::Hex(0x0A1130), Color::Hex(0x31427A), H * 0.25f);
    Stars(t, 120, H * 0.45f, 13);
    Glow(t, {1260, 730}, 160, Color(0.85f, 0.88f, 1.0f, 0.25f));
    Raster::FillCircle(t, {1260, 730}, 48, Color::Hex(0xF4F1DC));
    Raster::FillCircle(t, {1245, 742}, 9, Color::Hex(0xDAD6BE));
    Raster::FillCircle(t, {1275, 715}, 6, Color::Hex(0xDAD6BE));
    Skyline(t, 330, 60, 300, Color::Hex(0x25335F), Color(0.62f, 0.76f, 1.0f, 0.5f), 0.25f, 14);
    Skyline(t, 250, 40, 200, Color::Hex(0x161F3E), Color::Hex(0xF2C14E), 0.3f, 15);
}

// The drifting sky of the floating isles, seamless sideways.
void PaintLoop(Texture2D& t) {
    Sky(t, Color::Hex(0x3F9BE6), Color::Hex(0xD6EEFC), H * 0.2f);
    auto far = Waves(380, {{{36, 2, 0.5f}, {20, 5, 1.1f}}});
    Land(t, far, Color(0.86f, 0.93f, 0.98f, 1.0f), Color(0.78f, 0.88f, 0.96f, 1.0f));
    // Distant floating rocks.
    for (int i = 0; i < 4; ++i) {
        float cx = (static_cast<float>(i) + 0.4f) * W / 4.0f;
        float cy = 430.0f + 120.0f * Hash(i, 21);
        float w = 70.0f + 50.0f * Hash(21, i);
        Raster::FillPolygon(t,
                            {{cx - w, cy},
                             {cx + w, cy},
                             {cx + w * 0.3f, cy - w * 0.7f},
                             {cx - w * 0.2f, cy - w * 0.9f}},
                            Color::Hex(0x9DB4C8));
        Raster::FillRect(t, Rect(cx - w, cy, 2 * w, 8), Color::Hex(0x8CC48A));
    }
    // Clouds, each drawn again one width away so the edges join.
    for (int i = 0; i < 7; ++i) {
        Vector2 c{(static_cast<float>(i) + Hash(i, 22)) * W / 7.0f, 220.0f + 560.0f * Hash(22, i)};
        float w = 160.0f + 160.0f * Hash(i, 23);
        for (float dx : {-W, 0.0f, W})
            Cloud(t, c + Vector2(dx, 0), w, Color(1, 1, 1, 0.9f), i + 30);
    }
}

// ---- the chooser's backdrops ---------------------------------------------------------------

void PaintCity(Texture2D& t) {
    Sky(t, Color::Hex(0x79BDEB), Color::Hex(0xE6F4FB));
    Cloud(t, {500, 740}, 240, Color(1, 1, 1, 0.9f), 40);
    Cloud(t, {1300, 680}, 200, Color(1, 1, 1, 0.85f), 41);
    Skyline(t, 360, 80, 340, Color::Hex(0xAABCD2), Color(1, 1, 1, 0.35f), 0.5f, 42);
    Skyline(t, 270, 60, 240, Color::Hex(0x7C8EA8), Color::Hex(0xD3E6F6), 0.6f, 43);
    auto park = Waves(230, {{{8, 4, 0.0f}}});
    RoundTrees(t, park, Color::Hex(0x5E9E5A), 44);
    Land(t, park, Color::Hex(0x6FA96A), Color::Hex(0x5C9058));
}

void PaintArena(Texture2D& t) {
    Sky(t, Color::Hex(0x6CB2E6), Color::Hex(0xE3F1FA), H * 0.5f);
    // Tiers of the stands, each a band of stone with arches and a crowd on top.
    const Color stone = Color::Hex(0xCBAA7C), shade = Color::Hex(0x9D7D56);
    const Color crowd[] = {Color::Hex(0x43A047), Color::Hex(0xE53935), Color::Hex(0xF2C14E),
                           Color::Hex(0x5B8FD6), Color::Hex(0xF2C6A0), Color::Hex(0x8E5BB5)};
    const float tierTop[] = {640, 480, 320};
    for (int tier = 0; tier < 3; ++tier) {
        float top = tierTop[tier], bottom = top - 150.0f;
        Raster::FillRect(t, Rect(0, 0, W, top), Paint::Linear({0, top}, stone, {0, bottom}, shade));
        for (float x = 40.0f + 30.0f * tier; x < W; x += 110.0f)
            Raster::FillRoundedRect(t, Rect(x, bottom + 16.0f, 60.0f, 90.0f), 30.0f,
                                    Color::Hex(0x8A7256));
        Raster::FillRect(t, Rect(0, top - 10.0f, W, 10.0f), Color::Hex(0xE2C79E));
        for (int i = 0; i < 220; ++i) {
            float x = (static_cast<float>(i) + Hash(i, tier)) * W / 220.0f;
            float y = top + 8.0f + 10.0f * Hash(tier, i);
            // The crowd in muted colours, so the fighters in front stand out.
            Color c =
                Color::Lerp(crowd[static_cast<int>(Hash(i, tier + 9) * 6.0f) % 6], stone, 0.45f);
            Raster::FillCircle(t, {x, y}, 4.5f, c);
            Raster::FillCircle(t, {x, y + 8.0f}, 3.5f,
                               Color::Lerp(Color::Hex(0xF2C6A0), stone, 0.4f));
        }
    }
    // Banners of the two sides.
    for (int i = 0; i < 8; ++i) {
        float x = 100.0f + static_cast<float>(i) * 200.0f;
        Color c = i % 2 == 0 ? Color::Hex(0x43A047) : Color::Hex(0xE53935);
        Raster::FillRect(t, Rect(x - 2, 660, 4, 150), Color::Hex(0x6E4A25));
        Raster::FillPolygon(t, {{x + 2, 805}, {x + 70, 790}, {x + 2, 750}}, c);
    }
}

void PaintSpace(Texture2D& t) {
    Sky(t, Color::Hex(0x140E38), Color::Hex(0x04050E), 0.0f);
    Glow(t, {400, 600}, 380, Color(0.5f, 0.25f, 0.75f, 0.35f));
    Glow(t, {1150, 350}, 320, Color(0.15f, 0.55f, 0.7f, 0.3f));
    Stars(t, 260, 0.0f, 50);
    // A ringed planet and a small moon.
    Vector2 c{1220, 640};
    const Shape ring = Shape::Ellipse(c, {230, 46}).Subtract(Shape::Ellipse(c, {170, 30}));
    Raster::Fill(t, ring.Intersect(Shape::Rectangle(Rect(c.x - 240, c.y, 480, 60))),
                 Color::Hex(0xB89C7C));
    Raster::FillCircle(
        t, c, 120,
        Paint::Linear({1120, 740}, Color::Hex(0xE3A06E), {1320, 540}, Color::Hex(0x9A5A3A)));
    Raster::Fill(t, ring.Intersect(Shape::Rectangle(Rect(c.x - 240, c.y - 60, 480, 60))),
                 Color::Hex(0xE8C9A0));
    Raster::FillCircle(
        t, {300, 260}, 46,
        Paint::Linear({260, 300}, Color::Hex(0xC9CDD6), {340, 220}, Color::Hex(0x6F7482)));
    Raster::FillCircle(t, {288, 272}, 8, Color::Hex(0x9EA3AE));
}

void PaintWildWest(Texture2D& t) {
    Sky(t, Color::Hex(0xD85A30), Color::Hex(0xFFD58E), H * 0.3f);
    Glow(t, {1100, 330}, 300, Color(1.0f, 0.85f, 0.5f, 0.55f));
    Raster::FillCircle(t, {1100, 330}, 95, Color::Hex(0xFFE3A0));
    Buttes(t, 340, 230, Color::Hex(0xA65A3A), Color::Hex(0x8E4A30), 60, false);
    auto flat = Waves(280, {{{10, 3, 0.0f}, {5, 9, 1.0f}}});
    Land(t, flat, Color::Hex(0xC98A55), Color::Hex(0xB07445));
    // Cacti.
    const Color cactus = Color::Hex(0x4E6B3A);
    for (int i = 0; i < 5; ++i) {
        float x = 150.0f + static_cast<float>(i) * 330.0f + 60.0f * Hash(i, 61);
        float base = flat(x) - 10.0f;
        float h = 90.0f + 50.0f * Hash(61, i);
        Raster::FillRoundedRect(t, Rect(x - 9, base, 18, h), 9, cactus);
        Raster::FillRoundedRect(t, Rect(x - 34, base + h * 0.45f, 12, h * 0.35f), 6, cactus);
        Raster::FillRoundedRect(t, Rect(x - 34, base + h * 0.45f, 30, 12), 6, cactus);
        Raster::FillRoundedRect(t, Rect(x + 22, base + h * 0.3f, 12, h * 0.4f), 6, cactus);
        Raster::FillRoundedRect(t, Rect(x + 4, base + h * 0.3f, 30, 12), 6, cactus);
    }
}

std::shared_ptr<Sprite> AsSprite(const std::shared_ptr<Texture2D>& tex) {
    return Sprite::Create(tex, Rect(0, 0, W, H), {0.5f, 0.5f}, 100.0f);
}

std::shared_ptr<Texture2D> Painted(void (*painter)(Texture2D&), const char* name) {
    auto tex = NewPicture();
    painter(*tex);
    tex->name = name;
    tex->Apply();
    return tex;
}

}  // namespace

std::shared_ptr<Texture2D> BackdropArt::LoopingSky() {
    static std::shared_ptr<Texture2D> tex = [] {
        auto t = Painted(PaintLoop, "Looping sky");
        t->wrapMode = TextureWrapMode::Repeat;
        return t;
    }();
    return tex;
}

namespace {

constexpr int kMapSkies = 7;
// The map whose sky is the looping one.
constexpr int kLoopingMap = 4;

// A map's sky: painted on the first ask, or ahead on a thread of its own.
struct SkySlot {
    std::shared_ptr<Sprite> sprite;
    std::future<std::shared_ptr<Texture2D>> ahead;
};

std::array<SkySlot, kMapSkies>& Skies() {
    static std::array<SkySlot, kMapSkies> skies;
    return skies;
}

int SkyIndex(int mapIndex) {
    return mapIndex < 0 || mapIndex >= kMapSkies ? 0 : mapIndex;
}

// The sky of every map but the looping one's (touches nothing but its own texture).
std::shared_ptr<Texture2D> PaintMapSky(int mapIndex) {
    switch (mapIndex) {
        case 0:
            return Painted(PaintMeadow, "Meadow sky");
        case 1:
            return Painted(PaintValley, "Valley sky");
        case 2:
            return Painted(PaintCanyon, "Canyon sky");
        case 3:
            return Painted(PaintSnow, "Snow sky");
        case 5:
            return Painted(PaintVolcano, "Volcano sky");
        default:
            return Painted(PaintNightCity, "Night city sky");
    }
}

}  // namespace

void BackdropArt::PaintSkyAhead(int mapIndex) {
    const int i = SkyIndex(mapIndex);
    SkySlot& slot = Skies()[static_cast<std::size_t>(i)];
    if (i == kLoopingMap || slot.sprite || slot.ahead.valid()) return;
    slot.ahead = std::async(std::launch::async, [i] { return PaintMapSky(i); });
}

std::shared_ptr<Sprite> BackdropArt::MapSky(int mapIndex) {
    const int i = SkyIndex(mapIndex);
    SkySlot& slot = Skies()[static_cast<std::size_t>(i)];
    if (slot.sprite) return slot.sprite;
    std::shared_ptr<Texture2D> tex;
    if (slot.ahead.valid()) {
        tex = slot.ahead.get();
        tex->Renumber();
    } else {
        tex = i == kLoopingMap ? LoopingSky() : PaintMapSky(i);
    }
    slot.sprite = AsSprite(tex);
    return slot.sprite;
}

std::shared_ptr<Sprite> BackdropArt::ExtraSky(Extra which) {
    static std::array<std::shared_ptr<Sprite>, 4> skies;
    auto& slot = skies[static_cast<std::size_t>(which)];
    if (slot) return slot;
    switch (which) {
        case Extra::City:
            slot = AsSprite(Painted(PaintCity, "City backdrop"));
            break;
        case Extra::Arena:
            slot = AsSprite(Painted(PaintArena, "Arena backdrop"));
            break;
        case Extra::Space:
            slot = AsSprite(Painted(PaintSpace, "Space backdrop"));
            break;
        case Extra::WildWest:
            slot = AsSprite(Painted(PaintWildWest, "Wild West backdrop"));
            break;
    }
    return slot;
}

}  // namespace rf
