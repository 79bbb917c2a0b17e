#pragma once
// The `ads-showcase` scene: every ad of the game through the game's own advertising classes,
// one button each, over the front end's landscape: an interstitial (under the capping flag),
// a rewarded video (its payouts counted), the banner shown and hidden, the resume
// interstitial and an app-open ad. A status line shows the switches, what the last rewarded
// request heard and how many impressions were reported. Leaving the window and coming back
// shows what a return to the app does.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace rf {

class World;

class AdsShowcase : public Behaviour {
  public:
    static constexpr const char* kSceneName = "ads-showcase";
    static void Register(World& world);

    Ref<Text> status;
    int rewards = 0;
    std::string lastOutcome = "none yet";

    void Interstitial();
    void Rewarded();
    void ShowBanner();
    void HideBanner();
    void ResumeInterstitial();
    void AppOpen();

  protected:
    void Update() override;
};

}  // namespace rf
