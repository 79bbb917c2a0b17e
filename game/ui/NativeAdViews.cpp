#include "game/ui/NativeAdViews.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdmob.h"
#include "game/ads/Native_1.h"
#include "game/content/Palette.h"
#include "game/ui/FrontEndArt.h"
#include "game/ui/RotationLoad.h"
#include "game/ui/UiArt.h"
#include "game/ui/UiBuilder.h"

namespace rf {
namespace {

using B = UiBuilder;
constexpr Vector2 kCentre{0.5f, 0.5f};

const Color kCard = Color::Hex(0xF4EBD8);
const Color kInk = Color::Hex(0x2B2B33);
const Color kMuted = Color::Hex(0x7A746A);

// One look: the card, where the icon and the headline sit, and when each view first asks.
struct Look {
    const char* array;
    int count;
    Vector2 size;
    float radius;
    float icon;
    Vector2 iconAt;   // the icon's centre from the card's centre
    Vector2 titleAt;  // the headline's centre from the card's centre
    Vector2 titleSize;
    float titleFont;
    float badge;       // height of the "Ad" badge
    float firstDelay;  // `time` of view 0
    float delayStep;   // added per view
};

// clang-format off
const Look kLooks[] = {
    // array           count                         size                          radius icon  iconAt      titleAt    titleSize   font badge first step
    {"NativeSandbox", NativeAdmob::kSandboxViews,  NativeAdViews::kSandboxSize,  20,    104, {-78, -10}, {62, -6},  {160, 120}, 26,  34,   1.0f, 0.0f},
    {"NativeCampain", NativeAdmob::kCampaignViews, NativeAdViews::kCampaignSize, 18,    78,  {0, 20},    {0, -48},  {138, 44},  17,  28,   1.0f, 0.1f},
    {"NativeItem",    NativeAdmob::kItemViews,     NativeAdViews::kItemSize,     18,    96,  {0, 28},    {0, -54},  {142, 62},  17,  28,   1.0f, 0.05f},
    {"NativeChose",   NativeAdmob::kChooserViews,  NativeAdViews::kChoiceSize,   18,    50,  {-52, -7},  {34, -2},  {100, 70},  14,  20,   1.0f, 0.25f},
};
// clang-format on

void Badge(Transform* card, float height) {
    const Vector2 size{height * 1.45f, height};
    RectTransform* badge = B::Element(card, "AdBadge", {0, 1}, {0, 1}, {6, -6}, size);
    B::Picture(badge, UiArt::Panel(size, Palette::kGold, height * 0.35f, false), false);
    Text* ad = B::ChildLabel(badge->transform(), "Text", "Ad", height * 0.68f);
    ad->color = kInk;
    ad->outlineWidth = 0;
}

// Dark words on the light card, in the headline's place.
Text* CardText(Transform* parent, const char* name, const Look& look, const std::string& words,
               FontStyle style, Color color) {
    Text* text = B::Label(B::Element(parent, name, kCentre, kCentre, look.titleAt, look.titleSize),
                          words, look.titleFont, style);
    text->color = color;
    text->outlineWidth = 0;
    text->wrap = true;
    return text;
}

GameObject* BuildView(const Look& look, int index) {
    GameObject* go = GameObject::Create(NativeAdmob::ViewTemplateName(look.array, index));
    RectTransform* rt = RectTransform::Of(go);
    rt->SetAnchors(kCentre, kCentre);
    rt->SetPivot(kCentre);
    rt->SetSizeDelta(look.size);
    B::Picture(rt, UiArt::Panel(look.size, kCard, look.radius), true);
    B::Picture(B::Stretched(go->transform(), "Frame", {0, 0}, {1, 1}),
               UiArt::Frame(look.size, Palette::kGold, 5.0f, look.radius), false);
    auto* view = go->AddComponent<Native_1>();
    view->time = look.firstDelay + look.delayStep * static_cast<float>(index);

    // Waiting for an ad: a turning ring over a quiet caption.
    RectTransform* loading = B::Stretched(go->transform(), "AdLoading", {0, 0}, {1, 1});
    const float ring = look.icon * 0.6f;
    Image* spinner = B::Symbol(loading->transform(), FrontEndArt::Spinner(ring, Palette::kGoldDark),
                               ring, look.iconAt);
    auto* spin = loading->gameObject()->AddComponent<RotationLoad>();
    spin->load = spinner;
    spin->speed = 240;
    CardText(loading->transform(), "Caption", look, "Loading ad", FontStyle::Normal, kMuted);
    view->AdLoading = loading->gameObject();

    // An ad: its icon (the tap target that opens it) and its headline.
    RectTransform* loaded = B::Stretched(go->transform(), "AdLoaded", {0, 0}, {1, 1});
    RectTransform* icon = B::Element(loaded->transform(), "AdIconTexture", kCentre, kCentre,
                                     look.iconAt, {look.icon, look.icon});
    view->AdIconTexture = B::Picture(icon, nullptr, true);
    view->AdTitle = CardText(loaded->transform(), "AdTitle", look, "", FontStyle::Bold, kInk);
    view->AdLoaded = loaded->gameObject();
    loaded->gameObject()->SetActive(false);

    Badge(go->transform(), look.badge);
    return go;
}

}  // namespace

void NativeAdViews::RegisterTemplates(TemplateRegistry& templates) {
    for (const Look& look : kLooks)
        for (int i = 0; i < look.count; ++i)
            templates.Register(NativeAdmob::ViewTemplateName(look.array, i),
                               [&look, i] { return BuildView(look, i); });
}

}  // namespace rf
