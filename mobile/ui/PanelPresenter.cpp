#include "mobile/ui/PanelPresenter.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/time/Scheduler.h"
#include "mobile/ads/NativeAdsStandIn.h"
#include "mobile/core/HeadlessPresenter.h"
#include "mobile/ui/FullScreenAdPanel.h"
#include "mobile/ui/PanelKit.h"

namespace rf {
namespace {

const char* KindOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Test rewarded video";
        case AdFormat::AppOpen:
            return "Test app-open ad";
        case AdFormat::Banner:
        case AdFormat::Interstitial:
            break;
    }
    return "Test interstitial";
}

Vector2 AnchorOf(BannerPosition p) {
    const int i = static_cast<int>(p);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

// A component of `go` to own timed calls that must die with it.
const Object* OwnerOf(GameObject* go) {
    return go->components().front().get();
}

}  // namespace

PanelPresenter::PanelPresenter(bool simulatePlayer) : simulatePlayer_(simulatePlayer) {}

PanelPresenter::~PanelPresenter() {
    Drop(root_);
}

void PanelPresenter::Drop(Ref<GameObject>& panel) {
    if (panel && World::HasCurrent()) Destroy(panel.get());
    panel.reset();
}

Transform* PanelPresenter::Root() {
    if (!root_) {
        Canvas* canvas = PanelKit::MakeCanvas("PhonePackages", kSortingOrder);
        root_ = canvas->gameObject();
        DontDestroyOnLoad(root_.get());
    }
    return root_->transform();
}

FullScreenAdPanel* PanelPresenter::fullScreenPanel() const {
    return fullScreen_ ? fullScreen_->GetComponent<FullScreenAdPanel>() : nullptr;
}

void PanelPresenter::OpenFullScreenAd(std::shared_ptr<FullScreenAd> ad) {
    Drop(fullScreen_);
    const Vector2 mid{0.5f, 0.5f};
    Image* backdrop = PanelKit::MakeBackdrop(Root(), "FullScreenAd", Color::Hex(0x101018));
    GameObject* panel = backdrop->gameObject();
    fullScreen_ = panel;
    Transform* t = panel->transform();

    PanelKit::MakeLabel(t, "Advertisement", 72, FontStyle::Bold, {0.5f, 1.0f}, {0, -120},
                        {1400, 100});
    Text* kind = PanelKit::MakeLabel(t, KindOf(ad->format()), 36, FontStyle::Normal, {0.5f, 1.0f},
                                     {0, -190}, {1400, 50});
    kind->color = Color::Hex(0xB8BDC8);

    // The creative: a house-style card; a tap on it counts as a click.
    Image* creative = PanelKit::MakeCard(t, "Creative", mid, mid, {0, 10}, {1100, 520},
                                         Color::Hex(PanelKit::kCard));
    Button* tap = creative->gameObject()->AddComponent<Button>();
    std::weak_ptr<FullScreenAd> weak = ad;
    tap->onClick.AddListener(
        [weak] {
            if (auto a = weak.lock()) a->Click();
        },
        creative);
    Image* icon = PanelKit::MakeImage(creative->transform(), "Icon", {0.5f, 1.0f}, mid, {0, -150},
                                      {180, 180}, Color::white());
    icon->texture = NativeAdsStandIn::DrawIcon(0);
    icon->raycastTarget = false;
    PanelKit::MakeLabel(creative->transform(), "Ragfield test ads", 54, FontStyle::Bold,
                        {0.5f, 0.5f}, {0, -40}, {1000, 80});
    Text* line = PanelKit::MakeLabel(creative->transform(),
                                     "A stand-in ad: nothing here comes from an advertiser.", 32,
                                     FontStyle::Normal, {0.5f, 0.5f}, {0, -110}, {1000, 60});
    line->color = Color::Hex(0xB8BDC8);

    Text* countdown =
        PanelKit::MakeLabel(t, "", 40, FontStyle::Bold, {0.5f, 0.0f}, {0, 170}, {1000, 60});
    countdown->color = Color::Hex(PanelKit::kGold);
    PanelKit::MakeImage(t, "ProgressTrack", {0.5f, 0.0f}, mid, {0, 115}, {1100, 16},
                        Color::Hex(0x3A3F4C));
    Image* progress = PanelKit::MakeImage(t, "Progress", {0.5f, 0.0f}, mid, {0, 115}, {1100, 16},
                                          Color::Hex(PanelKit::kGold));
    progress->type = Image::Type::Filled;
    progress->fillMethod = Image::FillMethod::Horizontal;

    Button* close = PanelKit::MakeButton(
        t, "Close", "Close", Color::Hex(PanelKit::kSlate), {1.0f, 1.0f}, {1.0f, 1.0f}, {-60, -60},
        {440, 90},
        [weak] {
            if (auto a = weak.lock()) a->Close();
        },
        backdrop);
    Text* closeLabel = close->GetComponentInChildren<Text>();

    panel->AddComponent<FullScreenAdPanel>()->Bind(ad, countdown, progress, close, closeLabel);
    if (simulatePlayer_) HeadlessPresenter::CloseWhenFinished(ad, kReactionTime);
}

void PanelPresenter::CloseFullScreenAd() {
    Drop(fullScreen_);
}

void PanelPresenter::ShowBanner(const BannerView& view) {
    Drop(banner_);
    const Vector2 anchor = AnchorOf(view.position);
    Image* strip =
        PanelKit::MakeImage(Root(), "Banner", anchor, anchor, {0, 0}, {728, 90}, view.background);
    banner_ = strip->gameObject();
    // The lowest layer of the packages' canvas: full-screen ads, the consent form and toasts
    // draw over it, whenever they came.
    strip->transform()->SetAsFirstSibling();
    Button* tap = strip->gameObject()->AddComponent<Button>();
    if (view.click) tap->onClick.AddListener(view.click, strip);
    Image* badge = PanelKit::MakeCard(strip->transform(), "AdBadge", {0.0f, 0.5f}, {0.0f, 0.5f},
                                      {16, 0}, {64, 44}, Color::Hex(PanelKit::kGold));
    badge->raycastTarget = false;
    Text* ad = PanelKit::MakeLabel(badge->transform(), "Ad", 26, FontStyle::Bold);
    ad->color = Color::Hex(PanelKit::kOutline);
    PanelKit::MakeLabel(strip->transform(), "Test banner: Ragfield test ads", 30, FontStyle::Bold,
                        {0.5f, 0.5f}, {40, 0}, {600, 80});
}

void PanelPresenter::HideBanner(const std::string& /*adUnitId*/) {
    Drop(banner_);
}

void PanelPresenter::ShowConsentForm(std::function<void(bool consented)> answer) {
    Drop(consent_);
    const Vector2 mid{0.5f, 0.5f};
    Image* backdrop =
        PanelKit::MakeBackdrop(Root(), "ConsentForm", Color::Hex(0x101018).WithAlpha(0.85f));
    GameObject* form = backdrop->gameObject();
    consent_ = form;
    Image* card = PanelKit::MakeCard(form->transform(), "Card", mid, mid, {0, 0}, {1100, 620},
                                     Color::Hex(PanelKit::kCard));
    Transform* c = card->transform();
    PanelKit::MakeLabel(c, "Your privacy choices", 56, FontStyle::Bold, {0.5f, 1.0f}, {0, -80},
                        {1000, 80});
    PanelKit::MakeLabel(c,
                        "This build shows test ads only. May ad partners use data from this "
                        "device to choose the ads you see? You can change this later.",
                        34, FontStyle::Normal, mid, {0, 20}, {940, 200});

    Ref<GameObject> self = form;
    auto respond = [self, answer](bool consented) mutable {
        if (self) Destroy(self.get());
        if (answer) std::exchange(answer, nullptr)(consented);
    };
    auto shared = std::make_shared<decltype(respond)>(std::move(respond));
    PanelKit::MakeButton(
        c, "Consent", "Consent", Color::Hex(PanelKit::kGreen), {0.5f, 0.0f}, mid, {-230, 110},
        {400, 100}, [shared] { (*shared)(true); }, backdrop);
    PanelKit::MakeButton(
        c, "DoNotConsent", "Do not consent", Color::Hex(PanelKit::kSlate), {0.5f, 0.0f}, mid,
        {230, 110}, {400, 100}, [shared] { (*shared)(false); }, backdrop);
    if (simulatePlayer_) {
        Scheduler::Current().ScheduleRealtime(OwnerOf(form), kReactionTime,
                                              [shared] { (*shared)(true); });
    }
}

void PanelPresenter::ShowToast(const std::string& title, const std::string& message) {
    Drop(toast_);
    Image* card = PanelKit::MakeCard(Root(), "Toast", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -60},
                                     {900, 150}, Color::Hex(PanelKit::kCard));
    card->raycastTarget = false;
    toast_ = card->gameObject();
    PanelKit::MakeLabel(card->transform(), title, 36, FontStyle::Bold, {0.5f, 1.0f}, {0, -45},
                        {840, 50});
    Text* body = PanelKit::MakeLabel(card->transform(), message, 28, FontStyle::Normal,
                                     {0.5f, 0.0f}, {0, 45}, {840, 50});
    body->color = Color::Hex(0xD8DCE4);
    Ref<GameObject> self = toast_;
    Scheduler::Current().ScheduleRealtime(OwnerOf(card->gameObject()), kToastSeconds, [self] {
        if (self) Destroy(self.get());
    });
}

}  // namespace rf
