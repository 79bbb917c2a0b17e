#include "game/ui/LoadingMana.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/RootManager.h"
#include "game/ui/SceneNames.h"

namespace rf {

void LoadingMana::LoadScene() {
    World& world = World::Current();
    const bool endless = RootManager::Endless();
    if (!endless) {
        world.LoadScene(SceneNames::kBattle);
        return;
    }
    if (world.HasScene(SceneNames::kEndless)) {
        world.LoadScene(SceneNames::kEndless);
        return;
    }
    if (!toldNoEndless_) {
        RF_LOG_WARN("no scene '" << SceneNames::kEndless << "' yet: the endless mode plays in '"
                                 << SceneNames::kBattle << "'");
        toldNoEndless_ = true;
    }
    world.LoadScene(SceneNames::kBattle);
}

}  // namespace rf
