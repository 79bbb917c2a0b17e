/*
 * Turns a press of a drawer button into a selection, and the battle button into a start signal.
 * The item methods are generated from the catalogue rows and all lead to PressItem, which handles
 * the video lock, the tutorial step, the flag, the marker and the price in that order. Btn_Battle
 * clears the selection, sets isBattle and fires the start list of each side. Weapons enter those
 * lists through JoinBattleStart, which also covers the ones that arrive while a battle is running.
 * GameController supplies the people counts and empties a side's lists when that side is cleared.
 */
#include "game/sandbox/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/core/AudioManager.h"
#include "game/core/GameData.h"
#include "game/core/RootManager.h"
#include "game/sandbox/GameController.h"
#include "game/services/HandleFireBase.h"
#include "game/ui/DataText.h"
#include "game/ui/PanelGameplay.h"
#include "game/ui/PanelReward.h"

namespace rf {
namespace {

void ClickSound() {
    AudioManager::Instance->PlaySoundFX(AudioManager::Instance->keyButton);
}

void OfferInterstitial() {
    if (AdsManager::Instance) AdsManager::Instance->showIntertital();
}

// The select-item prefix of each drawer group.
const char* EventPrefix(ItemGroup group) {
    switch (group) {
        case ItemGroup::Fighter:
            return HandleFireBase::SELECT_ITEM_CHARACTER;
        case ItemGroup::Stabbing:
            return HandleFireBase::SELECT_ITEM_STABB;
        case ItemGroup::Ranged:
            return HandleFireBase::SELECT_ITEM_RANGED;
        case ItemGroup::Armor:
            return HandleFireBase::SELECT_ITEM_ARMOR;
        case ItemGroup::Shield:
            return HandleFireBase::SELECT_ITEM_SHIELD;
        case ItemGroup::Machine:
            return HandleFireBase::SELECT_ITEM_MACHINE;
        case ItemGroup::Pet:
            return HandleFireBase::SELECT_ITEM_PET;
        case ItemGroup::Special:
            return HandleFireBase::kSelectItemSpecial;
    }
    // Reached only by a value outside the enumerators above.
    return HandleFireBase::SELECT_ITEM_ARMOR;
}

}  // namespace

// Defines one button method per catalogue row. The row is looked up by the method's own name on
// the first press and kept in a static; the result is dereferenced directly, so the name has to be
// found in the table.
#define RF_GM_DEFINE_METHOD(method, ...)                  \
    void GameManager::method(GameObject* button) {        \
        static const ItemRow* row = FindItemRow(#method); \
        PressItem(*row, button);                          \
    }
RF_ITEM_ROWS(RF_GM_DEFINE_METHOD)
#undef RF_GM_DEFINE_METHOD

void GameManager::PressItem(const ItemRow& row, GameObject* button) {
    GameController* controller = GameController::Instance;

    // A locked item asks for its video and changes nothing else.
    if (row.lock >= 0 && controller) {
        // A lock of 0 or more is an index into LockRows; a negative one means the item has no
        // video lock.
        const LockRow& lock = LockRows()[row.lock];
        if (controller->*lock.lock) {
            // Clearing the other requests first leaves exactly one item waiting for the video.
            for (const LockRow& other : LockRows())
                controller->*other.press = false;
            controller->*lock.press = true;
            if (controller->panelRewardScripts) controller->panelRewardScripts->WatchVideo();
            return;
        }
    }

    // Items of the video kind never offer an interstitial, even once unlocked. The items that
    // drive the tutorial offer none until it is done, so an ad does not interrupt a step.
    if (row.lock < 0) {
        if (row.tutorial == ItemTutorial::None || GameData::TutorialDone() != 0)
            OfferInterstitial();
    }
    if (HandleFireBase::Instance) HandleFireBase::Instance->LogEventWithString(EventName(row));
    ClickSound();

    if (controller) {
        // The mode tests differ between the cases, but each Ac_Hint method also checks for itself
        // that the sandbox tutorial is running and otherwise does nothing.
        switch (row.tutorial) {
            case ItemTutorial::Hint1:
                if (!RootManager::Campaign() && !RootManager::Endless()) controller->Ac_Hint1();
                break;
            case ItemTutorial::Hint4b:
                if (!RootManager::Campaign()) controller->Ac_Hint4b();
                break;
            case ItemTutorial::Hint5b:
                if (!RootManager::Campaign()) controller->Ac_Hint5b();
                break;
            case ItemTutorial::None:
                break;
        }
    }

    // The flag has to be read before ResetData, which clears it along with the others. Pressing
    // the sword while the ragdoll is selected leaves only the sword set; pressing the sword again
    // leaves nothing set.
    if (Flag(row)) {
        RemoveToppingPrefabs();
        ResetData();
    } else {
        ResetData();
        Flag(row) = true;
        Spawn_Topping(button);
    }

    // Runs after a deselecting press too, so the label appears and coinCurrent takes this price
    // even when no item remains selected.
    const int price = ItemPrice(row);
    if (panelGame) panelGame->Spawn_Topping(textItem, pos, ItemName(row), price);
    coinCurrent = price;
}

void GameManager::ResetData() {
    // Any change of selection counts as a touch and puts the idle hints off again.
    if (GameController::Instance) GameController::Instance->PressTouch();
    for (const ItemRow& row : ItemRows())
        Flag(row) = false;
    RemoveToppingPrefabs();
}

void GameManager::Spawn_Topping(GameObject* button) {
    if (!button || !selectOn) return;
    GameObject* marker = Instantiate(selectOn, button->transform()->position());
    if (!marker) return;
    marker->transform()->SetParent(button->transform(), true);
    // Set after parenting, so the 0.9 is relative to the button.
    marker->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
    listLevelObject.push_back(marker);
}

void GameManager::RemoveToppingPrefabs() {
    // A marker is a child of its button and may already have gone with it, hence the test.
    for (const Ref<GameObject>& marker : listLevelObject)
        if (marker) Destroy(marker.get());
    listLevelObject.clear();
}

void GameManager::Btn_Battle() {
    GameController* controller = GameController::Instance;
    if (!controller || controller->value_Left == 0 || controller->value_Right == 0) return;
    controller->Ac_Hint6();
    AudioManager::Instance->PlaySoundFX(AudioManager::Instance->pressBattle);
    // The selection is dropped before the battle begins, so no item is still selected when the
    // callbacks run.
    ResetData();
    if (controller->btn_Battle) controller->btn_Battle->gameObject()->SetActive(false);
    // Set before the lists fire, so that a callback reading the flag sees a running battle and a
    // weapon joining from inside a callback starts at once.
    isBattle = true;
    if (!m_StartAction_L.empty()) m_StartAction_L.Fire();
    if (!m_StartAction_R.empty()) m_StartAction_R.Fire();
}

Signal<>* GameManager::FindLists(Side side, int index) {
    using List = Signal<> GameManager::*;
    // The row order is the index order promised to callers and the columns are left, then right:
    // index 2 on the right side gives m_FindPet_R. A new list needs a row here and a higher
    // kFindListCount.
    static constexpr List kLists[kFindListCount][2] = {
        {&GameManager::m_FindStab_L, &GameManager::m_FindStab_R},
        {&GameManager::m_FindGun_L, &GameManager::m_FindGun_R},
        {&GameManager::m_FindPet_L, &GameManager::m_FindPet_R},
        {&GameManager::m_FindArmor_L, &GameManager::m_FindArmor_R},
        {&GameManager::m_FindShile_L, &GameManager::m_FindShile_R},
        {&GameManager::m_FindXmen_L, &GameManager::m_FindXmen_R},
        {&GameManager::m_FindBomb_L, &GameManager::m_FindBomb_R},
    };
    if (index < 0 || index >= kFindListCount) return nullptr;
    return &(this->*kLists[index][SideIndex(side)]);
}

void GameManager::ClearFindLists(Side side) {
    // The loop stays inside the valid range, so the returned pointer is never null. The battle
    // start list is not among these and is cleared separately by RemoveObject.
    for (int k = 0; k < kFindListCount; ++k)
        FindLists(side, k)->Clear();
}

const ItemRow* GameManager::Selected() const {
    for (const ItemRow& row : ItemRows())
        if (Flag(row)) return &row;
    return nullptr;
}

std::string GameManager::ItemName(const ItemRow& row) const {
    return dataText ? dataText->text.*row.name : std::string();
}

int GameManager::ItemPrice(const ItemRow& row) const {
    return dataText ? dataText->text.*row.price : 0;
}

// A fighter's event does not depend on the loaded texts; for the other groups ItemName is empty
// when dataText is not set.
std::string GameManager::EventName(const ItemRow& row) const {
    // The fighter kinds log one fixed name each; the others the group's prefix and the display
    // name, made fit for an event name (letters, digits and underscores, at most 40 long).
    return HandleFireBase::EventName(EventPrefix(row.group), row.group == ItemGroup::Fighter
                                                                 ? std::string(row.nameField)
                                                                 : ItemName(row));
}

void GameManager::Start() {
    // The time scale is global and outlives a scene, so a slowed or paused value must not carry
    // over into this one.
    Time::timeScale = 1.0f;
    if (AdsManager::Instance) AdsManager::Instance->showBanner();
    // Goes through the same path as a real press, click sound and logged event included.
    if (!RootManager::Campaign() && !RootManager::Endless() && GameData::TutorialDone() == 1)
        Ragdoll_Xam(posRagdoll);
}

// With `both` set the callback sits in two lists, so one battle start can call it twice, whereas
// joining during a battle calls it once. It is added to the lists before it runs.
void GameManager::JoinBattleStart(const Object* who, bool left, const std::function<void()>& battle,
                                  bool both) {
    GameManager* gm = Instance;
    if (!gm) return;
    if (both || left) gm->m_StartAction_L.Add(who, battle);
    if (both || !left) gm->m_StartAction_R.Add(who, battle);
    if (gm->isBattle) battle();
}

void GameManager::LeaveBattleStart(const Object* who) {
    GameManager* gm = Instance;
    if (!gm) return;
    // Removes from both sides, so the caller need not remember how it joined.
    gm->m_StartAction_L.Remove(who);
    gm->m_StartAction_R.Remove(who);
}

}  // namespace rf
