#pragma once
// Paints the pieces of an arena: each piece's outline filled in its style (a body shaded from
// light at the top to dark at the bottom, with its pattern), a crust on every upward-facing
// edge (grass, snow, sand, a ledge) with a lighter rim, small tufts or lumps standing on it,
// and the house outline all round, so the ground's top edge reads clearly against any sky.
//
// Pieces are painted at kPixelsPerUnit and cut into tiles of at most kTileSize pixels a side
// (a long stretch of ground would make one texture too wide for some screens' renderers).
// Where the tiles lie is known at once; a piece's tiles are painted together, side by side on
// several threads, the first time one of them is asked for (the map's renderers ask when first
// drawn, so a run that draws nothing paints nothing; a scene that will be drawn may start them
// ahead) and then shared by every copy of the arena for the rest of the run.

#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "game/content/MapLayout.h"

namespace rf {

class GroundArt {
  public:
    static constexpr float kPixelsPerUnit = 16.0f;
    static constexpr int kTileSize = 512;

    struct Tile {
        Rect pixels;       // the tile's part of the piece's picture
        Vector2 position;  // world position of its lower-left corner
    };

    // Where the tiles of `piece` lie (the piece must live for the run, as the arena layouts
    // do).
    static const std::vector<Tile>& TilesOf(const MapPiece& piece);
    // The picture of tile `index` (pivot at its lower-left corner), painted on the first ask;
    // empty for a tile with nothing on it.
    static std::shared_ptr<Sprite> TileSprite(const MapPiece& piece, std::size_t index);
    // Starts painting these pieces (which must live for the run) on a thread of their own, so
    // that TileSprite, asked later, finds them painted or waits only for the rest. Pieces
    // painted or under way already are left as they are.
    static void PaintAhead(const std::vector<MapPiece>& pieces);

  private:
    struct Painter;
    struct Store;
    static Store& Stored();
    static std::unique_ptr<Painter> MakePainter(const MapPiece& piece,
                                                const std::vector<Tile>& tiles);
    static std::vector<Tile> Slots(const MapPiece& piece);
    // Threads that paint one piece's tiles.
    static constexpr int kPaintThreads = 8;
    // Paints the pixels of one tile (touching nothing but `tex`, so tiles paint side by side).
    static void PaintTile(const MapPiece& piece, const Tile& slot, const Painter& painter,
                          Texture2D& tex);
    // The painted tile as a sprite; empty when nothing was painted on it.
    static std::shared_ptr<Sprite> Finish(const MapPiece& piece,
                                          const std::shared_ptr<Texture2D>& tex);
};

}  // namespace rf
