#include "game/weapons/guns/DoubleGun.h"

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"
#include "game/sandbox/GameManager.h"
#include "game/weapons/projectiles/Projectile.h"

namespace rf {

void DoubleGun::Start() {
    if (GameManager* gm = GameManager::Instance) {
        gm->m_StartAction_L.Add(this, [this] { Battle(); });
        gm->m_StartAction_R.Add(this, [this] { Battle(); });
        if (gm->isBattle) Battle();
    }
    Transform* parent = transform()->parent();
    Blance* part = parent ? parent->GetComponent<Blance>() : nullptr;
    if (part) character = part->player;
}

void DoubleGun::ScheduleFiring(float pistolFirst) {
    if (item == DoubleGunType::M249) {
        InvokeRepeating(&DoubleGun::FireBurst, 0.0f, kBurstStep);
    } else if (item == DoubleGunType::M1911) {
        InvokeRepeating(&DoubleGun::FireSingle, pistolFirst, time);
    }
}

void DoubleGun::Battle() {
    if (isStop) return;
    if (item != DoubleGunType::M249 && item != DoubleGunType::M1911) return;
    ScheduleFiring(time);
    InvokeRepeating(&DoubleGun::Rearm, kRearmStep, kRearmStep);
}

Transform* DoubleGun::Mark(std::size_t k) const {
    Transform* t = k < player.size() && player[k] ? player[k]->transform() : nullptr;
    return t && t->childCount() > 0 ? t->GetChild(0) : nullptr;
}

float DoubleGun::Search() {
    player.clear();
    for (GameObject* o : GameObject::FindGameObjectsWithTag(str))
        player.emplace_back(o);
    float best = std::numeric_limits<float>::max();
    CharacterController* f = character.get();
    Rigidbody2D* body2 = f ? f->Body2.get() : nullptr;
    if (!body2) return best;
    const Vector3 from = body2->transform()->position();
    for (std::size_t k = 0; k < player.size(); ++k) {
        // One without a mark is passed over.
        Transform* mark = Mark(k);
        if (!mark) continue;
        const float d = Vector3::Distance(from, mark->position());
        distCheck = d;
        if (d < best) {
            best = d;
            index = static_cast<int>(k);
        }
    }
    return best;
}

void DoubleGun::StopBlock() {
    RangedAudioAtkOff();
    CancelInvoke();
    InvokeRepeating(&DoubleGun::Rearm, kRearmStep, kRearmStep);
    isAttack = false;
}

void DoubleGun::FireShot(bool withSound) {
    const int left = LayerMask::NameToLayer(GameLayers::Fighter_L);
    const int right = LayerMask::NameToLayer(GameLayers::Fighter_R);
    if (effect) effect->SetActive(true);
    CharacterController* f = character.get();
    const bool faceLeft = f && f->HaveL;
    const int layer = gameObject()->layer;
    Transform* muzzle = bulletSpawnPoint.get();
    const Template* shot = nullptr;
    float speed = 0;
    if (layer == left) {
        direction = faceLeft ? -1 : 1;
        shot = bulletPrefab_L;
        speed = bulletSpeed * static_cast<float>(direction);
    } else if (layer == right) {
        direction = faceLeft ? 1 : -1;
        shot = bulletPrefab_R;
        speed = -bulletSpeed * static_cast<float>(direction);
    }
    // The muzzle's axis as the gun's own mirror has it: the pair hangs under a mirrored
    // forearm, and that parenting turns the plain right axis round.
    const Vector2 velocity = muzzle ? Vector2(muzzle->poseRight()) * speed : Vector2();
    if (shot && muzzle && AtEnemy(muzzle->position(), velocity)) {
        Projectile::Launch(shot, muzzle->position(), muzzle->rotation(), velocity, gameObject());
        if (withSound) RangedAudioAtk();
    }
    if (gameObject()->activeInHierarchy()) StartRoutine(HideFlashRoutine(0));
}

bool DoubleGun::AtEnemy(Vector3 from, Vector2 velocity) const {
    Transform* mark = index < 0 ? nullptr : Mark(static_cast<std::size_t>(index));
    if (!mark) return false;
    const Vector3 d = mark->position() - from;
    const Vector2 toEnemy = Vector2(d.x, d.y).normalized();
    return Vector2::Dot(velocity.normalized(), toEnemy) >= kHoldFireCos;
}

Routine DoubleGun::HideFlashRoutine(float vaTimer) {
    float timeWaiting = vaTimer;
    Wait waitForSeconds(0.1f);
    while (timeWaiting < 2) {
        timeWaiting += 1;
        if (timeWaiting >= 2 && effect) effect->SetActive(false);
        co_await waitForSeconds;
    }
    co_await NextFrame{};
}

void DoubleGun::FireBurst() {
    if (isStop) return;
    const float best = Search();
    if (player.empty()) {
        StopBlock();
        return;
    }
    if (best > kMachineGunRange) return;
    if (++numBullet == 2) RangedAudioAtk();
    if (numBullet < limit) {
        FireShot(false);
        return;
    }
    RangedAudioAtkOff();
    CancelInvoke();
    InvokeRepeating(&DoubleGun::FireBurst, time, kBurstStep);
    InvokeRepeating(&DoubleGun::Rearm, kRearmStep, kRearmStep);
    numBullet = 0;
}

void DoubleGun::FireSingle() {
    if (isStop) return;
    const float best = Search();
    if (player.empty()) {
        StopBlock();
        return;
    }
    if (best > kPistolRange) return;
    FireShot(true);
}

void DoubleGun::Rearm() {
    if (isStop) return;
    player.clear();
    for (GameObject* o : GameObject::FindGameObjectsWithTag(str))
        player.emplace_back(o);
    if (player.empty() || isAttack) return;
    CancelInvoke();
    InvokeRepeating(&DoubleGun::Rearm, kRearmStep, kRearmStep);
    ScheduleFiring(1.0f);
    isAttack = true;
}

void DoubleGun::StopAllAction() {
    StopAllRoutines();
    CancelInvoke();
    RangedAudioAtkOff();
    if (effect) effect->SetActive(false);
}

void DoubleGun::RangedAudioAtk() {
    if (audio && GameData::SoundOn()) audio->Play();
}

void DoubleGun::RangedAudioAtkOff() {
    if (audio) audio->Stop();
}

}  // namespace rf
