#include "game/modes/endless/PanelEnd.h"

#include "engine/core/World.h"
#include "game/ui/SceneNames.h"

namespace rf {

void PanelEnd::BntReplay() {
    World::Current().LoadScene(SceneNames::kEndless);
}

}  // namespace rf
