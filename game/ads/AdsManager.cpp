#include "game/ads/AdsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StateDump.h"
#include "engine/core/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/ads/AdOverlays.h"
#include "game/ads/ImpressionReport.h"
#include "game/core/PrefsManager.h"
#include "game/core/RootManager.h"
#include "game/sandbox/GameController.h"
#include "game/services/HandleFireBase.h"
#include "mobile/core/MobilePackages.h"
#include "mobile/ui/PanelKit.h"

namespace rf {
namespace {

bool AdsOn() {
    return RootManager::Instance && RootManager::Instance->isShowAds;
}

void SetShowAoA(bool on) {
    if (RootManager::Instance) RootManager::Instance->isShowAoA = on;
}

MediationAds& Ads() {
    return MobilePackages::Current().ads();
}
const AdUnitIds& Units() {
    return MobilePackages::Current().settings().adUnits;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void LogEvent(const std::string& name) {
    if (HandleFireBase::Instance) HandleFireBase::Instance->LogEventWithString(name);
}

}  // namespace

// ---- the object and its start ----

GameObject* AdsManager::MakeObject() {
    GameObject* go = PanelKit::MakeCanvas(kTemplate, kOverlayOrder)->gameObject();
    auto* ads = go->AddComponent<AdsManager>();
    ads->MaxSdkKey = MobilePackages::Current().settings().sdkKey;
    AdOverlays::Parts parts = AdOverlays::Build(go->transform());
    ads->_loadingAds = parts.loading;
    ads->btn_X_ads = parts.loadingClose;
    ads->loadAd_ResumeApp = parts.resume;
    return go;
}

void AdsManager::RegisterTemplate(TemplateRegistry& templates) {
    templates.Register(kTemplate, [] { return MakeObject(); });
}

void AdsManager::Awake() {
    TakeInstanceKeptAcrossLoads();
    if (Instance.get() == this) AddDumpFields();
}

void AdsManager::Start() {
    // A duplicate reaches its first frame before its destruction takes effect.
    if (Instance.get() != this) return;
    countLoadIntertitical = 0;
    MediationAds& ads = Ads();
    ads.started.Add(this, [this](const SdkConfiguration&) { OnSdkInitialized(); });
    ads.SetSdkKey(MaxSdkKey);
    ads.Initialize();
    if (btn_X_ads) btn_X_ads->onClick.AddListener([this] { OnLoadingOverlayClose(); }, this);
}

void AdsManager::OnSdkInitialized() {
    RF_LOG_DEBUG("ads: the mediation package has started");
    // The app-open ads start the package too, and each start is reported again: handlers
    // registered per report would run (and report impressions) once per report.
    if (setUp_) return;
    setUp_ = true;
    InitializeBanner();
    InitializeInterstitial();
    InitializeRewarded();
}

void AdsManager::AddDumpFields() {
    StateDump::Add(
        "ads",
        [this] {
            return nlohmann::json{
                {"countLoadIntertitical", countLoadIntertitical},
                {"watchVideoSucc", watchVideoSucc},
                {"rewardPending", rewardPending()},
                {"waitingForVideo", waitingForVideo()},
                {"loadingOverlay", _loadingAds && _loadingAds->activeSelf()},
                {"resumeOverlay", loadAd_ResumeApp && loadAd_ResumeApp->activeSelf()},
                {"revenueRecords", MobilePackages::Current().attribution().tracked().size()}};
        },
        this);
}

void AdsManager::OnApplicationFocus(bool focused) {
    // The desktop stands for the phone: coming back to the window is coming back to the app.
    if (!focused || Instance.get() != this) return;
    RF_LOG_DEBUG("ads: focus regained");
    // The banner is the battle scene's; elsewhere it would cover the screen's own choices. The
    // return's one ad is the app-open ad's (MaxAOA); the resume interstitial is not raised here.
    if (GameController::Instance) showBanner();
}

// ---- interstitial ----

void AdsManager::InitializeInterstitial() {
    AdEvents& ev = Ads().interstitial;
    ev.loaded.Add(this, [this](const std::string&, const AdInfo&) { OnInterstitialLoaded(); });
    ev.loadFailed.Add(this,
                      [this](const std::string&, const AdError&) { OnInterstitialLoadFailed(); });
    ev.displayFailed.Add(this, [this](const std::string&, const AdError&, const AdInfo&) {
        OnInterstitialDisplayFailed();
    });
    ev.hidden.Add(this, [this](const std::string&, const AdInfo&) { OnInterstitialHidden(); });
    ev.revenuePaid.Add(
        this, [this](const std::string&, const AdInfo& info) { OnInterstitialRevenuePaid(info); });
    LoadInter();
}

void AdsManager::LoadInter() {
    Ads().Load(AdFormat::Interstitial, Units().interstitial);
}

void AdsManager::OnInterstitialLoaded() {
    countLoadIntertitical = 0;
}

void AdsManager::OnInterstitialLoadFailed() {
    // One immediate retry per run of failures.
    if (++countLoadIntertitical <= 1) LoadInter();
}

void AdsManager::OnInterstitialDisplayFailed() {
    // The switch was cleared for this show; nothing else would ever set it back.
    SetShowAoA(true);
    FinishResumeShow();
}

void AdsManager::OnInterstitialHidden() {
    if (GameController::Instance) GameController::Instance->CappingInter();
    AllowAppOpenAgain();
    LogEvent(HandleFireBase::INTERSTITIAL_ADS);
    FinishResumeShow();
}

void AdsManager::OnInterstitialRevenuePaid(const AdInfo& info) {
    ImpressionReport::Report(info);
}

void AdsManager::AllowAppOpenAgain() {
    // From the next frame: on a phone the app comes back to the foreground as the ad closes,
    // and that return must not raise an app-open ad over the game.
    Invoke(&AdsManager::SetShowAoAOn, 0.0f);
}

void AdsManager::SetShowAoAOn() {
    SetShowAoA(true);
}

void AdsManager::showIntertital() {
    if (!AdsOn()) return;
    if (!Ads().IsReady(AdFormat::Interstitial, Units().interstitial)) {
        LoadInter();
        return;
    }
    if (!RootManager::Instance->isCapInter) return;
    SetShowAoA(false);
    Ads().Show(AdFormat::Interstitial, Units().interstitial);
}

// ---- rewarded video ----

void AdsManager::InitializeRewarded() {
    AdEvents& ev = Ads().rewarded;
    ev.loaded.Add(this, [this](const std::string&, const AdInfo&) { OnRewardedLoaded(); });
    ev.loadFailed.Add(
        this, [this](const std::string&, const AdError& error) { OnRewardedLoadFailed(error); });
    ev.displayFailed.Add(this, [this](const std::string&, const AdError& error, const AdInfo&) {
        OnRewardedDisplayFailed(error);
    });
    ev.displayed.Add(this, [this](const std::string&, const AdInfo&) { OnRewardedDisplayed(); });
    ev.clicked.Add(this, [this](const std::string&, const AdInfo&) { OnRewardedClicked(); });
    ev.hidden.Add(this, [this](const std::string&, const AdInfo&) { OnRewardedHidden(); });
    ev.rewardReceived.Add(
        this, [this](const std::string&, const AdReward&, const AdInfo&) { OnRewardGranted(); });
    ev.revenuePaid.Add(
        this, [this](const std::string&, const AdInfo& info) { OnRewardedRevenuePaid(info); });
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
    Ads().Load(AdFormat::Rewarded, Units().rewarded);
}

bool AdsManager::isAvableVideo() {
    return Ads().IsReady(AdFormat::Rewarded, Units().rewarded);
}

bool AdsManager::waitingForVideo() const {
    return _timerOutVideoReward && Scheduler::Current().IsRunning(_timerOutVideoReward);
}

void AdsManager::ShowVideoReward(std::function<void(bool)> callback) {
    if (!AdsOn()) return;
    RF_LOG_DEBUG("ads: rewarded video requested");
    onComplete = std::move(callback);
    if (!PrefsManager::IsOnline()) {
        onComplete = nullptr;
        return;
    }
    SetShowAoA(false);
    // A wait still running belongs to the request this one replaces; left alone it would end
    // this request with false while its video plays.
    StopRewardedWait();
    if (isAvableVideo()) {
        Show(_loadingAds, false);
        Ads().Show(AdFormat::Rewarded, Units().rewarded);
        RF_LOG_DEBUG("ads: rewarded video shown at once; watchVideoSucc " << watchVideoSucc);
        return;
    }
    Show(_loadingAds, true);
    _timerOutVideoReward = StartRoutine(WaitRewardedReady());
    RF_LOG_DEBUG("ads: waiting for a rewarded video; watchVideoSucc " << watchVideoSucc);
}

Routine AdsManager::WaitRewardedReady() {
    LoadRewardedAd();
    watchVideoSucc = false;
    float counter = kRewardWait;
    // Counted in frames, by the fixed step whatever the frame's time or the speed button says:
    // 251 frames at 0.02 s. Frames under a full-screen ad do not count (the app is paused there).
    for (;;) {
        RF_LOG_DEBUG("ads: rewarded wait " << counter);
        counter -= Time::fixedDeltaTime;
        do {
            co_await NextFrame{};
        } while (Time::clockHeld());
        if (isAvableVideo()) {
            watchVideoSucc = true;
            Ads().Show(AdFormat::Rewarded, Units().rewarded);
            Show(_loadingAds, false);
            RF_LOG_DEBUG("ads: a rewarded video became ready during the wait");
            break;
        }
        if (counter <= 0.0f) break;
    }
    if (counter <= 0.0f) {
        if (isAvableVideo() && !watchVideoSucc) {
            Ads().Show(AdFormat::Rewarded, Units().rewarded);
            Show(_loadingAds, false);
            RF_LOG_DEBUG("ads: a rewarded video became ready as the wait ran out");
        } else if (!watchVideoSucc) {
            // The request's one outcome. A video shown at this last check decides it itself.
            RF_LOG_DEBUG("ads: no rewarded video became ready in time");
            Show(_loadingAds, false);
            AllowAppOpenAgain();
            Complete(false);
        }
    }
    co_await NextFrame{};
}

void AdsManager::Complete(bool earned) {
    auto callback = std::move(onComplete);
    onComplete = nullptr;
    if (callback) callback(earned);
}

void AdsManager::StopRewardedWait() {
    if (!_timerOutVideoReward) return;
    StopRoutine(_timerOutVideoReward);
    _timerOutVideoReward = {};
}

void AdsManager::OnRewardedLoaded() {
    RF_LOG_DEBUG("ads: rewarded video loaded");
}

void AdsManager::OnRewardedLoadFailed(const AdError& error) {
    RF_LOG_DEBUG("ads: rewarded video load failed: " << AdErrorCodeName(error.code));
}

void AdsManager::OnRewardedDisplayFailed(const AdError& error) {
    RF_LOG_DEBUG("ads: rewarded video display failed: " << AdErrorCodeName(error.code));
    LoadRewardedAd();
    AllowAppOpenAgain();
}

void AdsManager::OnRewardedDisplayed() {
    RF_LOG_DEBUG("ads: rewarded video displayed");
    Show(_loadingAds, false);
}

void AdsManager::OnRewardedClicked() {
    RF_LOG_DEBUG("ads: rewarded video clicked");
}

void AdsManager::OnRewardedHidden() {
    RF_LOG_DEBUG("ads: rewarded video closed");
    Show(_loadingAds, false);
    AllowAppOpenAgain();
    StartRoutine(ReloadAfterRewardedClosed());
}

Routine AdsManager::ReloadAfterRewardedClosed() {
    // A reward the package reports right after the close still pays: the request ends a frame
    // later.
    co_await NextFrame{};
    LoadRewardedAd();
    onComplete = nullptr;
    watchVideoSucc = false;
    StopRewardedWait();
}

void AdsManager::OnRewardGranted() {
    RF_LOG_DEBUG("ads: rewarded video paid");
    Complete(true);
    watchVideoSucc = true;
    Show(_loadingAds, false);
    StopRewardedWait();
    LoadRewardedAd();
    LogEvent(std::string(HandleFireBase::REWARD_ADS) + "video");
}

void AdsManager::OnRewardedRevenuePaid(const AdInfo& info) {
    RF_LOG_DEBUG("ads: rewarded impression paid");
    ImpressionReport::Report(info);
}

void AdsManager::OnLoadingOverlayClose() {
    if (!_loadingAds || !_loadingAds->activeInHierarchy()) return;
    CancelRewardedWait();
    Show(_loadingAds, false);
}

void AdsManager::CancelRewardedWait() {
    watchVideoSucc = false;
    StopRewardedWait();
    AllowAppOpenAgain();
    RF_LOG_DEBUG("ads: rewarded wait closed by the player; watchVideoSucc " << watchVideoSucc);
}

// ---- banner ----

void AdsManager::InitializeBanner() {
    AdEvents& ev = Ads().banner;
    ev.loaded.Add(this,
                  [](const std::string&, const AdInfo&) { RF_LOG_DEBUG("ads: banner loaded"); });
    ev.loadFailed.Add(
        this, [this](const std::string&, const AdError& error) { OnBannerLoadFailed(error); });
    ev.clicked.Add(this,
                   [](const std::string&, const AdInfo&) { RF_LOG_DEBUG("ads: banner clicked"); });
    ev.revenuePaid.Add(this, [](const std::string&, const AdInfo&) {
        RF_LOG_DEBUG("ads: banner impression paid");
    });
    Ads().CreateBanner(Units().banner, BannerPosition::CenterRight);
    Ads().SetBannerBackgroundColor(Units().banner, Color::black());
}

void AdsManager::OnBannerLoadFailed(const AdError& error) {
    RF_LOG_DEBUG("ads: banner load failed: " << AdErrorCodeName(error.code));
}

void AdsManager::showBanner() {
    if (!AdsOn()) return;
    Ads().ShowBanner(Units().banner);
    if (!PrefsManager::IsOnline()) Ads().HideBanner(Units().banner);
}

void AdsManager::HideBanner() {
    if (AdsOn()) Ads().HideBanner(Units().banner);
}

// ---- resume interstitial ----

void AdsManager::showIntertitialFocus() {
    Show(loadAd_ResumeApp, false);
    if (!PrefsManager::IsOnline()) return;
    RF_LOG_DEBUG("ads: resume interstitial; stored "
                 << PrefsManager::GetBoolGlobal(kResumeLogKey, false));
    if (Ads().IsReady(AdFormat::Interstitial, Units().interstitial)) {
        if (loadingResumeApp) StopRoutine(loadingResumeApp);
        Show(loadAd_ResumeApp, true);
        loadingResumeApp = StartRoutine(ShowResumeInterstitial([this] { HideResumeOverlay(); }));
        return;
    }
    RF_LOG_DEBUG("ads: no interstitial ready for the resume; loading one");
    LoadInter();
}

Routine AdsManager::ShowResumeInterstitial(std::function<void()> complete) {
    co_await Wait(kResumeDelay);
    if (Ads().IsReady(AdFormat::Interstitial, Units().interstitial)) {
        Ads().Show(AdFormat::Interstitial, Units().interstitial);
        _completeResumeApp = std::move(complete);
    } else {
        Show(loadAd_ResumeApp, false);
    }
}

void AdsManager::HideResumeOverlay() {
    Show(loadAd_ResumeApp, false);
}

void AdsManager::FinishResumeShow() {
    // The overlay stays over the resume interstitial and goes with it.
    if (auto complete = std::exchange(_completeResumeApp, nullptr)) complete();
}

// ---- paid impressions ----

void AdsManager::Analytics_SendEvent_ViewAds(const AdInfo& info) {
    ImpressionReport::SendViewAdsEvent(info);
}

}  // namespace rf
