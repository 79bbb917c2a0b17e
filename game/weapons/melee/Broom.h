#pragma once
// The broom a fighter carries hidden (`CharacterController::Broom`): once worn, the rider's
// body parts hang under it, and in battle it carries them along x toward the nearest enemy,
// halting while that enemy is nearer than `farValue`. It turns itself (its x scale mirrors the
// rider) and the rider's facing toward the enemy it flies at; it deals no damage.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace rf {

class CharacterController;
class GameObject;

class Broom : public Behaviour {
  public:
    static constexpr float kMaxRightStep = 10.0f;

    Ref<GameObject> Enemy;
    float speed = 0.0f;     // template: units per second
    std::string str;        // template: the enemy tag
    float farValue = 0.0f;  // template: nearer than this, the broom halts
    bool isMove = false;
    bool isLeft = false;  // template
    int i = 1;            // direction of flight: +1 toward larger x, -1 toward smaller
    Ref<CharacterController> player;

    void Battle();
    void CheckEnemyDistance();
    void FindEnemyTag();
    void FaceNearestEnemy();

    const std::vector<Ref<GameObject>>& enemies() const { return enemyList; }
    int closest() const { return closestStabbIndex; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    std::vector<Ref<GameObject>> enemyList;
    int closestStabbIndex = 0;
};

}  // namespace rf
