#pragma once
// The native-ad package on the desktop: house ads of our own (a few texts and a drawn icon,
// taken in turn), loaded after timings.load. Loads fail with a network error while offline,
// with "no fill" while ads are switched off, and as an invalid request for an empty ad unit.
// An opened ad reports opening at once and closed timings.nativeAway later. An ad is
// personalised only when the environment's consent record allows it at the end of the load.

#include "mobile/ads/NativeAds.h"
#include "mobile/core/StandInEnvironment.h"

namespace rf {

class NativeAdsStandIn : public NativeAds {
  public:
    explicit NativeAdsStandIn(StandInEnvironment& env);

    void Initialize(const Object* owner, std::function<void(const NativeAdsStatus&)> done) override;

    // The icon of house ad `index` (drawn the same every time).
    static std::shared_ptr<Texture2D> DrawIcon(int index);

  protected:
    void StartLoad(std::shared_ptr<NativeAdLoader> loader) override;
    void OpenAd(std::shared_ptr<NativeAdLoader> loader) override;

  private:
    StandInEnvironment& env_;
    int nextAd_ = 0;
};

}  // namespace rf
