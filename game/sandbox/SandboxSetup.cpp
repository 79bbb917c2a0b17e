#include "game/sandbox/SandboxSetup.h"

#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/sandbox/BattleScene.h"
#include "game/ui/BattleHud.h"
#include "game/ui/DataText.h"

namespace rf {

bool RegisterSandbox(World& world, const std::string& assetsDir) {
    if (!DataText::Current().Load(assetsDir + "/data/text.json")) return false;
    AdsManager::RegisterTemplate(world.templates());
    BattleHud::RegisterTemplates(world.templates());
    BattleScene::RegisterTemplates(world.templates());
    world.RegisterScene(BattleScene::kName, [] { BattleScene::Build(); });
    return true;
}

}  // namespace rf
