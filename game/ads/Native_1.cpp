/*
 * Runs one view's ad cycle, with the AdLoading and AdLoaded pair as its visible state. Every
 * loader is made in RequestNativeAd, which is reached from the timer set in Start, from a failure
 * and from an opened ad; the loader's events lead back into the Handle methods.
 */
#include "game/ads/Native_1.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RootManager.h"
#include "game/services/HandleFireBase.h"
#include "mobile/ads/NativeAd.h"
#include "mobile/ads/NativeAdLoader.h"
#include "mobile/core/MobilePackages.h"

namespace rf {

Native_1::Native_1() : NativeAdUnitId(MobilePackages::Current().settings().adUnits.native) {}

void Native_1::Start() {
    ShowLoading(true);
    Invoke(&Native_1::RequestNativeAd, time);
}

void Native_1::ShowLoading(bool loading) {
    if (AdLoading) AdLoading->SetActive(loading);
    if (AdLoaded) AdLoaded->SetActive(!loading);
}

void Native_1::RequestNativeAd() {
    // Stamped before LoadAd, so a failure reported during that call already measures its wait from
    // this request.
    lastRequest_ = Time::time;
    ++requests_;
    std::shared_ptr<NativeAdLoader> loader =
        MobilePackages::Current().nativeAds().CreateLoader(NativeAdUnitId);
    loader->onAdLoaded.Add(
        this, [this](const std::shared_ptr<NativeAd>& ad) { HandleNativeAdLoaded(ad); });
    loader->onAdFailedToLoad.Add(
        this, [this](const NativeAdError& error) { HandleNativeAdFailedToLoad(error); });
    loader->onAdOpening.Add(this, [this] { HandleNativeAdOpening(); });
    loader->onAdClosed.Add(this, [this] { HandleNativeAdClosed(); });
    loader->LoadAd();
}

void Native_1::HandleNativeAdLoaded(const std::shared_ptr<NativeAd>& ad) {
    RF_LOG_DEBUG("native ad loaded");
    // A null ad leaves the previous ad, the load count and the loading object as they were.
    if (!ad) return;
    nativeAd_ = ad;
    ++loads_;
    if (AdIconTexture) {
        AdIconTexture->sprite = nullptr;
        AdIconTexture->texture = ad->iconTexture();
        if (!ad->RegisterIconImageGameObject(AdIconTexture->gameObject()))
            RF_LOG_DEBUG("native ad: the icon object was not registered");
    }
    if (AdTitle) AdTitle->text = ad->headline();
    ShowLoading(false);
}

void Native_1::HandleNativeAdFailedToLoad(const NativeAdError& error) {
    RF_LOG_DEBUG("native ad failed to load: " << error.message);
    ShowLoading(true);
    // Asked again as soon as the view's own wait since the last request allows, once.
    if (IsInvoking(&Native_1::RequestNativeAd)) return;
    // With time at 0 the gap is 1 second, so a failure 0.25 s after the request waits another 0.75
    // s. With time at 5, a failure after 6 s gives -1 and asks at once.
    const double gap = std::max(time, kMinimumRetrySeconds);
    const double wait = lastRequest_ + gap - Time::time;
    if (wait <= 0.0) {
        RequestNativeAd();
    } else {
        Invoke(&Native_1::RequestNativeAd, static_cast<float>(wait));
    }
}

void Native_1::HandleNativeAdOpening() {
    ShowLoading(true);
    // MaxAOA reads this flag before showing, so returning from the opened ad does not bring up an
    // app-open ad as well.
    if (RootManager::Instance) RootManager::Instance->isShowAoA = false;
    // nativeAd_ keeps the opened ad until the next one has loaded.
    RequestNativeAd();
    if (HandleFireBase::Instance)
        HandleFireBase::Instance->LogEventWithString(HandleFireBase::NATIVE_ADS);
}

void Native_1::HandleNativeAdClosed() {
    if (RootManager::Instance) RootManager::Instance->isShowAoA = true;
}

}  // namespace rf
