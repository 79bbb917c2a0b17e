/*
 * Drives an endless run with repeating calls. Start arms StartBattleWhenReady, which replaces
 * itself with the wave step Map1_Level_1 once a green person is counted, and StopGame cancels
 * whichever of the two is pending. GameController's side counts decide when the fight and each
 * wave begin, which is why the spawn operations register people there. Money leaves the stored
 * balance in two ways: a shop spawn only tests the price and leaves the paying to BuyCoin, while
 * Reward1 tests, pays and spawns in one call.
 */
#include "game/modes/endless/EndlessManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/StateDump.h"
#include "engine/core/Template.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/DataEquids.h"
#include "game/core/GameData.h"
#include "game/core/RootManager.h"
#include "game/fighter/CharacterController.h"
#include "game/modes/endless/EndlessData.h"
#include "game/modes/endless/PanelProgessEndless.h"
#include "game/modes/endless/TowerManager.h"
#include "game/pets/machines/MachineManager.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"

namespace rf {
namespace {

// An unset reference is skipped, so callers needn't test for optional scene objects.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The price of the current selection, so it has to be read after the shop button has run that
// selection.
int Price() {
    return GameManager::Instance ? GameManager::Instance->coinCurrent : 0;
}

}  // namespace

// ---- the run ----

void EndlessManager::Awake() {
    // Takes the place of the base's duplicate check: the scene holds one manager.
    if (GameManager::Instance) GameManager::Instance->isBattle = true;
    // The endless scene is played in the endless mode, also when it is opened directly.
    if (RootManager::Instance) {
        RootManager::Instance->isEndless = true;
        RootManager::Instance->isCampaigns = false;
    }
    // The lambda reads the live state whenever it is called. A tower or bar that isn't set appears
    // as null, and a missing controller as 0 on both sides.
    StateDump::Add(
        "endless",
        [this] {
            GameController* gc = GameController::Instance;
            auto health = [](const Ref<TowerManager>& t) {
                return t ? nlohmann::json(t->healthy) : nlohmann::json();
            };
            auto shown = [](const Ref<TowerManager>& t, bool green) {
                // The outer ?: mixes a member with a temporary and so yields a temporary Ref;
                // binding it to a const reference keeps it alive until the lambda returns.
                const Ref<GameObject>& panel =
                    t ? (green ? t->panelEndGreen : t->panelEndRed) : Ref<GameObject>();
                return panel && panel->activeSelf();
            };
            auto bar = [](bool left) {
                PanelProgessEndless* p = PanelProgessEndless::Instance.get();
                const Ref<Slider>& s = p ? (left ? p->objLeft : p->objRight) : Ref<Slider>();
                return s ? nlohmann::json(s->value()) : nlohmann::json();
            };
            nlohmann::json end = nullptr;
            if (shown(T1, true)) end = "green";
            // The first test may already have set "green", so "both" tells a dump reader that the
            // two end panels are up together.
            if (shown(T1, false)) end = end.is_null() ? nlohmann::json("red") : "both";
            return nlohmann::json{
                {"wave", wave},
                {"towerGreen", health(T1)},
                {"towerRed", health(T2)},
                {"coins", Balance()},
                {"green", gc ? gc->value_Left : 0},
                {"red", gc ? gc->value_Right : 0},
                {"ladderStep", numberReward},
                {"bought", listPeopel.size()},
                {"endPanel", end},
                {"barLeft", bar(true)},
                {"barRight", bar(false)},
            };
        },
        this);
}

void EndlessManager::Start() {
    if (GameData::EndlessHintShown() != 0) {
        Show(hand, false);
    } else {
        Show(hand, true);
        GameData::EndlessHintShown(1);
    }
    InitEndless();
}

void EndlessManager::InitEndless() {
    if (T1) T1->Heal();
    if (T2) T2->Heal();
    numberReward = 1;
    wave = 0;
    // Drops pending calls before arming the check, so a second call of InitEndless can't leave two
    // checks or an old wave step running.
    CancelInvoke();
    InvokeRepeating(&EndlessManager::StartBattleWhenReady, kFirstCheckSeconds, kCheckPeriod);
    if (PanelProgessEndless::Instance) PanelProgessEndless::Instance->ResetEndless();
}

void EndlessManager::ResetRun() {
    // The balance starts again at 500; the towers, the waves and the ladder go on as they are.
    if (PanelProgessEndless::Instance) PanelProgessEndless::Instance->ResetEndless();
    // The clear that came with the reset ended the battle and brought the battle button back;
    // the run needs neither, so a standing run fights on and the button stays away.
    if (GameController* controller = GameController::Instance)
        if (controller->btn_Battle) controller->btn_Battle->gameObject()->SetActive(false);
    // After a fall the flag is not raised again, so a reset can't take up a finished fight.
    if (!RunOver() && GameManager::Instance) GameManager::Instance->isBattle = true;
}

// A tower that isn't set counts as standing.
bool EndlessManager::RunOver() const {
    return (T1 && T1->fallen()) || (T2 && T2->fallen());
}

void EndlessManager::StartBattleWhenReady() {
    // Raised on every check, ahead of the early return, so the flag holds while the run still
    // waits for its first green person.
    if (GameManager::Instance) GameManager::Instance->isBattle = true;
    GameController* controller = GameController::Instance;
    if (!controller || controller->value_Left < 1) return;
    Show(hand, false);
    // This cancels the check that is running now; without it each later check would arm one more
    // wave step. The delay of 0 below makes the first wave due at once.
    CancelInvoke();
    InvokeRepeating(&EndlessManager::Map1_Level_1, 0.0f, kWavePeriod);
}

void EndlessManager::StopGame() {
    // The step goes back to 1 before ShowLadderPrice, which reads it for the label.
    numberReward = 1;
    wave = 0;
    CancelInvoke();
    // Nothing is sold once the run is over: the ladder goes, with its label true to its step.
    ShowLadderPrice();
    Show(btnArmor, false);
}

void EndlessManager::ShowLadderPrice() {
    // Steps count from 1 and rows from 0, so step 1 shows ladder[0]. A step outside the table
    // leaves the label as it was.
    if (!txtCoinArmor || !data || numberReward < 1 ||
        numberReward > static_cast<int>(data->ladder.size()))
        return;
    txtCoinArmor->text = std::to_string(data->ladder[numberReward - 1].price);
}

// ---- waves ----

void EndlessManager::Map1_Level_1() {
    GameController* controller = GameController::Instance;
    // Returns before the wave number moves, so no wave is lost while the red side is too strong:
    // with 3 red people left the step passes, and with 2 the next wave comes.
    if (!controller || controller->value_Right > kRedLeftForWave) return;
    wave += 1;
    // After wave 30 the count reaches 31 and becomes 2, which is row 1 of the table; wave 1 is
    // therefore sent once per run.
    if (wave > kWaveCount) wave = kWaveAfterLast;
    if (!data || wave > static_cast<int>(data->waves.size()) || !dataEquids) return;
    const EndlessWave& layout = data->waves[wave - 1];
    // Equipment first, so that the fighters land on their weapons and armour.
    for (bool people : {false, true}) {
        for (const EndlessWaveEntry& entry : layout.entries) {
            // The same list is walked twice, taking only equipment first and only people second;
            // each pass keeps the table's order.
            if (entry.person != people) continue;
            // A point missing from the scene drops just this entry, and the rest of the wave still
            // comes.
            if (!HasPoint(pointRight, entry.point)) continue;
            // entry.field is a pointer to an Equids member; .* applies it to the record's data to
            // get the template.
            SpawnEntitiesEnemy(dataEquids->data.*entry.field, PointAt(pointRight, entry.point),
                               entry.person);
        }
    }
}

void EndlessManager::SpawnEntitiesEnemy(const Template* entity, Vector3 position, bool person) {
    GameObject* placed = Instantiate(entity, position);
    if (!placed) return;
    Spawn_Effect(position);
    // Equipment is not registered as a red person; the wave step's test is on the count of people.
    if (person && GameController::Instance) GameController::Instance->Addpeople_Right(placed, 1);
}

// ---- purchases ----

int EndlessManager::Balance() {
    return GameData::EndlessCoins();
}

bool EndlessManager::CanPay(int price) const {
    return Balance() >= price;
}

// Tests the price but takes no money, so the button must call BuyCoin afterwards. Paying first
// would test the price against a balance already reduced.
void EndlessManager::SpawnEntitiesObj(const Template* entity, Vector3 position) {
    if (!CanPay(Price())) return;
    if (!Instantiate(entity, position)) return;
    Spawn_Effect(position);
}

void EndlessManager::SpawnEntitiesPeopel(const Template* entity, Vector3 position) {
    if (!CanPay(Price())) return;
    GameObject* placed = Instantiate(entity, position);
    if (!placed) return;
    Spawn_Effect(position);
    if (GameController::Instance) GameController::Instance->Addpeople_Left(placed, 1);
    // Reached only for a fighter that was really placed, so a refused or failed purchase adds no
    // entry.
    listPeopel.emplace_back(placed);
}

// Repeats the test of the spawn operation on the same price and a still unchanged balance, so both
// reach the same answer. The selection must not change between the two calls.
void EndlessManager::BuyCoin() {
    const int price = Price();
    if (!CanPay(price)) {
        if (GameController::Instance) Show(GameController::Instance->panelLimitCoin, true);
        return;
    }
    Pay(price);
}

void EndlessManager::Pay(int price) {
    // The test before every payment keeps the balance at 0 or more; a negative price (not a
    // catalogue price) is a grant and saturates at the int's top.
    GameData::EndlessCoins(Mathf::SaturatedAdd(Balance(), -price));
    ShowBalance();
}

void EndlessManager::ShowBalance() {
    if (txtCoin) txtCoin->text = std::to_string(Balance());
}

void EndlessManager::CheckHaveCharacter() {
    GameController* controller = GameController::Instance;
    // A missing controller is treated like a count of 0, and the notice is shown.
    if (controller && controller->numCharacter != 0) return;
    Show(notCharacter, true);
    Invoke(&EndlessManager::HideNotCharacter, kNoticeSeconds);
}

void EndlessManager::ShowNotEquipment() {
    Show(notEquipment, true);
    Invoke(&EndlessManager::HideNotEquipment, kNoticeSeconds);
}

void EndlessManager::HideNotCharacter() {
    Show(notCharacter, false);
}

void EndlessManager::HideNotEquipment() {
    Show(notEquipment, false);
}

void EndlessManager::Spawn_Effect(Vector3 position) {
    TowerManager::SpawnEffect(effect_Spawn, position);
}

// ---- the tower-guard ladder ----

void EndlessManager::SpawnEntitiesPlayer(const Template* entity, Vector3 position, bool guard,
                                         bool machine) {
    GameObject* placed = Instantiate(entity, position);
    if (!placed) return;
    Spawn_Effect(position);
    GameController* controller = GameController::Instance;
    if (guard) {
        // A guard without a CharacterController is still registered on the green side; it just
        // gets no order to stand.
        if (auto* fighter = placed->GetComponent<CharacterController>()) fighter->StopMovePlayer();
        if (controller) controller->Addpeople_Left(placed, 1);
    } else if (machine) {
        if (auto* m = placed->GetComponent<MachineManager>()) m->isTower = true;
        if (controller) controller->Addpeople_Left(placed, 1);
    }
}

void EndlessManager::Reward1() {
    // Kept in a local because numberReward moves on at the end, while the row, the post and the
    // last-step tests all belong to the step being bought.
    const int step = numberReward;
    // All six rows must be present, even for step 1, before anything is sold.
    if (step < 1 || step > kLadderSteps || !data ||
        static_cast<int>(data->ladder.size()) < kLadderSteps)
        return;
    if (RunOver()) return;
    const EndlessLadderStep& row = data->ladder[step - 1];
    if (!CanPay(row.price)) {
        if (GameController::Instance) Show(GameController::Instance->panelLimitCoin, true);
        return;
    }
    Pay(row.price);
    // The sixth purchase hides the button and leaves numberReward at 6, so the step never runs
    // past the table.
    if (step == kLadderSteps) Show(btnArmor, false);
    if (HasPoint(pointLeftReward, step - 1) && dataEquids) {
        // Step 1 uses post 0. Everything in the row spawns at that one position, so a guard
        // appears where its weapons are.
        const Vector3 post = PointAt(pointLeftReward, step - 1);
        for (const EndlessLadderSpawn& spawn : row.spawns)
            SpawnEntitiesPlayer(dataEquids->data.*spawn.field, post,
                                spawn.role == EndlessLadderSpawn::Role::Guard,
                                spawn.role == EndlessLadderSpawn::Role::Machine);
    }
    if (step < kLadderSteps) {
        numberReward += 1;
        // Called after the increment, so the label shows the price of the next step and not the
        // one just paid.
        ShowLadderPrice();
    }
}

// ---- points ----

bool EndlessManager::HasPoint(const std::vector<Ref<Transform>>& points, int index) const {
    // The range is tested before the element is read; an empty reference inside the range also
    // counts as no point and is logged.
    if (index >= 0 && index < static_cast<int>(points.size()) && points[index]) return true;
    RF_LOG_WARN("endless: no spawn point " << index << " (" << points.size() << " set)");
    return false;
}

// Does no checking of its own: call it only after HasPoint has returned true for the same list and
// index.
Vector3 EndlessManager::PointAt(const std::vector<Ref<Transform>>& points, int index) const {
    return points[index]->position();
}

}  // namespace rf
