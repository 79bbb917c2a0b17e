#include "game/arena/SpawnManager.h"

#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/core/GameData.h"
#include "game/core/RootManager.h"
#include "game/sandbox/GameController.h"

namespace rf {

const Template* SpawnManager::MapTemplate(const Maps& maps, int index) {
    const Template* const table[] = {maps.map1, maps.map2, maps.map3, maps.map4,
                                     maps.map5, maps.map6, maps.map7};
    if (index < 0 || index >= static_cast<int>(std::size(table))) return nullptr;
    return table[index];
}

void SpawnManager::SpawnCurrentArena() {
    if (RootManager::Campaign()) {
        SpawnEntities(GameData::CurrentLevel());
        return;
    }
    if (!dataMap) return;
    const Template* map = MapTemplate(dataMap->data, GameData::SelectedMap());
    if (map) Spawn_Map(map);
}

void SpawnManager::SpawnEntities(int index) {
    if (!dataLevel || index < 0 || index >= static_cast<int>(dataLevel->entitys.size())) return;
    const Template* level = dataLevel->entitys[static_cast<std::size_t>(index)];
    if (!level) return;
    GameObject* go = Instantiate(level, Vector3(), Quaternion::identity());
    if (!go) return;
    go->transform()->SetParent(transform(), true);
    listLevelObjectLevel.push_back(go);
}

void SpawnManager::Spawn_Map(const Template* map) {
    RemoveMapPrefabs();
    if (!map) return;
    GameObject* go = Instantiate(map, Vector3(), Quaternion::identity());
    if (go) listLevelObjectMap.push_back(go);
}

void SpawnManager::RemoveAll(std::vector<Ref<GameObject>>& list) {
    for (const Ref<GameObject>& go : list)
        if (go) Destroy(go.get());
    list.clear();
}

void SpawnManager::RemoveToppingPrefabs() {
    RemoveAll(listLevelObjectLevel);
}

void SpawnManager::RemoveMapPrefabs() {
    RemoveAll(listLevelObjectMap);
}

void SpawnManager::SpawnResetLevel() {
    SpawnEntities(GameData::CurrentLevel());
}

void SpawnManager::ScheduleSpawn(float delay) {
    CancelInvoke(&SpawnManager::SpawnResetLevel);
    Invoke(&SpawnManager::SpawnResetLevel, delay);
}

void SpawnManager::NextLevel() {
    if (GameController::Instance) GameController::Instance->numWatched = 0;
    RemoveToppingPrefabs();
    ScheduleSpawn(kNextLevelDelay);
}

void SpawnManager::ResetLevel() {
    RemoveToppingPrefabs();
    ScheduleSpawn(kResetLevelDelay);
}

}  // namespace rf
