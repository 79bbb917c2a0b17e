#include "game/sandbox/SandboxSetup.h"

#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/modes/endless/ShopTable.h"
#include "game/sandbox/BattleScene.h"
#include "game/ui/BattleHud.h"
#include "game/ui/DataText.h"
#include "game/ui/RewardTables.h"

namespace rf {

bool RegisterSandbox(World& world, const std::string& assetsDir) {
    if (!DataText::Current().Load(assetsDir + "/data/text.json")) return false;
    // The coin amounts of the rewarded videos and the endless shop's buttons.
    if (!RewardTables::Current().Load(assetsDir + "/data/rewards.json")) return false;
    if (!ShopTable::Current().Load(assetsDir + "/data/shop.json")) return false;
    AdsManager::RegisterTemplate(world.templates());
    BattleHud::RegisterTemplates(world.templates());
    BattleScene::RegisterTemplates(world.templates());
    world.RegisterScene(BattleScene::kName, [] { BattleScene::Build(); });
    return true;
}

}  // namespace rf
