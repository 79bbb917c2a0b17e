/*
 * Both sides run through one set of routines: the _Left and _Right names only pick a Side, and Of
 * turns it into references to that side's count, label and list. Adding people raises the count;
 * minus lowers it and, at 0 or below, schedules NotifiReset, which decides on the hand and the win
 * panels. Start resets the video locks, hides the hints, opens the tutorial and stores the capping
 * interval that CappingTimer later reads back from GameData. The Ac_Hint methods form a chain in
 * which a step hides its own hint and shows the next, until CompleteHint unlocks the buttons.
 */
#include "game/sandbox/GameController.h"

#include <cctype>
#include <climits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StateDump.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameData.h"
#include "game/core/RootManager.h"
#include "game/sandbox/GameManager.h"
#include "mobile/core/MobilePackages.h"

namespace rf {
namespace {

void SetCapInter(bool allowed) {
    if (RootManager::Instance) RootManager::Instance->isCapInter = allowed;
}

void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetInteractable(const Ref<Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

// An index past the end is ignored, so a fixed tutorial position such as 5 in the ranged list does
// nothing when fewer buttons are wired up.
void SetInteractable(const std::vector<Ref<Button>>& buttons, std::size_t index, bool on) {
    if (index < buttons.size()) SetInteractable(buttons[index], on);
}

void Append(std::vector<Ref<GameObject>>& list, GameObject* placed) {
    list.push_back(placed);
}

}  // namespace

// ---- people and objects ----

GameController::SideState GameController::Of(Side side) {
    // The members are bound by reference, so a write through the returned struct changes the
    // controller itself although callers hold the struct by value.
    if (side == Side::Left) return {value_Left, txtNumberObj_Left, listObject_Left};
    return {value_Right, txtNumberObj_Right, listObject_Right};
}

void GameController::Addpeople(Side side, GameObject* placed, int count) {
    SideState s = Of(side);
    s.value += count;
    SetLabel(s.label, std::to_string(s.value));
    Append(s.placed, placed);
}

// Listed for RemoveObject only: the count stays as it is, so an object never keeps a side alive.
void GameController::AddObject(Side side, GameObject* placed) {
    Append(Of(side).placed, placed);
}

// The stored count may drop below 0 while the label stops at "0": with 2 people, minus 3 stores -1
// and shows "0".
void GameController::minus(Side side, int count) {
    SideState s = Of(side);
    s.value -= count;
    if (s.value > 0) {
        SetLabel(s.label, std::to_string(s.value));
    } else {
        SetLabel(s.label, kCountResetText);
        // The zero delay puts the check after the other removals of this frame, and the IsInvoking
        // test keeps several removals from queuing it more than once.
        if (!IsInvoking(&GameController::NotifiReset)) Invoke(&GameController::NotifiReset, 0.0f);
    }
}

void GameController::Addpeople_Left(GameObject* placed, int count) {
    Addpeople(Side::Left, placed, count);
}
void GameController::Addpeople_Right(GameObject* placed, int count) {
    Addpeople(Side::Right, placed, count);
}
void GameController::AddObject_Left(GameObject* placed, int /*count*/) {
    AddObject(Side::Left, placed);
}
void GameController::AddObject_Right(GameObject* placed, int /*count*/) {
    AddObject(Side::Right, placed);
}
void GameController::minus_Left(GameObject* /*removed*/, int count) {
    minus(Side::Left, count);
}
void GameController::minus_Right(GameObject* /*removed*/, int count) {
    minus(Side::Right, count);
}

void GameController::NotifiReset() {
    // Clearing a side before the battle also brings its count to 0; without this test that would
    // open a win panel.
    if (!GameManager::Instance || !GameManager::Instance->isBattle) return;
    if ((value_Left == 0 || value_Right == 0) && !RootManager::Campaign()) Show(hand, true);
    // Endless mode gets the hand above but no win panel.
    if (RootManager::Endless()) return;
    // Counts of 0 and 3 open the red panel, 3 and 0 the green one, and 0 and 0 neither, since a
    // winner needs at least 1.
    if (value_Left == 0) {
        if (value_Right >= 1) Show(panelRedWin, true);
    } else if (value_Left >= 1 && value_Right == 0) {
        Show(panelGreenWin, true);
    }
}

// The value itself is not reset here; it falls as the destroyed people report their removal
// through minus.
void GameController::RemoveObject(Side side) {
    SideState s = Of(side);
    SetLabel(s.label, kCountResetText);
    // The callback lists are emptied before the objects go, so that no later firing reaches what
    // is being removed.
    if (GameManager* gm = GameManager::Instance) {
        gm->StartAction(side).Clear();
        gm->ClearFindLists(side);
    }
    // Entries stay listed after their object is gone, hence the test before Destroy.
    for (const Ref<GameObject>& placed : s.placed)
        if (placed) Destroy(placed.get());
    s.placed.clear();
}

void GameController::RemoveObject_Left() {
    RemoveObject(Side::Left);
}
void GameController::RemoveObject_Right() {
    RemoveObject(Side::Right);
}

void GameController::UpdateCoin() {
    SetLabel(txt_Coin, std::to_string(GameData::Coins()));
}

// ---- start ----

void GameController::Init() {
    // The lambda runs at dump time and looks GameManager up again on each run, so it reports
    // current values and copes with a missing manager.
    StateDump::Add(
        "sandbox",
        [this] {
            GameManager* gm = GameManager::Instance;
            const ItemRow* selected = gm ? gm->Selected() : nullptr;
            // Stays null while neither panel is open; if both are, red is reported because it is
            // tested last.
            nlohmann::json win = nullptr;
            if (panelGreenWin && panelGreenWin->activeSelf()) win = "green";
            if (panelRedWin && panelRedWin->activeSelf()) win = "red";
            return nlohmann::json{
                {"isBattle", gm && gm->isBattle},
                {"value_Left", value_Left},
                {"value_Right", value_Right},
                {"selected", selected ? nlohmann::json(selected->method) : nlohmann::json()},
                {"coinCurrent", gm ? gm->coinCurrent : 0},
                {"coins", GameData::Coins()},
                {"winPanel", win},
                {"placed_Left", listObject_Left.size()},
                {"placed_Right", listObject_Right.size()},
            };
        },
        this);
}

void GameController::Start() {
    SetLabel(txtNumberObj_Left, kCountResetText);
    SetLabel(txtNumberObj_Right, kCountResetText);

    SetCapInter(true);
    // Each video item starts the scene locked and with no request pending, whatever values the
    // fields held before.
    for (const LockRow& lock : LockRows()) {
        this->*lock.lock = true;
        this->*lock.press = false;
    }

    // Hiding comes before CheckTutorials, which shows hint1 again when the tutorial is due.
    for (const Ref<GameObject>* hint :
         {&hint1, &hint2, &hint3, &hint4a, &hint4b, &hint4c, &hint5a, &hint5b, &hint5c, &hint6})
        Show(*hint, false);
    if (Sandbox()) CheckTutorials();

    const std::string remote =
        MobilePackages::Current().remoteConfig().GetValue(kCappingKey).StringValue();
    int parsed = 0;
    const bool ok = ParseCapping(remote, parsed);
    // A remote "45" gives 45 in both places; "4.5" does not parse and gives 0 here but the default
    // of 90 as the stored interval.
    xData = ok ? parsed : 0;
    GameData::InterCappingSeconds(ok ? parsed : kDefaultCappingSeconds);
}

// ---- tutorial ----

bool GameController::Sandbox() {
    return !RootManager::Campaign() && !RootManager::Endless();
}

bool GameController::TutorialRunning() {
    return Sandbox() && GameData::TutorialDone() == 0;
}

void GameController::SetHint(const Ref<GameObject>& hide, const Ref<GameObject>& show) {
    Show(hide, false);
    Show(show, true);
}

void GameController::ForButton(const std::vector<Ref<Button>>& buttons, bool interactable) {
    for (const Ref<Button>& button : buttons)
        SetInteractable(button, interactable);
}

void GameController::CheckTutorials() {
    if (!TutorialRunning()) return;
    // Everything is switched off first and the two allowed buttons are then switched on; the other
    // order would lock them again.
    ForButton(btnChose, false);
    ForButton(btnItemCharacter, false);
    ForButton(btnItemItemRanger, false);
    ForButton(btnItemItemStabb, false);
    SetInteractable(btnChose, 0, true);
    SetInteractable(btnItemCharacter, 0, true);
    Show(hint1, true);
    for (const Ref<Button>* b : {&btnBattle, &btnXoaL, &btnXoaR, &btnReset})
        SetInteractable(*b, false);
}

void GameController::Ac_Hint1() {
    if (!TutorialRunning()) return;
    SetHint(hint1, hint2);
    // The ragdoll is now selected, and a second press would deselect it, so its button is locked
    // until the tutorial ends.
    SetInteractable(btnItemCharacter, 0, false);
    SetInteractable(btnChose, 0, false);
}

void GameController::Ac_Hint2() {
    // The one-shot is only read here; the step is passed over once the counter is no longer 0.
    if (!TutorialRunning() || spawnLeftHint != 0) return;
    SetHint(hint2, hint3);
}

void GameController::Ac_Hint3() {
    if (!TutorialRunning() || spawnRightHint != 0) return;
    SetHint(hint3, hint4a);
    SetInteractable(btnChose, 0, false);
    // Moves the player from the fighter tab to the stabbing tab; the sword button itself opens in
    // Ac_Hint4a.
    SetInteractable(btnChose, 1, true);
}

void GameController::Ac_Hint4a() {
    if (!TutorialRunning()) return;
    SetHint(hint4a, hint4b);
    SetInteractable(btnItemItemStabb, 2, true);
}

void GameController::Ac_Hint4b() {
    if (!TutorialRunning()) return;
    SetHint(hint4b, hint4c);
    // Locked again right after its press, because pressing a selected item clears the selection.
    SetInteractable(btnItemItemStabb, 2, false);
}

void GameController::Ac_Hint4c() {
    if (!TutorialRunning()) return;
    SetHint(hint4c, hint5a);
    SetInteractable(btnChose, 1, false);
    SetInteractable(btnChose, 2, true);
}

void GameController::Ac_Hint5a() {
    if (!TutorialRunning()) return;
    SetHint(hint5a, hint5b);
    SetInteractable(btnItemItemRanger, 5, true);
    SetInteractable(btnChose, 2, false);
}

void GameController::Ac_Hint5b() {
    if (!TutorialRunning()) return;
    SetHint(hint5b, hint5c);
    SetInteractable(btnItemItemRanger, 5, false);
}

void GameController::Ac_Hint5c() {
    if (!TutorialRunning()) return;
    SetHint(hint5c, hint6);
    // The battle button opens only at this last step, so the earlier ones cannot be skipped by
    // starting a battle.
    SetInteractable(btnBattle, true);
}

// Called by Btn_Battle; the tutorial still counts as running afterwards, until CompleteHint stores
// it as done.
void GameController::Ac_Hint6() {
    if (!TutorialRunning()) return;
    Show(hint6, false);
}

void GameController::CompleteHint() {
    // Unlike the steps, this does not ask for sandbox mode; it only makes sure that the unlocking
    // happens once.
    if (GameData::TutorialDone() != 0) return;
    ForButton(btnChose, true);
    ForButton(btnItemCharacter, true);
    ForButton(btnItemItemRanger, true);
    ForButton(btnItemItemStabb, true);
    for (const Ref<Button>* b : {&btnBattle, &btnXoaL, &btnXoaR, &btnReset})
        SetInteractable(*b, true);
    GameData::TutorialDone(1);
}

// ---- video locks and idle hints ----

void GameController::ResetPress_ItemVideo() {
    for (const LockRow& lock : LockRows())
        this->*lock.press = false;
}

// Restarts the idle chain: ReleaseTouch after 1 s, LoopTouchAnim 10 s later and the first
// CheckTouchAnim 0.1 s after that, so the hints return about 11.1 s after the last press.
void GameController::PressTouch() {
    for (const Ref<Behaviour>& a : anim)
        if (a) a->SetEnabled(false);
    // Drops the earlier chain; otherwise a timer left from a previous press could bring the hints
    // back too soon.
    CancelInvoke();
    isTouch = true;
    Invoke(&GameController::ReleaseTouch, 1.0f);
}

void GameController::ReleaseTouch() {
    isTouch = false;
    Invoke(&GameController::LoopTouchAnim, 10.0f);
}

void GameController::LoopTouchAnim() {
    InvokeRepeating(&GameController::CheckTouchAnim, 0.1f, 5.0f);
}

void GameController::CheckTouchAnim() {
    for (const Ref<Behaviour>& a : anim)
        if (a) a->SetEnabled(!isTouch);
}

// ---- interstitial capping ----

void GameController::CappingInter() {
    StartRoutine(CappingTimer(1.0f));
}

Routine GameController::CappingTimer(float vaTimer) {
    // The count starts at vaTimer and rises by one each second of game time; the next
    // interstitial is allowed once it reaches the stored interval.
    float timeWaiting = 0.0f;
    Wait waitForSeconds(1.0f);
    SetCapInter(false);
    // With 1 or less the loop below is never entered, because the count already starts at 1, and
    // the permission stays off.
    if (GameData::InterCappingSeconds() <= 1)
        Log::Once(LogLevel::Warning, "capping-bars-interstitials",
                  "interstitial capping interval of " +
                      std::to_string(GameData::InterCappingSeconds()) +
                      " s: no further interstitial shows in this battle scene");
    timeWaiting = vaTimer;
    // With an interval of 3 the count goes from 1 to 2, waits a second, then reaches 3 and permits
    // the ad. The interval is read anew on each pass, so a change in GameData takes effect while
    // waiting.
    while (timeWaiting < static_cast<float>(GameData::InterCappingSeconds())) {
        timeWaiting += 1.0f;
        if (timeWaiting >= static_cast<float>(GameData::InterCappingSeconds())) {
            SetCapInter(true);
            if (AdsManager::Instance) AdsManager::Instance->LoadInter();
        }
        co_await waitForSeconds;
    }
    co_await NextFrame{};
}

// On failure value is left untouched, so the caller has to look at the result first.
bool GameController::ParseCapping(const std::string& text, int& value) {
    std::size_t begin = 0, end = text.size();
    // The cast matters: isspace and isdigit are undefined for negative char values.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    if (begin == end) return false;
    bool negative = false;
    if (text[begin] == '+' || text[begin] == '-') {
        negative = text[begin] == '-';
        ++begin;
    }
    // A sign with no digits after it is refused.
    if (begin == end) return false;
    long long magnitude = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        magnitude = magnitude * 10 + (text[i] - '0');
        // The bound is one above INT_MAX so that -2147483648 can pass; a positive 2147483648 is
        // refused by the range test below. Checking after each digit also keeps long text from
        // overflowing the long long.
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    const long long signed_ = negative ? -magnitude : magnitude;
    if (signed_ > INT_MAX || signed_ < INT_MIN) return false;
    value = static_cast<int>(signed_);
    return true;
}

}  // namespace rf
