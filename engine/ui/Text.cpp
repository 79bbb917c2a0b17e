#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace rf {

Text::Text() {
    raycastTarget = false;
}

Vector2 Text::PixelScale() const {
    Vector3 s = transform()->lossyScale();
    return {std::fabs(s.x) > 1e-6f ? std::fabs(s.x) : 1.0f,
            std::fabs(s.y) > 1e-6f ? std::fabs(s.y) : 1.0f};
}

void Text::Fit(TextRaster& want, int boxWidth, int boxHeight, int minPixels) {
    FitKey key{want, boxWidth, boxHeight, bestFit, minPixels};
    key.raster.color = Color::clear();  // colours do not change the size
    key.raster.outlineColor = Color::clear();
    if (!hasFit_ || !(key == fitKey_)) {
        fitKey_ = key;
        hasFit_ = true;
        fitPixels_ = want.pixelSize;
        fitOutline_ = want.outlineWidth;
        // A box with no area is no box to fit (an element whose size is left to its text).
        if (bestFit && !want.text.empty() && boxWidth > 0 && boxHeight > 0 &&
            want.pixelSize > minPixels) {
            // Most labels fit as they are: their picture at the full size is the one shown.
            Show(want);
            if (picture_ && (picture_->width() > boxWidth || picture_->height() > boxHeight)) {
                const int full = want.pixelSize;
                TextRaster trial = key.raster;
                auto outlineAt = [&](int pixels) {
                    return static_cast<int>(
                        std::lround(static_cast<double>(key.raster.outlineWidth) * pixels / full));
                };
                // The largest size that fits; the smallest allowed when none does.
                int lo = minPixels, hi = full - 1, best = minPixels;
                while (lo <= hi) {
                    const int mid = (lo + hi) / 2;
                    trial.pixelSize = mid;
                    trial.outlineWidth = outlineAt(mid);
                    auto [w, h] = FontLibrary::Get().Measure(trial);
                    if (w <= boxWidth && h <= boxHeight) {
                        best = mid;
                        lo = mid + 1;
                    } else {
                        hi = mid - 1;
                    }
                }
                fitPixels_ = best;
                fitOutline_ = outlineAt(best);
            }
        }
    }
    want.pixelSize = fitPixels_;
    want.outlineWidth = fitOutline_;
}

float Text::shownFontSize() {
    Refresh();
    const int full = std::max(1, static_cast<int>(std::lround(fontSize * PixelScale().y)));
    return fontSize * static_cast<float>(fitPixels_) / static_cast<float>(full);
}

void Text::Refresh() {
    Vector2 px = PixelScale();
    Rect r = rectTransform()->rect();
    TextRaster want;
    want.text = text;
    want.style = fontStyle;
    want.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * px.y)));
    want.wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(r.width * px.x))) : 0;
    want.align = AnchorX(alignment);
    want.color = drawColor();
    want.outlineWidth = static_cast<int>(std::lround(outlineWidth * px.y));
    want.outlineColor = outlineColor;
    Fit(want, static_cast<int>(std::floor(r.width * px.x)),
        static_cast<int>(std::floor(r.height * px.y)),
        std::max(1, static_cast<int>(std::lround(std::min(minFontSize, fontSize) * px.y))));
    Show(want);
}

void Text::Show(const TextRaster& want) {
    if (hasRendered_ && want == rendered_) return;
    rendered_ = want;
    hasRendered_ = true;
    picture_ = FontLibrary::Get().Render(want);
}

std::shared_ptr<Texture2D> Text::texture() {
    Refresh();
    return picture_;
}

Vector2 Text::preferredSize() {
    Refresh();
    if (!picture_) return {};
    Vector2 px = PixelScale();
    return {picture_->width() / px.x, picture_->height() / px.y};
}

void Text::Draw(DrawList& out, const Rect* clip, Vector2 offset) {
    Refresh();
    if (!picture_) return;
    Vector2 px = PixelScale();
    Rect r = rectTransform()->rect();
    float w = picture_->width() / px.x, h = picture_->height() / px.y;
    float x = r.x + (r.width - w) * AnchorX(alignment);
    float y = r.y + (r.height - h) * AnchorY(alignment);
    // Land the picture on whole screen pixels, so glyphs are not smeared by filtering.
    Vector3 corner = transform()->TransformPoint({x, y, 0});
    Vector2 snap{std::round(corner.x + offset.x) - (corner.x + offset.x),
                 std::round(corner.y + offset.y) - (corner.y + offset.y)};
    AddQuad(out, picture_.get(), Rect(x, y, w, h), Rect(0, 0, 1, 1), Color::white(), clip,
            offset + snap);
}

}  // namespace rf
