/*
 * Turns one call to Battle into a repeating timer for the weapon's fire routine, and each tick of
 * that timer into launched shots, recoil, flash and sound. Every fire routine begins with
 * Stopped(), which cancels the timer once the weapon item is gone or flagged to stop. Work that
 * must happen shortly after a shot, such as hiding the flash, runs as a small stepped coroutine
 * beside the timer. `armed_` keeps Battle from stacking timers, while `numBullet` carries the
 * burst position from tick to tick and through a StopAllAction.
 */
#include "game/weapons/guns/Gun2D.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/core/Kinds.h"
#include "game/items/RangedManager.h"
#include "game/weapons/projectiles/Projectile.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {

// ---- the stepped routines ----

struct Gun2D::HideFlashRoutine : StepRoutine {
    void Act() override {
        if (gun && gun->effect) gun->effect->SetActive(false);
    }
};
struct Gun2D::HideFlashBurstRoutine : HideFlashRoutine {};
struct Gun2D::ShowNinjaRoutine : StepRoutine {
    // With the default wait of 0.1 s the count goes 1, 2, 3, 4 and acts on 4, before the wait of
    // that step, so the sprite returns after three waits, about 0.3 s.
    ShowNinjaRoutine() { endCount = 4; }
    void Act() override {
        if (gun && gun->ninja) gun->ninja->SetEnabled(true);
    }
};
struct Gun2D::ShowNinjaSlowRoutine : ShowNinjaRoutine {
    ShowNinjaSlowRoutine() {
        // Runs after the base constructor and replaces its 4: the count acts on its second step,
        // one wait of 0.5 s after the start.
        endCount = 2;
        waitForSeconds = Wait(0.5f);
    }
};

// Static, with the shared pointer taken by value, so the coroutine's own frame keeps the step
// object alive until it ends; callers hold no other copy. A `vaTimer` at or above `endCount` skips
// the loop and Act never runs.
Routine Gun2D::StepRoutine::Run(std::shared_ptr<StepRoutine> self) {
    self->timeWaiting = self->vaTimer;
    while (self->timeWaiting < self->endCount) {
        self->timeWaiting += 1.0f;
        // Act comes before the wait, so the delay is one wait less than the number of steps: from
        // 0 to 2 at 0.1 s, the flash goes after 0.1 s, not 0.2 s.
        if (self->timeWaiting >= self->endCount) self->Act();
        co_await self->waitForSeconds;
    }
    co_await NextFrame{};
}

namespace {

template <class R>
std::shared_ptr<Gun2D::StepRoutine> Make(Gun2D* gun, float vaTimer) {
    auto r = std::make_shared<R>();
    r->gun = gun;
    r->vaTimer = vaTimer;
    return r;
}

}  // namespace

std::shared_ptr<Gun2D::StepRoutine> Gun2D::HideFlash(float vaTimer) {
    return Make<HideFlashRoutine>(this, vaTimer);
}
std::shared_ptr<Gun2D::StepRoutine> Gun2D::HideFlashBurst(float vaTimer) {
    return Make<HideFlashBurstRoutine>(this, vaTimer);
}
std::shared_ptr<Gun2D::StepRoutine> Gun2D::ShowNinja(float vaTimer) {
    return Make<ShowNinjaRoutine>(this, vaTimer);
}
std::shared_ptr<Gun2D::StepRoutine> Gun2D::ShowNinjaSlow(float vaTimer) {
    return Make<ShowNinjaSlowRoutine>(this, vaTimer);
}

void Gun2D::StartStep(std::shared_ptr<StepRoutine> r) {
    // On an inactive object the step is dropped, not postponed.
    if (gameObject()->activeInHierarchy()) StartRoutine(StepRoutine::Run(std::move(r)));
}

// ---- set-up, arming and stop ----

void Gun2D::Start() {
    numBullet = 0;
}

Gun2D::Side Gun2D::SideOf() const {
    const int layer = gameObject()->layer;
    if (layer == LayerMask::NameToLayer(GameLayers::Weapon_L)) return Side::Left;
    if (layer == LayerMask::NameToLayer(GameLayers::Weapon_R)) return Side::Right;
    return Side::None;
}

// Does not look at `armed_` itself: Battle tests it beforehand, and EndBurst cancels the old timer
// first. A new caller must do one or the other, or two timers will fire side by side.
void Gun2D::Arm(void (Gun2D::*routine)(), float first, float period) {
    InvokeRepeating(routine, first, period);
    armed_ = true;
}

void Gun2D::Battle() {
    RangedManager* item = RangGun.get();
    if (!item || item->isStop || armed_) return;
    const RangedKind& row = Kind(item->itemTypeRanged);
    // Tested before the layer, so a bow is armed even when SideOf gives None; Shoot then refuses
    // the arrow, and FireSingle plays no sound.
    if (isBow) {
        Arm(&Gun2D::FireSingle, kFirstShot, kBowStep);
        return;
    }
    if (SideOf() == Side::None) return;
    if (!isStone) {
        switch (row.fire) {
            case GunFire::None:
                return;
            case GunFire::Burst:
                // The first delay is `time`, the same pause EndBurst puts between bursts, so the
                // opening burst is held back like the later ones.
                Arm(&Gun2D::FireBurst, time, kBurstStep);
                return;
            case GunFire::AutoVolley:
                Arm(&Gun2D::FireAutoVolley, time, kVolleyStep);
                return;
            case GunFire::Volley:
                Arm(&Gun2D::FireVolley, kFirstShot, time);
                return;
            case GunFire::Effect:
                Arm(&Gun2D::SpawnAttachedEffect, kFirstShot, time);
                return;
            default:
                // The single shot, and the common routine of every other kind held as a gun.
                Arm(&Gun2D::FireSingle, kFirstShot, time);
                return;
        }
    }
    // `index` blocks a second pass through the thrower path until StopAllAction clears it.
    // Stopped() clears `armed_` but not `index`, so a thrower halted by the stop flag needs
    // StopAllAction before Battle can arm it again.
    if (index != 0) return;
    switch (row.fire) {
        case GunFire::ThrowRotated:
            Arm(&Gun2D::ThrowRotated, kFirstThrow, time);
            break;
        case GunFire::ThrowAimed:
            Arm(&Gun2D::ThrowAtEnemy, kFirstShot, kAimedThrowStep);
            break;
        case GunFire::ThrowFixed:
            Arm(&Gun2D::ThrowAtEnemyFixed, kFirstThrow, time);
            break;
        default:
            break;
    }
    index = 1;
}

void Gun2D::StopAllAction() {
    // A burst stopped in its middle keeps its count; its next call starts the sound again.
    resumed_ = numBullet != 0;
    index = 0;
    StopAllRoutines();
    CancelInvoke();
    armed_ = false;
    RangedAudioAtkOff();
    // The coroutine that would have hidden the flash was cancelled just above, so it is hidden
    // here directly.
    if (effect) effect->SetActive(false);
}

void Gun2D::RangedAudioAtk() {
    if (audio && GameData::SoundOn()) audio->Play();
}

void Gun2D::RangedAudioAtkOff() {
    if (audio) audio->Stop();
}

// ---- the fire routines ----

bool Gun2D::Stopped() {
    RangedManager* item = RangGun.get();
    if (item && !item->isStop) return false;
    // The held weapon must stop: this call fires nothing more and leaves no sound behind.
    CancelInvoke();
    StopAllRoutines();
    armed_ = false;
    RangedAudioAtkOff();
    return true;
}

void Gun2D::Recoil() {
    if (rb) rb->AddForce(Vector2(transform()->right()) * static_cast<float>(force));
}

// True means that a side and a muzzle were there; callers use it to decide on the sound. Without a
// RangGun the direction is 0 and the shot is launched with no speed.
bool Gun2D::Shoot(Transform* muzzle) {
    const Side side = SideOf();
    if (side == Side::None || !muzzle) return false;
    const int direction = RangGun ? RangGun->direction : 0;
    // Direction is a sign: at bulletSpeed 10, a left gun with direction 1 and a right gun with
    // direction -1 both get +10 along their muzzle's right axis.
    const float speed =
        (side == Side::Left ? bulletSpeed : -bulletSpeed) * static_cast<float>(direction);
    GameObject* shot =
        Projectile::Launch(side == Side::Left ? bulletPrefab_L : bulletPrefab_R, muzzle->position(),
                           muzzle->rotation(), Vector2(muzzle->right()) * speed, gameObject());
    // Must follow the launch, since it overwrites the velocity just given to the shot's body.
    if (RangGun && Kind(RangGun->itemTypeRanged).aim == RangedAim::Throw) AimThrow(shot, side);
    return true;
}

void Gun2D::AimThrow(GameObject* shot, Side side) const {
    auto* body = shot ? shot->GetComponent<Rigidbody2D>() : nullptr;
    if (!body) return;
    // Whatever the swing of the arm at this moment, a throw leaves for the nearest enemy.
    const Vector3 from = shot->transform()->position();
    Transform* aim = ProjectileHit::NearestEnemyAim(from, side == Side::Left);
    if (!aim) return;
    // The way comes from the two positions, so only the size of `bulletSpeed` is passed. A shot
    // without a body, or with no enemy to aim at, keeps its launch velocity.
    body->SetVelocity(ProjectileHit::ThrowToward(from, aim->position(), std::fabs(bulletSpeed),
                                                 body->gravityScale()));
}

bool Gun2D::ShootVolley() {
    bool fired = false;
    for (const Ref<Transform>& muzzle : {bulletSpawnPoint, bulletSpawnPoint1, bulletSpawnPoint2,
                                         bulletSpawnPoint3, bulletSpawnPoint4})
        fired = Shoot(muzzle.get()) || fired;
    return fired;
}

void Gun2D::FireSingle() {
    if (Stopped()) return;
    Recoil();
    if (effect) effect->SetActive(true);
    if (ninja) ninja->SetEnabled(false);
    // Recoil and flash come whether or not a shot leaves, but the sound needs one.
    if (Shoot(bulletSpawnPoint.get())) RangedAudioAtk();
    StartStep(HideFlash(0));
    if (ninja) StartStep(ShowNinja(0));
}

void Gun2D::FireVolley() {
    if (Stopped()) return;
    Recoil();
    if (effect) effect->SetActive(true);
    if (ninja) ninja->SetEnabled(false);
    if (ShootVolley()) RangedAudioAtk();
    StartStep(HideFlash(0));
    if (ninja) StartStep(ShowNinja(0));
}

// Cancelling comes before arming, or the new timer would be cancelled with the old. With limit 4,
// calls 1 to 3 shoot and call 4 lands here; the next shot follows `time` seconds later.
void Gun2D::EndBurst(void (Gun2D::*routine)(), float period) {
    RangedAudioAtkOff();
    CancelInvoke();
    Arm(routine, time, period);
    numBullet = 0;
}

void Gun2D::FireAutoVolley() {
    if (Stopped()) return;
    if (numBullet++ == 0) RangedAudioAtk();
    // The count already includes this call, so the call that reaches `limit` shoots nothing, and a
    // limit of 1 or less never shoots at all.
    if (numBullet >= limit) {
        EndBurst(&Gun2D::FireAutoVolley, kVolleyStep);
        return;
    }
    Recoil();
    if (effect) effect->SetActive(true);
    if (ShootVolley()) RangedAudioAtk();
    StartStep(HideFlashBurst(0));
}

void Gun2D::FireBurst() {
    if (Stopped()) return;
    // The burst's sound starts with its first shot and runs until the burst ends; a burst
    // resumed after a stop in its middle starts it on its first call too.
    const bool first = numBullet++ == 0;
    // The exchange reads and clears the flag together, so only one call restarts the sound. With
    // limit 10 and a stop after 4 shots, the next call plays it and fires the fifth; five shots
    // are left before the burst ends.
    if (first || std::exchange(resumed_, false)) RangedAudioAtk();
    if (numBullet >= limit) {
        EndBurst(&Gun2D::FireBurst, kBurstStep);
        return;
    }
    Recoil();
    if (effect) effect->SetActive(true);
    Shoot(bulletSpawnPoint.get());
    StartStep(HideFlashBurst(0));
}

// Any object with the other team's tag will do: neither distance nor health is looked at.
bool Gun2D::EnemyPresent(Side side) const {
    return GameObject::FindWithTag(side == Side::Left ? GameTags::Team_R : GameTags::Team_L) !=
           nullptr;
}

void Gun2D::ThrowAtEnemy() {
    if (Stopped()) return;
    // Only the javelin hides the held sprite here; other kinds thrown by this routine keep it
    // visible.
    const bool javelin = RangGun && RangGun->itemTypeRanged == RangedType::Javalin;
    if (javelin && ninja) ninja->SetEnabled(false);
    const Side side = SideOf();
    if (side == Side::None || !EnemyPresent(side)) return;
    if (Shoot(bulletSpawnPoint.get())) RangedAudioAtk();
    if (javelin) StartStep(ShowNinjaSlow(0));
}

void Gun2D::ThrowAtEnemyFixed() {
    if (Stopped()) return;
    if (ninja) ninja->SetEnabled(false);
    const Side side = SideOf();
    if (side == Side::None || !EnemyPresent(side) || !bulletSpawnPoint) return;
    // The fixed angle lifts the throw toward the side the shot goes to, so a holder turned
    // round (direction -1) lobs it up behind it rather than into the ground.
    const int direction = RangGun ? RangGun->direction : 0;
    const float toward = (side == Side::Left ? 1.0f : -1.0f) * static_cast<float>(direction);
    const float lift = std::fabs(throwAngle);
    // The sign of `throwAngle` is dropped. With 30 degrees, a throw to the right leaves at 30 and
    // one to the left at 180 - 30 = 150, both upward.
    const Quaternion angle = Quaternion::Euler(0, 0, toward < 0.0f ? 180.0f - lift : lift);
    const Vector2 axis(angle * Vector3::right());
    // Launched directly instead of through Shoot, which would use the muzzle's rotation and could
    // re-aim the throw. The axis already holds the way, so the speed is a plain size, and 0 when
    // direction is 0.
    Projectile::Launch(side == Side::Left ? bulletPrefab_L : bulletPrefab_R,
                       bulletSpawnPoint->position(), angle,
                       axis * (std::fabs(bulletSpeed) * std::fabs(toward)), gameObject());
    RangedAudioAtk();
    StartStep(ShowNinjaSlow(0));
}

void Gun2D::ThrowRotated() {
    if (Stopped()) return;
    if (ninja) ninja->SetEnabled(false);
    const Side side = SideOf();
    if (side != Side::None && bulletSpawnPoint) {
        const int direction = RangGun ? RangGun->direction : 0;
        const bool left = side == Side::Left;
        // Turns only the shot's own rotation; its velocity still follows the muzzle. A left gun
        // with direction 1 and a right gun with direction -1 both give -90.
        const float turn = static_cast<float>(direction) * (left ? -90.0f : 90.0f);
        const bool javelin = RangGun && RangGun->itemTypeRanged == RangedType::Javalin;
        const float speed =
            javelin ? 0.0f : (left ? bulletSpeed : -bulletSpeed) * static_cast<float>(direction);
        GameObject* shot =
            Projectile::Launch(left ? bulletPrefab_L : bulletPrefab_R, bulletSpawnPoint->position(),
                               Quaternion::Euler(0, 0, turn),
                               Vector2(bulletSpawnPoint->right()) * speed, gameObject());
        if (!javelin) AimThrow(shot, side);
        RangedAudioAtk();
    }
    // Outside the block above, so the sprite hidden at the top comes back even when nothing was
    // thrown.
    StartStep(ShowNinjaSlow(0));
}

void Gun2D::SpawnAttachedEffect() {
    if (Stopped()) return;
    const Side side = SideOf();
    Transform* muzzle = bulletSpawnPoint.get();
    if (side == Side::None || !muzzle) return;
    GameObject* fx = Instantiate(side == Side::Left ? bulletPrefab_L : bulletPrefab_R,
                                 muzzle->position(), muzzle->rotation());
    if (!fx) return;
    fx->transform()->SetParent(muzzle, true);
    // Both sides' effects take the muzzle's scale and mirror, so a flame points where the gun
    // does whichever way its holder looks.
    fx->transform()->SetLocalScale({1, 1, 1});
    Destroy(fx, kEffectSeconds);
}

}  // namespace rf
