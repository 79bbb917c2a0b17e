#include "game/modes/campaign/CampaignSetup.h"

#include "engine/core/World.h"
#include "game/modes/campaign/CampaignLevels.h"

namespace rf {

bool RegisterCampaign(World& world, const std::string& assetsDir) {
    (void)world;
    return CampaignLevels::Current().Load(assetsDir + "/data/campaign_levels.json");
}

}  // namespace rf
