#pragma once
// The loading screen into play, on the home screen's loading panel (shown by the play button).
// When its bar is full it loads the endless scene while RootManager::isEndless is set, and
// the battle scene otherwise (sandbox and campaign alike), reading the mode at that moment.
//
// In a world without an endless scene (the game registers one), the endless mode plays in the
// battle scene, with one warning.

#include "game/ui/FillBarLoading.h"

namespace rf {

class LoadingMana : public FillBarLoading {
  public:
    void LoadScene() override;

  protected:
    void Update() override { StepBar(); }

  private:
    bool toldNoEndless_ = false;
};

}  // namespace rf
