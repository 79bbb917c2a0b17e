/*
 * Registers the templates and the showcase scene, then loads the plan, whose result is the return
 * value; the registrations stand even if loading fails.
 */
#include "game/services/ServicesSetup.h"

#include "engine/core/World.h"
#include "game/services/HandleFireBase.h"
#include "game/services/NotificationController.h"
#include "game/services/NotificationData.h"
#include "game/services/ServicesShowcase.h"

namespace rf {

bool RegisterServices(World& world, const std::string& assetsDir) {
    HandleFireBase::RegisterTemplate(world.templates());
    NotificationController::RegisterTemplate(world.templates());
    world.RegisterScene(ServicesShowcase::kSceneName, [] { ServicesShowcase::Build(); });
    // The plan goes into World::Current(), not into the parameter, so `world` must be the current
    // world to receive it.
    return NotificationData::Current().Load(assetsDir + "/data/" + NotificationData::kFileName);
}

}  // namespace rf
