#include "engine/ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Texture2D.h"

namespace rf {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

// The surface as RGBA bytes, top row first; empty when it cannot be converted.
struct Pixels {
    int w = 0, h = 0;
    std::vector<Color32> px;
};

Pixels ToPixels(SDL_Surface* s) {
    Pixels out;
    if (!s) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return out;
    out.w = rgba->w;
    out.h = rgba->h;
    out.px.resize(static_cast<std::size_t>(out.w) * static_cast<std::size_t>(out.h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < out.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < out.w; ++x) {
            const std::uint8_t* p = row + x * 4;
            out.px[static_cast<std::size_t>(y) * out.w + x] = {p[0], p[1], p[2], p[3]};
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

// Straight-alpha "a over b".
Color Over(Color a, Color b) {
    float outA = a.a + b.a * (1.0f - a.a);
    if (outA <= 0.0f) return Color::clear();
    auto mix = [&](float ca, float cb) { return (ca * a.a + cb * b.a * (1.0f - a.a)) / outA; };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), outA};
}

int WrapAlign(float align) {
    if (align < 0.25f) return TTF_WRAPPED_ALIGN_LEFT;
    if (align > 0.75f) return TTF_WRAPPED_ALIGN_RIGHT;
    return TTF_WRAPPED_ALIGN_CENTER;
}

// The lines as one text, each after the first on a line of its own.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i > 0 ? "\n" : "") + lines[i];
    return out;
}

}  // namespace

FontLibrary& FontLibrary::Get() {
    return World::Current().System<FontLibrary>();
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(static_cast<TTF_Font*>(font));
    if (ttfStarted_) TTF_Quit();
}

std::string FontLibrary::PathFor(FontStyle style) {
    return std::string(kFontDir) +
           (style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

void* FontLibrary::Open(FontStyle style, int pixelSize, int outline) {
    auto key = std::make_tuple(static_cast<int>(style), pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            Log::Once(LogLevel::Error, "ttf.init",
                      std::string("cannot start the font library: ") + TTF_GetError());
            fonts_[key] = nullptr;
            return nullptr;
        }
        ttfStarted_ = true;
    }
    const std::string path = PathFor(style);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        Log::Once(LogLevel::Error, "ttf.open." + path,
                  "cannot open font '" + path + "' (package fonts-dejavu-core): " + TTF_GetError());
    } else if (outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    fonts_[key] = font;
    return font;
}

int FontLibrary::LineHeight(FontStyle style, int pixelSize) {
    auto* font = static_cast<TTF_Font*>(Open(style, std::max(1, pixelSize), 0));
    return font ? TTF_FontLineSkip(font) : 0;
}

std::vector<std::string> FontLibrary::Lines(const TextRaster& r, void* handle, int& widest) {
    auto* font = static_cast<TTF_Font*>(handle);
    auto width = [font](const std::string& s) {
        int w = 0, h = 0;
        if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
        return w;
    };
    std::vector<std::string> lines;
    widest = 0;
    auto finish = [&](std::string line) {
        widest = std::max(widest, width(line));
        lines.push_back(std::move(line));
    };
    std::size_t start = 0;
    while (true) {
        const std::size_t end = r.text.find('\n', start);
        const std::string paragraph =
            r.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (r.wrapWidth <= 0) {
            finish(paragraph);
        } else {
            // Greedy: each word goes on the line while the line stays within the width.
            std::string line;
            std::size_t at = 0;
            while (at < paragraph.size()) {
                const std::size_t space = paragraph.find(' ', at);
                const std::string word = paragraph.substr(
                    at, space == std::string::npos ? std::string::npos : space - at);
                at = space == std::string::npos ? paragraph.size() : space + 1;
                if (word.empty()) continue;
                if (line.empty()) {
                    line = word;
                } else if (width(line + ' ' + word) <= r.wrapWidth) {
                    line += ' ' + word;
                } else {
                    finish(line);
                    line = word;
                }
            }
            finish(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::pair<int, int> FontLibrary::Measure(const TextRaster& r) {
    if (r.text.empty()) return {0, 0};
    const int size = std::max(1, r.pixelSize);
    auto* font = static_cast<TTF_Font*>(Open(r.style, size, 0));
    if (!font) return {0, 0};
    int widest = 0;
    const std::vector<std::string> lines = Lines(r, font, widest);
    if (widest <= 0) return {0, 0};
    // One line measures exactly; the height SDL_ttf gives several lines depends on their
    // glyphs, so those are laid out as they are drawn.
    auto extent = [&](TTF_Font* f) -> std::pair<int, int> {
        int w = 0, h = 0;
        if (lines.size() == 1) {
            if (TTF_SizeUTF8(f, lines[0].c_str(), &w, &h) != 0) return {0, 0};
            return {w, h};
        }
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, Joined(lines).c_str(),
                                                        SDL_Color{255, 255, 255, 255}, 0);
        if (!s) return {0, 0};
        std::pair<int, int> out{s->w, s->h};
        SDL_FreeSurface(s);
        return out;
    };
    auto [w, h] = extent(font);
    if (w == 0 || h == 0) return {0, 0};
    if (r.outlineWidth > 0) {
        const int o = r.outlineWidth;
        auto* of = static_cast<TTF_Font*>(Open(r.style, size, o));
        auto [rw, rh] = of ? extent(of) : std::pair<int, int>{0, 0};
        if (rw > 0) {
            w = std::max(rw, w + 2 * o);
            h = std::max(rh, h + 2 * o);
        }
    }
    return {w, h};
}

std::shared_ptr<Texture2D> FontLibrary::Render(const TextRaster& r) {
    if (r.text.empty()) return nullptr;
    const int size = std::max(1, r.pixelSize);
    auto* font = static_cast<TTF_Font*>(Open(r.style, size, 0));
    if (!font) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    // The lines are broken here, between words, and SDL_ttf only breaks at the newlines: its
    // own wrapping splits a word that is wider than the line.
    int widest = 0;
    const std::string broken = Joined(Lines(r, font, widest));
    TTF_SetFontWrappedAlign(font, WrapAlign(r.align));
    Pixels inner = ToPixels(TTF_RenderUTF8_Blended_Wrapped(font, broken.c_str(), white, 0));
    if (inner.w == 0 || inner.h == 0) return nullptr;

    Pixels ring;
    int o = r.outlineWidth > 0 ? r.outlineWidth : 0;
    if (o > 0) {
        if (auto* of = static_cast<TTF_Font*>(Open(r.style, size, o))) {
            TTF_SetFontWrappedAlign(of, WrapAlign(r.align));
            ring = ToPixels(TTF_RenderUTF8_Blended_Wrapped(of, broken.c_str(), white, 0));
        }
        if (ring.w == 0) o = 0;
    }
    const int w = o > 0 ? std::max(ring.w, inner.w + 2 * o) : inner.w;
    const int h = o > 0 ? std::max(ring.h, inner.h + 2 * o) : inner.h;
    auto tex = Texture2D::Create(w, h);
    tex->filterMode = FilterMode::Bilinear;
    tex->name = "text";
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color c = Color::clear();
            if (o > 0 && x < ring.w && y < ring.h)
                c = r.outlineColor.WithAlpha(r.outlineColor.a *
                                             ring.px[static_cast<std::size_t>(y) * ring.w + x].a /
                                             255.0f);
            int ix = x - o, iy = y - o;
            if (ix >= 0 && iy >= 0 && ix < inner.w && iy < inner.h) {
                float a = inner.px[static_cast<std::size_t>(iy) * inner.w + ix].a / 255.0f;
                c = Over(r.color.WithAlpha(r.color.a * a), c);
            }
            tex->SetPixel(x, h - 1 - y, c);  // surfaces run top down, textures bottom up
        }
    }
    tex->Apply();
    return tex;
}

}  // namespace rf
