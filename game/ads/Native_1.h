#pragma once
// One native-ad view: a small interface element that shows one native ad inside a screen.
// The pool (NativeAdmob) makes the views and the screens' placeholders move them into place;
// from its first frame a view runs its own ad cycle, whatever the advertising switches hold:
//
//   first frame: loading object up; after `time` seconds, ask the package for an ad
//   loaded:      the ad's icon (and headline) shown, the icon object registered with the ad
//   failed:      loading object up; ask again, but at most once per max(time, 1 s) since the
//                last request, so a package that fails at once is not asked every frame
//   opened:      loading object up, the app-open ad held back, a new ad asked for at once,
//                one analytics event
//   closed:      the app-open ad allowed again
//
// Hiding, moving and showing the view again change nothing of the cycle. Every request makes a
// new loader that the package keeps while it can report; reports for a destroyed view are
// dropped.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace rf {

class Image;
class NativeAd;
class Text;
struct NativeAdError;

class Native_1 : public Behaviour {
  public:
    // The shortest wait between two requests of one view after a failure.
    static constexpr float kMinimumRetrySeconds = 1.0f;

    Native_1();

    // The ad unit of every request of this view (the `native` ad unit of the settings).
    std::string NativeAdUnitId;
    // Seconds from the first frame to the first request (set in the template).
    float time = 0.0f;
    // Shows the ad's icon; its object is registered with the ad as the icon object.
    Ref<Image> AdIconTexture;
    // Shows the ad's headline, when set.
    Ref<Text> AdTitle;
    // Shown while an ad is loaded, and while the view waits for one.
    Ref<GameObject> AdLoaded;
    Ref<GameObject> AdLoading;

    // The ad of the last successful load.
    const std::shared_ptr<NativeAd>& nativeAd() const { return nativeAd_; }
    // Requests made and ads loaded by this view so far.
    int requests() const { return requests_; }
    int loads() const { return loads_; }

  protected:
    void Start() override;

  private:
    void RequestNativeAd();
    void HandleNativeAdLoaded(const std::shared_ptr<NativeAd>& ad);
    void HandleNativeAdFailedToLoad(const NativeAdError& error);
    void HandleNativeAdOpening();
    void HandleNativeAdClosed();
    void ShowLoading(bool loading);

    std::shared_ptr<NativeAd> nativeAd_;
    double lastRequest_ = 0.0;
    int requests_ = 0;
    int loads_ = 0;
};

}  // namespace rf
