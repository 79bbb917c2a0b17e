#pragma once
// A label: UTF-8 text in the interface font, placed in its rectangle by `alignment`, wrapped
// between words at the rectangle's width when `wrap` is set ('\n' always breaks a line; a word
// is never split). With `bestFit` (the default) text that would not fit the rectangle, in width
// or in height, is drawn at the largest size that fits, down to `minFontSize`; without it, or
// below that size, it runs over the rectangle's edges.
//
// The text is rasterised at the pixel size it shows at (font size times the canvas scale), so
// it stays sharp on every screen, and the picture is kept until something it depends on
// changes (text, size, style, colour, outline, alignment, the wrap width or the scale).
//
// Labels do not take the pointer by default (`raycastTarget` false), so a label on a button
// leaves the press to the button and a label over the play field leaves taps to the field.

#include <memory>
#include <string>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace rf {

class Texture2D;

class Text : public Graphic {
  public:
    Text();

    std::string text;
    // In canvas units.
    float fontSize = 36.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    // A dark ring round the glyphs, in canvas units (0: none).
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Hex(0x1E1E24);
    // Shrink to fit the rectangle (the outline shrinks with the glyphs).
    bool bestFit = true;
    // In canvas units; never above `fontSize`.
    float minFontSize = 10.0f;

    // The size the text is drawn at, in canvas units: `fontSize`, or less where it had to
    // shrink to fit.
    float shownFontSize();

    // The size the text takes, in the element's own units (0 x 0 when empty).
    Vector2 preferredSize();
    // The current picture (nullptr when empty); brought up to date first.
    std::shared_ptr<Texture2D> texture();

    void Draw(DrawList& out, const Rect* clip, Vector2 offset) override;

  private:
    // Pixels per own unit on screen, x and y.
    Vector2 PixelScale() const;
    void Refresh();
    // Makes `picture_` the picture of `want`, drawing it only when it differs from the last.
    void Show(const TextRaster& want);
    // Sets the raster's pixel size and outline to what fits a box of that many pixels.
    void Fit(TextRaster& want, int boxWidth, int boxHeight, int minPixels);

    // What the fitted size was worked out for: the raster at `fontSize` and the box.
    struct FitKey {
        TextRaster raster;
        int boxWidth = 0;
        int boxHeight = 0;
        bool bestFit = true;
        int minPixels = 0;
        bool operator==(const FitKey&) const = default;
    };
    FitKey fitKey_;
    bool hasFit_ = false;
    int fitPixels_ = 0;
    int fitOutline_ = 0;

    TextRaster rendered_;
    bool hasRendered_ = false;
    std::shared_ptr<Texture2D> picture_;
};

}  // namespace rf
