/*
 * Paints the magic weapons' sprites pixel by pixel and synthesises their sounds, so no asset files
 * are read here. A painter opens a named canvas, lays shapes on it from back to front, applies the
 * texture and wraps it in a sprite at the shared pixel scale. The public getters keep each
 * finished sprite or clip in a function-local static: the first call does the work and later calls
 * return the same shared object. Side-dependent art takes a `left` flag, which picks green for
 * left and red for right.
 */
#include "game/content/MagicArt.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/render/Raster.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/content/Palette.h"

namespace rf {
namespace {

constexpr float kPi = 3.14159265f;
constexpr Color kCover = Color::Hex(0x6A1B9A);
constexpr Color kCoverLight = Color::Hex(0x9C4DCC);
constexpr Color kPage = Color::Hex(0xFFF8E1);
constexpr Color kPageShade = Color::Hex(0xE8DCC0);
constexpr Color kRune = Color::Hex(0x7C4DFF);
constexpr Color kPumpkin = Color::Hex(0xFB8C00);
constexpr Color kPumpkinLight = Color::Hex(0xFFB74D);
constexpr Color kPumpkinDark = Color::Hex(0xC25E00);
constexpr Color kStem = Color::Hex(0x558B2F);
constexpr Color kGlow = Color::Hex(0xFFE082);
constexpr Color kCloud = Color::Hex(0xF5F7FA);
constexpr Color kCloudShade = Color::Hex(0xC9D3DE);
constexpr Color kBands[] = {Color::Hex(0xE53935), Color::Hex(0xFB8C00), Color::Hex(0xFDD835),
                            Color::Hex(0x43A047), Color::Hex(0x1E88E5), Color::Hex(0x8E24AA)};

// Painters draw into the returned texture and must call Apply before they wrap it in a sprite, so
// that the finished pixels are the ones shown.
std::shared_ptr<Texture2D> Canvas(const char* name, int w, int h) {
    auto tex = Texture2D::Create(w, h, Color32{});
    tex->name = name;
    return tex;
}

Color Side(bool left) {
    return left ? Palette::kGreen : Palette::kRed;
}

// With a sustain of zero the sound has died away once attack and decay are over, whatever duration
// the voice has. The zap's saw, for example, is silent after 0.143 of its 0.16 seconds, so it ends
// without a click.
Envelope Decay(float seconds) {
    return {.attack = 0.003f, .decay = seconds, .sustain = 0.0f, .release = 0.02f};
}

// An open book seen from the front, pages fanned, a rune on each page and the side's ribbon.
std::shared_ptr<Sprite> PaintBook(bool left) {
    // Coordinates are texture pixels with y growing upward. At 20 pixels per unit the 36 by 26
    // canvas becomes a book 1.8 units wide and 1.3 high.
    auto tex = Canvas(left ? "magic_book_L" : "magic_book_R", 36, 26);
    Raster::FillOutlined(*tex,
                         Shape::Polygon({{1, 5}, {18, 2}, {35, 5}, {35, 23}, {18, 20}, {1, 23}}),
                         kCover, Palette::kOutline, 1.5f);
    // The pages go on after the cover and lie inside it, which leaves the cover visible as a rim.
    // The right page takes the darker tone so that the two halves read as separate leaves on
    // either side of the spine at x = 18.
    Raster::Fill(*tex, Shape::Polygon({{4, 7}, {18, 5}, {18, 21}, {4, 22}}), kPage);
    Raster::Fill(*tex, Shape::Polygon({{18, 5}, {32, 7}, {32, 22}, {18, 21}}), kPageShade);
    Raster::DrawLine(*tex, {18, 4}, {18, 21}, 1.2f, Palette::kOutline);
    for (float cx : {11.0f, 25.0f}) {
        Raster::StrokeCircle(*tex, {cx, 14}, 3.5f, 1.2f, kRune);
        Raster::DrawLine(*tex, {cx - 2.5f, 14}, {cx + 2.5f, 14}, 1.0f, kRune);
    }
    Raster::Fill(*tex, Shape::Polygon({{17, 3}, {20, 3}, {20, 0}, {18.5f, 1.5f}, {17, 0}}),
                 Side(left));
    Raster::FillRect(*tex, Rect(2, 22, 32, 1), kCoverLight);
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, 36, 26), {0.5f, 0.5f}, MagicArt::kPixelsPerUnit);
}

// Six bands over a cloud at each foot; the clouds carry the side's band.
std::shared_ptr<Sprite> PaintRainbow(bool left) {
    const int w = 90, h = 52;
    auto tex = Canvas(left ? "magic_rainbow_L" : "magic_rainbow_R", w, h);
    // Radius of the outermost band. Six bands at steps of 4 give centre lines of 40, 36, 32, 28,
    // 24 and 20 around (45, 8).
    float r = 40.0f;
    for (Color c : kBands) {
        std::vector<Vector2> arc;
        for (int i = 0; i <= 32; ++i) {
            // The angle runs from 0 to pi in 32 equal steps, so both feet of the half circle are
            // included as points.
            float a = static_cast<float>(i) * kPi / 32.0f;
            arc.push_back({45.0f + r * std::cos(a), 8.0f + r * std::sin(a)});
        }
        // The stroke of 4.2 is a little more than the step of 4.0 between bands, so neighbours
        // overlap slightly and no gap shows between the colours.
        Raster::Fill(*tex, Shape::Polyline(arc, 4.2f), c);
        r -= 4.0f;
    }
    // The feet of the bands span x = 5 to 25 and 65 to 85, so 15 and 75 centre a cloud on each.
    // The clouds come after the arcs in order to cover their cut ends.
    for (float cx : {15.0f, 75.0f}) {
        // Naming the tuple type in the first entry lets the braced entries after it take the same
        // type.
        for (auto [dx, dy, rad] :
             {std::tuple{-8.0f, 6.0f, 6.0f}, {0.0f, 9.0f, 8.0f}, {8.0f, 6.0f, 6.0f}})
            Raster::FillOutlined(*tex, Shape::Circle({cx + dx, dy}, rad), kCloud, Palette::kOutline,
                                 1.2f);
        // A plain disc over the three outlined puffs hides the outlines where they cross, leaving
        // a single contour around the cloud. The side's band must follow it or it would be partly
        // covered.
        Raster::Fill(*tex, Shape::Circle({cx, 9.0f}, 6.5f), kCloud);
        Raster::FillRect(*tex, Rect(cx - 12, 1.5f, 24, 2.5f), Side(left));
        Raster::FillRect(*tex, Rect(cx - 6, 13, 10, 1.5f), kCloudShade);
    }
    tex->Apply();
    // The pivot sits 0.1 of the height up, 5.2 pixels from the bottom edge, so the object's
    // position marks the base of the clouds and not the middle of the picture.
    return Sprite::Create(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                          {0.5f, 0.1f}, MagicArt::kPixelsPerUnit);
}

// A carved pumpkin with a glowing face.
std::shared_ptr<Sprite> PaintPumpkin() {
    auto tex = Canvas("magic_pumpkin", 18, 18);
    Raster::FillOutlined(*tex, Shape::Ellipse({9, 8}, {8, 6.5f}), kPumpkin, Palette::kOutline,
                         1.2f);
    // A dark centre rib and a light patch are layered on the body. The face is filled last because
    // it overlaps both.
    Raster::Fill(*tex, Shape::Ellipse({9, 8}, {3, 6}), kPumpkinDark);
    Raster::Fill(*tex, Shape::Ellipse({9, 9.5f}, {6, 2.5f}), kPumpkinLight);
    Raster::FillOutlined(*tex, Shape::Rectangle(Rect(8, 13.5f, 2.5f, 4)), kStem, Palette::kOutline,
                         1);
    Raster::Fill(*tex, Shape::Polygon({{4, 9}, {7, 9}, {5.5f, 11.5f}}), kGlow);
    Raster::Fill(*tex, Shape::Polygon({{11, 9}, {14, 9}, {12.5f, 11.5f}}), kGlow);
    Raster::Fill(*tex, Shape::Polygon({{4, 6}, {14, 6}, {12, 4}, {9, 5}, {6, 4}}), kGlow);
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, 18, 18), {0.5f, 0.5f}, MagicArt::kPixelsPerUnit);
}

}  // namespace

std::shared_ptr<Sprite> MagicArt::Book(bool left) {
    // The order must match the index below: entry 0 is the right side, entry 1 the left. The first
    // call paints both sides, whichever one was asked for.
    static const std::shared_ptr<Sprite> books[2] = {PaintBook(false), PaintBook(true)};
    return books[left ? 1 : 0];
}

std::shared_ptr<Sprite> MagicArt::Rainbow(bool left) {
    static const std::shared_ptr<Sprite> bows[2] = {PaintRainbow(false), PaintRainbow(true)};
    return bows[left ? 1 : 0];
}

std::shared_ptr<Sprite> MagicArt::PumpkinShot() {
    // The pumpkin has no side colour, so one sprite serves both teams.
    static const std::shared_ptr<Sprite> pumpkin = PaintPumpkin();
    return pumpkin;
}

// An opaque pale tint for the start of the beam's line. BeamEdge gives the far end the full side
// colour at 0.55 alpha, so the beam deepens in colour and thins out along its length.
Color MagicArt::BeamColor(bool left) {
    return left ? Color::Hex(0xCCFF90) : Color::Hex(0xFF8A80);
}

Color MagicArt::BeamEdge(bool left) {
    return (left ? Palette::kGreen : Palette::kRed).WithAlpha(0.55f);
}

std::shared_ptr<AudioClip> MagicArt::ZapClip() {
    // A falling saw gives the zap its body, and a shorter burst of high-passed noise adds the
    // crackle at its start. Normalize comes after both voices so that it sets the level of the
    // mix.
    static auto clip = Synth(0.18f, AudioClip::kDefaultFrequency, 21)
                           .Add({.wave = Waveform::Saw,
                                 .frequency = 1400,
                                 .endFrequency = 500,
                                 .duration = 0.16f,
                                 .volume = 0.6f,
                                 .envelope = Decay(0.14f),
                                 .lowPass = 3000})
                           .Add({.wave = Waveform::Noise,
                                 .duration = 0.08f,
                                 .volume = 0.4f,
                                 .envelope = Decay(0.06f),
                                 .highPass = 3000})
                           .Normalize(0.45f)
                           .Build("magicZap");
    return clip;
}

std::shared_ptr<AudioClip> MagicArt::StrikeClip() {
    // A rising chime over a soft whoosh.
    static auto clip = [] {
        Synth s(1.0f, AudioClip::kDefaultFrequency, 22);
        // The top note has twice the frequency of the lowest, an octave. Starts are 0.07 apart, so
        // the last note begins at 0.21 and ends at 0.91, inside the 1.0 given to Synth.
        const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
        for (int k = 0; k < 4; ++k)
            s.Add({.wave = Waveform::Triangle,
                   .frequency = notes[k],
                   .start = 0.07f * static_cast<float>(k),
                   .duration = 0.7f,
                   .volume = 0.6f,
                   .envelope = Decay(0.6f)});
        s.Add({.wave = Waveform::Noise,
               .duration = 0.5f,
               .volume = 0.5f,
               .envelope = Decay(0.4f),
               .lowPass = 900});
        return s.Normalize(0.7f).Build("magicStrike");
    }();
    return clip;
}

std::shared_ptr<AudioClip> MagicArt::SpellClip() {
    // Both voices triple their frequency over the same time, and the quieter one stays an octave
    // above the other throughout. The sustain of 0.5 holds the tone after the decay, unlike the
    // Decay envelope, which falls to silence.
    static auto clip =
        Synth(0.8f, AudioClip::kDefaultFrequency, 23)
            .Add({.wave = Waveform::Sine,
                  .frequency = 300,
                  .endFrequency = 900,
                  .duration = 0.75f,
                  .volume = 0.6f,
                  .envelope = {.attack = 0.1f, .decay = 0.3f, .sustain = 0.5f, .release = 0.3f}})
            .Add({.wave = Waveform::Triangle,
                  .frequency = 600,
                  .endFrequency = 1800,
                  .duration = 0.75f,
                  .volume = 0.3f,
                  .envelope = {.attack = 0.1f, .decay = 0.3f, .sustain = 0.5f, .release = 0.3f}})
            .Normalize(0.5f)
            .Build("magicSpell");
    return clip;
}

}  // namespace rf
