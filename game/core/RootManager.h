#pragma once
// The one object that lives for the whole run. It carries the play mode chosen on the home
// screen and the switches of advertising and notifications from scene to scene, runs the game
// at 60 frames a second and starts the mobile advertising package. Every scene reaches it
// through `RootManager::Instance`; a copy placed in a scene loaded later destroys itself.
//
// Play mode: sandbox when both mode flags are false, campaign with `isCampaigns`, endless with
// `isEndless` (the home screen writes both together).

#include <string>

#include "game/core/Singleton.h"

namespace rf {

class TemplateRegistry;

class RootManager : public Singleton<RootManager> {
  public:
    // Master switch of advertising: while false no banner, interstitial, rewarded video or
    // app-open ad shows, and the coin-reward panels grant at once. Set in the scene only.
    bool isShowAds = false;
    // An interstitial may be shown now (the interstitial capping clears and sets it).
    bool isCapInter = false;
    // The app-open ad may show when the app comes back to the foreground (ads code only).
    bool isShowAoA = false;
    // The notification planner schedules a test notification at its start. Scene only.
    bool isTestNotifile = false;
    // Play mode flags.
    bool isCampaigns = false;
    bool isEndless = false;
    // The play mode of the instance; false while there is none.
    static bool Campaign() { return Instance && Instance->isCampaigns; }
    static bool Endless() { return Instance && Instance->isEndless; }

    // The category under which SetData stores.
    static constexpr const char* kSetDataCategory = "RootManager";
    // Name of the template that places the root object in a scene, with the scene values.
    static constexpr const char* kTemplate = "RootManager";

    // Resets the progress: the stored ResetOnlyValue, Coins, TutorialDone, CurrentLevel and
    // UnlockedLevel become 0, in this order, each write saved at once.
    void ResetData();
    // Stores `value` under `name` in the category kSetDataCategory (saved at once).
    void SetData(const std::string& name, int value);

    // Registers kTemplate: the root object with the switches the run starts with (ads, the
    // interstitial and the app-open ad allowed; no test notification; sandbox mode).
    static void RegisterTemplate(TemplateRegistry& templates);

  protected:
    // Creation step: keeps the first copy across scene loads (a later copy destroys itself),
    // then sets the frame rate to 60, for every copy. The copy that becomes the instance adds
    // the "root" (mode and switches) and "stored" (the main stored values) fields of the
    // state dump.
    void Awake() override;
    // First frame of the surviving copy: starts the mobile advertising package (native ads and
    // consent) with a completion callback that ignores the status.
    void Start() override;

  private:
    void AddDumpFields();
};

}  // namespace rf
