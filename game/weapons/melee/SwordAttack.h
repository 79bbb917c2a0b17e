#pragma once
// A fighter's flying sword (`CharacterController::swordPrisma`): it rests at its home point
// `pos3`; in battle it winds up toward `pos` (turning to its rotation until its angle equals
// that of `pos`, as plain numbers in [0, 360), no wrap), flies at the nearest enemy's aim point,
// returns home and starts over. A blade trigger on the same object does the
// hurting. It goes when its owner dies.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace rf {

class CharacterController;
class GameObject;
class Transform;

class SwordAttack : public Behaviour {
  public:
    static constexpr float kHomeTurnRate = 5.0f;

    Ref<Transform> pos;   // template: the wind-up point
    Ref<Transform> pos2;  // template: a third anchor, unused
    Ref<Transform> pos3;  // template: home
    float speed = 0;      // template: wind-up speed and turn rate
    float speed2 = 0;     // template: flight, return and drift speed
    bool isMove = false;
    bool isMove2 = false;
    bool isMove3 = false;
    bool isLeft = false;    // template
    std::string str;        // template: the tag FindEnemyTag looks for
    bool isBattle = false;  // template; unused
    Ref<CharacterController> player;

    void Battle();
    void FindEnemyGame();
    void FindEnemyTag();

    const std::vector<Ref<GameObject>>& enemies() const { return enemyList; }
    int closest() const { return closestStabbIndex; }
    GameObject* enemy() const { return Enemy.get(); }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void MoveToward(Vector3 target, float distance);
    void TurnToward(const Transform* target, float fraction);
    bool WindUpAngleReached() const;

    std::vector<Ref<GameObject>> enemyList;
    int closestStabbIndex = 0;
    Ref<GameObject> Enemy;
    bool isClear = false;
};

}  // namespace rf
