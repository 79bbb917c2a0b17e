/*
 * Sets a level button's lock from the stored progress and, on a press, passes the choice on to the
 * home panel and GameData.
 */
#include "game/modes/campaign/ItemLevel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/AudioManager.h"
#include "game/core/GameData.h"
#include "game/ui/PanelHome.h"

namespace rf {

void ItemLevel::OnEnable() {
    RefreshLock();
    if (Index == 0) SelectItem(gameObject());
}

void ItemLevel::RefreshLock() {
    // With an unlocked level of 3, indices 0 to 3 are open and 4 is locked.
    const bool locked = Index > GameData::UnlockedLevel();
    if (lockObj) lockObj->SetActive(locked);
    if (btnPress) btnPress->SetInteractable(!locked);
}

void ItemLevel::SelectItem(GameObject* b) {
    AudioManager::Instance->PlaySoundFX(AudioManager::Instance->keyButton);
    if (PanelHome::Instance) {
        PanelHome::Instance->RemoveToppingPrefabs();
        PanelHome::Instance->Spawn_Select(b);
    }
    GameData::CurrentLevel(Index);
}

}  // namespace rf
