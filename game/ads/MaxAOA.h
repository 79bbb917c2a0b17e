#pragma once
// The app-open ad, kept for the whole run from the boot screen on. It starts the mediation
// package on its own account; once the package has started it keeps one app-open ad loaded
// (the next one is asked for whenever one closes). The boot screen asks it to show that ad on
// the way to the home screen, and it asks itself whenever the application comes back from the
// background (on the desktop: the window regains focus). An ad shows only while ads are on,
// one is ready and RootManager::isShowAoA allows it; with none ready a load is asked for.
// Every paid app-open impression goes to ImpressionReport.
//
// The package reports its start once per start request (the ad manager asks too), so the
// handlers are registered at the first report only.
//
// `obj` lists scene objects that stay inactive until the boot screen calls GameActive (the
// boot scene puts the advertising manager there, so the ad package starts a moment after the
// game shows its first picture).

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/Singleton.h"
#include "mobile/ads/AdTypes.h"

namespace rf {

class TemplateRegistry;

class MaxAOA : public Singleton<MaxAOA> {
  public:
    static constexpr const char* kTemplate = "MaxAOA";

    // The mediation package's SDK key (from the phone settings when made by the template).
    std::string MaxSdkKey;
    // Objects activated by GameActive, in this order.
    std::vector<Ref<GameObject>> obj;

    // Activates every object of `obj` (absent ones are skipped).
    void GameActive();
    void ShowAdIfReady();
    // The package's report that an app-open ad was closed: the next one is loaded.
    void OnAppOpenDismissedEvent();
    void Analytics_SendEvent_ViewAds(const AdInfo& info);

    // The object without anything in `obj` (a scene that is not the first of a run).
    static void RegisterTemplate(TemplateRegistry& templates);

  protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

  private:
    void OnSdkInitialized();
    void OnAppOpenRevenuePaid(const AdInfo& info);
    void LoadAd();

    bool registered_ = false;
};

}  // namespace rf
