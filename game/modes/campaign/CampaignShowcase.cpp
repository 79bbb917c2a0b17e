#include "game/modes/campaign/CampaignShowcase.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/time/Scheduler.h"
#include "game/arena/SpawnManager.h"
#include "game/content/BattleScenes.h"
#include "game/content/FighterScenes.h"
#include "game/core/RootManager.h"
#include "game/sandbox/BattleScene.h"
#include "game/sandbox/GameController.h"

namespace rf {
namespace {

// The green army: androids clear of the left container (x -40..-26), each with a weapon and
// an armour laid at its feet.
void PlaceGreen() {
    const float xs[] = {-8, -11, -14, -17, -20, -23, -43, -46, -49, -52, -55, -58};
    const char* weapons[] = {"Rifle_L", "arbiter_L", "Machine_L"};
    int i = 0;
    for (float x : xs) {
        FighterScenes::Place(FighterKind::Android, true, x);
        for (const char* item : {weapons[i % 3], "armor_Miliki_L"})
            if (GameObject* go = Instantiate(std::string(item), {x + 1.0f, 1.0f, 0.0f}))
                if (GameController::Instance) GameController::Instance->AddObject_Left(go, 1);
        ++i;
    }
}

// Puts the run in the campaign as the scene's objects wake (the root's own creation step, and
// the in-game panel's first showing, run when the scene's build ends, in creation order).
class CampaignMode : public Behaviour {
  protected:
    void Awake() override {
        if (RootManager::Instance) RootManager::Instance->isCampaigns = true;
    }
};

}  // namespace

void CampaignShowcase::Register(World& world) {
    world.RegisterScene(kName, [] {
        if (!RootManager::Instance) Instantiate(RootManager::kTemplate);
        GameObject* director = GameObject::Create("CampaignShowcase");
        director->AddComponent<CampaignMode>();
        BattleScene::Build();
        // After the spawner's first placement (the stored level): this level instead, in the
        // same frame.
        Scheduler::Current().Schedule(director, 0.0f, [] {
            if (SpawnManager* spawner = SpawnManager::Instance) {
                spawner->RemoveToppingPrefabs();
                spawner->SpawnEntities(kLevel);
            }
            PlaceGreen();
        });
        BattleScenes::StartBattleIn(director, kStartAfter);
    });
}

}  // namespace rf
