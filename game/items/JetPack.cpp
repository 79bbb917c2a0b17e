#include "game/items/JetPack.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/GameTags.h"
#include "game/fighter/CharacterController.h"
#include "game/sandbox/GameManager.h"

namespace rf {

void JetPack::OnEnable() {
    if (registered_) return;
    registered_ = true;
    if (!player) player = GetComponentInParent<CharacterController>();
    speedMove = 0.0f;
    if (GameManager* gm = GameManager::Instance) {
        (isLeft ? gm->m_StartAction_L : gm->m_StartAction_R).Add(this, [this] { Battle(); });
        if (gm->isBattle) Battle();
    }
    if (CharacterController* rider = player.get())
        for (const Ref<GameObject>& part : rider->body)
            if (part) part->transform()->SetParent(transform(), true);
    TakeTorsoPlace();
}

void JetPack::TakeTorsoPlace() {
    // The body now hangs under the pack: the pack stands where the torso stood among the
    // fighter's children, so whatever aims at a fighter's second child aims at the body.
    transform()->SetSiblingIndex(kTorsoSibling);
}

void JetPack::Battle() {
    if (GameObject* flame = effect.get()) flame->SetActive(true);
    CharacterController* rider = player.get();
    bool faceRight = rider ? rider->isFaceR : isLeft;
    transform()->SetLocalScale({faceRight ? 1.0f : -1.0f, 1.0f, 1.0f});
    // One search and one take-off per pack, whatever restarted it.
    CancelInvoke(&JetPack::FindEnemyGame);
    CancelInvoke(&JetPack::TakeOff);
    InvokeRepeating(&JetPack::FindEnemyGame, kSearchSeconds, kSearchSeconds);
    Invoke(&JetPack::TakeOff, kTakeOffSeconds);
}

void JetPack::FindEnemyGame() {
    enemyList.clear();
    for (GameObject* enemy :
         GameObject::FindGameObjectsWithTag(isLeft ? GameTags::Team_R : GameTags::Team_L))
        enemyList.emplace_back(enemy);
    Vector3 here = transform()->position();
    float best = std::numeric_limits<float>::max();
    for (std::size_t k = 0; k < enemyList.size(); ++k) {
        GameObject* enemy = enemyList[k].get();
        if (!enemy || enemy->transform()->childCount() < 2) continue;
        float d = Vector3::Distance(here, enemy->transform()->GetChild(1)->position());
        if (d < best) {
            best = d;
            closestStabbIndex = static_cast<int>(k);
        }
    }
}

bool JetPack::Target(Vector3& at) const {
    if (closestStabbIndex < 0 || closestStabbIndex >= static_cast<int>(enemyList.size()))
        return false;
    GameObject* enemy = enemyList[static_cast<std::size_t>(closestStabbIndex)].get();
    if (!enemy || enemy->transform()->childCount() < 2) return false;
    at = enemy->transform()->GetChild(1)->position();
    return true;
}

void JetPack::TakeOff() {
    speedMove = kFlightSpeed;
    speedMove2 = kFlightSpeed;
    CharacterController* rider = player.get();
    if (!rider) return;
    for (const Ref<GameObject>& part : rider->body)
        if (part)
            if (auto* rb = part->GetComponent<Rigidbody2D>()) rb->SetGravityScale(0.0f);
    // The pack flies the fighter from now on: its walk no longer moves it.
    rider->speed = 0.0f;
    if (Rigidbody2D* torso = mk.get()) {
        seat_ = transform()->InverseTransformPoint(torso->transform()->position());
        seated_ = true;
    }
}

void JetPack::Update() {
    Vector3 target;
    if (!Target(target)) return;
    Vector3 p = transform()->position();
    float dx = target.x - p.x, dy = target.y - p.y;
    float dist = std::sqrt(dx * dx + dy * dy);
    float step = speedMove2 * Time::deltaTime;
    if (dist <= step || dist <= 0.0f) {
        transform()->SetPosition({target.x, target.y, 0.0f});
    } else {
        transform()->SetPosition({p.x + dx / dist * step, p.y + dy / dist * step, 0.0f});
    }
}

// The per-frame move carries the body (the parts hang under the pack). In flight the torso is
// also held to its seat under the pack, upright, against whatever else moves it: its own
// gravity once its fighter is dead and limp, a knock, the walk before the take-off. So the pack
// never flies on without its body. The hold is a velocity toward the seat, capped, so a torso
// held off by something solid pushes at it instead of jumping through it.
void JetPack::FixedUpdate() {
    Rigidbody2D* body = mk.get();
    if (!body || speedMove <= 0.0f || !seated_) return;
    const Vector3 seat = transform()->TransformPoint(seat_);
    const Vector3 at = body->transform()->position();
    Vector2 v = Vector2{seat.x - at.x, seat.y - at.y} / Time::fixedDeltaTime;
    if (v.magnitude() > kHoldSpeed) v = v.normalized() * kHoldSpeed;
    body->SetVelocity(v);
    body->SetAngularVelocity(0.0f);
}

}  // namespace rf
