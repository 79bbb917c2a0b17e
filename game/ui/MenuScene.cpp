#include "game/ui/MenuScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Raster.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/Palette.h"
#include "game/ui/MenuScreen.h"

namespace rf {
namespace {
// The menu's slider track and quit button: a darker slate than the interface's neutral one.
const Color kMenuSlate = Color::Hex(0x5D6570);

Color Shade(Color c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}

std::shared_ptr<Texture2D> NewTexture(int w, int h) {
    auto t = Texture2D::Create(w, h);
    t->filterMode = FilterMode::Bilinear;
    return t;
}

// A rounded face with a lighter upper third over a darker bottom edge, outlined.
std::shared_ptr<Texture2D> ButtonTexture(int w, int h, Color face) {
    auto t = NewTexture(w, h);
    const float r = h * 0.22f, edge = 8.0f;
    Raster::FillRoundedRect(*t, Rect(0, 0, w, h), r, Shade(face, 0.62f));
    Rect top(0, edge, w, h - edge);
    Raster::FillRoundedRect(*t, top, r,
                            Paint::Linear({0, top.yMax()}, Color::Lerp(face, Color::white(), 0.3f),
                                          {0, top.yMax() - top.height / 3}, face));
    Raster::StrokeRoundedRect(*t, Rect(0, 0, w, h), r, 3.0f, Palette::kOutline);
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> PanelTexture(int w, int h) {
    auto t = NewTexture(w, h);
    const float r = 36.0f;
    Color base = Color::Hex(0x2E3A4F, 0.96f);
    Raster::FillRoundedRect(*t, Rect(0, 0, w, h), r,
                            Paint::Linear({0, static_cast<float>(h)}, Color::Hex(0x3C4A63, 0.96f),
                                          {0, h * 0.66f}, base));
    Raster::StrokeRoundedRect(*t, Rect(0, 0, w, h), r, 4.0f, Palette::kOutline);
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> BackgroundTexture() {
    auto t = NewTexture(4, 256);
    Raster::FillGradient(
        *t, Rect(), Paint::Linear({0, 255}, Color::Hex(0x35507A), {0, 0}, Color::Hex(0x151B28)));
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> RoundTexture(int w, int h, Color c, bool outlined) {
    auto t = NewTexture(w, h);
    Raster::FillRoundedRect(*t, Rect(0, 0, w, h), h * 0.5f, c);
    if (outlined)
        Raster::StrokeRoundedRect(*t, Rect(0, 0, w, h), h * 0.5f, 3.0f, Palette::kOutline);
    t->Apply();
    return t;
}

GameObject* Child(Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go;
}

RectTransform* Place(GameObject* go, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rt = RectTransform::Of(go);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, float size,
            FontStyle style) {
    GameObject* go = Child(parent, name);
    RectTransform::Of(go)->Stretch();
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->fontStyle = style;
    t->outlineWidth = size >= 60 ? 4.0f : 3.0f;
    return t;
}

Button* MakeButton(Transform* parent, const std::string& name, const std::string& text, Color face,
                   Vector2 size) {
    GameObject* go = Child(parent, name);
    RectTransform::Of(go)->SetSizeDelta(size);
    auto* img = go->AddComponent<Image>();
    img->texture = ButtonTexture(static_cast<int>(size.x), static_cast<int>(size.y), face);
    auto* b = go->AddComponent<Button>();
    b->pressedOffset = {0, -2};
    Text* label = Label(go->transform(), "Label", text, 46, FontStyle::Bold);
    RectTransform::Of(label->gameObject())->SetAnchoredPosition({0, 4});  // above the edge
    return b;
}

void BuildMenu() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x151B28);

    GameObject* canvasGo = GameObject::Create("Menu");
    auto* scaler = canvasGo->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1.0f;  // landscape: follow the height
    canvasGo->AddComponent<Canvas>();
    Transform* root = canvasGo->transform();

    GameObject* bg = Child(root, "Background");
    RectTransform::Of(bg)->Stretch();
    auto* bgImage = bg->AddComponent<Image>();
    bgImage->texture = BackgroundTexture();
    bgImage->raycastTarget = false;

    GameObject* panel = Child(root, "Panel");
    Place(panel, {0.5f, 0.5f}, {0, 0}, {960, 780});
    panel->AddComponent<Image>()->texture = PanelTexture(960, 780);
    auto* screen = panel->AddComponent<MenuScreen>();
    Transform* p = panel->transform();

    Text* title = Label(p, "Title", "RAGFIELD", 104, FontStyle::Bold);
    Place(title->gameObject(), {0.5f, 1}, {0, -110}, {900, 140});
    title->color = Palette::kGold;

    Text* clicks = Label(p, "ClickLabel", "Clicks: 0", 50, FontStyle::Normal);
    Place(clicks->gameObject(), {0.5f, 1}, {0, -230}, {800, 70});
    screen->clickLabel = clicks;

    GameObject* row = Child(p, "Buttons");
    Place(row, {0.5f, 1}, {0, -350}, {900, 120});
    auto* rowLayout = row->AddComponent<HorizontalLayoutGroup>();
    rowLayout->spacing = 50;
    rowLayout->childAlignment = TextAnchor::MiddleCenter;
    MakeButton(row->transform(), "Play", "Play", Palette::kOrange, {320, 112})
        ->onClick.AddListener(screen, &MenuScreen::Play);
    MakeButton(row->transform(), "Reset", "Reset", Palette::kRed, {320, 112})
        ->onClick.AddListener(screen, &MenuScreen::Reset);

    Text* volumeLabel = Label(p, "VolumeLabel", "Volume: 50%", 40, FontStyle::Normal);
    Place(volumeLabel->gameObject(), {0.5f, 1}, {0, -480}, {800, 60});
    screen->volumeLabel = volumeLabel;

    GameObject* sliderGo = Child(p, "Volume");
    Place(sliderGo, {0.5f, 1}, {0, -550}, {600, 36});
    sliderGo->AddComponent<Image>()->texture = RoundTexture(600, 36, kMenuSlate, true);
    auto* slider = sliderGo->AddComponent<Slider>();
    GameObject* fillArea = Child(sliderGo->transform(), "Fill Area");
    RectTransform* area = RectTransform::Of(fillArea);
    area->Stretch();
    area->SetSizeDelta({-8, -8});
    GameObject* fill = Child(fillArea->transform(), "Fill");
    RectTransform::Of(fill)->Stretch();
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->texture = RoundTexture(592, 28, Palette::kGreen, false);
    fillImage->raycastTarget = false;
    GameObject* handle = Child(fillArea->transform(), "Handle");
    RectTransform::Of(handle)->SetSizeDelta({56, 28});  // 56 tall over the 28 track
    auto* handleImage = handle->AddComponent<Image>();
    handleImage->texture = RoundTexture(56, 56, Color::Hex(0xF5F5F5), true);
    slider->SetFillRect(RectTransform::Of(fill));
    slider->SetHandleRect(RectTransform::Of(handle));
    slider->SetTargetGraphic(handleImage);
    slider->SetValueWithoutNotify(0.5f);
    slider->onValueChanged.AddListener(screen, &MenuScreen::SetVolume);
    screen->volume = slider;

    Button* quit = MakeButton(p, "Quit", "Quit", kMenuSlate, {280, 100});
    Place(quit->gameObject(), {0.5f, 0}, {0, 90}, {280, 100});
    quit->onClick.AddListener(screen, &MenuScreen::Quit);
}

}  // namespace

void RegisterMenuScene(World& world) {
    world.RegisterScene("menu", BuildMenu);
}

}  // namespace rf
