#pragma once
// The pumpkin thrower of a head piece: once the battle runs it throws a copy of its side's
// shot every 2 s (first after 0.1 s) when the nearest object with the tag `str` (its aim point,
// child 1) is nearer than `farValue`. Its side is its own object's layer. It finds a target
// every 0.5 s from its start on (first after 0.1 s); throwing waits until one is found.
//
// The copy is placed at `bulletSpawnPoint` with the template's rotation, as its child, and goes
// 2 s later; what it does then is the shot's own (PumpkinShot).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace rf {

class GameObject;
class Transform;
struct Template;

enum class PumpkinType : std::int32_t { pumpkin = 0 };

class Pumpkin : public Behaviour {
  public:
    static constexpr float kFirstFind = 0.1f;
    static constexpr float kFindPeriod = 0.5f;
    static constexpr float kFirstThrow = 0.1f;
    static constexpr float kThrowPeriod = 2.0f;
    static constexpr float kShotLifetime = 2.0f;

    PumpkinType item = PumpkinType::pumpkin;
    const Template* bulletPrefab_L = nullptr;
    const Template* bulletPrefab_R = nullptr;
    Ref<Transform> bulletSpawnPoint;
    Ref<GameObject> Enemy;
    std::string str;
    std::vector<Ref<GameObject>> enemyList;
    int closestStabbIndex = 0;
    float farValue = 0.0f;

    void Battle();
    void FindEnemyTag();
    void ThrowAtNearest();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool finding_ = false;
};

}  // namespace rf
