#include "game/ui/PlayPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Palette.h"
#include "game/ui/FrontEndArt.h"
#include "game/ui/FrontEndKit.h"
#include "game/ui/LoadingHome.h"
#include "game/ui/PanelGameplay.h"
#include "game/ui/PanelSettings.h"
#include "game/ui/UIMeage.h"
#include "game/ui/UiArt.h"
#include "game/ui/UiBuilder.h"

namespace rf {
namespace {

using B = UiBuilder;
using Symbol = FrontEndArt::Symbol;
constexpr Vector2 kCentre{0.5f, 0.5f};
// Its buttons sit above and below the battle banner's band.
const Vector2 kWindow{780, 680};

PanelSettings* SettingsPopup(Transform* canvas, PanelGameplay& gameplay) {
    // A dim layer over the whole screen keeps taps off the field while the popup is up.
    RectTransform* rt = B::Stretched(canvas, "panelSetting", {0, 0}, {1, 1});
    // Hidden until asked for: its pictures are painted when it first shows.
    rt->gameObject()->SetActive(false);
    rt->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.55f);
    auto* popup = rt->gameObject()->AddComponent<PanelSettings>();

    RectTransform* window =
        B::Element(rt->transform(), "Window", kCentre, kCentre, {0, 0}, kWindow);
    B::LazyPicture(window, [] { return UiArt::Panel(kWindow, Palette::kPanel, 40); });
    Transform* w = window->transform();
    Text* title = B::Label(B::Element(w, "Title", {0.5f, 1}, {0.5f, 1}, {0, -36}, {700, 100}),
                           "SETTINGS", 76.0f);
    title->color = Palette::kGold;

    Button* close = B::MakeButton(
        B::Element(w, "Btn_ExitPoup", {1, 1}, kCentre, {-20, -20}, {96, 96}), Palette::kRed);
    B::Symbol(close->transform(), UiArt::Icon(UiArt::Symbol::Close, 56), 56, {0, 3});
    close->onClick.AddListener(popup, &PanelSettings::Btn_ExitPoup);

    Button* on = FrontEndKit::CaptionButton(w, "Btn_SoundOn", kCentre, {0, 130}, {560, 130},
                                            Palette::kGreen, Symbol::SoundOn, "SOUND ON", 52.0f);
    on->onClick.AddListener(popup, &PanelSettings::Btn_SoundOn);
    Button* off =
        FrontEndKit::CaptionButton(w, "Btn_SoundOff", kCentre, {0, 130}, {560, 130},
                                   Color::Hex(0x607D8B), Symbol::SoundOff, "SOUND OFF", 52.0f);
    off->onClick.AddListener(popup, &PanelSettings::Btn_SoundOff);
    popup->btnSoundOn = on->gameObject();
    popup->btnSoundOff = off->gameObject();

    FrontEndKit::CaptionButton(w, "Btn_Exit", kCentre, {0, -160}, {560, 130}, Palette::kOrange,
                               Symbol::Home, "HOME", 52.0f)
        ->onClick.AddListener(popup, &PanelSettings::Btn_Exit);

    popup->panelGame = &gameplay;
    return popup;
}

}  // namespace

PanelSettings* PlayPanels::Build(PanelGameplay& gameplay) {
    GameObject* camera = GameObject::Find("Main Camera");
    for (CanvasScaler* scaler : GameObject::FindObjectsOfType<CanvasScaler>()) {
        GameObject* go = scaler->gameObject();
        if (go->keptAcrossLoads() || go->GetComponent<UIMeage>()) continue;
        auto* adapt = go->AddComponent<UIMeage>();
        adapt->mainCamera = camera;
        adapt->can = scaler;
    }
    Transform* canvas = FrontEndKit::Canvas("FrontEndPanels", camera, kSortingOrder);

    PanelSettings* popup = SettingsPopup(canvas, gameplay);
    gameplay.panelSetting = popup->gameObject();

    FrontEndKit::LoadingParts loading =
        FrontEndKit::LoadingPanel(canvas, "panelLoadHome", "Back to the home screen...", false);
    auto* bar = loading.panel->AddComponent<LoadingHome>();
    bar->imgFill = loading.fill;
    bar->load = loading.spinner;
    bar->timeLoad = kLoadSeconds;
    popup->panelLoadHome = loading.panel;
    return popup;
}

}  // namespace rf
