/*
 * Loads the level table before registering the showcase scene, so a failed load registers nothing.
 * The table goes to World::Current() and the scene to the world passed in, so the two must be the
 * same world.
 */
#include "game/modes/campaign/CampaignSetup.h"

#include "engine/core/World.h"
#include "game/modes/campaign/CampaignLevels.h"
#include "game/modes/campaign/CampaignShowcase.h"

namespace rf {

bool RegisterCampaign(World& world, const std::string& assetsDir) {
    if (!CampaignLevels::Current().Load(assetsDir + "/data/campaign_levels.json")) return false;
    CampaignShowcase::Register(world);
    return true;
}

}  // namespace rf
