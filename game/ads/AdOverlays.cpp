#include "game/ads/AdOverlays.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Palette.h"
#include "game/ui/FrontEndArt.h"
#include "game/ui/RotationLoad.h"
#include "game/ui/UiArt.h"
#include "game/ui/UiBuilder.h"

namespace rf {
namespace {

using B = UiBuilder;
constexpr Vector2 kCentre{0.5f, 0.5f};
const Color kDim = Color::Hex(0x101018).WithAlpha(0.78f);
const Color kCardColour = Color::Hex(0x2B2F3A);
const Color kSoftWhite = Color::Hex(0xF5E6C8);

// Cards sit above the middle so that the banner, at the right edge's middle, leaves them clear.
constexpr float kCardLift = 215.0f;

struct CardLook {
    const char* name;
    Vector2 size;
    Color dim;
    const char* title;
    float titleSize;
    const char* line;
    float lineSize;
};

// A full-screen dimmer that swallows taps, hidden, with a card above the middle: a title, a
// turning ring and a line under it. Returns the card.
RectTransform* OverlayCard(Transform* canvas, const CardLook& look) {
    RectTransform* panel = B::Stretched(canvas, look.name, {0, 0}, {1, 1});
    panel->gameObject()->AddComponent<Image>()->color = look.dim;
    panel->gameObject()->SetActive(false);
    RectTransform* card =
        B::Element(panel->transform(), "Card", kCentre, kCentre, {0, kCardLift}, look.size);
    B::LazyPicture(card, [size = look.size] { return UiArt::Panel(size, kCardColour); });
    Transform* c = card->transform();
    const float width = look.size.x - 100.0f;
    B::Label(B::Element(c, "Title", {0.5f, 1}, {0.5f, 1}, {0, -24}, {width, 90}), look.title,
             look.titleSize);
    RectTransform* spin = B::Element(c, "Spinner", kCentre, kCentre, {0, -5}, {100, 100});
    auto* ring = spin->gameObject()->AddComponent<RotationLoad>();
    ring->load = B::LazyPicture(
        spin, [] { return FrontEndArt::Spinner(100, Palette::kGold); }, false);
    ring->speed = 240;
    B::Label(B::Element(c, "Line", {0.5f, 0}, {0.5f, 0}, {0, 24}, {width, 50}), look.line,
             look.lineSize, FontStyle::Normal)
        ->color = kSoftWhite;
    return card;
}

}  // namespace

AdOverlays::Parts AdOverlays::Build(Transform* canvas) {
    Parts parts;

    RectTransform* loading = OverlayCard(canvas, {"LoadingAds",
                                                  {760, 320},
                                                  kDim,
                                                  "Loading video...",
                                                  52.0f,
                                                  "The reward comes when the video ends.",
                                                  26.0f});
    parts.loading = loading->transform()->parent()->gameObject();
    RectTransform* close =
        B::Element(loading->transform(), "CloseLoadingAds", {1, 1}, kCentre, {-8, -8}, {96, 96});
    parts.loadingClose = B::MakeButton(close, Palette::kRed, 48.0f);
    B::Symbol(close->transform(), UiArt::Icon(UiArt::Symbol::Close, 56), 56);

    RectTransform* resume = OverlayCard(canvas, {"LoadAdResumeApp",
                                                 {900, 320},
                                                 Color::Hex(0x101018).WithAlpha(0.92f),
                                                 "Welcome back!",
                                                 64.0f,
                                                 "An ad is on its way; the game waits for you.",
                                                 28.0f});
    parts.resume = resume->transform()->parent()->gameObject();
    return parts;
}

}  // namespace rf
