#pragma once
// The raster helpers: draw antialiased shapes into a Texture2D, composited over what is there
// ("source over", straight alpha). This is how the game gets its art: every sprite is painted in
// code at start-up from rectangles, rounded shapes, circles, ellipses, polygons, thick lines and
// gradients (see Shape and Paint).
//
// Coordinates are texture pixels, origin at the lower-left corner; a shape covers a pixel by how
// far the pixel's centre lies inside its edge, so edges on whole pixels come out crisp and
// slanted or curved edges get one pixel of soft transition. Nothing is drawn outside the texture.
// The helpers only write pixels: call Texture2D::Apply once when a picture is done.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Paint.h"
#include "engine/render/Shape.h"
#include "engine/render/Texture2D.h"

namespace rf {

// Where an outline lies relative to the shape's edge.
enum class StrokeAlign { Inside, Center, Outside };

class Raster {
  public:
    // Fills the shape.
    static void Fill(Texture2D& tex, const Shape& shape, const Paint& paint);
    // Draws a band `width` pixels wide along the shape's edge. Inside keeps the shape's outer
    // size, which is what an outlined sprite wants.
    static void Stroke(Texture2D& tex, const Shape& shape, float width, const Paint& paint,
                       StrokeAlign align = StrokeAlign::Inside);
    // Fill, then an inside outline: the house style for sprites (flat shape, dark edge).
    static void FillOutlined(Texture2D& tex, const Shape& shape, const Paint& fill, Color outline,
                             float outlineWidth);

    // Shorthands for the common shapes.
    static void FillRect(Texture2D& tex, Rect r, const Paint& paint);
    static void StrokeRect(Texture2D& tex, Rect r, float width, const Paint& paint);
    static void FillRoundedRect(Texture2D& tex, Rect r, float radius, const Paint& paint);
    static void StrokeRoundedRect(Texture2D& tex, Rect r, float radius, float width,
                                  const Paint& paint);
    static void FillCircle(Texture2D& tex, Vector2 centre, float radius, const Paint& paint);
    static void StrokeCircle(Texture2D& tex, Vector2 centre, float radius, float width,
                             const Paint& paint);
    static void FillEllipse(Texture2D& tex, Vector2 centre, Vector2 radii, const Paint& paint);
    static void StrokeEllipse(Texture2D& tex, Vector2 centre, Vector2 radii, float width,
                              const Paint& paint);
    static void FillPolygon(Texture2D& tex, const std::vector<Vector2>& points, const Paint& paint);
    static void StrokePolygon(Texture2D& tex, const std::vector<Vector2>& points, float width,
                              const Paint& paint);
    // A thick line with round ends.
    static void DrawLine(Texture2D& tex, Vector2 a, Vector2 b, float width, const Paint& paint);
    // A gradient over a rectangle (the whole texture when `r` is empty), e.g. a sky.
    static void FillGradient(Texture2D& tex, Rect r, const Paint& paint);

    // Composites `c` over pixel (x, y) with `coverage` 0..1; pixels outside are skipped.
    static void Blend(Texture2D& tex, int x, int y, Color c, float coverage = 1.0f);
    // Source-over of straight-alpha colours.
    static Color32 Over(Color32 dst, Color src, float coverage);

  private:
    // Where a coverage function of the distance d is 0 (d <= zeroBelow or d >= zeroAbove) and
    // where it is 1 (fullFrom <= d <= fullTo).
    struct Band {
        float zeroBelow, zeroAbove, fullFrom, fullTo;
    };
    // Walks the pixels of `area` (clipped to the texture) and blends paint by coverage(d). For
    // an exact shape, a pixel whose distance lies well inside a zero or full part of `band`
    // vouches for the pixels after it in its row, up to that margin: they are filled or
    // skipped without reading the distance, with the same result.
    template <class Coverage>
    static void Cover(Texture2D& tex, const Shape& shape, Rect area, const Paint& paint,
                      Coverage coverage, Band band);
};

}  // namespace rf
