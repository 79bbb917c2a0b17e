#include "game/ui/FrontEndKit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Palette.h"
#include "game/ui/UIMeage.h"
#include "game/ui/UiBuilder.h"

namespace rf {
namespace {

using B = UiBuilder;
constexpr Vector2 kCentre{0.5f, 0.5f};
const Color kNight = Color::Hex(0x151B28);

}  // namespace

GameObject* FrontEndKit::Camera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->transform()->SetPosition({0, 0, -10});
    go->AddComponent<rf::Camera>()->backgroundColor = kNight;
    return go;
}

Transform* FrontEndKit::Canvas(const std::string& name, GameObject* cameraObject,
                               int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1.0f;
    go->AddComponent<rf::Canvas>()->SetSortingOrder(sortingOrder);
    RectTransform::Of(go);
    auto* adapt = go->AddComponent<UIMeage>();
    adapt->mainCamera = cameraObject;
    adapt->can = scaler;
    return go->transform();
}

Image* FrontEndKit::Backdrop(Transform* parent) {
    // 16:9 and large enough to cover the canvas of any screen from 5:4 to 21:9 (the canvas is
    // 1920 wide when the scaler follows the width, 1080 high when it follows the height).
    RectTransform* rt = B::Element(parent, "Backdrop", kCentre, kCentre, {0, 0}, {2740, 1542});
    // Painted when it first shows: the battle scene builds a loading panel it may never show.
    return B::LazyPicture(
        rt, [] { return FrontEndArt::Backdrop(); }, false);
}

void FrontEndKit::Title(Transform* parent, float y, float fontSize, const std::string& subtitle) {
    RectTransform* rt =
        B::Element(parent, "Title", {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {1400, fontSize * 1.3f});
    // A dark copy a little lower gives the letters depth.
    RectTransform* shade = B::Element(rt->transform(), "Shadow", kCentre, kCentre,
                                      {0, -fontSize * 0.06f}, {1400, fontSize * 1.3f});
    Text* back = B::Label(shade, "RAGFIELD", fontSize);
    back->color = Palette::kOutline;
    back->outlineWidth = fontSize * 0.05f;
    Text* title =
        B::Label(B::Stretched(rt->transform(), "Text", {0, 0}, {1, 1}), "RAGFIELD", fontSize);
    title->color = Palette::kGold;
    title->outlineWidth = fontSize * 0.05f;
    if (subtitle.empty()) return;
    RectTransform* sub = B::Element(rt->transform(), "Subtitle", {0.5f, 0}, {0.5f, 1},
                                    {0, -fontSize * 0.02f}, {1200, fontSize * 0.42f});
    Text* line = B::Label(sub, subtitle, fontSize * 0.3f);
    line->color = Color::Hex(0xF5E6C8);
}

Button* FrontEndKit::CaptionButton(Transform* parent, const std::string& name, Vector2 anchor,
                                   Vector2 position, Vector2 size, Color color,
                                   FrontEndArt::Symbol symbol, const std::string& caption,
                                   float fontSize) {
    RectTransform* rt = B::Element(parent, name, anchor, kCentre, position, size);
    Button* button = B::MakeButton(rt, color, std::min(30.0f, size.y * 0.3f));
    const float icon = size.y * 0.52f;
    const float gap = 18.0f;
    // Symbol and caption sit together in the middle of the face.
    Text* label = B::Label(B::Element(rt->transform(), "Label", kCentre, kCentre, {0, 3},
                                      {size.x - icon - 3 * gap, size.y}),
                           caption, fontSize);
    label->wrap = false;
    const float textWidth = std::min(label->preferredSize().x, size.x - icon - 3 * gap);
    const float total = icon + gap + textWidth;
    label->rectTransform()->SetAnchoredPosition({(icon + gap) * 0.5f, 4});
    B::Symbol(rt->transform(), FrontEndArt::Icon(symbol, icon), icon,
              {-total * 0.5f + icon * 0.5f, 4});
    return button;
}

FrontEndKit::LoadingParts FrontEndKit::LoadingPanel(Transform* parent, const std::string& name,
                                                    const std::string& caption, bool twoRings) {
    LoadingParts parts;
    RectTransform* rt = B::Stretched(parent, name, {0, 0}, {1, 1});
    // The panel takes the pointer, so nothing under it can be pressed while it loads.
    Image* blocker = rt->gameObject()->AddComponent<Image>();
    blocker->color = kNight;
    Backdrop(rt->transform());
    Title(rt->transform(), -290, 190, "");
    // The two sides square up over the bar.
    const float tall = 250;
    for (bool green : {true, false}) {
        RectTransform* f =
            B::Element(rt->transform(), green ? "FighterGreen" : "FighterRed", {0.5f, 0}, {0.5f, 0},
                       {green ? -115.0f : 115.0f, 420}, {tall * 100 / 140, tall});
        B::LazyPicture(
            f, [green, tall] { return FrontEndArt::Fighter(green, green, tall); }, false);
    }

    // The spinner in the lower right corner, as on the boot screen.
    const Vector2 corner{1, 0}, at{-130, 130};
    RectTransform* spin = B::Element(rt->transform(), "load", corner, kCentre, at, {150, 150});
    parts.spinner = B::LazyPicture(
        spin, [] { return FrontEndArt::Spinner(150, Palette::kGold); }, false);
    if (twoRings) {
        RectTransform* spin2 = B::Element(rt->transform(), "load2", corner, kCentre, at, {84, 84});
        parts.spinner2 = B::LazyPicture(
            spin2, [] { return FrontEndArt::Spinner(84, Color::white()); }, false);
        spin2->transform()->SetLocalEulerAngles({0, 0, 180});
    }

    const Vector2 bar{1000, 56};
    RectTransform* track = B::Element(rt->transform(), "Bar", {0.5f, 0}, kCentre, {0, 230}, bar);
    B::LazyPicture(
        track, [bar] { return FrontEndArt::BarTrack(bar); }, false);
    RectTransform* fillRt =
        B::Element(track->transform(), "imgFill", kCentre, kCentre, {0, 0}, bar - Vector2{14, 14});
    parts.fill = B::LazyPicture(
        fillRt,
        [bar] {
            return FrontEndArt::BarFill(bar - Vector2{14, 14});
        },
        false);
    parts.fill->type = Image::Type::Filled;
    parts.fill->fillMethod = Image::FillMethod::Horizontal;
    parts.fill->SetFillAmount(0.0f);
    B::Label(B::Element(track->transform(), "Caption", {0.5f, 1}, {0.5f, 0}, {0, 14}, {900, 70}),
             caption, 46.0f);

    parts.panel = rt->gameObject();
    parts.panel->SetActive(false);
    return parts;
}

}  // namespace rf
