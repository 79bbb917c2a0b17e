#pragma once
// The offscreen target: draws frames into a picture in memory with a small software rasterizer,
// so headless runs and tests can take screenshots without a window or a GPU.
//
// Quads are sampled at pixel centres (a pixel belongs to a quad when its centre lies inside,
// lower and left edges included), with the texture's filter and wrap modes, tinted, and
// composited over the frame ("source over").
//
// The quads of a frame are kept until EndFrame and drawn then by a few threads, each over its
// own band of rows in drawing order, so every pixel comes out as one thread would draw it.

#include <memory>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace rf {

class SoftwareBackend : public RenderBackend {
  public:
    SoftwareBackend(int width, int height);

    int width() const override { return frame_->width(); }
    int height() const override { return frame_->height(); }
    void BeginFrame(Color clear) override;
    void DrawBatch(const DrawQuad* quads, std::size_t count) override;
    void EndFrame() override;
    // The frame itself (not a copy): valid until the next BeginFrame.
    std::shared_ptr<Texture2D> ReadPixels() override { return frame_; }

    // Draws one quad into `target` (also useful to compose pictures in code), only into rows
    // rowBegin..rowEnd-1 when given.
    static void DrawQuadInto(Texture2D& target, const DrawQuad& q, int rowBegin = 0,
                             int rowEnd = 1 << 30);

  private:
    std::shared_ptr<Texture2D> frame_;
    Color32 clear_{};
    std::vector<DrawQuad> quads_;  // of the frame being drawn
};

}  // namespace rf
