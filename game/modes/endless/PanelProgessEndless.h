#pragma once
// The endless mode's heads-up panel (one per scene, reached through Instance): two distance
// bars, the endless coin balance and the coin income.
//
// The bars (fed by the two CheckProgress scans) show how close the nearest object of a side's
// tag has come: the left bar how near the green side has come to the red tower, the right bar
// how near the red side has come to the green tower; full at distance 0, empty at 117 units or
// more. From the first frame with a green person on, the income pays every second of game time
// 50 coins plus up to 20 more the emptier the left bar is: (1 - left bar) x 20, truncated.
// The balance is the stored GameData::EndlessCoins; every tick reads it first, so purchases
// and grants made between ticks are kept. Once started the income runs until the scene is left.

#include "engine/core/Behaviour.h"
#include "game/core/Singleton.h"

namespace rf {

class Slider;
class Text;

class PanelProgessEndless : public Singleton<PanelProgessEndless> {
  public:
    // Distance at which a bar is empty, and the divisor of the bar's value.
    static constexpr float kEmptyDistance = 117.0f;
    static constexpr float kIncomeSpan = 20.0f;
    static constexpr int kIncomeBase = 50;
    static constexpr int kStartCoins = 500;
    static constexpr float kIncomeFirst = 0.5f;
    static constexpr float kIncomePeriod = 1.0f;

    Ref<Slider> objLeft, objRight;
    // The nearest distances last found by the left and the right scan.
    float maxLeft = 0.0f, maxRight = 0.0f;
    Ref<Text> txtCoin;
    // The panel's copy of the balance.
    int coin = 0;
    // The income has been started in this scene.
    bool isStartCoin = false;

    // The balance back to 500, stored and shown; bars and income stay as they are.
    void ResetEndless();
    // Starts the income tick: after 0.5 s, then every 1 s.
    void StartCoin();
    // The bars from the distances: (117 - d) / 117, held within 0..1 by the bar.
    void ProgressLeft();
    void ProgressRight();

    // The bar value of a distance (before the bar clamps it), and a tick's pay at a left bar
    // value.
    static float BarValue(float distance);
    static int IncomeAt(float leftBar);

  protected:
    void Start() override;
    void Update() override;

  private:
    void AddIncome();
    void SaveCoin();
};

}  // namespace rf
