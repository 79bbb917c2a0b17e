#include "game/arena/BGManager.h"

#include "game/arena/BGLoop.h"
#include "game/arena/BackgroundImage.h"
#include "game/core/GameData.h"
#include "game/core/RootManager.h"

namespace rf {

void BGManager::Configure(Color tint, BackgroundImage* background, BGLoop* loop,
                          std::shared_ptr<Material> loopMaterial) {
    color = tint;
    bg = background;
    bgLoop = loop;
    mat = std::move(loopMaterial);
}

BGManager::Outcome BGManager::Choose(bool campaign, int index) {
    if (campaign) {
        if (index >= 15 && index <= 19) return Outcome::Looping;
        if (index >= 10 && index <= 14) return Outcome::Tinted;
        return Outcome::Plain;
    }
    if (index == 4) return Outcome::Looping;
    if (index == 3) return Outcome::Tinted;
    return Outcome::Plain;
}

void BGManager::Start() {
    const bool campaign = RootManager::Campaign();
    const int index = campaign ? GameData::CurrentLevel() : GameData::SelectedMap();
    switch (Choose(campaign, index)) {
        case Outcome::Looping:
            if (bg) bg->sharedMaterial = mat;
            if (bgLoop) bgLoop->SetEnabled(true);
            break;
        case Outcome::Tinted:
            if (bg) bg->color = color;
            break;
        case Outcome::Plain:
            if (bgLoop) bgLoop->SetEnabled(false);
            break;
    }
}

}  // namespace rf
