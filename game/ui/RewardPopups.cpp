#include "game/ui/RewardPopups.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/content/Palette.h"
#include "game/core/PrefsManager.h"
#include "game/core/RootManager.h"
#include "game/modes/endless/PanelRewardCoinEndless.h"
#include "game/ui/BattleHud.h"
#include "game/ui/CoinVideoPopup.h"
#include "game/ui/PanelRewardCoin.h"
#include "game/ui/UiArt.h"
#include "game/ui/UiBuilder.h"

namespace rf {
namespace {

using B = UiBuilder;
constexpr Vector2 kCentre{0.5f, 0.5f};
const Vector2 kWindow{820, 560};

struct PopupParts {
    GameObject* root = nullptr;
    Text* offer = nullptr;
    Button* watch = nullptr;
    Button* close = nullptr;
    Transform* window = nullptr;
};

PopupParts CoinPopup(Transform* ui, const char* name, const char* title) {
    PopupParts parts;
    // The dim layer keeps taps off the field while the popup is up.
    RectTransform* rt = B::Stretched(ui, name, {0, 0}, {1, 1});
    rt->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.55f);
    parts.root = rt->gameObject();

    RectTransform* window =
        B::Element(rt->transform(), "Window", kCentre, kCentre, {0, 20}, kWindow);
    B::LazyPicture(window, [] { return UiArt::Panel(kWindow, Palette::kPanel, 40); });
    Transform* w = window->transform();
    parts.window = w;
    Text* heading =
        B::Label(B::Element(w, "Title", {0.5f, 1}, {0.5f, 1}, {0, -34}, {700, 96}), title, 72.0f);
    heading->color = Palette::kGold;

    // The offer above the battle banner's band, the coin picture in it.
    B::Symbol(w, UiArt::Icon(UiArt::Symbol::Coin, 150), 150, {0, -30});
    parts.offer =
        B::Label(B::Element(w, "txtCoin", kCentre, kCentre, {0, 90}, {760, 80}), "", 52.0f);

    RectTransform* watchRt =
        B::Element(w, "WatchAds_Coin", {0.5f, 0}, {0.5f, 0}, {0, 40}, {440, 120});
    parts.watch = B::MakeButton(watchRt, Palette::kGreen);
    B::Symbol(watchRt->transform(), UiArt::Icon(UiArt::Symbol::Video, 72), 72, {-130, 3});
    B::Label(B::Element(watchRt->transform(), "Text", kCentre, kCentre, {40, 3}, {280, 100}),
             "WATCH", 56.0f);

    RectTransform* closeRt = B::Element(w, "BtnExit", {1, 1}, kCentre, {-20, -20}, {96, 96});
    parts.close = B::MakeButton(closeRt, Palette::kRed);
    B::Symbol(closeRt->transform(), UiArt::Icon(UiArt::Symbol::Close, 56), 56, {0, 3});
    return parts;
}

// The popup's offer label and its two buttons.
void Wire(const PopupParts& parts, CoinVideoPopup& popup) {
    popup.txtCoin = parts.offer;
    parts.watch->onClick.AddListener(&popup, &CoinVideoPopup::WatchAds_Coin);
    parts.close->onClick.AddListener(&popup, &CoinVideoPopup::BtnExit);
}

}  // namespace

bool RewardPopups::AskForCoinVideo(Behaviour* owner, std::function<void(bool)> onAnswer,
                                   GameObject* notInternet) {
    if (PrefsManager::IsOnline()) {
        Ref<Behaviour> alive = owner;
        if (AdsManager::Instance)
            AdsManager::Instance->ShowVideoReward(
                [alive, onAnswer = std::move(onAnswer)](bool completed) {
                    if (alive) onAnswer(completed);
                });
    } else if (notInternet) {
        notInternet->SetActive(true);
    }
    return !(RootManager::Instance && RootManager::Instance->isShowAds);
}

PanelRewardCoin* RewardPopups::BuildCoinReward(Transform* ui, GameObject* notInternet) {
    PopupParts parts = CoinPopup(ui, "panelCoinReward", "FREE COINS");
    auto* popup = parts.root->AddComponent<PanelRewardCoin>();
    popup->panelNotInternet = notInternet;
    Wire(parts, *popup);
    parts.root->SetActive(false);
    return popup;
}

PanelRewardCoinEndless* RewardPopups::BuildEndlessCoinReward(Transform* ui, Text* balance) {
    PopupParts parts = CoinPopup(ui, "panelRewardCoinEndless", "BONUS COINS");
    auto* panel = parts.root->AddComponent<PanelRewardCoinEndless>();
    panel->txtCoin2 = balance;
    panel->panelNotInternet = BattleHud::NoInternetNotice(ui);
    panel->btnWatch = parts.watch;
    Text* used =
        B::Label(B::Element(parts.window, "txtAllUsed", kCentre, kCentre, {0, 90}, {760, 80}),
                 "No more bonus coins this run", 44.0f);
    used->gameObject()->SetActive(false);
    panel->txtAllUsed = used->gameObject();
    Wire(parts, *panel);
    parts.root->SetActive(false);
    return panel;
}

void RewardPopups::EndlessCoinButton(Transform* parent, Vector2 position,
                                     PanelRewardCoinEndless& panel) {
    RectTransform* rt = B::Element(parent, "Btn_CoinEndless", kCentre, kCentre, position, {64, 64});
    B::MakeButton(rt, Palette::kGreen)
        ->onClick.AddListener(panel.gameObject(), &GameObject::SetActive, true);
    B::Symbol(rt->transform(), UiArt::Icon(UiArt::Symbol::Video, 42), 42, {0, 3});
}

}  // namespace rf
