#pragma once
// The advertising manager, kept for the whole run: every interstitial, rewarded video and
// banner of the game goes through it, over the mediation ad package. Callers reach it through
// `AdsManager::Instance`.
//
// Start: before its first frame it starts the package; once the package reports that it has
// started it creates the banner (centre right, black), registers the interstitial handlers and
// loads one, then registers the rewarded handlers and loads one. The package is also started by
// the app-open ads and may report its start more than once: the set-up runs once per launch,
// so every handler is registered once and every impression is reported once.
//
// Interstitial (showIntertital): shown only while ads are on, one is ready and
// RootManager::isCapInter allows it; with none ready a load is asked for. A failed load is
// retried once at once; a second failure in a row waits for the next request. A closed
// interstitial starts the battle field's capping routine, allows the app-open ad again (from
// the next frame, so that the return to the game the closing brings does not raise one) and
// logs an event.
//
// Rewarded video (ShowVideoReward): with ads on and the device online, one request whose
// callback hears at most one outcome: true when a video was watched to its end, false when no
// video became ready while the loading overlay waited (kRewardWait, counted down by the fixed
// step once a frame, so 251 frames at 0.02 s whatever the speed button says; frames under a
// full-screen ad do not count). A video closed early, a failed display, a wait closed by the
// player, ads off or offline call back nothing.
//
// Banner (showBanner, HideBanner): shown in every battle scene and when the app regains focus
// there, hidden again at once while offline, and hidden when the battle scene goes. Resume
// interstitial (showIntertitialFocus): covers the screen with its overlay and shows a ready
// interstitial half a second later, for a caller that wants one (nothing in the game calls it:
// a return to the app brings the app-open ad at most).
//
// Paid interstitial and rewarded impressions go to ImpressionReport; banner ones are only
// logged.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/Singleton.h"
#include "mobile/ads/AdTypes.h"

namespace rf {

class Button;
class TemplateRegistry;

class AdsManager : public Singleton<AdsManager> {
  public:
    static constexpr float kRewardWait = 5.0f;
    static constexpr float kResumeDelay = 0.5f;
    // The overlays draw over the game's canvases and under the ads themselves.
    static constexpr int kOverlayOrder = 900;
    static constexpr const char* kTemplate = "AdsManager";
    // The stored truth value the resume log line shows (only the log reads it).
    static constexpr const char* kResumeLogKey = "ResumeInterstitial";

    // The mediation package's SDK key (from the phone settings when made by MakeObject).
    std::string MaxSdkKey;
    // The loading overlay of a rewarded wait and its close button.
    Ref<GameObject> _loadingAds;
    Ref<Button> btn_X_ads;
    // The overlay of the resume interstitial.
    Ref<GameObject> loadAd_ResumeApp;
    // Failed interstitial loads in a row.
    int countLoadIntertitical = 0;
    // A video of the current rewarded request was shown by the wait or paid.
    bool watchVideoSucc = false;

    void showIntertital();
    void LoadInter();
    void LoadRewardedAd();
    bool isAvableVideo();
    void ShowVideoReward(std::function<void(bool)> callback);
    void showBanner();
    void HideBanner();
    void showIntertitialFocus();
    void Analytics_SendEvent_ViewAds(const AdInfo& info);

    // A rewarded request is waiting for a video (the loading overlay's wait runs).
    bool waitingForVideo() const;
    // A rewarded request's callback is still to hear its outcome.
    bool rewardPending() const { return static_cast<bool>(onComplete); }

    // The manager's object: its canvas with the two overlays, hidden, and the SDK key.
    static GameObject* MakeObject();
    static void RegisterTemplate(TemplateRegistry& templates);

  protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

  private:
    void OnSdkInitialized();
    void InitializeBanner();
    void InitializeInterstitial();
    void InitializeRewarded();

    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed();
    void OnInterstitialDisplayFailed();
    void OnInterstitialHidden();
    void OnInterstitialRevenuePaid(const AdInfo& info);
    void AllowAppOpenAgain();
    void SetShowAoAOn();

    void OnRewardedLoaded();
    void OnRewardedLoadFailed(const AdError& error);
    void OnRewardedDisplayFailed(const AdError& error);
    void OnRewardedDisplayed();
    void OnRewardedClicked();
    void OnRewardedHidden();
    void OnRewardGranted();
    void OnRewardedRevenuePaid(const AdInfo& info);
    Routine WaitRewardedReady();
    Routine ReloadAfterRewardedClosed();
    void OnLoadingOverlayClose();
    void CancelRewardedWait();
    void StopRewardedWait();
    // Ends the request with `earned` (the callback hears it once).
    void Complete(bool earned);

    void OnBannerLoadFailed(const AdError& error);
    Routine ShowResumeInterstitial(std::function<void()> complete);
    void HideResumeOverlay();
    void FinishResumeShow();
    void AddDumpFields();

    // The current rewarded request's callback, until it hears its outcome.
    std::function<void(bool)> onComplete;
    // The running rewarded wait and resume routine.
    RoutineHandle _timerOutVideoReward;
    RoutineHandle loadingResumeApp;
    // Takes the resume overlay down once the resume interstitial is gone.
    std::function<void()> _completeResumeApp;
    // The package's start set-up has run (once per launch).
    bool setUp_ = false;
};

}  // namespace rf
