// The free pets' walking attack steps, their animation-event handlers, the shots and the
// legacy-animated kinds' walks and lunge.

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/core/GameLayers.h"
#include "game/core/Kinds.h"
#include "game/pets/PetManager.h"
#include "game/weapons/projectiles/Projectile.h"

namespace rf {
namespace {

constexpr float kFar = 600.0f;
// How far short of a ridden mount's boarding area ahead another ridden mount halts: the walking
// mounts a little short, so the riders' fists meet; the elephant and the car press into the
// body behind it (the area stands 0.6 out).
constexpr float kMountGap = 0.3f;
constexpr float kRamGap = -0.7f;
constexpr float kLowerDragon = 18.0f;
constexpr float kLowerWolf = 6.0f;
constexpr float kLowerSaber = 7.0f;
constexpr float kLowerKingKong = 30.0f;
constexpr float kLowerTiger = 20.0f;
constexpr float kLowerToilet = 18.0f;
constexpr float kKingKongShot = 50.0f;
constexpr float kToiletShot = 100.0f;
constexpr float kResume = 1.0f;
constexpr float kJump = 1.0f;
// The root's mass through a lunge. The push (700 over one step) on a root of no mass at all
// flings it off the field; on this one it leaps some 15 to 20 units, onto what it saw.
constexpr float kLungeMass = 0.7f;

// The up vector turned counter-clockwise by `degrees`.
Vector2 Up(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}

}  // namespace

float PetManager::DriveDistance() const {
    RaycastHit2D hit = LookHit(0);
    if (!hit) return -1.0f;
    const Rigidbody2D* body = hit.rigidbody();
    const PetManager* other = body ? body->GetComponent<PetManager>() : nullptr;
    if (!other || other == this || !Kind(other->itemTypePet).ridden) return hit.distance;
    // What the look meets of a mount is its boarding area, which stands out past its body.
    const bool rams = itemTypePet == PetType::Elephants || itemTypePet == PetType::Car;
    const float near = itemTypePet == PetType::Elephants ? kDriveNearElephant : kDriveNear;
    return hit.distance + near - (rams ? kRamGap : kMountGap);
}

RaycastHit2D PetManager::LookHit(int child) const {
    Transform* from = Child(child);
    if (!from) return {};
    Vector3 o = from->position();
    return Physics2D::Linecast({o.x, o.y}, {o.x + static_cast<float>(a * i), o.y}, layer);
}

float PetManager::LookAhead(int child) const {
    RaycastHit2D hit = LookHit(child);
    return hit ? hit.distance : -1.0f;
}

void PetManager::ShowEffect(bool on) {
    if (GameObject* fx = effect_Fire.get()) fx->SetActive(on);
}

// ---- walking attack steps ----

void PetManager::WalkingStep(float lower) {
    const bool dragon = itemTypePet == PetType::Dragon;
    const bool tiger = itemTypePet == PetType::Tiger;
    const bool kong = itemTypePet == PetType::KingKong;
    SkeletonAnimation* skeleton = kong ? animKingKong.get() : anim.get();
    float d = LookAhead(1);
    if (d >= 0.0f) {
        if (!tiger && !kong) ShowEffect(false);
        if (d > lower && d < 600.0f) {
            if (tiger) ShowEffect(false);
            StartMove();
            SetAnimation(skeleton, kWalk, true);
            IndexAudio = 0;
            AudioPanMove();
            return;
        }
        if (tiger) {
            Pounce();
        } else {
            SetAnimation(skeleton, kAttack, false);
            StopMoving();
        }
        return;
    }
    if (dragon) {
        FindEnemyGame();
        ShowEffect(false);
    } else if (kong) {
        FindEnemyGame();
    } else {
        ShowEffect(false);
        FindEnemyGame();
    }
    SetAnimation(skeleton, kSearch, true);
    StopMoving();
}

void PetManager::Pounce() {
    ShowEffect(true);
    float angle;
    if (a == 1) {
        SetAnimation(anim.get(), kPounceRight, true);
        foce = -500000;
        angle = 40.0f;
    } else {
        foce = 150000;
        SetAnimation(anim.get(), kPounceLeft, true);
        angle = 45.0f;
    }
    if (Rigidbody2D* body = rb.get()) body->AddForce(Up(angle) * static_cast<float>(foce));
    StopMoving();
}

void PetManager::Action_Dragon() {
    WalkingStep(kLowerDragon);
}
void PetManager::Action_Wolf() {
    WalkingStep(kLowerWolf);
}
void PetManager::Action_Saber() {
    WalkingStep(kLowerSaber);
}
void PetManager::Action_KingKong() {
    WalkingStep(kLowerKingKong);
}
void PetManager::Action_Tiger() {
    WalkingStep(kLowerTiger);
}

void PetManager::ResumeAction() {
    switch (itemTypePet) {
        case PetType::Wolf:
        case PetType::Fish:
            Action_Wolf();
            break;
        case PetType::Saber:
            Action_Saber();
            break;
        case PetType::Tiger:
            Action_Tiger();
            break;
        default:
            numAtk = 0;
            return;
    }
    // A hurt that cut an attack short lost its re-arm event, and the strike had cancelled the
    // step: unless the step just attacked again, the pet takes up its step, or it would stand
    // there for good.
    if (armed_ && !IsInvoking(KindStep()) && !Attacking()) ArmStep();
    numAtk = 0;
}

bool PetManager::Attacking() const {
    const TrackEntry* e = anim ? anim->GetCurrent(1) : nullptr;
    if (!e || e->complete) return false;
    const std::string& n = e->animationName;
    return n == kAttack || n == kPounceRight || n == kPounceLeft;
}

// ---- animation events ----

void PetManager::Strike(bool showEffect) {
    IndexAudio = 1;
    AudioAttack();
    ShowEffect(showEffect);
    CancelInvoke();
}

void PetManager::Rearm(bool showEffect) {
    ShowEffect(showEffect);
    ArmStep();
}

void PetManager::AnimEvent(const std::string& eventName) {
    if (isDie) return;
    const bool first = eventName == eventNameDragon;
    const bool second = eventName == eventNameDragon2;
    switch (itemTypePet) {
        case PetType::Dragon:
        case PetType::Wolf:
        case PetType::Saber:
        case PetType::Tiger:
        case PetType::Fish:
            if (first) Strike(true);
            if (second) Rearm(false);
            break;
        case PetType::KingKong:
            if (first) {
                IndexAudio = 1;
                AudioAttack();
                ShowEffect(false);
                ShootProjectile();
                CancelInvoke();
            }
            if (second) Rearm(true);
            break;
        case PetType::Eagle:
            if (second) Strike(true);
            if (first) Rearm(false);
            break;
        case PetType::Bee:
            if (first) Strike(true);
            if (second) {
                ShowEffect(false);
                StartRoutine(BeeRetreat(1.0f));
            }
            break;
        default:
            break;
    }
}

// ---- shots ----

void PetManager::Shoot(float speed, int muzzles) {
    int own = gameObject()->layer;
    const Template* shot = nullptr;
    float v = 0.0f;
    if (own == LayerMask::NameToLayer(GameLayers::Fighter_L)) {
        shot = bulletPrefab_L;
        v = speed;
    } else if (own == LayerMask::NameToLayer(GameLayers::Fighter_R)) {
        shot = bulletPrefab_R;
        v = -speed;
    } else {
        return;
    }
    const Ref<Transform>* points[] = {&bulletSpawnPoint, &bulletSpawnPoint2, &bulletSpawnPoint3};
    for (int k = 0; k < muzzles; ++k) {
        Transform* muzzle = points[k]->get();
        if (!muzzle) continue;
        Vector3 right = muzzle->right();
        Projectile::Launch(shot, muzzle->position(), Quaternion::identity(),
                           Vector2{right.x, right.y} * v, parent ? parent->gameObject() : nullptr);
    }
}

void PetManager::ShootProjectile() {
    Shoot(kKingKongShot, 1);
}

void PetManager::ShootOne() {
    if (enemyList.empty()) return;
    Shoot(kToiletShot, 1);
}

void PetManager::ShootThree() {
    if (enemyList.empty()) return;
    Shoot(kToiletShot, 3);
}

// ---- the legacy-animated kinds' walks ----

void PetManager::Action_Walk() {
    float d = LookAhead(1);
    if (d >= 0.0f && d > kLowerToilet && d < kFar) {
        StartMove();
        IndexAudio = 0;
        FindEnemyGame();
        AudioPanMove();
        return;
    }
    FindEnemyGame();
    StopMoving();
}

void PetManager::Action_Lunge() {
    float d = LookAhead(1);
    if (d >= 0.0f && d > kLowerToilet && d < kFar) {
        StartMove();
        IndexAudio = 0;
        FindEnemyGame();
        return;
    }
    if (d >= 0.0f) {
        int facing = a;
        OnRbJump();
        float angle;
        if (facing == 1) {
            foce = -700;
            angle = 70.0f;
        } else {
            foce = 700;
            angle = 110.0f;
        }
        if (Rigidbody2D* body = rb.get()) body->AddForce(Up(angle) * static_cast<float>(foce));
    }
    FindEnemyGame();
    StopMoving();
}

void PetManager::OnRbJump() {
    if (Rigidbody2D* body = parentRb2d.get()) {
        // The mass it had before its first lunge comes back, not a fixed one.
        if (!IsInvoking(&PetManager::OffRbJump)) ownMass_ = body->mass();
        body->SetMass(kLungeMass);
    }
    CancelInvoke(&PetManager::OffRbJump);
    Invoke(&PetManager::OffRbJump, kJump);
}

void PetManager::OffRbJump() {
    if (Rigidbody2D* body = parentRb2d.get()) body->SetMass(ownMass_);
}

}  // namespace rf
