#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace rf {
SdlBackend::SdlBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_) {
        const std::uint8_t px[4] = {255, 255, 255, 255};
        SDL_UpdateTexture(white_, nullptr, px, 4);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
}

SdlBackend::~SdlBackend() {
    for (auto& [id, up] : uploads_)
        if (up.texture) SDL_DestroyTexture(up.texture);
    if (white_) SDL_DestroyTexture(white_);
}

int SdlBackend::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return std::max(1, w);
}

int SdlBackend::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return std::max(1, h);
}

void SdlBackend::DropFreed() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.life.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SdlBackend::TextureFor(const Texture2D* tex) {
    if (!tex) return white_;
    Upload& up = uploads_[tex->id()];
    if (!up.texture) {
        up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       tex->width(), tex->height());
        if (!up.texture) {
            Log::Once(LogLevel::Error, "sdl texture",
                      std::string("cannot make a texture: ") + SDL_GetError());
            return white_;
        }
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        up.life = tex->lifeToken();
        up.revision = 0;
        up.filter = tex->filterMode == FilterMode::Point ? FilterMode::Bilinear : FilterMode::Point;
    }
    if (up.revision != tex->revision()) {
        // Rows go up in memory from the bottom row, so texture coordinate v = 0 is our bottom
        // row as well: no flip needed.
        SDL_UpdateTexture(up.texture, nullptr, tex->data(), tex->width() * 4);
        up.revision = tex->revision();
    }
    if (up.filter != tex->filterMode) {
        SDL_SetTextureScaleMode(up.texture, tex->filterMode == FilterMode::Point
                                                ? SDL_ScaleModeNearest
                                                : SDL_ScaleModeLinear);
        up.filter = tex->filterMode;
    }
    return up.texture;
}

void SdlBackend::BeginFrame(Color clear) {
    DropFreed();
    SDL_RenderSetClipRect(renderer_, nullptr);
    Color32 c = clear.To32();
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlBackend::AddQuad(const DrawQuad& q, int screenHeight) {
    const float h = static_cast<float>(screenHeight);
    Color32 c = q.color.To32();
    auto push = [&](Vector2 p, Vector2 uv) {
        vertices_.push_back({p.x, h - p.y, c.r, c.g, c.b, c.a, uv.x, uv.y});
    };
    auto emit = [&](const Vector2 p[4], const Vector2 uv[4]) {
        int base = static_cast<int>(vertices_.size());
        for (int i = 0; i < 4; ++i)
            push(p[i], uv[i]);
        for (int i : {0, 1, 2, 0, 2, 3})
            indices_.push_back(base + i);
    };

    const Vector2* uv = q.uv;
    bool repeat = q.texture && q.texture->wrapMode == TextureWrapMode::Repeat;
    bool outside = false;
    for (int i = 0; i < 4; ++i)
        if (uv[i].x < 0 || uv[i].x > 1 || uv[i].y < 0 || uv[i].y > 1) outside = true;
    bool alongEdges = uv[1].y == uv[0].y && uv[3].x == uv[0].x;
    if (!repeat || !outside || !alongEdges) {
        emit(q.corners, q.uv);
        return;
    }
    // Cut into pieces at whole texture repeats, each with coordinates inside 0..1.
    float u0 = uv[0].x, u1 = uv[1].x, v0 = uv[0].y, v1 = uv[3].y;
    auto cuts = [](float a, float b) {
        std::vector<float> out{0.0f};
        float lo = std::min(a, b), hi = std::max(a, b);
        for (float k = std::floor(lo) + 1; k < hi && out.size() < 64; k += 1)
            out.push_back((k - a) / (b - a));
        out.push_back(1.0f);
        std::sort(out.begin(), out.end());
        return out;
    };
    std::vector<float> ss = cuts(u0, u1), ts = cuts(v0, v1);
    Vector2 e1 = q.corners[1] - q.corners[0], e2 = q.corners[3] - q.corners[0];
    for (std::size_t i = 0; i + 1 < ss.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ts.size(); ++j) {
            float sa = ss[i], sb = ss[i + 1], ta = ts[j], tb = ts[j + 1];
            float ua = u0 + (u1 - u0) * sa, ub = u0 + (u1 - u0) * sb;
            float va = v0 + (v1 - v0) * ta, vb = v0 + (v1 - v0) * tb;
            float base = std::floor(std::min(ua, ub) + 1e-4f);
            float vbase = std::floor(std::min(va, vb) + 1e-4f);
            ua -= base, ub -= base, va -= vbase, vb -= vbase;
            Vector2 p[4] = {q.corners[0] + e1 * sa + e2 * ta, q.corners[0] + e1 * sb + e2 * ta,
                            q.corners[0] + e1 * sb + e2 * tb, q.corners[0] + e1 * sa + e2 * tb};
            Vector2 t[4] = {{ua, va}, {ub, va}, {ub, vb}, {ua, vb}};
            emit(p, t);
        }
    }
}

bool SdlBackend::CopyRect(SDL_Texture* tex, std::size_t first) {
    const Vertex* v = &vertices_[first];
    // Screen corners 0..3 around the quad; its edges from corner 0.
    const float e1x = v[1].x - v[0].x, e1y = v[1].y - v[0].y;
    const float e2x = v[3].x - v[0].x, e2y = v[3].y - v[0].y;
    const float len1 = std::hypot(e1x, e1y), len2 = std::hypot(e2x, e2y);
    if (len1 <= 0 || len2 <= 0) return true;  // nothing to draw
    const float tolerance = 1e-3f * std::max(len1, len2);
    if (std::fabs(e1x * e2x + e1y * e2y) > tolerance * std::max(len1, len2) ||
        std::fabs(v[0].x + e1x + e2x - v[2].x) > tolerance ||
        std::fabs(v[0].y + e1y + e2y - v[2].y) > tolerance)
        return false;
    // The texture's u must change along one edge only and v along the other.
    const float du1 = v[1].u - v[0].u, dv1 = v[1].v - v[0].v;
    const float du2 = v[3].u - v[0].u, dv2 = v[3].v - v[0].v;
    const bool uAlong1 = dv1 == 0 && du2 == 0 && du1 != 0 && dv2 != 0;
    const bool uAlong2 = du1 == 0 && dv2 == 0 && dv1 != 0 && du2 != 0;
    if (!uAlong1 && !uAlong2) return false;
    // The directions on screen in which u and v grow, and the lengths along them.
    float ax = uAlong1 ? e1x : e2x, ay = uAlong1 ? e1y : e2y;
    float bx = uAlong1 ? e2x : e1x, by = uAlong1 ? e2y : e1y;
    const float du = uAlong1 ? du1 : du2, dv = uAlong1 ? dv2 : dv1;
    if (du < 0) ax = -ax, ay = -ay;
    if (dv < 0) bx = -bx, by = -by;
    const float w = uAlong1 ? len1 : len2, h = uAlong1 ? len2 : len1;

    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
    const float u0 = std::clamp(std::min(v[0].u, v[0].u + du), 0.0f, 1.0f);
    const float u1 = std::clamp(std::max(v[0].u, v[0].u + du), 0.0f, 1.0f);
    const float v0 = std::clamp(std::min(v[0].v, v[0].v + dv), 0.0f, 1.0f);
    const float v1 = std::clamp(std::max(v[0].v, v[0].v + dv), 0.0f, 1.0f);
    SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                 static_cast<int>(std::lround(v0 * static_cast<float>(th))), 0, 0};
    src.w = static_cast<int>(std::lround(u1 * static_cast<float>(tw))) - src.x;
    src.h = static_cast<int>(std::lround(v1 * static_cast<float>(th))) - src.y;
    if (src.w <= 0 || src.h <= 0) return true;  // less than a texel: nothing shows

    // Unturned, a copy runs u to the right and v down; turned by the angle of u's direction,
    // v runs along (-sin, cos), and the other way round needs a vertical mirror.
    const double angle = std::atan2(ay, ax);
    const bool mirror = (-std::sin(angle) * bx + std::cos(angle) * by) < 0;
    const float cx = v[0].x + (e1x + e2x) * 0.5f, cy = v[0].y + (e1y + e2y) * 0.5f;
    const SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    SDL_SetTextureColorMod(tex, v[0].r, v[0].g, v[0].b);
    SDL_SetTextureAlphaMod(tex, v[0].a);
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle * 180.0 / M_PI, nullptr,
                      mirror ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return true;
}

void SdlBackend::DrawBatch(const DrawQuad* quads, std::size_t count) {
    if (count == 0) return;
    SDL_Texture* tex = TextureFor(quads[0].texture);
    int h = height();
    if (quads[0].clipped) {
        const Rect& c = quads[0].clip;
        SDL_Rect r{static_cast<int>(std::floor(c.xMin())),
                   static_cast<int>(std::floor(static_cast<float>(h) - c.yMax())),
                   static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    vertices_.clear();
    indices_.clear();
    for (std::size_t i = 0; i < count; ++i)
        AddQuad(quads[i], h);
    if (software_) {
        // Rectangles as copies; what is left stays for the triangles.
        std::vector<Vertex> rest;
        for (std::size_t first = 0; first + 4 <= vertices_.size(); first += 4)
            if (!CopyRect(tex, first))
                rest.insert(rest.end(), vertices_.begin() + static_cast<std::ptrdiff_t>(first),
                            vertices_.begin() + static_cast<std::ptrdiff_t>(first + 4));
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        vertices_ = std::move(rest);
        indices_.clear();
        for (int base = 0; base < static_cast<int>(vertices_.size()); base += 4)
            for (int i : {0, 1, 2, 0, 2, 3})
                indices_.push_back(base + i);
    }
    if (vertices_.empty()) return;
    SDL_RenderGeometryRaw(renderer_, tex, &vertices_[0].x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&vertices_[0].r), sizeof(Vertex),
                          &vertices_[0].u, sizeof(Vertex), static_cast<int>(vertices_.size()),
                          indices_.data(), static_cast<int>(indices_.size()), sizeof(int));
}

void SdlBackend::EndFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (captureNext_) {
        captureNext_ = false;
        int w = width(), h = height();
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) ==
            0) {
            captured_ = Texture2D::Create(w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::uint8_t* p = &px[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4];
                    captured_->SetPixel32(x, y, {p[0], p[1], p[2], 255});
                }
        } else {
            RF_LOG_ERROR("cannot read the window's pixels: " << SDL_GetError());
        }
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace rf
