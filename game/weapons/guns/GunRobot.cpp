/*
 * Runs a cycle of search, attack, hold and cool-down in which each stage cancels the timers of the
 * one before and starts its own. `isFindEnemy` marks that a target was found and `isAttack` lets
 * the volleys fire. The search and the volleys both ask BattleOver first, which resets the whole
 * cycle.
 */
#include "game/weapons/guns/GunRobot.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "game/core/GameData.h"
#include "game/fighter/CharacterController.h"
#include "game/sandbox/GameManager.h"
#include "game/weapons/projectiles/Projectile.h"

namespace rf {

void GunRobot::Start() {
    // Freezes the animator on its first pose until FindEnemy sets it going.
    if (anim) anim->speed = 0.0f;
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    (isLeft ? gm->m_StartAction_L : gm->m_StartAction_R).Add(this, [this] { Battle(); });
    if (gm->isBattle) Battle();
}

void GunRobot::Battle() {
    InvokeRepeating(&GunRobot::FindEnemy, kSearchFirst, kSearchStep);
}

bool GunRobot::HasTarget_R() const {
    const Vector3 p = transform()->position();
    return Physics2D::OverlapCircle({p.x, p.y}, kSearchRadius, layerPoint_R) != nullptr;
}

bool GunRobot::HasTarget_L() const {
    const Vector3 p = transform()->position();
    return Physics2D::OverlapCircle({p.x, p.y}, kSearchRadius, layerPoint_L) != nullptr;
}

bool GunRobot::BattleOver() {
    GameManager* gm = GameManager::Instance;
    // A missing manager counts as a finished battle.
    if (gm && gm->isBattle) return false;
    CancelInvoke();
    RangedAudioAtkOff();
    isAttack = false;
    isFindEnemy = false;
    return true;
}

void GunRobot::FindEnemy() {
    if (BattleOver() || isFindEnemy) return;
    if (!(isLeft ? HasTarget_R() : HasTarget_L())) return;
    isAttack = true;
    if (anim) {
        anim->Rebind();
        anim->Play(kAttackState);
        anim->speed = 1.0f;
    }
    // Ends the search before the volley timer is made; in the reverse order the volleys would be
    // cancelled too.
    CancelInvoke();
    InvokeRepeating(&GunRobot::FireTwin, kVolleyFirst, kVolleyStep);
    isFindEnemy = true;
}

void GunRobot::FireTwin() {
    if (BattleOver() || !isAttack) return;
    CharacterController* f = player.get();
    if (!f) return;
    const float s = f->isFaceR ? 1.0f : -1.0f;
    // The side picks only the template; the way comes from the fighter's facing, so at bulletSpeed
    // 10 a fighter facing left gives -10 along the muzzle's axis.
    const Template* shot = isLeft ? bulletPrefab_L : bulletPrefab_R;
    for (const Ref<Transform>& muzzle : {point1, point2}) {
        if (!muzzle) return;
        // The muzzle's axis as its own mirror has it: the gun sits on a mirrored body part.
        Projectile::Launch(shot, muzzle->position(), muzzle->rotation(),
                           Vector2(muzzle->poseRight()) * (bulletSpeed * s), gameObject());
    }
    RangedAudioAtk();
}

void GunRobot::EventAction() {
    if (anim) anim->speed = 0.0f;
    // The volley timer is left running, so up to about six more volleys (3 s at 0.5 s each) can
    // leave during the hold.
    Invoke(&GunRobot::StopAttack, kHold);
}

void GunRobot::StopAttack() {
    RangedAudioAtkOff();
    if (anim) anim->speed = 1.0f;
    isAttack = false;
    isFindEnemy = false;
    CancelInvoke();
    // The search comes back after the cool-down: the repeating search of the battle start.
    Invoke(&GunRobot::Battle, kCoolDown);
}

void GunRobot::RangedAudioAtk() {
    if (audio && GameData::SoundOn()) audio->Play();
}

void GunRobot::RangedAudioAtkOff() {
    if (audio) audio->Stop();
}

}  // namespace rf
