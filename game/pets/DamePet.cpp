#include "game/pets/DamePet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/core/GameTags.h"
#include "game/pets/PetManager.h"
#include "game/pets/WheelDucati.h"
#include "game/sandbox/GameManager.h"

namespace rf {
namespace {

constexpr float kResume = 1.0f;
constexpr float kRun = 1.0f;
constexpr int kRunBackWheels = 100;
constexpr int kRunOnWheels = -300;
constexpr float kRunBackSpeed = -2.0f;
constexpr float kRunOnSpeed = 3.0f;

bool WalkingMount(PetType t) {
    return t == PetType::Horse || t == PetType::Camel || t == PetType::Elephants ||
           t == PetType::Reindeer;
}

bool Battling() {
    GameManager* gm = GameManager::Instance;
    return gm && gm->isBattle;
}

}  // namespace

void DamePet::TakeDamage(int damage) {
    if (!Battling()) return;
    PetManager* owner = pet.get();
    if (owner && WalkingMount(owner->itemTypePet) && numAtk == 0) {
        SetAnimation(anim.get(), PetManager::kHurt, true);
        Invoke(&DamePet::ResumeAction, kResume);
        numAtk = 1;
    }
    Healthy -= damage;
    if (Healthy < 0 && owner) owner->DestroyMachine();
}

void DamePet::ResumeAction() {
    if (PetManager* owner = pet.get()) {
        PetType t = owner->itemTypePet;
        if (t == PetType::Horse || t == PetType::Camel || t == PetType::Reindeer)
            owner->Action_Horse();
        if (t == PetType::Elephants) owner->Action_Elephan();
    }
    numAtk = 0;
}

void DamePet::SetAnimation(SkeletonAnimation* animation, const char* name, bool loop) {
    if (animation) animation->SetAnimation(1, name, loop);
}

namespace {

// The tag of what was touched is read off the other collider's object, as a body part reads
// it: a mount's part sits under a root that bears the mount's own tag.
bool Tagged(const Collision2D& collision, const std::string& tag) {
    const GameObject* other = collision.colliderObject();
    return other && other->CompareTag(tag);
}

}  // namespace

void DamePet::OnCollisionEnter2D(const Collision2D& collision) {
    if (isEle && Tagged(collision, isLeft ? GameTags::ElephantHit_L : GameTags::ElephantHit_R))
        TakeDamage(kElephantTouch);
}

void DamePet::OnCollisionStay2D(const Collision2D& collision) {
    if (isCar && Tagged(collision, isLeft ? GameTags::CarHit_L : GameTags::CarHit_R))
        TakeDamage(kCarStay);
}

void DamePet::Attack() {
    for (WheelDucati* w : {wheel_F.get(), wheel_A.get()})
        if (w) w->speed = kRunBackWheels;
    if (PetManager* owner = pet.get()) {
        owner->speedMove = kRunBackSpeed;
        owner->isAttackDucati = true;
    }
    Invoke(&DamePet::ReturnAtk, kRun);
}

void DamePet::ReturnAtk() {
    for (WheelDucati* w : {wheel_F.get(), wheel_A.get()})
        if (w) w->speed = kRunOnWheels;
    if (PetManager* owner = pet.get()) {
        owner->isAttackDucati = false;
        owner->speedMove = kRunOnSpeed;
    }
}

}  // namespace rf
