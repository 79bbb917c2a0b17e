#pragma once
// Start-up of the campaign: loads the level table (assets/data/campaign_levels.json) and
// registers the campaign's scenes. False when the table does not load (the message names the
// file and the key).

#include <string>

namespace rf {

class World;

bool RegisterCampaign(World& world, const std::string& assetsDir);

}  // namespace rf
