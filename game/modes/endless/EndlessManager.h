#pragma once
// The endless run of the endless scene (one per scene, reached through Instance). When the
// scene comes up it heals both towers, starts the endless balance at 500, shows the pointing
// hand on the first visit ever and waits (a check every 2 s) for a first green person; from
// then on the wave step `Map1_Level_1` runs at once and every 6 s and sends the next of the
// thirty red waves whenever at most 2 red people are left (after wave 30 comes wave 2).
//
// Purchases: a shop button runs the item's selection on the game manager first (which sets
// GameManager::coinCurrent to the price), then one spawn operation here (SpawnEntitiesObj for
// equipment, SpawnEntitiesPeopel for people), then BuyCoin, which pays the price out of the
// stored balance GameData::EndlessCoins. The spawn operations place nothing while the balance
// is below the price; BuyCoin then opens the not-enough-coins notice instead of paying.
//
// The tower-guard ladder (Reward1, bound to btnArmor) buys, in six steps of rising price,
// standing guards with their weapons and tower ballistas at six posts in front of the green
// tower. Every spawn here is marked by the spawn flash, gone after 1 s.
//
// A fallen tower calls StopGame, which ends the wave step; the end panel's replay loads the
// scene afresh for the next run.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/core/SingletonMonoBehavior.h"

namespace rf {

class DataEquids;
struct EndlessTable;
class Text;
class TowerManager;
class Transform;
struct Template;

class EndlessManager : public SingletonMonoBehavior<EndlessManager> {
  public:
    static constexpr float kFirstCheckSeconds = 1.0f;
    static constexpr float kCheckPeriod = 2.0f;
    static constexpr float kWavePeriod = 6.0f;
    static constexpr float kNoticeSeconds = 1.0f;
    static constexpr float kEffectSeconds = 1.0f;
    // A wave is sent while at most this many red people are left.
    static constexpr int kRedLeftForWave = 2;
    static constexpr int kWaveCount = 30;
    // The wave the cycle goes back to after the last.
    static constexpr int kWaveAfterLast = 2;
    static constexpr int kLadderSteps = 6;

    // The balance, after each purchase; the ladder's next price.
    Ref<Text> txtCoin;
    Ref<Text> txtCoinArmor;
    // The ladder button, hidden after the sixth step.
    Ref<GameObject> btnArmor;
    // Every template comes from its record.
    const DataEquids* dataEquids = nullptr;
    // Spawn points of bought green fighters, of the red waves (at least 16) and of the large
    // bought fighters.
    std::vector<Ref<Transform>> pointLeft;
    std::vector<Ref<Transform>> pointRight;
    Ref<Transform> pointBoss;
    // Not read during a run.
    int coin = 0;
    // Every green fighter bought through SpawnEntitiesPeopel, in order (destroyed ones read
    // empty); ladder guards are not in it.
    std::vector<Ref<GameObject>> listPeopel;
    Vector3 posLeft, posRight;
    // The ladder's six posts; step k uses entry k - 1.
    std::vector<Ref<Transform>> pointLeftReward;
    // Starting health of both towers.
    int healthy = 0;
    Ref<TowerManager> T1, T2;
    // The tutorial hand and the two purchase notices.
    Ref<GameObject> hand;
    Ref<GameObject> notCharacter;
    Ref<GameObject> notEquipment;
    // The next ladder step, 1..6.
    int numberReward = 1;
    // The last wave sent, 1..30; 0 before the first.
    int wave = 0;
    // Not read.
    int numberCharacter = 0;
    // The flash shown wherever the endless mode spawns something.
    const Template* effect_Spawn = nullptr;
    // The wave table and the ladder (the endless data asset).
    const EndlessTable* data = nullptr;

    // Starts a run: towers healed, ladder at step 1, wave 0, the waiting check armed, the
    // balance back to 500.
    void InitEndless();
    // The in-game panel's reset, after it cleared the field: the balance goes back to 500 and a
    // standing run fights on (battle flag set again, battle button hidden); the towers, the
    // waves and the ladder carry on where they were.
    void ResetRun();
    // Halts the run: ladder at step 1 (its label with it) and hidden, wave 0, every pending
    // call cancelled.
    void StopGame();
    // A tower has fallen: the run is over and nothing more is sold.
    bool RunOver() const;
    // The waiting check: once a green person is registered, starts the wave step.
    void StartBattleWhenReady();
    // One wave step.
    void Map1_Level_1();

    // Purchases (a shop button: a notice as its rules say, one spawn, then BuyCoin).
    void SpawnEntitiesObj(const Template* entity, Vector3 position);
    void SpawnEntitiesPeopel(const Template* entity, Vector3 position);
    void BuyCoin();
    void CheckHaveCharacter();
    void ShowNotEquipment();
    void HideNotCharacter();
    void HideNotEquipment();

    // A red wave's spawn: placed, flashed and, for a person, registered on the red side.
    void SpawnEntitiesEnemy(const Template* entity, Vector3 position, bool person);
    // A ladder spawn: a standing guard, a tower machine or (neither flag) loose equipment.
    void SpawnEntitiesPlayer(const Template* entity, Vector3 position, bool guard, bool machine);
    void Spawn_Effect(Vector3 position);
    // The ladder button: buys the next step.
    void Reward1();

    // The stored balance, the price and whether the price is met.
    static int Balance();
    bool CanPay(int price) const;

  protected:
    // Creation step: the battle flag is set; nothing else.
    void Awake() override;
    void Start() override;

  private:
    void Pay(int price);
    // The ladder button's label: the price of the step a press buys.
    void ShowLadderPrice();
    void ShowBalance();
    Vector3 PointAt(const std::vector<Ref<Transform>>& points, int index) const;
    bool HasPoint(const std::vector<Ref<Transform>>& points, int index) const;
};

}  // namespace rf
