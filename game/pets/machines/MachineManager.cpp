/*
 * Runs a machine's battle on timers. Start signs up for its side's battle start and begins the
 * search that keeps Enemy filled; Battle then sets one repeating action by machine type. An attack
 * first calls NearestEnemy, which fills enemyList and closestStabbIndex for the reach test, then
 * either starts a drive or fires. Most guns fire through Shot, which reads the shared `speed`, so
 * a random speed has to be drawn before it. Timers and routines hide and restore the pictures
 * between shots, and OnDestroy undoes the sign-up and the side's count.
 */
#include "game/pets/machines/MachineManager.h"

#include <cmath>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/time/Random.h"
#include "game/core/GameData.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"
#include "game/weapons/projectiles/ArrowBallisa.h"
#include "game/weapons/projectiles/Projectile.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {
namespace {

constexpr float kSearchFirst = 0.1f;
constexpr float kSearchPeriod = 0.5f;
constexpr float kEffectSeconds = 1.0f;
constexpr float kRocketGap = 0.2f;   // between the hwacha's rockets of one volley
constexpr int kHwachaVolleys = 6;    // a burst; the seventh call restarts
constexpr int kTerminatorShots = 9;  // a burst; the tenth call restarts
constexpr float kSmokeSeconds = 1.0f;

}  // namespace

// ---- creation and the schedule ----

void MachineManager::AddLivingToDump() {
    // Where each standing machine is and how much health it has left, for scripts.
    StateDump::Add("machines", [] {
        nlohmann::json out = nlohmann::json::array();
        for (MachineManager* m : GameObject::FindObjectsOfType<MachineManager>()) {
            if (m->isDie) continue;
            Vector3 at = m->transform()->position();
            // Positions are rounded to hundredths, so 3.14159 is written as 3.14. Health is
            // rounded to a whole number, so a machine listed with 0 may have 0.4 left.
            out.push_back({{"kind", static_cast<int>(m->itemTypeMachine)},
                           {"side", m->isLeft ? "green" : "red"},
                           {"x", std::round(at.x * 100.0f) / 100.0f},
                           {"y", std::round(at.y * 100.0f) / 100.0f},
                           {"health", std::round(m->Healthy)}});
        }
        return out;
    });
}

void MachineManager::Start() {
    AddLivingToDump();
    numBullet = 0;
    // Signing up covers a machine placed before the battle, and the isBattle test one placed
    // during it. Should both call Battle, its counter `i` lets the second call do nothing, so the
    // attack timer isn't set twice.
    if (GameManager* gm = GameManager::Instance) {
        (isLeft ? gm->m_StartAction_L : gm->m_StartAction_R).Add(this, [this] { Battle(); });
        if (gm->isBattle) Battle();
    }
    if (gameObject()->activeInHierarchy())
        InvokeRepeating(&MachineManager::FindEnemyTag, kSearchFirst, kSearchPeriod);
    if (itemTypeMachine == MachineType::RobotBom && animRobot) {
        if (AnimationState* walk = (*animRobot)[kWalkClip]) walk->speed = 1.0f;
        animRobot->Play(kWalkClip);
    }
}

void MachineManager::Battle() {
    i += 1;
    if (i > 1) return;
    switch (itemTypeMachine) {
        case MachineType::Ballista:
            InvokeRepeating(&MachineManager::BallistaAttack, 1.0f, time);
            break;
        case MachineType::Trebuchet:
            InvokeRepeating(&MachineManager::TrebuchetAttack, 0.5f, time);
            break;
        case MachineType::Canon:
            InvokeRepeating(&MachineManager::CanonAttack, 1.0f, time);
            break;
        case MachineType::Hwacha:
            InvokeRepeating(&MachineManager::HwachaAttack, 1.0f, 1.0f);
            break;
        case MachineType::Panzer:
            InvokeRepeating(&MachineManager::PanzerAttack, 1.0f, time);
            break;
        case MachineType::Terminator:
            // The wait and the period swap places here: `time` is the pause before a burst and 0.1
            // s the gap between shots. With `time` 2, nine shots go from 2.0 to 2.8 s, the tenth
            // call at 2.9 s restarts, and the next burst begins at 4.9 s.
            InvokeRepeating(&MachineManager::TerminatorAttack, time, 0.1f);
            break;
        case MachineType::Drone:
            InvokeRepeating(&MachineManager::Action_Drone, 1.0f, time);
            break;
        case MachineType::RobotBom:
            InvokeRepeating(&MachineManager::Action_RobotBom, 1.0f, time);
            break;
        case MachineType::Trap:
        case MachineType::LandMine:
        case MachineType::Dragon:
        case MachineType::Count:
            break;
    }
}

// CancelInvoke drops all the machine's timers, the enemy search among them, so the search has to
// be set again here or a lost Enemy would not be replaced.
void MachineManager::RestartBurst(void (MachineManager::*routine)(), float period) {
    CancelInvoke();
    InvokeRepeating(routine, time, period);
    InvokeRepeating(&MachineManager::FindEnemyTag, kSearchFirst, kSearchPeriod);
}

// ---- the enemy ----

void MachineManager::FindEnemyTag() {
    // Keeps the enemy it has and looks for another only once that reference is empty. Which enemy
    // is nearest is worked out separately in NearestEnemy.
    if (!Enemy) Enemy = GameObject::FindWithTag(str);
}

// Aims at the second child where there is one, else at the object itself. `enemy` must not be
// null.
Vector3 MachineManager::AimOf(GameObject* enemy) {
    Transform* t = enemy->transform();
    return t->childCount() > 1 ? t->GetChild(1)->position() : t->position();
}

// Lists the tagged objects anew on each call and notes the index of the nearest. After false the
// list may be empty, so EnemyDistance and MoveToward may follow only a true result.
bool MachineManager::NearestEnemy() {
    if (!Enemy) return false;
    enemyList.clear();
    for (GameObject* go : GameObject::FindGameObjectsWithTag(str))
        enemyList.emplace_back(go);
    if (enemyList.empty()) return false;
    const Vector3 from = transform()->position();
    float best = std::numeric_limits<float>::max();
    closestStabbIndex = 0;
    for (int k = 0; k < static_cast<int>(enemyList.size()); ++k) {
        float d = (AimOf(enemyList[k].get()) - from).magnitude();
        // On a tie the earlier one stays: distances 5, 3, 3 give index 1.
        if (d < best) {
            best = d;
            closestStabbIndex = k;
        }
    }
    return true;
}

float MachineManager::EnemyDistance() const {
    // An enemy gone since the listing counts as endlessly far, not as distance 0.
    GameObject* nearest = enemyList[closestStabbIndex].get();
    if (!nearest) return std::numeric_limits<float>::max();
    return (AimOf(nearest) - transform()->position()).magnitude();
}

// ---- shots ----

GameObject* MachineManager::Shot(Transform* muzzle) {
    if (!muzzle) return nullptr;
    const Template* shot = isLeft ? bullet_L : bullet_R;
    // The barrel's way out: the muzzle's drawn +x, so a mirrored machine fires the other way.
    Vector3 axis = muzzle->TransformVector(Vector3::right());
    Vector2 dir{axis.x, axis.y};
    // A muzzle axis with no length in x and y gives no direction to normalize, so nothing is
    // fired.
    if (dir.magnitude() <= 0.0f) return nullptr;
    dir = dir.normalized();
    GameObject* copy = Projectile::Launch(shot, muzzle->position(), ProjectileHit::Facing(dir),
                                          dir * speed, gameObject());
    if (shotSmoke) ProjectileHit::SpawnEffect(shotSmoke, muzzle->position(), kSmokeSeconds);
    // The kick goes against the shot, and only a dynamic body takes it.
    if (recoil > 0.0f)
        if (Rigidbody2D* rb = GetComponent<Rigidbody2D>())
            if (rb->bodyType() == RigidbodyType2D::Dynamic)
                rb->AddForce(dir * -recoil, ForceMode2D::Impulse);
    return copy;
}

void MachineManager::BallistaAttack() {
    if (!NearestEnemy()) return;
    if (!InReach()) {
        if (!isTower) StartRoutine(DriveWheels());
        return;
    }
    if (arow) arow->SetActive(false);
    const Template* shot = isLeft ? bullet_L : bullet_R;
    // The bolt is made here and not through Shot, so it gets no velocity, smoke or recoil from
    // this class; its shooter has to be set by hand, and its arrow is handed a start and a target.
    if (shot && point) {
        GameObject* bolt = Instantiate(shot, point->position(), point->rotation());
        if (auto* arrow = bolt ? bolt->GetComponent<ArrowBallisa>() : nullptr) {
            arrow->player = pSpawn;
            arrow->target = FindTarget();
        }
        if (auto* p = bolt ? bolt->GetComponent<Projectile>() : nullptr) p->shooter = gameObject();
    }
    AudioShoot();
    Invoke(&MachineManager::BallistaReload, 1.0f);
}

// Searches the other side's layer around the machine and takes whatever the circle test returns,
// which need not be the nearest enemy NearestEnemy chose. With nobody in the circle, `target` is
// cleared and the result is null.
GameObject* MachineManager::FindTarget() {
    const Vector3 p = transform()->position();
    Collider2D* first =
        Physics2D::OverlapCircle({p.x, p.y}, fieldoImpact, isLeft ? layerPoint_R : layerPoint_L);
    target = first ? first->gameObject() : nullptr;
    return target.get();
}

void MachineManager::BallistaReload() {
    if (arow) arow->SetActive(true);
}

void MachineManager::PlayShotAnimation(const char* state) {
    if (!anim) return;
    // The counter started with the previous shot switches the animator off, so it must be on again
    // before the state can play.
    anim->SetEnabled(true);
    anim->Rebind();
    anim->Play(state);
}

void MachineManager::TrebuchetAttack() {
    if (!NearestEnemy()) return;
    if (!InReach()) {
        StartRoutine(DriveWheels());
        return;
    }
    // No shot leaves here: ActionAnim fires it and hides bulletTre, and ReloadTrebuchet brings
    // that back.
    PlayShotAnimation(kThrowState);
    AudioShoot();
    StartRoutine(ReloadTrebuchet(0.0f));
}

void MachineManager::CanonAttack() {
    if (!NearestEnemy()) return;
    if (!InReach()) {
        StartRoutine(DriveCanon());
        return;
    }
    if (effect) effect->SetActive(true);
    // Has to come before Shot, which multiplies its direction by this value, 30 to 49.
    speed = static_cast<float>(Random::Range(30, 50));
    Shot(point.get());
    AudioShoot();
    if (effect) StartRoutine(HideEffect(0.0f));
}

void MachineManager::HwachaAttack() {
    if (!NearestEnemy()) return;
    if (!InReach()) {
        // Losing reach ends the burst, so the next one starts again with all six volleys.
        numberHawcha = 0;
        StartRoutine(DriveHwacha());
        return;
    }
    numberHawcha += 1;
    if (numberHawcha > kHwachaVolleys) {
        numberHawcha = 0;
        // The restart cuts off no rocket: a volley's rockets go at 0, 0.2, 0.4 and 0.6 s and the
        // reload at 0.8 s, while this call comes 1 s after the sixth volley. The next burst waits
        // `time` seconds.
        RestartBurst(&MachineManager::HwachaAttack, 1.0f);
        return;
    }
    speed = static_cast<float>(Random::Range(30, 40));
    if (arow1) arow1->SetActive(false);
    Shot(point.get());
    AudioShoot();
    // Each rocket sets the timer for the next, and the last one sets the reload, so a CancelInvoke
    // midway drops the rest of the volley.
    Invoke(&MachineManager::HwachaRocket2, kRocketGap);
}

void MachineManager::HwachaRocket2() {
    if (arow2) arow2->SetActive(false);
    Shot(point2.get());
    Invoke(&MachineManager::HwachaRocket3, kRocketGap);
}

void MachineManager::HwachaRocket3() {
    if (arow3) arow3->SetActive(false);
    Shot(point3.get());
    Invoke(&MachineManager::HwachaRocket4, kRocketGap);
}

void MachineManager::HwachaRocket4() {
    if (arow4) arow4->SetActive(false);
    Shot(point4.get());
    Invoke(&MachineManager::HwachaReload, kRocketGap);
}

void MachineManager::HwachaReload() {
    for (Ref<GameObject>* a : {&arow1, &arow2, &arow3, &arow4})
        if (*a) (*a)->SetActive(true);
}

void MachineManager::PanzerAttack() {
    if (!NearestEnemy()) return;
    if (!InReach()) {
        StartRoutine(DrivePanzer());
        return;
    }
    PlayShotAnimation(kShotState);
    StartRoutine(StopAnimator(0.0f));
    if (effect) effect->SetActive(true);
    Shot(point.get());
    AudioPanShoot();
    if (effect) StartRoutine(HideEffect(0.0f));
}

void MachineManager::TerminatorAttack() {
    if (!NearestEnemy()) return;
    if (!InReach()) {
        StartRoutine(DrivePanzer());
        return;
    }
    PlayShotAnimation(kShotState);
    numBullet += 1;
    if (numBullet > kTerminatorShots) {
        // Nine counters from the burst may still be running; CancelInvoke leaves routines alone,
        // so they still switch off the animator this tenth call has just started.
        RestartBurst(&MachineManager::TerminatorAttack, 0.1f);
        numBullet = 0;
        return;
    }
    StartRoutine(StopAnimator(0.0f));
    if (effect) effect->SetActive(true);
    Shot(point.get());
    AudioPanShoot();
    if (effect) StartRoutine(HideEffect(0.0f));
}

void MachineManager::ActionAnim() {
    // The drone's and the robot's trigger runs in their walk and hover clips: they fire only
    // at an enemy in a running battle.
    const bool selfMoving =
        itemTypeMachine == MachineType::Drone || itemTypeMachine == MachineType::RobotBom;
    if (selfMoving) {
        GameManager* gm = GameManager::Instance;
        if (isDie || !Enemy || !gm || !gm->isBattle) return;
    }
    if (bulletTre) bulletTre->SetActive(false);
    Shot(point.get());
}

// ---- sound ----

void MachineManager::AudioShoot() {
    if (GameData::SoundOn() && audioShoot) audioShoot->Play();
    // Shown whether or not sound is on.
    if (isCanon && point) SpawnEffect(effectCopy, point->position());
}

void MachineManager::AudioPanShoot() {
    if (!GameData::SoundOn() || !audioShoot) return;
    // Shooting and driving share one audio source, so each sets its own clip before playing.
    audioShoot->clip = panzerShoot;
    audioShoot->Play();
}

void MachineManager::AudioPanMove() {
    if (!GameData::SoundOn() || !audioShoot) return;
    audioShoot->clip = panzerMove;
    audioShoot->Play();
}

void MachineManager::SpawnEffect(const Template* effectTemplate, Vector3 position) {
    ProjectileHit::SpawnEffect(effectTemplate, position, kEffectSeconds);
}

// ---- removal ----

void MachineManager::OnDestroy() {
    if (GameManager* gm = GameManager::Instance) {
        // The stored callback holds this machine's pointer, so it must be gone before the machine
        // is. Clearing both sides works even if isLeft has changed since Start.
        gm->m_StartAction_L.Remove(this);
        gm->m_StartAction_R.Remove(this);
    }
    // A scene that goes takes its counts with it.
    if (!counted_ || World::Current().unloadingScene()) return;
    // Cleared before the count is taken off, so one machine is subtracted from its side once at
    // most.
    counted_ = false;
    if (GameController* gc = GameController::Instance) {
        if (isLeft) {
            gc->minus_Left(gameObject(), 1);
        } else {
            gc->minus_Right(gameObject(), 1);
        }
    }
}

}  // namespace rf
