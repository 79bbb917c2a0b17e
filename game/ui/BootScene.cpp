#include "game/ui/BootScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/GDPRScript.h"
#include "game/ads/MaxAOA.h"
#include "game/ads/NativeAdmob.h"
#include "game/content/Palette.h"
#include "game/core/AudioManager.h"
#include "game/core/RootManager.h"
#include "game/services/HandleFireBase.h"
#include "game/services/NotificationController.h"
#include "game/ui/FrontEndArt.h"
#include "game/ui/FrontEndKit.h"
#include "game/ui/PanelLoadingMain.h"
#include "game/ui/UiBuilder.h"

namespace rf {
namespace {

using B = UiBuilder;
constexpr Vector2 kCentre{0.5f, 0.5f};

// The objects kept for the run, and the advertising manager waiting for its moment. The consent
// flow starts here, once per launch, and is kept so a form closed on a later screen still
// brings the next one.
void RunObjects() {
    GameObject* consent = GameObject::Create("GDPRScript");
    DontDestroyOnLoad(consent);
    consent->AddComponent<GDPRScript>();
    Instantiate(RootManager::kTemplate);
    Instantiate(AudioManager::kTemplate);
    Instantiate(HandleFireBase::kTemplate);
    Instantiate(NotificationController::kTemplate);
    Instantiate(NativeAdmob::kTemplate);
    GameObject* ads = AdsManager::MakeObject();
    ads->SetActive(false);
    GameObject* appOpen = Instantiate(MaxAOA::kTemplate);
    if (auto* aoa = appOpen ? appOpen->GetComponent<MaxAOA>() : nullptr) aoa->obj.emplace_back(ads);
}

}  // namespace

void BootScene::Build() {
    RunObjects();
    GameObject* camera = FrontEndKit::Camera();
    Transform* canvas = FrontEndKit::Canvas("BootCanvas", camera);

    RectTransform* panel = B::Stretched(canvas, "PanelLoadingMain", {0, 0}, {1, 1});
    FrontEndKit::Backdrop(panel->transform());
    FrontEndKit::Title(panel->transform(), -250, 230, "RAGDOLL BATTLE SANDBOX");

    // Two fighters square up in the middle.
    const float tall = 380;
    for (bool green : {true, false}) {
        RectTransform* rt =
            B::Element(panel->transform(), green ? "FighterGreen" : "FighterRed", {0.5f, 0},
                       {0.5f, 0}, {green ? -170.0f : 170.0f, 150}, {tall * 100 / 140, tall});
        B::Picture(rt, FrontEndArt::Fighter(green, green, tall), false);
    }

    RectTransform* spin =
        B::Element(panel->transform(), "load", {1, 0}, kCentre, {-130, 120}, {110, 110});
    Image* spinner = B::Picture(spin, FrontEndArt::Spinner(110, Palette::kGold), false);
    Text* words = B::Label(
        B::Element(panel->transform(), "Loading", {1, 0}, {1, 0.5f}, {-210, 120}, {400, 70}),
        "Loading...", 40.0f, FontStyle::Bold, TextAnchor::MiddleRight);
    words->color = Color::Hex(0xF5E6C8);

    auto* boot = panel->gameObject()->AddComponent<PanelLoadingMain>();
    boot->load = spinner;
    boot->speed = kSpinnerSpeed;
}

}  // namespace rf
