#pragma once
// The scene `native-ads`: every kind of native-ad view lent by the run's pool to placeholders
// as the screens place them (the home screen's map card, campaign level buttons, item tiles and
// the two beside the drawer's tabs). The views ask for their ads one after another, so for
// the first two seconds some still show their loading ring while others show their ad.

namespace rf {

class NativeAdsShowcase {
  public:
    static constexpr const char* kName = "native-ads";
    static void Build();
};

}  // namespace rf
