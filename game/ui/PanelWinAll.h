#pragma once
// The end-of-battle panel of one side: the battle-end check shows the green panel when only
// green people are left and the red one in the mirror case. Outside the campaign it hides
// itself after `Time` seconds; the first showing ends the sandbox tutorial. In the campaign the
// green panel opens the level after the one won as soon as it shows (so the progress survives
// quitting from the panel); its next-level button moves on to that level (the last level is
// played again) and hands over to the in-game panel.
//
// Progress only grows with a win: the highest unlocked level becomes at least the won level
// plus one (it reaches the level count once the last level is won), and replaying an earlier
// level never opens one that was not won.

#include "engine/core/Behaviour.h"

namespace rf {

class PanelGameplay;

class PanelWinAll : public Behaviour {
  public:
    // Seconds after which the panel hides itself outside the campaign.
    int Time = 3;
    // The green side's panel (the red one leaves its texts alone).
    bool isGreen = false;
    // The green panel's texts for the sandbox and endless modes and for the campaign.
    Ref<GameObject> txtSan, txtCam;
    Ref<PanelGameplay> gamePlay;

    void Btn_NextLevel();
    void OffGameObject();
    // Raises the stored highest unlocked level to `won` + 1 when it is lower.
    static void UnlockAfterWin(int won);

  protected:
    void OnEnable() override;
    // Right after the first showing.
    void Start() override;
};

}  // namespace rf
