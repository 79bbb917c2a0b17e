#include "game/modes/endless/ShopShowcase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/core/GameData.h"
#include "game/core/RootManager.h"
#include "game/modes/endless/EndlessManager.h"
#include "game/modes/endless/PurchaseButton.h"
#include "game/modes/endless/ShopTable.h"
#include "game/sandbox/GameManager.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/ui/SceneNames.h"

namespace rf {
namespace {

const std::vector<std::string> kPresses = {
    "A_Ragdoll_Xam",     "A_Stab_Sword",   "A_Android_Xam", "B_Ranger_Pistol", "A_Bone_Xam",
    "C_Armor_Iron",      "A_Bambo_Xam",    "B_Ranger_Tv",   "ladder",          "A_Ragdoll_Xam",
    "C_Shield_Wooden",   "A_Titan_Xam",    "A_Android_Xam", "D_Pet_Horse",     "A_Ragdoll_Xam",
    "D_Machine_JetPack", "D_Bom_Chemical", "D_Bom_Robot",   "ladder",          "D_Machine_Canon",
};

void Build() {
    // The mode must be set before the endless scene is built (its drawer becomes the shop), so
    // the stand-in player sets it and loads that scene, and stays for it.
    GameObject* player = GameObject::Create("ShopShowcase");
    player->AddComponent<ShopShowcase>()->presses = kPresses;
    DontDestroyOnLoad(player);
}

}  // namespace

void ShopShowcase::Register(World& world) {
    world.RegisterScene(kScene, Build);
}

void ShopShowcase::Start() {
    if (RootManager::Instance) {
        RootManager::Instance->isEndless = true;
        RootManager::Instance->isCampaigns = false;
    }
    World::Current().LoadScene(SceneNames::kEndless);
    InvokeRepeating(&ShopShowcase::PressNext, kFirstPressSeconds, kPressSeconds);
}

void ShopShowcase::PressNext() {
    if (next_ >= presses.size()) {
        CancelInvoke();
        return;
    }
    // The run has started its balance at 500 by now.
    if (next_ == 0) GameData::EndlessCoins(kBalance);
    const std::string& press = presses[next_++];
    if (press == "ladder") {
        if (EndlessManager::Instance) EndlessManager::Instance->Reward1();
        return;
    }
    if (!GameManager::Instance) return;
    if (PurchaseButton* button = PurchaseButton::Of(ShopTable::Current().Find(press)))
        button->Press();
}

}  // namespace rf
