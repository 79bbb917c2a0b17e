#pragma once
// The interface font (DejaVu Sans, regular and bold, from the system's font package) opened
// through SDL2_ttf at the pixel sizes asked for, and text turned into pictures with it.
// Fonts are opened on first use and closed with the world. A missing font file is logged once
// and gives empty pictures; nothing else fails.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Color.h"

namespace rf {

class Texture2D;

enum class FontStyle { Normal, Bold };

struct TextRaster {
    std::string text;  // UTF-8; '\n' breaks lines
    FontStyle style = FontStyle::Normal;
    int pixelSize = 32;
    // Lines wrap between words at this many pixels; 0 breaks only at '\n'. A word wider than
    // that keeps a line of its own and runs over: words are never split.
    int wrapWidth = 0;
    // Horizontal placement of the lines within the picture: 0 left, 0.5 centre, 1 right.
    float align = 0.0f;
    Color color = Color::white();
    // A ring of `outlineWidth` pixels round every glyph, behind it (0: none).
    int outlineWidth = 0;
    Color outlineColor = Color::black();
    bool operator==(const TextRaster&) const = default;
};

class FontLibrary : public EngineSystem {
  public:
    static FontLibrary& Get();
    ~FontLibrary() override;

    // The font files used for each style.
    static std::string PathFor(FontStyle style);

    // The text as a picture (bottom row first, like every texture), or nullptr for empty text
    // or a missing font.
    std::shared_ptr<Texture2D> Render(const TextRaster& r);
    // Height of one line in pixels at that size (0 without the font).
    int LineHeight(FontStyle style, int pixelSize);
    // The size in pixels of the picture `Render` makes of `r` (outline included), without
    // drawing it; 0 x 0 for empty text or a missing font.
    std::pair<int, int> Measure(const TextRaster& r);

  private:
    void* Open(FontStyle style, int pixelSize, int outline);
    // The text's lines as `r` breaks them, and the widest line's width in pixels.
    std::vector<std::string> Lines(const TextRaster& r, void* font, int& widest);
    std::map<std::tuple<int, int, int>, void*> fonts_;
    bool ttfStarted_ = false;
};

}  // namespace rf
