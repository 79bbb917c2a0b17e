#pragma once
// The two end panels of an endless run: PanelEndGreen says the green side won (the red tower
// fell), PanelEndRed that the red side won (the green tower fell). A tower shows one by
// switching its object on; showing it runs nothing of the panel. The replay button loads the
// endless scene afresh, which starts a new run.

#include "engine/core/Behaviour.h"

namespace rf {

class PanelEnd : public Behaviour {
  public:
    void BntReplay();
};

class PanelEndGreen final : public PanelEnd {};
class PanelEndRed final : public PanelEnd {};

}  // namespace rf
