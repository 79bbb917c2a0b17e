#pragma once
// The end panel of an endless run that says the red side won (the green tower fell). A
// tower shows it by switching its object on; showing it runs nothing of the panel. The replay
// button loads the endless scene afresh, which starts a new run.

#include "engine/core/Behaviour.h"

namespace rf {

class PanelEndRed : public Behaviour {
  public:
    // The scene the replay loads.
    static constexpr const char* kReplayScene = "endless";
    void BntReplay();
};

}  // namespace rf
