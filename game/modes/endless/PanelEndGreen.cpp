#include "game/modes/endless/PanelEndGreen.h"

#include "engine/core/World.h"

namespace rf {

void PanelEndGreen::BntReplay() {
    World::Current().LoadScene(kReplayScene);
}

}  // namespace rf
