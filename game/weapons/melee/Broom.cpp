/*
 * Steers the broom with two timers and a per-frame move. FindEnemyTag runs from the start and
 * fills Enemy, which only tells whether there is anything to fight. Once the battle has begun,
 * CheckEnemyDistance lists the tagged enemies afresh each second, picks the nearest, and sets
 * isMove and, through FaceNearestEnemy, the direction i. Update just applies those two values.
 */
#include "game/weapons/melee/Broom.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/fighter/CharacterController.h"
#include "game/sandbox/GameManager.h"
#include "game/weapons/melee/EnemyAim.h"

namespace rf {

void Broom::Start() {
    i = isLeft ? 1 : -1;
    if (!player) player = GetComponentInParent<CharacterController>();
    GameManager::JoinBattleStart(this, isLeft, [this] { Battle(); });
    if (gameObject()->activeInHierarchy()) InvokeRepeating(&Broom::FindEnemyTag, 0.1f, 0.5f);
}

void Broom::OnDestroy() {
    // The registered callback captures this, so it has to be withdrawn before the object goes.
    GameManager::LeaveBattleStart(this);
}

void Broom::Battle() {
    InvokeRepeating(&Broom::CheckEnemyDistance, 1.0f, 1.0f);
}

void Broom::FindEnemyTag() {
    if (Enemy) return;
    Enemy = GameObject::FindWithTag(str);
}

void Broom::CheckEnemyDistance() {
    if (!Enemy) {
        isMove = false;
        return;
    }
    enemyList = EnemyAim::Tagged(str);
    float best = 0;
    int nearest = EnemyAim::Nearest(transform()->position(), enemyList, &best);
    if (nearest < 0) return;
    closestStabbIndex = nearest;
    CharacterController* rider = player.get();
    if (best < farValue) {
        if (rider) rider->ResetFace_Weapon();
        isMove = false;
        return;
    }
    FaceNearestEnemy();
    // This decision holds until the next check a second later, so the broom can fly on after
    // coming within farValue: at speed 5, by up to about 5 units.
    isMove = true;
}

void Broom::FaceNearestEnemy() {
    // The index starts at 0 while the list starts empty, so a call made before the first distance
    // check would otherwise read past the end.
    if (closestStabbIndex < 0 || closestStabbIndex >= static_cast<int>(enemyList.size())) return;
    Transform* aim = EnemyAim::AimPoint(enemyList[closestStabbIndex].get());
    if (!aim) return;
    // An enemy at exactly the same x counts as being on the left.
    bool right = aim->position().x > transform()->position().x;
    i = right ? 1 : -1;
    transform()->SetLocalScale({right ? 1.0f : -1.0f, 1.0f, 1.0f});
    if (CharacterController* rider = player.get()) {
        rider->isFaceR = right;
        rider->ResetFace_Weapon();
    }
}

void Broom::Update() {
    if (!isMove) return;
    // The sign of i gives the direction: speed 5 over a 0.02 s frame with i = -1 moves the broom
    // by -0.1.
    float step = speed * static_cast<float>(i) * Time::deltaTime;
    Vector3 p = transform()->position();
    p.x += step >= 0 ? std::min(step, kMaxRightStep) : step;
    p.z = 0.0f;
    transform()->SetPosition(p);
}

}  // namespace rf
