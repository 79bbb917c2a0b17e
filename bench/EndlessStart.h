#pragma once
// The endless scene as the benchmarks play it: the game registered in `world`, the root object
// made, the endless mode set and its scene loaded, both towers made to stand.

#include <climits>

#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/GameSetup.h"
#include "game/core/RootManager.h"
#include "game/modes/endless/EndlessManager.h"
#include "game/modes/endless/TowerManager.h"
#include "game/ui/SceneNames.h"

namespace rf::bench {

inline EndlessManager* StartEndless(World& world, float frame) {
    RegisterGame(world);
    Instantiate(RootManager::kTemplate);
    world.Frame(frame);
    RootManager::Instance->isEndless = true;
    world.LoadSceneNow(SceneNames::kEndless);
    world.Frame(frame);
    EndlessManager* manager = EndlessManager::Instance;
    if (manager)
        for (TowerManager* tower : {manager->T1.get(), manager->T2.get()})
            if (tower) tower->healthy = INT_MAX;
    return manager;
}

}  // namespace rf::bench
