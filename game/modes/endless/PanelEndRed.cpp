#include "game/modes/endless/PanelEndRed.h"

#include "engine/core/World.h"

namespace rf {

void PanelEndRed::BntReplay() {
    World::Current().LoadScene(kReplayScene);
}

}  // namespace rf
