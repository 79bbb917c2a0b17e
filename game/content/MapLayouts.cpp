/*
 * Builds the outlines of the seven arenas and answers which arena a level uses and how high the
 * ground is at a given x. Each arena function assembles named pieces from small outline helpers,
 * mostly making the left half and mirroring it. Get builds all layouts on first use and keeps
 * them, so references to them stay valid. SurfaceY reads the same outlines, so a change to a solid
 * piece also moves the height it reports.
 */
#include "game/content/MapLayouts.h"

#include <array>
#include <cmath>
#include <functional>

#include "engine/math/Mathf.h"

namespace rf {
namespace {

using Outline = std::vector<Vector2>;
constexpr float kBottom = ArenaExtent::kMinY;
constexpr float kLeft = ArenaExtent::kMinX;
constexpr float kRight = ArenaExtent::kMaxX;
// The friction of ground whose slopes fighters stand on.
constexpr float kGrip = 1.0f;

// Friction is not a parameter and stays at the MapPiece default of 0.4; an arena that needs more
// grip sets it on the piece afterwards, as Volcano does.
MapPiece Piece(std::string name, Outline outline, GroundStyle style, bool solid = true,
               int order = 0) {
    MapPiece p;
    p.name = std::move(name);
    p.outline = std::move(outline);
    p.style = style;
    p.solid = solid;
    p.drawOrder = order;
    return p;
}

// A ground block from x0 to x1 whose top follows `top`, sampled every `step` units, down to
// the bottom of the arena.
Outline Terrain(float x0, float x1, float step, const std::function<float(float)>& top,
                float bottom = kBottom) {
    Outline o{{x0, bottom}};
    // Rounding up makes `step` an upper limit, and the samples are then spread evenly so that the
    // last one lands exactly on x1. Meadow's 200 units at step 10 give 20 spans and 21 top points.
    // The minimum of 1 keeps the division below valid for a very short block.
    int n = std::max(1, static_cast<int>(std::ceil((x1 - x0) / step)));
    for (int i = 0; i <= n; ++i) {
        float x = x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(n);
        o.push_back({x, top(x)});
    }
    o.push_back({x1, bottom});
    return o;
}

// Mirror image of an outline about x = 0.
Outline Mirrored(const Outline& o) {
    // Negating x reverses the winding, and walking the points backwards reverses it again, so the
    // copy winds the same way as the original.
    Outline m;
    for (auto it = o.rbegin(); it != o.rend(); ++it)
        m.push_back({-it->x, it->y});
    return m;
}

Outline Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A rock wall at the left end, rising to `height` above a ground at `base`.
Outline LeftWall(float base, float height, float width) {
    // The foot starts 2 units below the ground line, so no seam shows where rock meets ground.
    // With base 0, height 13 and width 7 the foot reaches x = -90 and the crest runs from 13 at x
    // = -95 up to 14 at the arena's edge.
    return {{kLeft, base - 2.0f},
            {kLeft + width + 3.0f, base - 2.0f},
            {kLeft + width + 2.0f, base + height * 0.25f},
            {kLeft + width, base + height * 0.7f},
            {kLeft + width - 2.0f, base + height},
            {kLeft, base + height + 1.0f}};
}

MapLayout Meadow() {
    MapLayout m;
    m.name = "Meadow";
    m.pieces.push_back(Piece("Ground", Terrain(kLeft, kRight, 10.0f, [](float) { return 0.0f; }),
                             GroundStyle::Meadow));
    Outline wall = LeftWall(0.0f, 13.0f, 7.0f);
    m.pieces.push_back(Piece("Rock_L", wall, GroundStyle::SnowStone, true, 1));
    m.pieces.push_back(Piece("Rock_R", Mirrored(wall), GroundStyle::SnowStone, true, 1));
    return m;
}

MapLayout Valley() {
    MapLayout m;
    m.name = "Valley";
    // Flat for 18 units on either side of the middle, then rising to 20 at x = 94. The exponent
    // above 1 makes the slope begin at zero, so there is no kink where the flat part ends.
    auto slope = [](float x) {
        float a = std::fabs(x);
        return a <= 18.0f ? 0.0f : 20.0f * std::pow((a - 18.0f) / 76.0f, 1.6f);
    };
    Outline ground{{kLeft, kBottom}, {kLeft, 34.0f}, {kLeft + 4.0f, 34.0f}};
    // The extra 0.01 leaves room for rounding so that the sample at 94 is not lost. The 48 samples
    // include -18 and 18, the exact ends of the flat part. From 94 to 96 the outline then climbs
    // from 20 to 34 as an end wall.
    for (float x = -94.0f; x <= 94.01f; x += 4.0f)
        ground.push_back({x, slope(x)});
    ground.push_back({kRight - 4.0f, 34.0f});
    ground.push_back({kRight, 34.0f});
    ground.push_back({kRight, kBottom});
    m.pieces.push_back(Piece("Ground", ground, GroundStyle::Sand));
    return m;
}

MapLayout Canyon() {
    MapLayout m;
    m.name = "Canyon";
    constexpr float kTop = 6.0f;
    constexpr float kGap = 18.0f;  // half width of the gap
    // Starting 2 units below the arena's bottom keeps the cliff's lower edge out of sight. The
    // points then go over the top and down the ragged face to the gap.
    Outline cliff{{kLeft, kBottom - 2.0f},      {kLeft, kTop},
                  {-kGap - 2.5f, kTop},         {-kGap - 0.5f, kTop - 1.5f},
                  {-kGap, kTop - 7.0f},         {-kGap - 2.0f, kTop - 15.0f},
                  {-kGap - 0.8f, kTop - 23.0f}, {-kGap - 3.0f, kBottom - 2.0f}};
    m.pieces.push_back(Piece("Cliff_L", cliff, GroundStyle::Canyon));
    m.pieces.push_back(Piece("Cliff_R", Mirrored(cliff), GroundStyle::Canyon));

    // The deck sags a little between the cliffs.
    constexpr float kSpan = kGap + 3.0f;
    // The deck's half span is 21 while the cliff tops end at 20.5, so each end rests on half a
    // unit of rock and leaves no hole to fall through.
    constexpr float kSag = 1.2f;
    constexpr float kThick = 0.9f;
    const int n = 16;
    auto sag = [](float x, float span, float depth) {
        // A parabola: the full depth in the middle and zero at both ends. The deck's top is
        // therefore at 4.8 for x = 0 and at 6, level with the cliffs, at x = 21.
        float t = x / span;
        return depth * (1.0f - t * t);
    };
    Outline deck;
    for (int i = 0; i <= n; ++i) {
        float x = -kSpan + 2.0f * kSpan * static_cast<float>(i) / n;
        deck.push_back({x, kTop - sag(x, kSpan, kSag)});
    }
    // The underside is walked back from right to left. Going left to right again would make the
    // outline cross itself.
    for (int i = n; i >= 0; --i) {
        float x = -kSpan + 2.0f * kSpan * static_cast<float>(i) / n;
        deck.push_back({x, kTop - kThick - sag(x, kSpan, kSag)});
    }
    m.pieces.push_back(Piece("Bridge", deck, GroundStyle::Wood, true, 2));

    // Posts at both ends and the hand rope between them: drawn only.
    constexpr float kPostX = kGap + 3.5f;
    for (float side : {-1.0f, 1.0f}) {
        float x = side * kPostX;
        m.pieces.push_back(Piece(side < 0 ? "Post_L" : "Post_R",
                                 Box(x - 0.5f, kTop - 0.8f, x + 0.5f, kTop + 6.0f),
                                 GroundStyle::Wood, false, 3));
    }
    Outline rope;
    for (int i = 0; i <= n; ++i) {
        float x = -kPostX + 2.0f * kPostX * static_cast<float>(i) / n;
        // The rope hangs from 11.4 at the posts, just under their tops at 12, to 9.4 in the
        // middle. The second pass runs 0.4 lower and gives it its thickness.
        rope.push_back({x, kTop + 5.4f - sag(x, kPostX, 2.0f)});
    }
    for (int i = n; i >= 0; --i) {
        float x = -kPostX + 2.0f * kPostX * static_cast<float>(i) / n;
        rope.push_back({x, kTop + 5.0f - sag(x, kPostX, 2.0f)});
    }
    m.pieces.push_back(Piece("Rope", rope, GroundStyle::Rope, false, 1));
    return m;
}

MapLayout SnowSteps() {
    MapLayout m;
    m.name = "Snow Steps";
    // Half of the terraces, from the middle outward: (x where the step begins, its height).
    const std::array<std::pair<float, float>, 4> steps{
        {{0.0f, 0.0f}, {26.0f, 3.5f}, {46.0f, 7.0f}, {66.0f, 10.5f}}};
    constexpr float kChamfer = 1.2f;
    Outline right;  // from the middle to the right end, top side only
    right.push_back({0.0f, 0.0f});
    for (std::size_t i = 1; i < steps.size(); ++i) {
        float x = steps[i].first;
        float below = steps[i - 1].second, above = steps[i].second;
        // Each step is a small ramp, a riser and a cut corner. For the step at 26, from 0 to 3.5,
        // the points are (24.8, 0), (26, 1.2), (26, 3) and (26.5, 3.5). A rise must be more than
        // 1.7, or the ramp would end above the cut corner.
        right.push_back({x - kChamfer, below});
        right.push_back({x, below + kChamfer});
        right.push_back({x, above - 0.5f});
        right.push_back({x + 0.5f, above});
    }
    // Must equal the height of the last step, or the top terrace would slope.
    right.push_back({kRight - 6.0f, 10.5f});
    right.push_back({kRight - 4.0f, 23.0f});
    right.push_back({kRight, 24.0f});
    Outline ground{{kLeft, kBottom}};
    // The left half is the right half mirrored and taken from the outside in. The point at x = 0
    // is skipped here because the next loop adds it, which avoids a duplicate.
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        if (it->x > 0.0f) ground.push_back({-it->x, it->y});
    for (Vector2 p : right)
        ground.push_back(p);
    ground.push_back({kRight, kBottom});
    m.pieces.push_back(Piece("Ground", ground, GroundStyle::SnowStone));
    return m;
}

// A floating rock: a flat top from x0 to x1 at `top`, an underside that narrows to `depth`
// below it.
Outline Isle(float x0, float x1, float top, float depth) {
    // The points run from the top left corner down around the underside to the top right. The flat
    // top is the closing edge from the last point back to the first, so code that walks the
    // outline must wrap around to see it.
    float w = x1 - x0;
    return {{x0, top},
            {x0 - 0.8f, top - 1.2f},
            {x0 + w * 0.06f, top - depth * 0.45f},
            {x0 + w * 0.22f, top - depth * 0.8f},
            {x0 + w * 0.45f, top - depth},
            {x0 + w * 0.62f, top - depth * 0.92f},
            {x0 + w * 0.82f, top - depth * 0.6f},
            {x1 + 0.8f, top - 1.2f},
            {x1, top}};
}

MapLayout SkyIsles() {
    MapLayout m;
    m.name = "Sky Isles";
    m.pieces.push_back(Piece("Island", Isle(-66.0f, 66.0f, 0.0f, 15.0f), GroundStyle::SkyIsle));
    m.pieces.push_back(Piece("Islet_L", Isle(-96.0f, -77.0f, 5.0f, 8.0f), GroundStyle::SkyIsle));
    m.pieces.push_back(Piece("Islet_R", Isle(77.0f, 96.0f, 5.0f, 8.0f), GroundStyle::SkyIsle));
    m.pieces.push_back(Piece("Ledge_L", Isle(-48.0f, -28.0f, 17.0f, 3.5f), GroundStyle::SkyIsle));
    m.pieces.push_back(Piece("Ledge_R", Isle(28.0f, 48.0f, 17.0f, 3.5f), GroundStyle::SkyIsle));
    return m;
}

MapLayout Volcano() {
    MapLayout m;
    m.name = "Volcano";
    // A squared cosine: 8 at the middle, 4 at x = 22 and 0 at x = 44, where its slope is zero too,
    // so the hill runs smoothly into the flat ground.
    auto hill = [](float x) {
        if (std::fabs(x) >= 44.0f) return 0.0f;
        float c = std::cos(x / 44.0f * Mathf::PI * 0.5f);
        return 8.0f * c * c;
    };
    m.pieces.push_back(Piece("Ground", Terrain(kLeft, kRight, 4.0f, hill), GroundStyle::Basalt));
    // Rough rock: fighters placed on the slopes stand where they were put.
    m.pieces.back().friction = kGrip;
    Outline wall = LeftWall(0.0f, 20.0f, 6.0f);
    m.pieces.push_back(Piece("Cliff_L", wall, GroundStyle::Basalt, true, 1));
    m.pieces.push_back(Piece("Cliff_R", Mirrored(wall), GroundStyle::Basalt, true, 1));
    return m;
}

MapLayout Rooftop() {
    MapLayout m;
    m.name = "Rooftop";
    // A step as long as the roof yields a single span, hence a plain four-point block.
    m.pieces.push_back(Piece("Roof", Terrain(kLeft, kRight, 200.0f, [](float) { return 0.0f; }),
                             GroundStyle::Concrete));
    // The parapets reach 1 unit into the roof, while the containers stand on it at y = 0.
    m.pieces.push_back(
        Piece("Parapet_L", Box(kLeft, -1.0f, kLeft + 4.0f, 4.5f), GroundStyle::Concrete, true, 1));
    m.pieces.push_back(Piece("Parapet_R", Box(kRight - 4.0f, -1.0f, kRight, 4.5f),
                             GroundStyle::Concrete, true, 1));
    m.pieces.push_back(
        Piece("Container_L", Box(-40.0f, 0.0f, -26.0f, 6.5f), GroundStyle::Metal, true, 2));
    m.pieces.push_back(
        Piece("Container_R", Box(26.0f, 0.0f, 40.0f, 6.5f), GroundStyle::Metal, true, 2));
    return m;
}

}  // namespace

const MapLayout& MapLayouts::Get(int index) {
    // The position in this list is the map index that ForLevel returns, so the order here and its
    // table of first levels belong together.
    static const std::array<MapLayout, kCount> layouts{Meadow(),   Valley(),  Canyon(), SnowSteps(),
                                                       SkyIsles(), Volcano(), Rooftop()};
    // An index out of range falls back to the Meadow.
    if (index < 0 || index >= kCount) index = 0;
    return layouts[static_cast<std::size_t>(index)];
}

int MapLayouts::ForLevel(int level) {
    // Levels 1-3 are fought on the first map, 4-6 on the second, 7-10 on the third, 11-15 on
    // the fourth, 16-20 on the fifth, 21-25 on the sixth and 26-30 on the seventh.
    static constexpr std::array<int, 7> kFirstLevel{0, 3, 6, 10, 15, 20, 25};
    // The last threshold reached wins, which needs the table in ascending order. A level of 2
    // gives map 0, 3 gives 1 and 12 gives 3; values below 0 stay on map 0 and those from 25 up use
    // map 6.
    int map = 0;
    for (int i = 0; i < static_cast<int>(kFirstLevel.size()); ++i)
        if (level >= kFirstLevel[static_cast<std::size_t>(i)]) map = i;
    return map;
}

// Returns the highest solid edge at x. `none` is also the starting value, so it comes back when
// nothing lies at x, and likewise when every edge there is lower than it; pass a value below any
// ground.
float MapLayouts::SurfaceY(int index, float x, float none) {
    float best = none;
    for (const MapPiece& piece : Get(index).pieces) {
        if (!piece.solid) continue;
        const std::size_t n = piece.outline.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The modulo adds the closing edge from the last point to the first, which is the
            // whole top of a floating isle.
            Vector2 a = piece.outline[i], b = piece.outline[(i + 1) % n];
            // Vertical edges are skipped because they would divide by zero below; their end points
            // still count through the sloping or level edges that share them.
            if (a.x == b.x || x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
            float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
            // Undersides are measured as well but lose to the top. On the Canyon bridge at x = 0
            // the edges give 3.9 and 4.8, and 4.8 is kept; the rope above is not solid and was
            // passed over.
            best = std::max(best, y);
        }
    }
    return best;
}

}  // namespace rf
