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
#include "mobile/ui/PanelKit.h"

namespace rf {
namespace {

using B = UiBuilder;
constexpr Vector2 kCentre{0.5f, 0.5f};
const Color kDim = Color::Hex(0x101018).WithAlpha(0.78f);
const Color kCardColour = Color::Hex(0x2B2F3A);
const Color kSoftWhite = Color::Hex(0xF5E6C8);

// Cards sit above the middle so that the banner, at the right edge's middle, leaves them clear.
constexpr float kCardLift = 215.0f;

// A full-screen dimmer that swallows taps, with a card in the middle.
RectTransform* DimmedCard(Transform* canvas, const char* name, Vector2 size, Color dim) {
    RectTransform* panel = B::Stretched(canvas, name, {0, 0}, {1, 1});
    panel->gameObject()->AddComponent<Image>()->color = dim;
    RectTransform* card =
        B::Element(panel->transform(), "Card", kCentre, kCentre, {0, kCardLift}, size);
    B::Picture(card, UiArt::Panel(size, kCardColour));
    panel->gameObject()->SetActive(false);
    return card;
}

// A ring turning under `parent`.
void Spinner(Transform* parent, Vector2 position, float size) {
    RectTransform* rt = B::Element(parent, "Spinner", kCentre, kCentre, position, {size, size});
    Image* ring = B::Picture(rt, FrontEndArt::Spinner(size, Palette::kGold), false);
    auto* spin = rt->gameObject()->AddComponent<RotationLoad>();
    spin->load = ring;
    spin->speed = 240;
}

}  // namespace

GameObject* AdOverlays::MakeCanvas(const std::string& name, int sortingOrder) {
    return PanelKit::MakeCanvas(name, sortingOrder)->gameObject();
}

AdOverlays::Parts AdOverlays::Build(Transform* canvas) {
    Parts parts;

    RectTransform* loading = DimmedCard(canvas, "LoadingAds", {760, 320}, kDim);
    parts.loading = loading->transform()->parent()->gameObject();
    B::Label(B::Element(loading->transform(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -24}, {640, 80}),
             "Loading video...", 52.0f);
    Spinner(loading->transform(), {0, -5}, 100);
    Text* hint =
        B::Label(B::Element(loading->transform(), "Hint", {0.5f, 0}, {0.5f, 0}, {0, 24}, {700, 50}),
                 "The reward comes when the video ends.", 26.0f, FontStyle::Normal);
    hint->color = kSoftWhite;
    RectTransform* close =
        B::Element(loading->transform(), "CloseLoadingAds", {1, 1}, kCentre, {-8, -8}, {96, 96});
    parts.loadingClose = B::MakeButton(close, Palette::kRed, 48.0f);
    B::Symbol(close->transform(), UiArt::Icon(UiArt::Symbol::Close, 56), 56);

    RectTransform* resume =
        DimmedCard(canvas, "LoadAdResumeApp", {900, 320}, Color::Hex(0x101018).WithAlpha(0.92f));
    parts.resume = resume->transform()->parent()->gameObject();
    B::Label(B::Element(resume->transform(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -24}, {800, 90}),
             "Welcome back!", 64.0f);
    Spinner(resume->transform(), {0, -5}, 100);
    Text* line =
        B::Label(B::Element(resume->transform(), "Line", {0.5f, 0}, {0.5f, 0}, {0, 24}, {800, 50}),
                 "An ad is on its way; the game waits for you.", 28.0f, FontStyle::Normal);
    line->color = kSoftWhite;
    return parts;
}

}  // namespace rf
