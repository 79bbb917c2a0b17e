/*
 * Drives the app-open ad by events: Start subscribes to the package's start report and initialises
 * it, the report leads to a load, and each close leads to the next load. ShowAdIfReady is the one
 * place that shows the ad.
 */
#include "game/ads/MaxAOA.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/ads/ImpressionReport.h"
#include "game/core/RootManager.h"
#include "mobile/core/MobilePackages.h"

namespace rf {
namespace {

MediationAds& Ads() {
    return MobilePackages::Current().ads();
}
const std::string& AppOpenAdUnitId() {
    return MobilePackages::Current().settings().adUnits.appOpen;
}

}  // namespace

void MaxAOA::RegisterTemplate(TemplateRegistry& templates) {
    templates.Register(kTemplate, [] {
        GameObject* go = GameObject::Create(kTemplate);
        go->AddComponent<MaxAOA>()->MaxSdkKey = MobilePackages::Current().settings().sdkKey;
        return go;
    });
}

void MaxAOA::Awake() {
    TakeInstanceKeptAcrossLoads();
}

void MaxAOA::Start() {
    // After Awake another object may be the kept Instance; a copy must not subscribe or initialise
    // again.
    if (Instance.get() != this) return;
    MediationAds& ads = Ads();
    ads.started.Add(this, [this](const SdkConfiguration&) { OnSdkInitialized(); });
    ads.SetSdkKey(MaxSdkKey);
    ads.Initialize();
}

void MaxAOA::OnSdkInitialized() {
    // Without this flag a second start report would add the handlers again, and one paid
    // impression would be reported twice. The load below stays outside the guard.
    if (!registered_) {
        registered_ = true;
        MediationAds& ads = Ads();
        ads.appOpen.hidden.Add(
            this, [this](const std::string&, const AdInfo&) { OnAppOpenDismissedEvent(); });
        ads.appOpen.revenuePaid.Add(
            this, [this](const std::string&, const AdInfo& info) { OnAppOpenRevenuePaid(info); });
    }
    LoadAd();
}

void MaxAOA::LoadAd() {
    Ads().Load(AdFormat::AppOpen, AppOpenAdUnitId());
}

void MaxAOA::GameActive() {
    for (const Ref<GameObject>& go : obj)
        if (go) go->SetActive(true);
}

void MaxAOA::ShowAdIfReady() {
    RootManager* root = RootManager::Instance;
    if (!root || !root->isShowAds) return;
    if (!Ads().IsReady(AdFormat::AppOpen, AppOpenAdUnitId())) {
        LoadAd();
        return;
    }
    // Tested after readiness, so a missing ad is still loaded while isShowAoA holds the showing
    // back.
    if (root->isShowAoA) Ads().Show(AdFormat::AppOpen, AppOpenAdUnitId());
}

void MaxAOA::OnApplicationPause(bool paused) {
    if (!paused && Instance.get() == this) ShowAdIfReady();
}

void MaxAOA::OnAppOpenDismissedEvent() {
    LoadAd();
}

void MaxAOA::OnAppOpenRevenuePaid(const AdInfo& info) {
    RF_LOG_DEBUG("ads: app-open impression paid");
    ImpressionReport::Report(info);
}

void MaxAOA::Analytics_SendEvent_ViewAds(const AdInfo& info) {
    ImpressionReport::SendViewAdsEvent(info);
}

}  // namespace rf
