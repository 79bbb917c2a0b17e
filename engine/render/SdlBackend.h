#pragma once
// The window target: draws batches with SDL's 2D renderer (accelerated where the machine has
// it, SDL's software renderer otherwise). Each texture is uploaded once and again only after it
// was applied (its revision changed); uploads of freed textures are dropped.
//
// SDL clamps texture coordinates, so a quad on a repeating texture whose coordinates leave 0..1
// is cut into one piece per texture repeat (for quads whose texture axes follow their edges, as
// scrolling backgrounds do).
//
// SDL's software renderer reads outside its buffers when it draws textured triangles (it crashed
// on the first frame of a machine without GPU rendering), so there every quad that is a
// rectangle, turned and mirrored as it may be, is drawn as a turned copy of its texture rect;
// only other shapes go to the triangles.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rf {

class SdlBackend : public RenderBackend {
  public:
    // Draws into `renderer`, which must outlive this backend.
    explicit SdlBackend(SDL_Renderer* renderer);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    int width() const override;
    int height() const override;
    void BeginFrame(Color clear) override;
    void DrawBatch(const DrawQuad* quads, std::size_t count) override;
    // Presents the frame (after reading it back when a capture was asked for).
    void EndFrame() override;
    // The frame captured by the last EndFrame after RequestCapture (else nullptr).
    std::shared_ptr<Texture2D> ReadPixels() override { return captured_; }
    // Keeps a copy of the next frame's pixels for ReadPixels.
    void RequestCapture() { captureNext_ = true; }

  private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        std::weak_ptr<const void> life;
        FilterMode filter = FilterMode::Bilinear;
    };
    SDL_Texture* TextureFor(const Texture2D* tex);
    void AddQuad(const DrawQuad& q, int screenHeight);
    // Draws the four vertices from `first` as a copy of a texture rect; false when they are no
    // rectangle whose texture axes follow its edges.
    bool CopyRect(SDL_Texture* tex, std::size_t first);
    void DropFreed();

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::unordered_map<std::uint64_t, Upload> uploads_;
    SDL_Texture* white_ = nullptr;
    struct Vertex {
        float x, y;
        std::uint8_t r, g, b, a;
        float u, v;
    };
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    bool captureNext_ = false;
    std::shared_ptr<Texture2D> captured_;
};

}  // namespace rf
