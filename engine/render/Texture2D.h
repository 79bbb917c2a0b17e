#pragma once
// A picture held as CPU pixels (RGBA8, straight alpha) that game code reads and writes, and that
// the renderer uploads when it was applied. Everything on screen is drawn from these: the
// procedural art is painted into them at start-up, and wound painting writes into private copies.
//
// Coordinates are pixels, x from 0 at the left edge to width-1, y from 0 at the bottom edge to
// height-1. A read or write at a coordinate outside the texture addresses the nearest edge pixel
// (wrap Clamp) or wraps round (wrap Repeat); nothing is ever written outside the pixels.
//
// Textures are shared: sprites, renderers and materials hold `std::shared_ptr<Texture2D>`, and a
// texture lives as long as anything refers to it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace rf {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture2D {
  public:
    // A texture of width x height pixels (each at least 1), filled with `fill`.
    Texture2D(int width, int height, Color32 fill = {});
    static std::shared_ptr<Texture2D> Create(int width, int height, Color32 fill = {});
    // A pixel-for-pixel copy with the same settings (not yet applied: call Apply to show it).
    static std::shared_ptr<Texture2D> Copy(const Texture2D& source);

    int width() const { return width_; }
    int height() const { return height_; }

    // Bilinear by default, which keeps turned sprites smooth; pixel-exact painting wants Point.
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    std::string name;

    // Single pixels, addressed as described above.
    Color GetPixel(int x, int y) const { return Color::From32(pixels_[Index(x, y)]); }
    Color32 GetPixel32(int x, int y) const { return pixels_[Index(x, y)]; }
    void SetPixel(int x, int y, Color c) { pixels_[Index(x, y)] = c.To32(); }
    void SetPixel32(int x, int y, Color32 c) { pixels_[Index(x, y)] = c; }

    // All pixels, row by row from the bottom row up, each row left to right.
    std::vector<Color> GetPixels() const;
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // A vector of the wrong size is refused with an error and changes nothing.
    bool SetPixels(const std::vector<Color>& pixels);
    bool SetPixels32(const std::vector<Color32>& pixels);
    // Sets every pixel to one colour.
    void Fill(Color32 c);
    // Direct access for raster code (row-major from the bottom row, width() pixels per row).
    Color32* data() { return pixels_.data(); }
    const Color32* data() const { return pixels_.data(); }

    // Colour at texture coordinates (u, v) in 0..1 (outside that range by the wrap mode), by
    // the filter mode.
    Color Sample(float u, float v) const;

    // Marks the pixels for upload: writes show on screen from the next drawn frame. Each call
    // advances `revision`, which the backends compare against what they uploaded.
    void Apply() { ++revision_; }
    std::uint64_t revision() const { return revision_; }
    // A number no other texture of this run has (backends key their caches on it). Textures
    // made later have larger numbers, which the renderer uses to order equal sprites.
    std::uint64_t id() const { return id_; }
    // Gives the texture the next number, as if it were made now: a picture painted ahead on
    // another thread takes the place in the drawing order it would have had if painted when
    // first asked for. Only for a texture no backend has uploaded yet.
    void Renumber();
    // Expires when the texture is freed, so a backend cache can drop what it uploaded.
    std::weak_ptr<const void> lifeToken() const { return token_; }

    // PNG files (used for screenshots and by tests that read them back). Errors are logged
    // with the path and reported by the result.
    bool SavePng(const std::string& path) const;
    static std::shared_ptr<Texture2D> LoadPng(const std::string& path);

  private:
    int Wrap(int v, int n) const;
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(Wrap(y, height_)) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(Wrap(x, width_));
    }

    int width_;
    int height_;
    std::vector<Color32> pixels_;
    std::uint64_t revision_ = 1;
    std::uint64_t id_;
    std::shared_ptr<const int> token_;
};

}  // namespace rf
