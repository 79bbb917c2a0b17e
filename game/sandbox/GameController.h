#pragma once
// The battle field's state that every mode shares (one per battle scene, reached through
// Instance): the people counted on each side, everything placed on each side, the count and
// coin labels, the battle button, the end-of-battle check that opens a side's win panel, the
// sandbox tutorial, the 44 video locks and the interstitial capping.
//
// People (fighters, pets, mounts, machines) are counted per side; objects (equipment and
// hazards) are only listed. Counts are not clamped: a side can in principle go below 0, and
// such a side never wins. Side lists are never pruned one by one, only cleared wholesale by
// RemoveObject_Left / RemoveObject_Right, which destroy what they hold; the destroyed people's
// removal handlers then lower the counts one by one.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"
#include "game/core/Side.h"
#include "game/core/Singleton.h"
#include "game/sandbox/ItemLocks.h"

namespace rf {

class Button;
class PanelReward;
class Text;

class GameController : public Singleton<GameController> {
  public:
    // Shown by the count labels at start, after a clear and when a count falls to 0.
    static constexpr const char* kCountResetText = "0";
    // The remote configuration key of the seconds between interstitials, and the interval
    // used when its value is missing or not a whole number.
    static constexpr const char* kCappingKey = "inter_capping_seconds";
    static constexpr int kDefaultCappingSeconds = 90;

    // An item was just pressed: the idle hints are off.
    bool isTouch = false;
    // The idle-hint animations.
    std::vector<Ref<Behaviour>> anim;
    // Everything placed on each side, in order of placement.
    std::vector<Ref<GameObject>> listObject_Left, listObject_Right;
    Ref<Text> txtNumberObj_Left, txtNumberObj_Right;
    Ref<Text> txt_Coin;
    // People on each side.
    int value_Left = 0, value_Right = 0;
    // The battle button, hidden while a battle runs.
    Ref<Button> btn_Battle;
    // Shown when a side has nobody left during a battle (not in the campaign).
    Ref<GameObject> hand;
    Ref<GameObject> panelGreenWin, panelRedWin;
    // The side-full notices and the not-enough-coins notice.
    Ref<GameObject> panelLimitHumanGreen, panelLimitHumanRed;
    Ref<GameObject> panelLimitCoin;
    // The reward popup's object and behaviour (the code works through the behaviour).
    Ref<GameObject> panelReward;
    Ref<PanelReward> panelRewardScripts;

    // Video locks (true: locked) and requests (true: this item asked for the current video).
#define RF_GC_DECLARE_LOCK(method, lockFlag, pressFlag, mark) bool lockFlag = true;
    RF_ITEM_LOCKS(RF_GC_DECLARE_LOCK)
#undef RF_GC_DECLARE_LOCK
#define RF_GC_DECLARE_PRESS(method, lockFlag, pressFlag, mark) bool pressFlag = false;
    RF_ITEM_LOCKS(RF_GC_DECLARE_PRESS)
#undef RF_GC_DECLARE_PRESS

    // What the tutorial locks: the category tabs (0 fighters, 1 stabbing, 2 ranged), the item
    // buttons of those categories (ragdoll at 0, sword at 2, pistol at 5), and the battle,
    // clear and reset buttons.
    std::vector<Ref<Button>> btnChose;
    std::vector<Ref<Button>> btnItemCharacter, btnItemItemStabb, btnItemItemRanger;
    Ref<Button> btnBattle, btnXoaL, btnXoaR, btnReset;
    Ref<GameObject> hint1, hint2, hint3, hint4a, hint4b, hint4c, hint5a, hint5b, hint5c, hint6;
    // Tutorial placement one-shots, 0 or 1.
    int spawnLeftHint = 0, spawnRightHint = 0, spawnLeftWeponHint = 0, spawnRightWeponHint = 0;
    // The parsed remote capping value (0 when it did not parse).
    int xData = 0;
    // Coin-reward videos watched in the current level.
    int numWatched = 0;
    // Green fighters alive.
    int numCharacter = 0;

    // ---- people and objects ----
    // The routines of one side; the per-side names below call them.
    void Addpeople(Side side, GameObject* placed, int count);
    void AddObject(Side side, GameObject* placed);
    void minus(Side side, int count);
    void RemoveObject(Side side);
    void Addpeople_Left(GameObject* placed, int count);
    void Addpeople_Right(GameObject* placed, int count);
    void AddObject_Left(GameObject* placed, int count);
    void AddObject_Right(GameObject* placed, int count);
    void minus_Left(GameObject* removed, int count);
    void minus_Right(GameObject* removed, int count);
    // The end-of-battle check. A decrement that leaves a side at 0 or below arms it for the
    // next frame, after every removal of this one: the last people of both sides removed
    // together are a draw (both counts 0, no win panel) whichever went first.
    void NotifiReset();
    // Clears a side: its count label, its eight callback lists, and everything placed on it.
    void RemoveObject_Left();
    void RemoveObject_Right();
    // The coin label shows the stored balance.
    void UpdateCoin();
    // Both sides have people.
    bool HaveObj() const {
        return value_Left != 0 && value_Right != 0;
    }

    // ---- tutorial ----
    void CheckTutorials();
    void Ac_Hint1();
    void Ac_Hint2();
    void Ac_Hint3();
    void Ac_Hint4a();
    void Ac_Hint4b();
    void Ac_Hint4c();
    void Ac_Hint5a();
    void Ac_Hint5b();
    void Ac_Hint5c();
    void Ac_Hint6();
    void CompleteHint();
    static void ForButton(const std::vector<Ref<Button>>& buttons, bool interactable);

    // ---- video locks and idle hints ----
    void ResetPress_ItemVideo();
    void PressTouch();
    void ReleaseTouch();
    void LoopTouchAnim();
    void CheckTouchAnim();

    // ---- interstitial capping ----
    // An interstitial has closed: bars the next one until the stored interval has passed.
    void CappingInter();
    Routine CappingTimer(float vaTimer);
    // The remote text as the capping interval: a decimal 32-bit whole number with an optional
    // sign and white space around it; nothing else parses.
    static bool ParseCapping(const std::string& text, int& value);

  protected:
    // The instance adds the play field to the state dump ("sandbox").
    void Init() override;
    void Start() override;

  private:
    // A side's count, its label and what was placed on it.
    struct SideState {
        int& value;
        Ref<Text>& label;
        std::vector<Ref<GameObject>>& placed;
    };
    SideState Of(Side side);
    static bool Sandbox();
    static bool TutorialRunning();
    void SetHint(const Ref<GameObject>& hide, const Ref<GameObject>& show);
};

}  // namespace rf
