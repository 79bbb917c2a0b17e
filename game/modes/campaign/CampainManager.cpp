/*
 * Spawns a campaign level's red side from the level table. Awake sets the balance and schedules
 * SpawnLevel, which clears the person flags and goes through the level's own method to RunLevel.
 * RunLevel places the equipment, then raises isRagdoll_Level and places the people; SpawnEntities
 * reads that flag to decide how each new object is registered. The order of these steps is
 * therefore what separates objects from people.
 */
#include "game/modes/campaign/CampainManager.h"

#include "engine/core/Log.h"
#include "engine/core/StateDump.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/core/AudioManager.h"
#include "game/core/DataEquids.h"
#include "game/core/GameData.h"
#include "game/modes/campaign/CampaignLevels.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"
#include "game/sandbox/ItemCatalog.h"

namespace rf {
namespace {

// The person flags: the item flags of every people kind, and the campaign's own.
void ClearPersonFlags(GameManager& manager) {
    manager.isRagdoll_Level = false;
    for (const ItemRow& row : ItemRows())
        if (row.person()) manager.Flag(row) = false;
}

bool AnyPersonFlag(const GameManager& manager) {
    if (manager.isRagdoll_Level) return true;
    for (const ItemRow& row : ItemRows())
        if (row.person() && manager.Flag(row)) return true;
    return false;
}

}  // namespace

void CampainManager::Awake() {
    Singleton<CampainManager>::Awake();
    // A second manager that did not become Instance stops here, so it neither spawns a level nor
    // overwrites the balance.
    if (Instance.get() != this) return;
    StateDump::Add(
        "campaign",
        [this] {
            return nlohmann::json{
                {"level", static_cast<int>(level) + 1}, {"coin", coin}, {"spawned", spawned_}};
        },
        this);
    Invoke(&CampainManager::SpawnLevel, kSpawnDelay);
    // The balance is stored before UpdateCoin, so the display shows this level's budget.
    GameData::Coins(coin);
    if (GameController::Instance) GameController::Instance->UpdateCoin();
}

int CampainManager::CurrentBudget() {
    // A manager already marked for removal may still be Instance; its budget is passed over for
    // the stored level's table entry, or 0 if there is none.
    if (Instance && !Instance->gameObject()->destroyRequested()) return Instance->coin;
    const CampaignLevelData* data = CampaignLevels::Current().Find(GameData::CurrentLevel());
    return data ? data->coin : 0;
}

void CampainManager::SpawnLevel() {
    // Set before the level runs, so the state dump says spawned even when RunLevel returns early.
    spawned_ = true;
    if (GameManager::Instance) ClearPersonFlags(*GameManager::Instance);
    // For level26 the value is 25, which calls Map7_Level_26, then RunLevel(25), which reads the
    // entry numbered 26. A value outside the list spawns nothing.
    switch (level) {
#define RF_CM_DISPATCH(method, index)      \
    case static_cast<CampainLevel>(index): \
        method();                          \
        break;
        RF_CAMPAIGN_LEVELS(RF_CM_DISPATCH)
#undef RF_CM_DISPATCH
        default:
            break;
    }
}

// Declarations, dispatch cases and these bodies all expand from RF_CAMPAIGN_LEVELS, so a level
// added to that list gets all three.
#define RF_CM_DEFINE_LEVEL(method, index) \
    void CampainManager::method() {       \
        RunLevel(index);                  \
    }
RF_CAMPAIGN_LEVELS(RF_CM_DEFINE_LEVEL)
#undef RF_CM_DEFINE_LEVEL

void CampainManager::RunLevel(int index) {
    GameManager* manager = GameManager::Instance;
    GameController* controller = GameController::Instance;
    const CampaignLevelData* data = CampaignLevels::Current().Find(index);
    if (!manager || !controller || !data) return;
    SpawnAll(data->equipment);
    // Tested after the equipment is down, so a full side keeps its loose items and loses only the
    // people: a count of 9 goes on, 10 stops and shows the limit panel if there is one.
    if (controller->value_Right > kRedPeopleLimit) {
        if (controller->panelLimitHumanRed) controller->panelLimitHumanRed->SetActive(true);
        return;
    }
    // Must come between the two lists: set earlier, the equipment would be registered as people.
    // It stays set after the run until SpawnLevel clears it again.
    manager->isRagdoll_Level = true;
    SpawnAll(data->people);
}

void CampainManager::SpawnAll(const std::vector<LevelSpawn>& spawns) {
    for (const LevelSpawn& spawn : spawns) {
        // Relies on the loader having refused any spawn whose field did not resolve, as a null
        // member pointer must not be applied here.
        const Template* entity = dataEquids ? dataEquids->data.*spawn.member : nullptr;
        const std::size_t at = static_cast<std::size_t>(spawn.point);
        // The index is checked against the points that exist on this object, and the reference may
        // be empty if its point was destroyed; either way only this spawn is skipped.
        Transform* point = at < pointSpawn.size() ? pointSpawn[at].get() : nullptr;
        if (!entity || !point) {
            RF_LOG_DEBUG("campaign level " << static_cast<int>(level) + 1 << ": no "
                                           << (entity ? "point " : "template ")
                                           << (entity ? std::to_string(spawn.point) : spawn.field)
                                           << "; nothing spawned");
            continue;
        }
        SpawnEntities(entity, point->position());
    }
}

void CampainManager::SpawnEntities(const Template* entity, Vector3 position) {
    GameObject* placed = Instantiate(entity, position, Quaternion::identity());
    // A failed instantiation ends here, so no effect or sound plays for it and nothing is
    // registered.
    if (!placed) return;
    Spawn_Effect(position);
    GameController* controller = GameController::Instance;
    if (!controller) return;
    // False during the equipment list, since SpawnLevel cleared the flags, and true during the
    // people list through isRagdoll_Level.
    if (GameManager::Instance && AnyPersonFlag(*GameManager::Instance))
        controller->Addpeople_Right(placed, 1);
    else
        controller->AddObject_Right(placed, 1);
}

void CampainManager::Spawn_Effect(Vector3 position) {
    // Only the visual depends on the template; the drop sound is requested without it too.
    if (effect_Spawn) {
        if (GameObject* effect = Instantiate(effect_Spawn, position))
            Destroy(effect, kEffectSeconds);
    }
    AudioManager::Instance->PlaySoundFX(AudioManager::Instance->dropCharacterItem);
}

}  // namespace rf
