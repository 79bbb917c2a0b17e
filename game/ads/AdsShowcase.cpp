#include "game/ads/AdsShowcase.h"

#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/MaxAOA.h"
#include "game/content/Palette.h"
#include "game/core/RootManager.h"
#include "game/services/HandleFireBase.h"
#include "game/ui/FrontEndKit.h"
#include "game/ui/UiBuilder.h"
#include "mobile/core/MobilePackages.h"

namespace rf {
namespace {

using B = UiBuilder;
using Symbol = FrontEndArt::Symbol;
constexpr Vector2 kCentre{0.5f, 0.5f};

struct ShowcaseButton {
    const char* name;
    const char* caption;
    Color color;
    Symbol symbol;
    void (AdsShowcase::*press)();
};

const ShowcaseButton kButtons[] = {
    {"ShowInterstitial", "Interstitial", Palette::kOrange, Symbol::Play,
     &AdsShowcase::Interstitial},
    {"ShowRewarded", "Rewarded video", Palette::kGreen, Symbol::Star, &AdsShowcase::Rewarded},
    {"ShowBanner", "Show banner", Color::Hex(0x607D8B), Symbol::Check, &AdsShowcase::ShowBanner},
    {"HideBanner", "Hide banner", Color::Hex(0x607D8B), Symbol::Home, &AdsShowcase::HideBanner},
    {"ResumeInterstitial", "Resume ad", Palette::kRed, Symbol::Play,
     &AdsShowcase::ResumeInterstitial},
    {"ShowAppOpen", "App-open ad", Palette::kRed, Symbol::Star, &AdsShowcase::AppOpen},
};

const char* OnOff(bool on) {
    return on ? "on" : "off";
}

}  // namespace

void AdsShowcase::Register(World& world) {
    world.RegisterScene(kSceneName, [] {
        Instantiate(RootManager::kTemplate);
        Instantiate(HandleFireBase::kTemplate);
        Instantiate(AdsManager::kTemplate);
        Instantiate(MaxAOA::kTemplate);
        GameObject* camera = FrontEndKit::Camera();
        Transform* canvas = FrontEndKit::Canvas("AdsShowcaseCanvas", camera);
        RectTransform* panel = B::Stretched(canvas, "AdsShowcase", {0, 0}, {1, 1});
        FrontEndKit::Backdrop(panel->transform());
        FrontEndKit::Title(panel->transform(), -170, 170, "ADVERTISING");
        auto* showcase = panel->gameObject()->AddComponent<AdsShowcase>();
        for (int i = 0; i < 6; ++i) {
            const ShowcaseButton& b = kButtons[i];
            // Below the middle of the screen, where the banner strip sits at the right edge.
            const Vector2 at{(i % 3 - 1) * 560.0f, -110.0f - (i / 3) * 160.0f};
            Button* button =
                FrontEndKit::CaptionButton(panel->transform(), b.name, kCentre, at, {530, 125},
                                           b.color, b.symbol, b.caption, 38.0f);
            button->onClick.AddListener(showcase, b.press);
        }
        RectTransform* line =
            B::Element(panel->transform(), "Status", {0.5f, 0}, {0.5f, 0}, {0, 40}, {1700, 110});
        showcase->status = B::Label(line, "", 34.0f);
    });
}

void AdsShowcase::Interstitial() {
    if (AdsManager::Instance) AdsManager::Instance->showIntertital();
}

void AdsShowcase::Rewarded() {
    if (!AdsManager::Instance) return;
    Ref<AdsShowcase> self = this;
    AdsManager::Instance->ShowVideoReward([self](bool earned) {
        if (!self) return;
        self->lastOutcome = earned ? "earned" : "no video in time";
        if (earned) ++self->rewards;
    });
}

void AdsShowcase::ShowBanner() {
    if (AdsManager::Instance) AdsManager::Instance->showBanner();
}

void AdsShowcase::HideBanner() {
    if (AdsManager::Instance) AdsManager::Instance->HideBanner();
}

void AdsShowcase::ResumeInterstitial() {
    if (AdsManager::Instance) AdsManager::Instance->showIntertitialFocus();
}

void AdsShowcase::AppOpen() {
    if (MaxAOA::Instance) MaxAOA::Instance->ShowAdIfReady();
}

void AdsShowcase::Update() {
    if (!status) return;
    const RootManager* root = RootManager::Instance.get();
    std::string text = "Rewards earned: " + std::to_string(rewards) +
                       "   Last rewarded request: " + lastOutcome + "   Impressions reported: " +
                       std::to_string(MobilePackages::Current().attribution().tracked().size());
    if (root)
        text += std::string("\nAds ") + OnOff(root->isShowAds) + "   Interstitial allowed " +
                OnOff(root->isCapInter) + "   App-open allowed " + OnOff(root->isShowAoA);
    status->text = text;
}

}  // namespace rf
