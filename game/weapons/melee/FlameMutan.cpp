/*
 * Works in two timed stages: after the battle start a repeating check looks for the other side,
 * and its first success replaces itself with a repeating shot. Two flags record that switch. Each
 * shot builds one flame, hangs it under this object and plays the sound.
 */
#include "game/weapons/melee/FlameMutan.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "game/core/GameData.h"
#include "game/fighter/CharacterController.h"
#include "game/sandbox/GameManager.h"

namespace rf {
namespace {

bool Sighted(const Transform* at, LayerMask mask) {
    // Only x and y count; depth is ignored.
    Vector3 p = at->position();
    return Physics2D::OverlapCircle({p.x, p.y}, FlameMutan::kSightRadius, mask) != nullptr;
}

}  // namespace

void FlameMutan::Start() {
    GameManager::JoinBattleStart(this, isLeft, [this] { Battle(); });
}

void FlameMutan::OnDestroy() {
    GameManager::LeaveBattleStart(this);
}

void FlameMutan::Battle() {
    InvokeRepeating(&FlameMutan::CheckEnemy, 1.0f, 0.2f);
}

bool FlameMutan::HasTarget_L() const {
    return Sighted(transform(), layerPoint_L);
}

bool FlameMutan::HasTarget_R() const {
    return Sighted(transform(), layerPoint_R);
}

void FlameMutan::CheckEnemy() {
    // Once an enemy was sighted the search is over, so a second Battle() call cannot schedule the
    // shots twice.
    if (isFindEnemy) return;
    if (!(isLeft ? HasTarget_R() : HasTarget_L())) return;
    isAttack = true;
    // Ends the repeating check. It must come before Shoot is scheduled, or it would cancel that as
    // well.
    CancelInvoke();
    InvokeRepeating(&FlameMutan::Shoot, 1.0f, kFlamePeriod);
    isFindEnemy = true;
}

void FlameMutan::Shoot() {
    if (!isAttack || !player) return;
    const Template* t = isLeft ? bulletPrefab_L : bulletPrefab_R;
    if (!t || !point1) return;
    GameObject* flame = Instantiate(t, point1->position(), point1->rotation());
    if (flame) {
        // A muzzle on a mirrored body part breathes the way that part faces.
        if (point1->lossyScale().x < 0) flame->transform()->SetLocalScale({-1, 1, 1});
        // Done after the mirroring, with the world pose kept, so the flame's scale is set before
        // this object's own scale can play a part.
        flame->transform()->SetParent(transform(), true);
        Destroy(flame, kFlameSeconds);
    }
    RangedAudioAtk();
}

void FlameMutan::RangedAudioAtk() {
    if (GameData::SoundOn() && audio) audio->Play();
}

void FlameMutan::RangedAudioAtkOff() {
    if (audio) audio->Stop();
}

}  // namespace rf
