#include "game/modes/endless/TowerManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/arena/SpawnManager.h"
#include "game/core/RootManager.h"
#include "game/hazards/HazardSounds.h"
#include "game/modes/endless/EndlessManager.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"

namespace rf {
namespace {

bool Shown(const Ref<GameObject>& panel) {
    return panel && panel->activeSelf();
}

}  // namespace

void TowerManager::Start() {
    Heal();
}

void TowerManager::Heal() {
    healthy = EndlessManager::Instance->healthy;
    ShowHealth(healthy);
}

void TowerManager::ShowHealth(int value) {
    const Ref<Text>& label = isLeft ? txtGreen : txtRed;
    if (label) label->text = std::to_string(value);
}

bool TowerManager::RunEnded() const {
    return Shown(panelEndGreen) || Shown(panelEndRed);
}

void TowerManager::TakeDamage(int damage) {
    // Saturating subtraction: a huge hit or a huge heal stays within the int's range.
    healthy = Mathf::SaturatedSub(healthy, damage);
    if (healthy >= 0) {
        ShowHealth(healthy);
        return;
    }
    ShowHealth(0);
    if (fallen_ || RunEnded()) return;
    Fall();
}

void TowerManager::Fall() {
    fallen_ = true;
    const Ref<GameObject>& winner = isLeft ? panelEndRed : panelEndGreen;
    if (winner) winner->SetActive(true);
    ShowHealth(0);
    EndlessManager::Instance->StopGame();
    if (GameManager::Instance) GameManager::Instance->isBattle = false;
    if (GameController* controller = GameController::Instance) {
        // The battle button stays away: no battle can follow the end of a run in its scene.
        controller->RemoveObject_Left();
        controller->RemoveObject_Right();
    }
    if (RootManager::Campaign() && SpawnManager::Instance) SpawnManager::Instance->ResetLevel();
    SpawnEffect(effect, transform()->position());
    HazardSounds::Blast(true);
    gameObject()->SetActive(false);
}

void TowerManager::SpawnEffect(const Template* effect, Vector3 position) {
    if (!effect) return;
    if (GameObject* copy = Instantiate(effect, position)) Destroy(copy, kEffectSeconds);
}

}  // namespace rf
