#include "game/content/GroundArt.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/content/MapLayouts.h"

namespace rf::test {
namespace {

// Tiles painted ahead on a thread look the same as tiles painted when first asked for, and
// take the place in the drawing order they would have had then: after a texture made while
// they were being painted.
TEST(GroundArt, PiecesPaintedAheadMatchPiecesPaintedWhenAsked) {
    // Two copies of the default map's pieces (pieces live for the run, as the layouts do).
    static const std::vector<MapPiece> ahead = MapLayouts::Get(0).pieces;
    static const std::vector<MapPiece> asked = MapLayouts::Get(0).pieces;
    ASSERT_GE(ahead.size(), 2u);
    GroundArt::PaintAhead(ahead);
    GroundArt::PaintAhead(ahead);  // once under way, asking again starts nothing new
    // The last piece is painted last: asking for it waits until every piece is painted.
    GroundArt::TileSprite(ahead.back(), 0);
    auto madeMeanwhile = Texture2D::Create(1, 1);
    int compared = 0;
    for (std::size_t k = 0; k < ahead.size(); ++k) {
        SCOPED_TRACE(ahead[k].name);
        const std::size_t tiles = GroundArt::TilesOf(ahead[k]).size();
        ASSERT_EQ(tiles, GroundArt::TilesOf(asked[k]).size());
        for (std::size_t i = 0; i < tiles; ++i) {
            auto a = GroundArt::TileSprite(ahead[k], i), b = GroundArt::TileSprite(asked[k], i);
            ASSERT_EQ(a == nullptr, b == nullptr) << "tile " << i;
            if (!a) continue;
            EXPECT_EQ(a->texture()->GetPixels32(), b->texture()->GetPixels32()) << "tile " << i;
            EXPECT_EQ(a->texture()->name, b->texture()->name);
            if (k + 1 < ahead.size()) {
                EXPECT_GT(a->texture()->id(), madeMeanwhile->id());
            }
            EXPECT_EQ(GroundArt::TileSprite(ahead[k], i), a);
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace rf::test
