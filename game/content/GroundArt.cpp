#include "game/content/GroundArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Parallel.h"
#include "engine/render/Paint.h"
#include "engine/render/Raster.h"
#include "game/content/Palette.h"
#include "game/content/PolygonField.h"

namespace rf {
namespace {
constexpr float kOutlinePx = 3.0f;
// Room around the outline for the tufts that stand on the crust.
constexpr float kMarginPx = 14.0f;

enum class Pattern { None, Stones, Strata, Planks, Grain, Blocks, Cracks, Panels, Ridges };
enum class Topping { None, Grass, Snow };

struct Look {
    Color top;      // body colour at the highest point
    Color bottom;   // and at the lowest
    float crustPx;  // depth of the crust under upward edges (0: none)
    Color crust;
    Color rim;  // thin lighter band at the very top
    Pattern pattern;
    Color patternDark;   // marks darker than the body
    Color patternLight;  // marks lighter than the body
    Topping topping;
    Color toppingColor;
};

// By GroundStyle, in its order: top, bottom, crust depth, crust, rim, pattern with its dark and
// light marks, topping and its colour.
constexpr Look kLooks[] = {
    // Meadow
    {Color::Hex(0x8B5E34), Color::Hex(0x4E3119), 22.0f, Color::Hex(0x4F9A34), Color::Hex(0x8ED16A),
     Pattern::Stones, Color::Hex(0x6B4424), Color::Hex(0xA77B4F), Topping::Grass,
     Color::Hex(0x5DAA3C)},
    // Sand
    {Color::Hex(0xE0AE66), Color::Hex(0x9C6532), 12.0f, Color::Hex(0xF0CE8A), Color::Hex(0xFBE6B4),
     Pattern::Strata, Color::Hex(0xC08848), Color::Hex(0xEDC27E), Topping::None, Color()},
    // Canyon
    {Color::Hex(0xB9684A), Color::Hex(0x5E2A22), 10.0f, Color::Hex(0xCF946A), Color::Hex(0xE8B88A),
     Pattern::Strata, Color::Hex(0x8E4634), Color::Hex(0xC97E5C), Topping::None, Color()},
    // Wood
    {Color::Hex(0xA0703C), Color::Hex(0x7E5530), 0.0f, Color(), Color(), Pattern::Planks,
     Color::Hex(0x6E4A25), Color::Hex(0xB98550), Topping::None, Color()},
    // Rope
    {Color::Hex(0xB89060), Color::Hex(0x8A6A3A), 0.0f, Color(), Color(), Pattern::None, Color(),
     Color(), Topping::None, Color()},
    // SnowStone
    {Color::Hex(0x8C96A3), Color::Hex(0x4A515D), 16.0f, Color::Hex(0xE6EEF6), Color::Hex(0xFFFFFF),
     Pattern::Blocks, Color::Hex(0x5F6775), Color::Hex(0xA3ACB8), Topping::Snow,
     Color::Hex(0xF4F8FC)},
    // SkyIsle
    {Color::Hex(0x9A8A76), Color::Hex(0x4F4338), 20.0f, Color::Hex(0x4FA13A), Color::Hex(0x95D873),
     Pattern::Stones, Color::Hex(0x6E6052), Color::Hex(0xB7A690), Topping::Grass,
     Color::Hex(0x62B546)},
    // Basalt
    {Color::Hex(0x54464B), Color::Hex(0x231C1F), 8.0f, Color::Hex(0x6E5C60), Color::Hex(0x8A7679),
     Pattern::Cracks, Color::Hex(0x3A2F33), Color::Hex(0xFF8A1F), Topping::None, Color()},
    // Concrete
    {Color::Hex(0x7C828E), Color::Hex(0x474B54), 9.0f, Color::Hex(0xA6ADB8), Color::Hex(0xC9CED6),
     Pattern::Panels, Color::Hex(0x5C616B), Color::Hex(0x8E949F), Topping::None, Color()},
    // Metal
    {Color::Hex(0x557494), Color::Hex(0x34495F), 5.0f, Color::Hex(0x7E9AB6), Color::Hex(0x9EB6CC),
     Pattern::Ridges, Color::Hex(0x2C3D50), Color::Hex(0x6C8BAA), Topping::None, Color()},
};

Look LookOf(GroundStyle style) {
    const auto i = static_cast<std::size_t>(style);
    return i < std::size(kLooks) ? kLooks[i] : kLooks[0];
}

// A small repeatable hash for placing marks: the same piece always looks the same.
float Hash(int a, int b, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^
                      static_cast<std::uint32_t>(b) * 19349663u ^
                      static_cast<std::uint32_t>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

Paint Shifted(Paint p, Vector2 d) {
    p.from = p.from + d;
    p.to = p.to + d;
    return p;
}

// Draws shapes given in piece pixels into one tile whose lower-left corner is `origin`.
struct TilePainter {
    Texture2D& tex;
    Vector2 origin;
    Rect area() const {
        return Rect(origin.x, origin.y, static_cast<float>(tex.width()),
                    static_cast<float>(tex.height()));
    }
    bool Touches(const Shape& s, float pad) const {
        Rect b = s.bounds();
        Rect grown(b.x - pad, b.y - pad, b.width + 2 * pad, b.height + 2 * pad);
        return grown.Overlaps(area());
    }
    void Fill(const Shape& s, const Paint& p) {
        if (!Touches(s, 2.0f)) return;
        Raster::Fill(tex, s.Translated(-origin), Shifted(p, -origin));
    }
    void Stroke(const Shape& s, float width, const Paint& p) {
        if (!Touches(s, width + 2.0f)) return;
        Raster::Stroke(tex, s.Translated(-origin), width, Shifted(p, -origin), StrokeAlign::Inside);
    }
};

// The pieces's outline in its own pixels.
struct PixelPiece {
    std::shared_ptr<const PolygonField> field;
    std::vector<Vector2> pts;
    bool counterClockwise = true;
    float top = 0.0f, bottom = 0.0f;  // pixel rows of the highest and lowest point
    Vector2 size;                     // the whole picture, margins included

    Shape Body() const { return PolygonField::AsShape(field); }
    Shape Part(Rect area) const { return PolygonField::AsShape(field, area); }
    // Outward normal of edge i.
    Vector2 Normal(std::size_t i) const {
        Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
        Vector2 d = (b - a).normalized();
        return counterClockwise ? Vector2{d.y, -d.x} : Vector2{-d.y, d.x};
    }
    // Edges that face upward enough to carry a crust.
    bool FacesUp(std::size_t i) const { return Normal(i).y > 0.45f; }
};

// Points of the piece inside it by at least `inset` pixels lie within `band` pixels under an
// upward edge: the piece minus itself moved down by `band`.
Shape CrustBand(const PixelPiece& pp, std::size_t edge, float band) {
    Vector2 a = pp.pts[edge], b = pp.pts[(edge + 1) % pp.pts.size()];
    Rect area = Rect::MinMax(std::min(a.x, b.x) - 2.0f, std::min(a.y, b.y) - band - 2.0f,
                             std::max(a.x, b.x) + 2.0f, std::max(a.y, b.y) + 2.0f);
    // Exact as the field is (the larger of two of its distances), so runs are painted whole.
    auto field = pp.field;
    return Shape(
        area,
        [field, band](Vector2 p) {
            return std::max(field->Distance(p), -field->Distance(p + Vector2(0.0f, band)));
        },
        true);
}

void PaintPattern(TilePainter& tp, const PixelPiece& pp, const Look& look, GroundStyle style) {
    const Shape body = pp.Body();
    const Rect b = pp.field->bounds();
    auto clipped = [&](const Shape& s) { return s.Intersect(body.Grow(-kOutlinePx)); };
    switch (look.pattern) {
        case Pattern::None:
            break;
        case Pattern::Stones: {
            // Pebbles scattered on a jittered grid, a few lighter, most darker.
            constexpr float kCell = 34.0f;
            int cols = static_cast<int>(b.width / kCell) + 1;
            int rows = static_cast<int>(b.height / kCell) + 1;
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < cols; ++c) {
                    if (Hash(c, r, 1) < 0.35f) continue;
                    Vector2 at{b.x + (static_cast<float>(c) + Hash(c, r, 2)) * kCell,
                               b.y + (static_cast<float>(r) + Hash(c, r, 3)) * kCell};
                    Vector2 radii{3.0f + Hash(c, r, 4) * 5.0f, 2.0f + Hash(c, r, 5) * 3.0f};
                    Color col = Hash(c, r, 6) < 0.3f ? look.patternLight : look.patternDark;
                    tp.Fill(clipped(Shape::Ellipse(at, radii)), col);
                }
            }
            break;
        }
        case Pattern::Strata: {
            // Wavy layers across the piece, every `gap` pixels downward from the top.
            const float gap = style == GroundStyle::Canyon ? 26.0f : 34.0f;
            int n = static_cast<int>(b.height / gap) + 1;
            for (int i = 1; i <= n; ++i) {
                float y0 = pp.top - static_cast<float>(i) * gap;
                float amp = 3.0f + Hash(i, 0, 7) * 4.0f;
                float wave = 60.0f + Hash(i, 0, 8) * 80.0f;
                float phase = Hash(i, 0, 9) * 6.28f;
                float half = 2.0f + Hash(i, 0, 10) * 3.0f;
                Rect area(b.x, y0 - amp - half - 2.0f, b.width, 2.0f * (amp + half) + 4.0f);
                Shape band(area, [y0, amp, wave, phase, half](Vector2 p) {
                    return std::fabs(p.y - (y0 + amp * std::sin(p.x / wave + phase))) - half;
                });
                tp.Fill(clipped(band), (i % 3 == 0) ? look.patternLight : look.patternDark);
            }
            break;
        }
        case Pattern::Planks: {
            // Boards side by side, each with its seam and two nails.
            const bool upright = b.height > b.width;
            const float board = upright ? 8.0f : 18.0f;
            if (upright) {
                for (float y = b.y + 10.0f; y < b.yMax(); y += 26.0f)
                    tp.Fill(clipped(Shape::Rectangle(Rect(b.x, y, b.width, 2.0f))),
                            look.patternDark);
                break;
            }
            for (float x = b.x + board; x < b.xMax(); x += board) {
                tp.Fill(clipped(Shape::Rectangle(Rect(x - 1.0f, b.y, 2.0f, b.height))),
                        look.patternDark);
                float cy = pp.field->Contains({x - board * 0.5f, b.center().y})
                               ? b.center().y
                               : b.y + b.height * 0.5f;
                tp.Fill(clipped(Shape::Circle({x - board * 0.5f, cy}, 1.5f)), look.patternLight);
            }
            break;
        }
        case Pattern::Grain:
            break;
        case Pattern::Blocks: {
            // Stone blocks in offset courses, with darker joints.
            constexpr float kCourse = 30.0f;
            constexpr float kBlock = 54.0f;
            Rect area = b;
            Shape joints(area, [](Vector2 p) {
                float row = std::floor(p.y / kCourse);
                float yIn = p.y - row * kCourse;
                float shift = std::fmod(row, 2.0f) == 0.0f ? 0.0f : kBlock * 0.5f;
                float xIn = std::fmod(p.x + shift + 10000.0f * kBlock, kBlock);
                float dy = std::min(yIn, kCourse - yIn);
                float dx = std::min(xIn, kBlock - xIn);
                return std::min(dx, dy) - 1.5f;
            });
            tp.Fill(clipped(joints), look.patternDark);
            break;
        }
        case Pattern::Cracks: {
            // Short glowing cracks: a warm core inside a darker seam.
            constexpr float kCell = 90.0f;
            int cols = static_cast<int>(b.width / kCell) + 1;
            int rows = static_cast<int>(b.height / kCell) + 1;
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < cols; ++c) {
                    if (Hash(c, r, 11) < 0.4f) continue;
                    Vector2 p0{b.x + (static_cast<float>(c) + Hash(c, r, 12)) * kCell,
                               b.y + (static_cast<float>(r) + Hash(c, r, 13)) * kCell};
                    if (p0.y > pp.top - 30.0f) continue;
                    std::vector<Vector2> line{p0};
                    Vector2 p = p0;
                    for (int k = 0; k < 4; ++k) {
                        p = p + Vector2(10.0f + Hash(c + k, r, 14) * 14.0f,
                                        (Hash(c, r + k, 15) - 0.5f) * 22.0f);
                        line.push_back(p);
                    }
                    tp.Fill(clipped(Shape::Polyline(line, 6.0f)), look.patternDark);
                    tp.Fill(clipped(Shape::Polyline(line, 2.5f)), look.patternLight);
                }
            }
            break;
        }
        case Pattern::Panels: {
            // Roof slabs: joints every 8 units, and a few stains.
            const float slab = 8.0f * GroundArt::kPixelsPerUnit;
            for (float x = b.x + slab; x < b.xMax(); x += slab)
                tp.Fill(clipped(Shape::Rectangle(Rect(x - 1.5f, b.y, 3.0f, b.height))),
                        look.patternDark);
            for (float x = b.x + slab * 0.5f; x < b.xMax(); x += slab * 1.7f) {
                float h = Hash(static_cast<int>(x), 0, 16);
                tp.Fill(clipped(Shape::Ellipse({x, pp.top - 40.0f - h * 60.0f},
                                               {18.0f + h * 20.0f, 8.0f + h * 6.0f})),
                        look.patternLight);
            }
            break;
        }
        case Pattern::Ridges: {
            // Corrugated sides: light and dark stripes, a frame and corner rivets.
            const float pitch = 10.0f;
            for (float x = b.x + 8.0f; x < b.xMax() - 8.0f; x += pitch) {
                tp.Fill(clipped(Shape::Rectangle(Rect(x, b.y, 3.0f, b.height))), look.patternLight);
                tp.Fill(clipped(Shape::Rectangle(Rect(x + 3.0f, b.y, 2.0f, b.height))),
                        look.patternDark);
            }
            tp.Stroke(body.Grow(-kOutlinePx - 2.0f), 5.0f, look.patternDark);
            for (Vector2 c :
                 {Vector2(b.x + 10, b.y + 10), Vector2(b.xMax() - 10, b.y + 10),
                  Vector2(b.x + 10, b.yMax() - 14), Vector2(b.xMax() - 10, b.yMax() - 14)})
                tp.Fill(Shape::Circle(c, 2.5f), Color::Hex(0x9EA7B3));
            break;
        }
    }
}

void PaintTopping(TilePainter& tp, const PixelPiece& pp, const Look& look) {
    if (look.topping == Topping::None) return;
    const std::size_t n = pp.pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!pp.FacesUp(i)) continue;
        Vector2 a = pp.pts[i], b = pp.pts[(i + 1) % n];
        float len = (b - a).magnitude();
        Vector2 dir = (b - a) / std::max(len, 1e-3f);
        Vector2 up = pp.Normal(i);
        const float spacing = look.topping == Topping::Grass ? 13.0f : 40.0f;
        int count = static_cast<int>(len / spacing);
        for (int k = 0; k < count; ++k) {
            float t =
                (static_cast<float>(k) + 0.5f + (Hash(static_cast<int>(i), k, 17) - 0.5f) * 0.6f) *
                spacing;
            Vector2 base = a + dir * t - up * 1.5f;
            if (look.topping == Topping::Grass) {
                // A tuft of three blades.
                float h = 6.0f + Hash(static_cast<int>(i), k, 18) * 6.0f;
                for (int blade = -1; blade <= 1; ++blade) {
                    Vector2 foot = base + dir * (static_cast<float>(blade) * 3.0f);
                    Vector2 tip = foot + up * (h - std::abs(blade) * 2.0f) +
                                  dir * (static_cast<float>(blade) * 2.5f);
                    std::vector<Vector2> tri{foot - dir * 1.8f, foot + dir * 1.8f, tip};
                    tp.Fill(Shape::Polygon(tri), look.toppingColor);
                }
            } else {
                // A soft lump of snow on the edge.
                float w = 10.0f + Hash(static_cast<int>(i), k, 19) * 12.0f;
                tp.Fill(Shape::Ellipse(base + up * 1.5f, {w, 3.5f}), look.toppingColor);
            }
        }
    }
}

// Where a piece's picture lies: the bounds of its outline in world units, the picture's lower
// left corner (margin included) and its size in whole pixels.
struct PieceFrame {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    Vector2 origin;
    Vector2 size;
};

PieceFrame FrameOf(const MapPiece& piece) {
    PieceFrame f;
    for (Vector2 p : piece.outline) {
        f.x0 = std::min(f.x0, p.x);
        f.y0 = std::min(f.y0, p.y);
        f.x1 = std::max(f.x1, p.x);
        f.y1 = std::max(f.y1, p.y);
    }
    const float ppu = GroundArt::kPixelsPerUnit;
    const float margin = kMarginPx / ppu;
    f.origin = {f.x0 - margin, f.y0 - margin};
    f.size = {std::ceil((f.x1 - f.origin.x) * ppu + kMarginPx),
              std::ceil((f.y1 - f.origin.y) * ppu + kMarginPx)};
    return f;
}

PixelPiece ToPixels(const MapPiece& piece, Vector2& originWorld) {
    const PieceFrame frame = FrameOf(piece);
    const float ppu = GroundArt::kPixelsPerUnit;
    originWorld = frame.origin;
    PixelPiece pp;
    float area2 = 0.0f;
    for (std::size_t i = 0; i < piece.outline.size(); ++i) {
        Vector2 w = piece.outline[i];
        pp.pts.push_back((w - originWorld) * ppu);
        Vector2 nxt = piece.outline[(i + 1) % piece.outline.size()];
        area2 += w.x * nxt.y - nxt.x * w.y;
    }
    pp.counterClockwise = area2 > 0.0f;
    pp.field = std::make_shared<PolygonField>(pp.pts, 48.0f);
    pp.top = (frame.y1 - originWorld.y) * ppu;
    pp.bottom = (frame.y0 - originWorld.y) * ppu;
    pp.size = frame.size;
    return pp;
}

}  // namespace

// What painting a piece needs, made on the first tile asked for and kept for the others.
struct GroundArt::Painter {
    PixelPiece pp;
    Vector2 originWorld;
    std::vector<std::shared_ptr<Sprite>> sprites;
};

std::vector<GroundArt::Tile> GroundArt::Slots(const MapPiece& piece) {
    std::vector<Tile> tiles;
    if (piece.outline.size() < 3) return tiles;
    const PieceFrame frame = FrameOf(piece);
    const Vector2 origin = frame.origin;
    const int width = static_cast<int>(frame.size.x);
    const int height = static_cast<int>(frame.size.y);
    for (int ty = 0; ty < height; ty += kTileSize) {
        for (int tx = 0; tx < width; tx += kTileSize) {
            Tile t;
            t.pixels = Rect(static_cast<float>(tx), static_cast<float>(ty),
                            static_cast<float>(std::min(kTileSize, width - tx)),
                            static_cast<float>(std::min(kTileSize, height - ty)));
            t.position = origin + t.pixels.position() / kPixelsPerUnit;
            tiles.push_back(t);
        }
    }
    return tiles;
}

void GroundArt::PaintTile(const MapPiece& piece, const Tile& slot, const Painter& painter,
                          Texture2D& tex) {
    const PixelPiece& pp = painter.pp;
    const Look look = LookOf(piece.style);
    const Shape body = pp.Body();
    const float outline = piece.style == GroundStyle::Rope ? 1.5f : kOutlinePx;
    const std::size_t n = pp.pts.size();
    TilePainter tp{tex, slot.pixels.position()};

    tp.Fill(body, Paint::Linear({0.0f, pp.top}, look.top, {0.0f, pp.bottom}, look.bottom));
    PaintPattern(tp, pp, look, piece.style);
    if (look.crustPx > 0.0f) {
        for (std::size_t i = 0; i < n; ++i) {
            if (!pp.FacesUp(i)) continue;
            tp.Fill(CrustBand(pp, i, look.crustPx), look.crust);
            tp.Fill(CrustBand(pp, i, std::max(3.0f, look.crustPx * 0.28f)), look.rim);
        }
    }
    // The outline, edge by edge so only the pixels near the edge are walked.
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 a = pp.pts[i], b = pp.pts[(i + 1) % n];
        Rect area =
            Rect::MinMax(std::min(a.x, b.x) - outline - 2.0f, std::min(a.y, b.y) - outline - 2.0f,
                         std::max(a.x, b.x) + outline + 2.0f, std::max(a.y, b.y) + outline + 2.0f);
        tp.Stroke(pp.Part(area), outline, Palette::kOutline);
    }
    PaintTopping(tp, pp, look);
}

const std::vector<GroundArt::Tile>& GroundArt::TilesOf(const MapPiece& piece) {
    static std::map<const MapPiece*, std::vector<Tile>> cache;
    auto it = cache.find(&piece);
    if (it == cache.end()) it = cache.emplace(&piece, Slots(piece)).first;
    return it->second;
}

// The painted pieces, and the pieces being painted ahead with the painting to wait for. Only
// the calling (main) thread reads or changes the maps; a worker only fulfils its promises.
struct GroundArt::Store {
    std::map<const MapPiece*, std::unique_ptr<Painter>> painters;
    std::map<const MapPiece*, std::future<std::unique_ptr<Painter>>> ahead;
    // Last, so the workers are waited for before the rest goes.
    std::vector<std::future<void>> workers;
};

GroundArt::Store& GroundArt::Stored() {
    static Store store;
    return store;
}

std::unique_ptr<GroundArt::Painter> GroundArt::MakePainter(const MapPiece& piece,
                                                           const std::vector<Tile>& tiles) {
    // The piece is drawn whole: its tiles are painted together, each on its own texture on up
    // to eight threads (the textures are made and finished here, in order).
    auto painter = std::make_unique<Painter>();
    painter->pp = ToPixels(piece, painter->originWorld);
    std::vector<std::shared_ptr<Texture2D>> textures;
    for (const Tile& t : tiles)
        textures.push_back(Texture2D::Create(static_cast<int>(t.pixels.width),
                                             static_cast<int>(t.pixels.height),
                                             Color32{0, 0, 0, 0}));
    const Painter& shared = *painter;
    ParallelFor(static_cast<int>(tiles.size()), kPaintThreads, [&](int i) {
        auto k = static_cast<std::size_t>(i);
        PaintTile(piece, tiles[k], shared, *textures[k]);
    });
    for (const auto& tex : textures)
        painter->sprites.push_back(Finish(piece, tex));
    return painter;
}

void GroundArt::PaintAhead(const std::vector<MapPiece>& pieces) {
    Store& store = Stored();
    std::vector<std::pair<const MapPiece*, const std::vector<Tile>*>> work;
    std::vector<std::promise<std::unique_ptr<Painter>>> promises;
    for (const MapPiece& piece : pieces) {
        if (store.painters.count(&piece) || store.ahead.count(&piece)) continue;
        const std::vector<Tile>& tiles = TilesOf(piece);
        if (tiles.empty()) continue;
        promises.emplace_back();
        store.ahead[&piece] = promises.back().get_future();
        work.emplace_back(&piece, &tiles);
    }
    if (work.empty()) return;
    // One worker paints the pieces in turn (each on its tile threads).
    store.workers.push_back(std::async(
        std::launch::async, [work = std::move(work), promises = std::move(promises)]() mutable {
            for (std::size_t k = 0; k < work.size(); ++k)
                promises[k].set_value(MakePainter(*work[k].first, *work[k].second));
        }));
}

std::shared_ptr<Sprite> GroundArt::TileSprite(const MapPiece& piece, std::size_t index) {
    const std::vector<Tile>& tiles = TilesOf(piece);
    if (index >= tiles.size()) return nullptr;
    Store& store = Stored();
    std::unique_ptr<Painter>& painter = store.painters[&piece];
    if (!painter) {
        if (auto it = store.ahead.find(&piece); it != store.ahead.end()) {
            painter = it->second.get();
            store.ahead.erase(it);
            for (const auto& sprite : painter->sprites)
                if (sprite) sprite->texture()->Renumber();
        } else {
            painter = MakePainter(piece, tiles);
        }
    }
    return painter->sprites[index];
}

std::shared_ptr<Sprite> GroundArt::Finish(const MapPiece& piece,
                                          const std::shared_ptr<Texture2D>& tex) {
    // A tile that ended up empty (a corner outside a slanted piece) shows nothing.
    const auto& pixels = tex->GetPixels32();
    if (std::none_of(pixels.begin(), pixels.end(), [](const Color32& c) { return c.a != 0; }))
        return nullptr;
    tex->name = piece.name;
    tex->Apply();
    return Sprite::Create(
        tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
        Vector2(0.0f, 0.0f), kPixelsPerUnit);
}

}  // namespace rf
