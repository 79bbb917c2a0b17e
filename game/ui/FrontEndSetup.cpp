#include "game/ui/FrontEndSetup.h"

#include "engine/core/World.h"
#include "game/ads/MaxAOA.h"
#include "game/ads/NativeAdmob.h"
#include "game/ui/BootScene.h"
#include "game/ui/HomeScene.h"
#include "game/ui/NativeAdViews.h"
#include "game/ui/NativeAdsShowcase.h"
#include "game/ui/SceneNames.h"

namespace rf {

void RegisterFrontEnd(World& world) {
    MaxAOA::RegisterTemplate(world.templates());
    NativeAdmob::RegisterTemplate(world.templates());
    NativeAdViews::RegisterTemplates(world.templates());
    HomeScene::RegisterTemplates(world.templates());
    world.RegisterScene(SceneNames::kBoot, [] { BootScene::Build(); });
    world.RegisterScene(SceneNames::kHome, [] { HomeScene::Build(); });
    world.RegisterScene(NativeAdsShowcase::kName, [] { NativeAdsShowcase::Build(); });
}

}  // namespace rf
