/*
 * Equips a level object for play by adding the spawner and creating the points it spawns at, both
 * filled from the level table. The spawner gets its level, item table and effect before the table
 * is consulted, so they are set even when the level has no entry.
 */
#include "game/modes/campaign/CampaignLevelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/core/DataAssets.h"
#include "game/modes/campaign/CampaignLevels.h"
#include "game/modes/campaign/CampainManager.h"
#include "game/sandbox/BattleScene.h"

namespace rf {

void CampaignLevelBuilder::Fill(GameObject* levelRoot, int level) {
    auto* manager = levelRoot->AddComponent<CampainManager>();
    manager->level = static_cast<CampainLevel>(level);
    manager->dataEquids = &DataAssets::Current().dataEquids;
    const TemplateRegistry& templates = World::Current().templates();
    if (templates.Has(BattleScene::kSpawnEffect))
        manager->effect_Spawn = templates.Find(BattleScene::kSpawnEffect);
    const CampaignLevelData* data = CampaignLevels::Current().Find(level);
    if (!data) return;
    // CampainManager::Awake stores this as the coin balance, so it has to be set before that runs.
    manager->coin = data->coin;
    // Points are added in table order because a spawn's point number indexes pointSpawn directly:
    // point 2 must be the third element.
    for (std::size_t i = 0; i < data->points.size(); ++i) {
        GameObject* point = GameObject::Create("pointSpawn_" + std::to_string(i));
        point->transform()->SetParent(levelRoot->transform(), false);
        point->transform()->SetLocalPosition({data->points[i].x, data->points[i].y, 0.0f});
        manager->pointSpawn.emplace_back(point->transform());
    }
}

}  // namespace rf
