#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"

namespace rf {
namespace {
// Textures may be made on painting threads.
std::atomic<std::uint64_t> g_nextTextureId{1};
}  // namespace

Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill),
      id_(g_nextTextureId++),
      token_(std::make_shared<const int>(0)) {
    if (width < 1 || height < 1)
        RF_LOG_ERROR("texture size " << width << "x" << height << " is not positive; made "
                                     << width_ << "x" << height_);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, Color32 fill) {
    return std::make_shared<Texture2D>(width, height, fill);
}

void Texture2D::Renumber() {
    id_ = g_nextTextureId++;
}

std::shared_ptr<Texture2D> Texture2D::Copy(const Texture2D& source) {
    auto t = Create(source.width(), source.height());
    t->pixels_ = source.pixels_;
    t->filterMode = source.filterMode;
    t->wrapMode = source.wrapMode;
    t->name = source.name;
    return t;
}

int Texture2D::Wrap(int v, int n) const {
    if (v >= 0 && v < n) return v;
    if (wrapMode == TextureWrapMode::Repeat) {
        int m = v % n;
        return m < 0 ? m + n : m;
    }
    return v < 0 ? 0 : n - 1;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (Color32 p : pixels_)
        out.push_back(Color::From32(p));
    return out;
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels) {
    if (pixels.size() != pixels_.size()) {
        RF_LOG_ERROR("SetPixels on texture '" << name << "': " << pixels.size() << " pixels given, "
                                              << pixels_.size() << " needed");
        return false;
    }
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels_[i] = pixels[i].To32();
    return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) {
        RF_LOG_ERROR("SetPixels32 on texture '" << name << "': " << pixels.size()
                                                << " pixels given, " << pixels_.size()
                                                << " needed");
        return false;
    }
    pixels_ = pixels;
    return true;
}

void Texture2D::Fill(Color32 c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

Color Texture2D::Sample(float u, float v) const {
    float fx = u * static_cast<float>(width_);
    float fy = v * static_cast<float>(height_);
    if (filterMode == FilterMode::Point)
        return GetPixel(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)));
    fx -= 0.5f;
    fy -= 0.5f;
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0);
    float ty = fy - static_cast<float>(y0);
    Color a = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color b = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(a, b, ty);
}

bool Texture2D::SavePng(const std::string& path) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        RF_LOG_ERROR("cannot write '" << path << "': " << SDL_GetError());
        return false;
    }
    // PNG rows run top to bottom; ours bottom to top.
    for (int y = 0; y < height_; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + (height_ - 1 - y) * s->pitch;
        const Color32* src = pixels_.data() + static_cast<std::size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) {
            row[x * 4 + 0] = src[x].r;
            row[x * 4 + 1] = src[x].g;
            row[x * 4 + 2] = src[x].b;
            row[x * 4 + 3] = src[x].a;
        }
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) RF_LOG_ERROR("cannot write '" << path << "': " << IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        RF_LOG_ERROR("cannot read '" << path << "': " << IMG_GetError());
        return nullptr;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        RF_LOG_ERROR("cannot read '" << path << "': " << SDL_GetError());
        return nullptr;
    }
    auto t = Create(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + (s->h - 1 - y) * s->pitch;
        for (int x = 0; x < s->w; ++x)
            t->SetPixel32(x, y, {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
    }
    SDL_FreeSurface(s);
    t->name = path;
    return t;
}

}  // namespace rf
