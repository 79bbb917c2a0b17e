#pragma once
// The battle scene's rules manager (one per scene, reached through Instance): which item the
// drawer has selected, the battle flag, and the sixteen side callback lists through which
// placed fighters, weapons, pets, machines and hazards hear that the battle has started or
// that an item of their kind was dropped on their side.
//
// Item selection: each of the 134 drawer buttons calls its method (Ragdoll_Xam, Stab_Sword,
// ...; the catalogue of ItemCatalog.h) with the pressed button. A press selects the item, or
// clears the selection when it was selected already; at most one item flag is true. The
// selected button carries a marker, the in-game panel shows a short label with the item's name
// (and price in the campaign), and `coinCurrent` takes the price of the item pressed last.
// The 44 video-locked items first ask for a rewarded video while their lock is on (the press
// then changes nothing else), and three items advance the sandbox tutorial.
//
// Side lists: a list fires every callback it held when the firing began, in the order they
// were added, skipping subscribers already destroyed; lists are only ever added to or cleared
// wholesale.

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/core/Side.h"
#include "game/core/Singleton.h"
#include "game/sandbox/ItemCatalog.h"

namespace rf {

class DataText;
class PanelGameplay;
struct Template;

class GameManager : public Singleton<GameManager> {
  public:
    // Battle start of each side, then the seven find lists per side, left before right.
    Signal<> m_StartAction_L, m_StartAction_R;
    Signal<> m_FindStab_L, m_FindStab_R;    // a stabbing weapon was dropped on the side
    Signal<> m_FindGun_L, m_FindGun_R;      // a ranged weapon, a throwable, the machine gun
    Signal<> m_FindPet_L, m_FindPet_R;      // a mount
    Signal<> m_FindArmor_L, m_FindArmor_R;  // an armour or the jet pack
    Signal<> m_FindShile_L, m_FindShile_R;  // a shield
    Signal<> m_FindXmen_L, m_FindXmen_R;    // a head gadget
    Signal<> m_FindBomb_L, m_FindBomb_R;    // the bomb

    // A people marker of the campaign's level builder; item selection never touches it.
    bool isRagdoll_Level = false;

    // The 134 item flags, isRagdoll_Xam to isPredator.
#define RF_GM_DECLARE_FLAG(method, flag, ...) bool flag = false;
    RF_ITEM_ROWS(RF_GM_DECLARE_FLAG)
#undef RF_GM_DECLARE_FLAG

    // The selection markers shown now (at most one, on the selected item's button).
    std::vector<Ref<GameObject>> listLevelObject;
    // The coin price of the item whose button was pressed last.
    int coinCurrent = 0;
    // The template of the selection marker.
    const Template* selectOn = nullptr;
    // A battle is running.
    bool isBattle = false;
    // The ragdoll's drawer button, marked by the start-up selection.
    Ref<GameObject> posRagdoll;
    // Where the item label appears, and its template.
    Ref<Transform> pos;
    const Template* textItem = nullptr;
    // Display names and prices.
    const DataText* dataText = nullptr;
    // The in-game panel that shows the item label.
    Ref<PanelGameplay> panelGame;

    // The 134 item button methods, each bound to its drawer button with that button.
#define RF_GM_DECLARE_METHOD(method, ...) void method(GameObject* button);
    RF_ITEM_ROWS(RF_GM_DECLARE_METHOD)
#undef RF_GM_DECLARE_METHOD

    // The press of a catalogue row's button: what every item method does.
    void PressItem(const ItemRow& row, GameObject* button);
    // Clears the selection (flags and markers); coinCurrent stays.
    void ResetData();
    // Puts one selection marker on the button.
    void Spawn_Topping(GameObject* button);
    // Removes every selection marker.
    void RemoveToppingPrefabs();
    // The battle button: needs people on both sides.
    void Btn_Battle();

    // A weapon that acts in battle joins its side's start list (`left`), or both (`both`), and
    // starts at once when a battle runs. It leaves them with LeaveBattleStart when it goes, so a
    // start never reaches a removed weapon. Nothing happens without a sandbox.
    static void JoinBattleStart(const Object* who, bool left, const std::function<void()>& battle,
                                bool both = false);
    static void LeaveBattleStart(const Object* who);

    // The seven find lists of one side, in the order stab, gun, pet, armour, shield, head
    // gadget, bomb (nullptr outside 0..6).
    Signal<>* FindLists(Side side, int index);
    Signal<>* FindLists(bool left, int index) {
        return FindLists(SideOf(left), index);
    }
    static constexpr int kFindListCount = 7;
    // The side's battle start list.
    Signal<>& StartAction(Side side) {
        return side == Side::Left ? m_StartAction_L : m_StartAction_R;
    }
    // Empties the side's seven find lists.
    void ClearFindLists(Side side);

    // The row whose flag is set, or nullptr when nothing is selected.
    const ItemRow* Selected() const;
    bool& Flag(const ItemRow& row) {
        return this->*row.flag;
    }
    bool Flag(const ItemRow& row) const {
        return this->*row.flag;
    }
    // The display name and price a row reads (empty and 0 without texts).
    std::string ItemName(const ItemRow& row) const;
    int ItemPrice(const ItemRow& row) const;
    // The analytics event a press of the row logs.
    std::string EventName(const ItemRow& row) const;

  protected:
    // Start-up step: time scale 1, the banner, and in the sandbox with the tutorial done the
    // ragdoll selected as by its button.
    void Start() override;
    // The banner belongs to the battle scene: it goes with it (elsewhere it would cover the
    // home screen's map choices).
    void OnDestroy() override;
};

}  // namespace rf
