#include "engine/render/SoftwareBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/Parallel.h"

namespace rf {
namespace {

// Pixels are handled packed, red in the low byte (the Color32 layout), and two channels at a
// time in the 0x00FF00FF lanes. Sources are premultiplied by alpha before they are filtered and
// composited, so transparent texels do not darken edges and "source over" is one add.

// Packed loads and stores through memcpy (one move each), keeping to the aliasing rules.
inline std::uint32_t Get(const Color32* p) {
    std::uint32_t v;
    std::memcpy(&v, static_cast<const void*>(p), 4);
    return v;
}

inline void Put(Color32* p, std::uint32_t v) {
    std::memcpy(static_cast<void*>(p), &v, 4);
}

// x * f / 255 in both lanes of `lanes` (each lane 0..255, f 0..255), rounded.
inline std::uint32_t ScaleLanes(std::uint32_t lanes, std::uint32_t f) {
    std::uint32_t v = lanes * f + 0x00800080u;
    return ((v + ((v >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline std::uint32_t Premultiply(std::uint32_t c) {
    std::uint32_t a = c >> 24;
    if (a == 255) return c;
    if (a == 0) return 0;
    std::uint32_t rb = ScaleLanes(c & 0x00FF00FFu, a);
    std::uint32_t g = ScaleLanes((c >> 8) & 0xFFu, a);
    return rb | (g << 8) | (a << 24);
}

// p + (q - p) * w / 256 per channel, w 0..256.
inline std::uint32_t Lerp(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
    std::uint32_t iw = 256 - w;
    std::uint32_t rb = (((p & 0x00FF00FFu) * iw + (q & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    std::uint32_t ga =
        ((((p >> 8) & 0x00FF00FFu) * iw + ((q >> 8) & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    return rb | (ga << 8);
}

// Premultiplied source over destination.
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
    std::uint32_t ia = 255 - (src >> 24);
    return src +
           (ScaleLanes(dst & 0x00FF00FFu, ia) | (ScaleLanes((dst >> 8) & 0x00FF00FFu, ia) << 8));
}

// floor() without a library call (the baseline x86-64 target has no rounding instruction).
inline int FastFloor(float f) {
    int i = static_cast<int>(f);
    return f < static_cast<float>(i) ? i - 1 : i;
}

inline int ClampIndex(int v, int n) {
    return v < 0 ? 0 : (v >= n ? n - 1 : v);
}

// Everything a quad's pixel loop needs, worked out once per quad.
struct Setup {
    Vector2 p0;
    float sdx, sdy, tdx, tdy;  // (s, t) per pixel step in x and y
    float fxs, fys, fxt, fyt;  // texel coordinates per unit of s and t
    Vector2 uv0;               // texel coordinates at s = t = 0
    int x0, x1, y0, y1;        // pixel bounds
    std::uint32_t tint[4];     // premultiplied tint r, g, b, a (0..255)
    bool plainTint;
    const Color32* tpx;
    int tw, th;
};

// A premultiplied texel `c` tinted by the quad's tint, then laid over the pixel at `px`.
inline void Composite(const Setup& q, std::uint32_t c, Color32* px) {
    if (!q.plainTint) {
        auto m = [c](int shift, std::uint32_t f) {
            std::uint32_t v = ((c >> shift) & 0xFFu) * f + 128;
            return ((v + (v >> 8)) >> 8) << shift;
        };
        c = m(0, q.tint[0]) | m(8, q.tint[1]) | m(16, q.tint[2]) | m(24, q.tint[3]);
    }
    const std::uint32_t alpha = c >> 24;
    if (alpha == 255) {
        Put(px, c);
    } else if (alpha != 0) {
        Put(px, Over(c, Get(px)));
    }
}

inline bool Inside(float s, float t) {
    return s >= 0.0f && s < 1.0f && t >= 0.0f && t < 1.0f;
}

// The pixels of row `y` whose centres lie inside the quad: [lo, hi). A pixel is inside when its
// (s, t), computed directly from its centre, lies in [0, 1) x [0, 1); the run is found from an
// estimate, checked pixel by pixel at its two ends.
inline void RowSpan(const Setup& q, float s0, float t0, int& lo, int& hi) {
    lo = q.x0;
    hi = q.x1;
    auto narrow = [&](float f0, float k) {
        if (std::fabs(k) < 1e-12f) {
            if (f0 < 0.0f || f0 >= 1.0f) hi = lo;
            return;
        }
        float a = static_cast<float>(q.x0) + (0.0f - f0) / k;
        float b = static_cast<float>(q.x0) + (1.0f - f0) / k;
        if (a > b) std::swap(a, b);
        lo = std::max(lo, FastFloor(a) - 2);
        hi = std::min(hi, FastFloor(b) + 3);
    };
    narrow(s0, q.sdx);
    narrow(t0, q.tdx);
    auto at = [&](int x) {
        float k = static_cast<float>(x - q.x0);
        return Inside(s0 + q.sdx * k, t0 + q.tdx * k);
    };
    while (lo < hi && !at(lo))
        ++lo;
    while (hi > lo && !at(hi - 1))
        --hi;
}

// A row of the quad: (s, t) at pixel x0 and the pixels [lo, hi) it covers.
struct Row {
    float s0, t0;
    int lo, hi;
};

inline Row StartRow(const Setup& q, int y) {
    const float py = static_cast<float>(y) + 0.5f - q.p0.y;
    const float px0 = static_cast<float>(q.x0) + 0.5f - q.p0.x;
    Row r;
    r.s0 = q.sdx * px0 + q.sdy * py;
    r.t0 = q.tdx * px0 + q.tdy * py;
    RowSpan(q, r.s0, r.t0, r.lo, r.hi);
    return r;
}

// The texel coordinates at the row's first covered pixel, wrapped into one copy of a
// repeating texture.
template <bool kRepeat>
inline Vector2 RowTexel(const Setup& q, const Row& r) {
    const float k = static_cast<float>(r.lo - q.x0);
    const float s = r.s0 + q.sdx * k, t = r.t0 + q.tdx * k;
    float fx = q.uv0.x + q.fxs * s + q.fxt * t;
    float fy = q.uv0.y + q.fys * s + q.fyt * t;
    if constexpr (kRepeat) {
        fx -= static_cast<float>(FastFloor(fx / static_cast<float>(q.tw)) * q.tw);
        fy -= static_cast<float>(FastFloor(fy / static_cast<float>(q.th)) * q.th);
    }
    return {fx, fy};
}

// The common case of a bilinear quad whose texture rows run along the screen rows (upright
// sprites, backgrounds, UI): the texture row pair and its weight are the same across a screen
// row, so the two rows are blended once per texel column into `mixed`, and each pixel blends
// just two neighbours of that.
template <bool kRepeat>
void RasterizeUpright(Texture2D& target, const Setup& q, std::int32_t stepX) {
    static thread_local std::vector<std::uint32_t> mixed;
    Color32* dst = target.data();
    const int dw = target.width();
    const std::int32_t spanX = q.tw << 16;
    for (int y = q.y0; y < q.y1; ++y) {
        const Row span = StartRow(q, y);
        if (span.lo >= span.hi) continue;
        const int lo = span.lo, hi = span.hi;
        const Vector2 f = RowTexel<kRepeat>(q, span);
        auto ux = static_cast<std::int32_t>(std::lround(f.x * 65536.0f));
        const auto gy = static_cast<std::int32_t>(std::lround(f.y * 65536.0f)) - 32768;
        const auto wy = static_cast<std::uint32_t>((gy >> 8) & 255);
        const Color32* ra = q.tpx + ClampIndex(gy >> 16, q.th) * q.tw;
        const Color32* rb = q.tpx + ClampIndex((gy >> 16) + 1, q.th) * q.tw;
        // Texel columns this row reads.
        int c0 = 0, c1 = q.tw - 1;
        if constexpr (!kRepeat) {
            std::int32_t gFirst = ux - 32768, gLast = ux + stepX * (hi - 1 - lo) - 32768;
            if (gFirst > gLast) std::swap(gFirst, gLast);
            c0 = ClampIndex(gFirst >> 16, q.tw);
            c1 = ClampIndex((gLast >> 16) + 1, q.tw);
        }
        mixed.resize(static_cast<std::size_t>(q.tw));
        bool any = false, uniform = true;
        std::uint32_t first = 0;
        for (int c = c0; c <= c1; ++c) {
            std::uint32_t a = Get(ra + c), b = Get(rb + c);
            if ((a & b) < 0xFF000000u) {
                a = Premultiply(a);
                b = Premultiply(b);
            }
            std::uint32_t m = Lerp(a, b, wy);
            any = any || m != 0;
            if (c == c0) first = m;
            uniform = uniform && m == first;
            mixed[static_cast<std::size_t>(c)] = m;
        }
        if (!any) continue;
        const std::uint32_t* mx = mixed.data();
        Color32* row = dst + static_cast<std::size_t>(y) * dw;
        if (uniform) {
            // One colour across the row (a vertical gradient, a flat wash): blending equal
            // neighbours gives that colour, so the row is that colour laid over the pixels.
            Color32 tinted{};
            Composite(q, first, &tinted);  // over nothing: the tinted colour itself
            const std::uint32_t c = Get(&tinted);
            if ((c >> 24) == 255) {
                std::fill(row + lo, row + hi, tinted);
            } else if ((c >> 24) != 0) {
                for (int x = lo; x < hi; ++x)
                    Put(row + x, Over(c, Get(row + x)));
            }
            continue;
        }
        for (int x = lo; x < hi; ++x, ux += stepX) {
            if constexpr (kRepeat) {
                while (ux >= spanX)
                    ux -= spanX;
                while (ux < 0)
                    ux += spanX;
            }
            const std::int32_t gx = ux - 32768;
            const auto wx = static_cast<std::uint32_t>((gx >> 8) & 255);
            const int xa = ClampIndex(gx >> 16, q.tw), xb = ClampIndex((gx >> 16) + 1, q.tw);
            Composite(q, Lerp(mx[xa], mx[xb], wx), row + x);
        }
    }
}

// Texel coordinates step across a row in 16.16 fixed point. A repeating texture keeps its
// coordinates wrapped into one copy as they step; a bilinear sample then clamps its neighbours
// inside that copy, as a GPU draws a quad cut at whole repeats (no bleeding from the opposite
// edge).
template <bool kTextured, bool kBilinear, bool kRepeat>
void Rasterize(Texture2D& target, const Setup& q) {
    Color32* dst = target.data();
    const int dw = target.width();
    const float dfx = q.fxs * q.sdx + q.fxt * q.tdx, dfy = q.fys * q.sdx + q.fyt * q.tdx;
    const auto stepX = static_cast<std::int32_t>(std::lround(dfx * 65536.0f));
    const auto stepY = static_cast<std::int32_t>(std::lround(dfy * 65536.0f));
    const std::int32_t spanX = q.tw << 16, spanY = q.th << 16;
    const Color32* tex = q.tpx;
    const std::uint32_t solid =
        q.tint[0] | (q.tint[1] << 8) | (q.tint[2] << 16) | (q.tint[3] << 24);
    for (int y = q.y0; y < q.y1; ++y) {
        const Row span = StartRow(q, y);
        if (span.lo >= span.hi) continue;
        const int lo = span.lo, hi = span.hi;
        Color32* row = dst + static_cast<std::size_t>(y) * dw;
        if constexpr (!kTextured) {
            for (int x = lo; x < hi; ++x)
                Put(row + x, (solid >> 24) == 255 ? solid : Over(solid, Get(row + x)));
            continue;
        } else {
            const Vector2 f = RowTexel<kRepeat>(q, span);
            auto ux = static_cast<std::int32_t>(std::lround(f.x * 65536.0f));
            auto uy = static_cast<std::int32_t>(std::lround(f.y * 65536.0f));
            for (int x = lo; x < hi; ++x, ux += stepX, uy += stepY) {
                if constexpr (kRepeat) {
                    while (ux >= spanX)
                        ux -= spanX;
                    while (ux < 0)
                        ux += spanX;
                    while (uy >= spanY)
                        uy -= spanY;
                    while (uy < 0)
                        uy += spanY;
                }
                std::uint32_t c;
                if constexpr (kBilinear) {
                    const std::int32_t gx = ux - 32768, gy = uy - 32768;
                    const int x0 = gx >> 16, y0 = gy >> 16;
                    const auto wx = static_cast<std::uint32_t>((gx >> 8) & 255);
                    const auto wy = static_cast<std::uint32_t>((gy >> 8) & 255);
                    const int xa = ClampIndex(x0, q.tw), xb = ClampIndex(x0 + 1, q.tw);
                    const Color32* ra = tex + ClampIndex(y0, q.th) * q.tw;
                    const Color32* rb = tex + ClampIndex(y0 + 1, q.th) * q.tw;
                    std::uint32_t a = Get(ra + xa), b = Get(ra + xb);
                    std::uint32_t cc = Get(rb + xa), d = Get(rb + xb);
                    if ((a & b & cc & d) < 0xFF000000u) {
                        if (((a | b | cc | d) >> 24) == 0) continue;
                        a = Premultiply(a);
                        b = Premultiply(b);
                        cc = Premultiply(cc);
                        d = Premultiply(d);
                    }
                    c = Lerp(Lerp(a, b, wx), Lerp(cc, d, wx), wy);
                } else {
                    c = Premultiply(
                        Get(tex + ClampIndex(uy >> 16, q.th) * q.tw + ClampIndex(ux >> 16, q.tw)));
                }
                Composite(q, c, row + x);
            }
        }
    }
}

}  // namespace

SoftwareBackend::SoftwareBackend(int width, int height) : frame_(Texture2D::Create(width, height)) {
    frame_->name = "offscreen frame";
}

void SoftwareBackend::BeginFrame(Color clear) {
    clear_ = clear.WithAlpha(1.0f).To32();  // the frame is opaque, as a window is
    quads_.clear();
}

void SoftwareBackend::DrawBatch(const DrawQuad* quads, std::size_t count) {
    quads_.insert(quads_.end(), quads, quads + count);
}

void SoftwareBackend::EndFrame() {
    Texture2D& frame = *frame_;
    auto band = [this, &frame](int y0, int y1) {
        Color32* px = frame.data();
        std::fill(px + static_cast<std::size_t>(y0) * frame.width(),
                  px + static_cast<std::size_t>(y1) * frame.width(), clear_);
        for (const DrawQuad& q : quads_)
            DrawQuadInto(frame, q, y0, y1);
    };
    // Bands of at least kMinRows rows, at most kMaxThreads of them.
    constexpr int kMaxThreads = 8, kMinRows = 64;
    const int h = frame.height();
    int n = std::min({kMaxThreads, std::max(1, h / kMinRows),
                      std::max(1, static_cast<int>(std::thread::hardware_concurrency()))});
    ParallelFor(n, n, [&](int k) { band(h * k / n, h * (k + 1) / n); });
    quads_.clear();
}

void SoftwareBackend::DrawQuadInto(Texture2D& target, const DrawQuad& q, int rowBegin, int rowEnd) {
    const Vector2 p0 = q.corners[0];
    const Vector2 e1 = q.corners[1] - p0;  // along s
    const Vector2 e2 = q.corners[3] - p0;  // along t
    const float det = Vector2::Cross(e1, e2);
    if (std::fabs(det) < 1e-6f) return;
    if (q.color.a <= 0.0f) return;

    // Pixel bounds: the corners' box, the clip and the target.
    float minx = std::min({q.corners[0].x, q.corners[1].x, q.corners[2].x, q.corners[3].x});
    float maxx = std::max({q.corners[0].x, q.corners[1].x, q.corners[2].x, q.corners[3].x});
    float miny = std::min({q.corners[0].y, q.corners[1].y, q.corners[2].y, q.corners[3].y});
    float maxy = std::max({q.corners[0].y, q.corners[1].y, q.corners[2].y, q.corners[3].y});
    if (q.clipped) {
        minx = std::max(minx, q.clip.xMin());
        maxx = std::min(maxx, q.clip.xMax());
        miny = std::max(miny, q.clip.yMin());
        maxy = std::min(maxy, q.clip.yMax());
    }
    Setup st;
    // Pixels whose centres can fall inside [min, max).
    st.x0 = std::max(0, static_cast<int>(std::ceil(minx - 0.5f)));
    st.x1 = std::min(target.width(), static_cast<int>(std::ceil(maxx - 0.5f)));
    st.y0 = std::max({0, rowBegin, static_cast<int>(std::ceil(miny - 0.5f))});
    st.y1 = std::min({target.height(), rowEnd, static_cast<int>(std::ceil(maxy - 0.5f))});
    if (st.x0 >= st.x1 || st.y0 >= st.y1) return;

    // (s, t) of a pixel centre: the inverse of [e1 e2].
    const float inv = 1.0f / det;
    st.p0 = p0;
    st.sdx = e2.y * inv;
    st.sdy = -e2.x * inv;
    st.tdx = -e1.y * inv;
    st.tdy = e1.x * inv;

    const Texture2D* tex = q.texture;
    st.tw = tex ? tex->width() : 1;
    st.th = tex ? tex->height() : 1;
    st.tpx = tex ? tex->data() : nullptr;
    const float tw = static_cast<float>(st.tw), th = static_cast<float>(st.th);
    st.uv0 = {q.uv[0].x * tw, q.uv[0].y * th};
    st.fxs = (q.uv[1].x - q.uv[0].x) * tw;
    st.fys = (q.uv[1].y - q.uv[0].y) * th;
    st.fxt = (q.uv[3].x - q.uv[0].x) * tw;
    st.fyt = (q.uv[3].y - q.uv[0].y) * th;

    auto q255 = [](float v) {
        return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    // The tint premultiplied: a colour channel scales by its own value and by the alpha.
    const std::uint32_t ca = q255(q.color.a);
    for (int i = 0; i < 3; ++i) {
        std::uint32_t v = q255((&q.color.r)[i]) * ca + 128;
        st.tint[i] = (v + (v >> 8)) >> 8;
    }
    st.tint[3] = ca;
    st.plainTint = st.tint[0] == 255 && st.tint[1] == 255 && st.tint[2] == 255 && ca == 255;

    if (!tex) {
        Rasterize<false, false, false>(target, st);
        return;
    }
    const bool repeat = tex->wrapMode == TextureWrapMode::Repeat;
    const float dfy = st.fys * st.sdx + st.fyt * st.tdx;
    const auto stepY = static_cast<std::int32_t>(std::lround(dfy * 65536.0f));
    if (tex->filterMode == FilterMode::Bilinear && stepY == 0) {
        const float dfx = st.fxs * st.sdx + st.fxt * st.tdx;
        const auto stepX = static_cast<std::int32_t>(std::lround(dfx * 65536.0f));
        repeat ? RasterizeUpright<true>(target, st, stepX)
               : RasterizeUpright<false>(target, st, stepX);
        return;
    }
    if (tex->filterMode == FilterMode::Bilinear) {
        repeat ? Rasterize<true, true, true>(target, st) : Rasterize<true, true, false>(target, st);
    } else {
        repeat ? Rasterize<true, false, true>(target, st)
               : Rasterize<true, false, false>(target, st);
    }
}

}  // namespace rf
