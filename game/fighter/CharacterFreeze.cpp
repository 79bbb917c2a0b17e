// Freezing by an ice blade and the thaw.

#include "engine/render/Animation.h"
#include "engine/time/Time.h"
#include "game/fighter/CharacterController.h"

namespace rf {
namespace {

constexpr float kFrozen = 1.2f;  // the freeze to the thaw
constexpr float kImmune = 3.0f;  // the thaw to the next possible freeze
// The frozen pose's clips: the bosses have their own.
constexpr const char* kIceClip = "ice";
constexpr const char* kBossIceClip = "iceBoss";

}  // namespace

void CharacterController::ICE_Attack() {
    // The immunity ends by the clock as well as by ClearIce: a battle restart in the 3 s after
    // a thaw cancels ClearIce, and the fighter must not stay immune to ice for good.
    if (isIce && Time::time < iceUntil_) return;
    if (Animation* a = anim.get()) {
        a->SetEnabled(true);
        a->Rewind();
        const char* clip = isBoss ? kBossIceClip : kIceClip;
        if (a->HasClip(clip)) {
            a->GetState(clip)->speed = 1.0f;
            a->Play(clip);
        }
    }
    CancelInvoke();
    StopAllRoutines();
    OffActionSound();
    StopHeldGun();
    Invoke(&CharacterController::ThawIce, kFrozen);
    isIce = true;
    iceUntil_ = Time::time + kFrozen + kImmune;
}

void CharacterController::ThawIce() {
    // The freeze stopped the gun in hand; a thawed fighter with both arms takes it up again
    // (a death or a lost arm stops it for good).
    if (!isDie && !breakHand) ResumeHeldGun();
    BattleOwnSide();
    Invoke(&CharacterController::ClearIce, kImmune);
}

}  // namespace rf
