#include "game/GameSetup.h"

#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/ads/AdsShowcase.h"
#include "game/arena/ArenaSetup.h"
#include "game/content/BattleScenes.h"
#include "game/content/EquipmentBuilder.h"
#include "game/content/EquipmentScenes.h"
#include "game/content/FighterArt.h"
#include "game/content/FighterBuilder.h"
#include "game/content/FighterScenes.h"
#include "game/content/GunScenes.h"
#include "game/content/GunShots.h"
#include "game/content/HazardScenes.h"
#include "game/content/HazardTemplates.h"
#include "game/content/ItemScenes.h"
#include "game/content/ItemTemplates.h"
#include "game/content/MachineScenes.h"
#include "game/content/MachineTemplates.h"
#include "game/content/MagicScenes.h"
#include "game/content/MagicTemplates.h"
#include "game/content/MeleeScenes.h"
#include "game/content/MeleeTemplates.h"
#include "game/content/PaintingScenes.h"
#include "game/content/PetTemplates.h"
#include "game/content/ProjectileScenes.h"
#include "game/content/ProjectileTemplates.h"
#include "game/content/SoakScene.h"
#include "game/core/AudioManager.h"
#include "game/core/DataAssets.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/core/RootManager.h"
#include "game/demo/DemoScene.h"
#include "game/modes/campaign/CampaignSetup.h"
#include "game/modes/endless/EndlessScene.h"
#include "game/modes/endless/ShopShowcase.h"
#include "game/painting/PaintingTables.h"
#include "game/sandbox/CatalogCheck.h"
#include "game/sandbox/SandboxSetup.h"
#include "game/services/ServicesSetup.h"
#include "game/ui/FrontEndSetup.h"
#include "game/ui/MenuScene.h"
#include "game/ui/SceneNames.h"
#include "game/weapons/projectiles/Projectile.h"
#include "mobile/demo/MobileScenes.h"

namespace rf {

namespace {
std::string& AssetsPath() {
    static std::string path = RAGFIELD_SOURCE_DIR "/assets";
    return path;
}
}  // namespace

std::string GameAssetsPath() {
    return AssetsPath();
}

void UseGameAssetsPath(const std::string& dir) {
    AssetsPath() = dir;
}

std::string RegisterGame(World& world) {
    GameTags::Declare();
    GameLayers::Declare();
    GameLayers::SetUpCollisions();

    RootManager::RegisterTemplate(world.templates());
    ArenaSetup::Register(world);
    FighterBuilder::RegisterTemplates(world.templates());
    // Before the field items, whose stand-in worn shield steps back for the real one.
    EquipmentBuilder::RegisterTemplates(world.templates());
    ItemTemplates::Register(world.templates());
    MeleeTemplates::Register(world.templates());
    HazardTemplates::Register(world.templates());
    ProjectileTemplates::Register(world.templates());
    PetTemplates::Register(world.templates());
    GunShots::Register(world.templates());
    MachineTemplates::Register(world.templates());
    // After the field items and the shots: the book steps back for the guns' own.
    MagicTemplates::Register(world.templates());
    Projectile::AddToDump();
    AudioManager::RegisterTemplate(world.templates());
    if (!RegisterServices(world, GameAssetsPath())) return "";
    if (!RegisterSandbox(world, GameAssetsPath())) return "";
    if (!RegisterCampaign(world, GameAssetsPath())) return "";
    if (!EndlessScene::Register(world, GameAssetsPath())) return "";

    // The data assets name templates, so they load once every template is registered.
    if (!DataAssets::Current().Load(GameAssetsPath() + "/data", world.templates(),
                                    FighterArt::FindSprite))
        return "";
    // Every kind, catalogue row and data name checked once; an incomplete kind fails the start.
    if (!CatalogCheck::Report(CatalogCheck::Run(DataAssets::Current(), world.templates()),
                              GameAssetsPath() + "/data"))
        return "";
    if (!world.System<PaintingTables>().Load(PaintingTables::DefaultDirectory())) return "";

    RegisterFrontEnd(world);
    FighterScenes::Register(world);
    BattleScenes::Register(world);
    MeleeScenes::Register(world);
    EquipmentScenes::Register(world);
    ItemScenes::Register(world);
    HazardScenes::Register(world);
    PaintingScenes::Register(world);
    ProjectileScenes::Register(world);
    GunScenes::Register(world);
    MachineScenes::Register(world);
    MagicScenes::Register(world);
    SoakScene::Register(world);
    ShopShowcase::Register(world);
    world.RegisterScene("empty", [] {});
    RegisterDemoScene(world);
    RegisterMenuScene(world);
    RegisterMobileScenes(world);
    AdsShowcase::Register(world);

    // The root object lives from the run's first scene on, whichever scene that is; a scene that
    // places its own copy keeps the first one (the copy destroys itself).
    world.sceneLoaded.push_back([](const std::string&) {
        if (!RootManager::Instance) Instantiate(RootManager::kTemplate);
    });
    return SceneNames::kBoot;
}

}  // namespace rf
