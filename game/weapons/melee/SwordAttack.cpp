/*
 * Runs a cycle of wind-up, strike and return from Update, with one flag for each phase. Two timed
 * searches feed it: one keeps a single tagged enemy, whose absence sends the sword home, and the
 * other fills the list the strike picks from. The list and the chosen index belong together, so
 * they are refreshed in one call.
 */
#include "game/weapons/melee/SwordAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/core/GameTags.h"
#include "game/fighter/CharacterController.h"
#include "game/sandbox/GameManager.h"
#include "game/weapons/melee/EnemyAim.h"

namespace rf {

void SwordAttack::Start() {
    GameManager::JoinBattleStart(this, isLeft, [this] { Battle(); });
    if (gameObject()->activeInHierarchy()) InvokeRepeating(&SwordAttack::FindEnemyTag, 0.1f, 0.5f);
}

void SwordAttack::OnDestroy() {
    GameManager::LeaveBattleStart(this);
}

void SwordAttack::Battle() {
    InvokeRepeating(&SwordAttack::FindEnemyGame, 0.0f, 0.2f);
}

void SwordAttack::FindEnemyTag() {
    if (Enemy) return;
    Enemy = GameObject::FindWithTag(str);
}

void SwordAttack::FindEnemyGame() {
    enemyList = EnemyAim::Tagged(isLeft ? GameTags::Team_R : GameTags::Team_L);
    int nearest = EnemyAim::Nearest(transform()->position(), enemyList, nullptr);
    // With no aim point found the old index stays, which is why Update checks it against the
    // list's size.
    if (nearest >= 0) closestStabbIndex = nearest;
    if (!enemyList.empty()) isMove = true;
}

void SwordAttack::MoveToward(Vector3 target, float distance) {
    Vector3 p = transform()->position();
    Vector2 next = Vector2::MoveTowards({p.x, p.y}, {target.x, target.y}, distance);
    transform()->SetPosition({next.x, next.y, 0.0f});
}

void SwordAttack::TurnToward(const Transform* target, float fraction) {
    if (!target) return;
    // Closes a share of the remaining gap, so the turn slows as it nears: fraction 0.1 takes 20
    // degrees to about 18. The cap keeps a long frame from overshooting.
    transform()->SetRotation(
        Quaternion::Lerp(transform()->rotation(), target->rotation(), std::min(fraction, 1.0f)));
}

bool SwordAttack::WindUpAngleReached() const {
    if (!pos) return false;
    return Mathf::Approximately(transform()->localEulerAngles().z, pos->localEulerAngles().z);
}

void SwordAttack::Update() {
    const float dt = Time::deltaTime;
    CharacterController* owner = player.get();
    // A missing owner counts as a dead one.
    if (!owner || owner->isDie) {
        CancelInvoke();
        Destroy(gameObject());
        return;
    }
    // The reference also empties when the enemy is removed; FindEnemyTag then looks for another.
    if (!Enemy) {
        if (!isClear) {
            enemyList.clear();
            isClear = true;
            // Interrupted on the way home: take the cycle up again once an enemy shows.
            if (isMove3) {
                // The list was just cleared and the return phase needs a filled one, so leaving
                // this flag up would stall the cycle.
                isMove3 = false;
                isMove = true;
            }
        }
        if (pos3) {
            MoveToward(pos3->position(), speed2 * dt);
            TurnToward(pos3.get(), kHomeTurnRate * dt);
        }
        return;
    }
    isClear = false;
    if (isMove && pos) {
        MoveToward(pos->position(), speed * dt);
        TurnToward(pos.get(), speed * dt);
        if (WindUpAngleReached()) {
            isMove = false;
            isMove2 = true;
            // Stops both searches; only the tag search is restarted, and the list is from here on
            // refilled by the direct call below.
            CancelInvoke();
            enemyList.clear();
            InvokeRepeating(&SwordAttack::FindEnemyTag, 0.0f, 0.5f);
            // Raises isMove again when it finds enemies, so while the angle still matches, the
            // strike's frames pass through here too and pick the target afresh.
            FindEnemyGame();
        }
    }
    if (enemyList.empty()) return;
    if (isMove2) {
        if (closestStabbIndex < 0 || closestStabbIndex >= static_cast<int>(enemyList.size()))
            return;
        Transform* aim = EnemyAim::AimPoint(enemyList[closestStabbIndex].get());
        if (!aim) return;
        Vector3 target = aim->position();
        MoveToward(target, speed2 * dt);
        // MoveTowards lands exactly on a target within one step, so this test can succeed. Only x
        // is compared.
        if (Mathf::Approximately(transform()->position().x, target.x)) {
            // Lowered along with isMove2 because FindEnemyGame may have raised it during the
            // strike.
            isMove = false;
            isMove2 = false;
            isMove3 = true;
        }
    }
    if (isMove3 && pos3) {
        MoveToward(pos3->position(), speed2 * dt);
        TurnToward(pos3.get(), kHomeTurnRate * dt);
        if (Mathf::Approximately(transform()->position().x, pos3->position().x)) {
            enemyList.clear();
            isMove3 = false;
            isMove = true;
        }
    }
}

}  // namespace rf
