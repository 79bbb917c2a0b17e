// A pet's hurt reaction and its death by kind.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/fighter/CharacterController.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetStrike.h"
#include "game/weapons/projectiles/ProjectileHit.h"

namespace rf {
namespace {

// Turns damage into lost health, a hurt reaction for the walking kinds, and a death that differs
// by kind. TakeDamage hands over to DestroyMachine once health drops below zero; DestroyEale is a
// separate death that leaves the body free to move. Both deaths stop routines and pending calls
// before scheduling removal of the root, which is the parent's object or, without a parent, the
// pet's own. isDie closes the path, so a dead pet ignores further hits.
constexpr float kResume = 1.0f;
constexpr float kRemoval = 1.0f;
constexpr float kToppingLife = 1.0f;

bool Walker(PetType t) {
    return t == PetType::Wolf || t == PetType::Saber || t == PetType::Tiger || t == PetType::Fish;
}

}  // namespace

void PetManager::TakeDamage(int damage) {
    if (isDie) return;
    // While numAtk is nonzero, further hits lower Healthy without restarting the animation or the
    // resume timer.
    if (Walker(itemTypePet) && numAtk == 0) {
        SetAnimation(anim.get(), kHurt, true);
        Invoke(&PetManager::ResumeAction, kResume);
        numAtk = 1;
    }
    Healthy -= damage;
    // Zero health still lives: with Healthy 10, a hit of 10 leaves 0, and a further hit of 1 gives
    // -1 and death.
    if (Healthy < 0) {
        DestroyMachine();
        isDie = true;
    }
}

void PetManager::DestroyMachine() {
    if (isDie) return;
    const bool wheeled = itemTypePet == PetType::Ducati || itemTypePet == PetType::Car;
    if (!wheeled) AudioDie();
    StopAll();
    // Cancelling has to come before the switch, because the toilets schedule RemoveDead there and
    // a later CancelInvoke would drop it and leave the root standing.
    CancelInvoke();
    GameObject* root = parent ? parent->gameObject() : gameObject();
    switch (itemTypePet) {
        case PetType::Toilet_1:
        case PetType::Toilet_3:
            if (Animation* clips = animToilet.get()) {
                clips->Rewind();
                PlayClip(clips, kDie);
            }
            Invoke(&PetManager::RemoveDead, kRemoval);
            break;
        case PetType::Kamikaze:
            DestroyWithEffect();
            break;
        default:
            Destroy(root, kRemoval);
            if (!wheeled) SetAnimation(anim.get(), kDie, false);
            break;
    }
    ShowEffect(false);
    if (itemTypePet != PetType::Tiger)
        if (Rigidbody2D* body = root->GetComponent<Rigidbody2D>()) {
            body->SetIsKinematic(true);
            body->SetConstraints(FreezeAll);
        }
    if (CharacterController* rider = player.get()) rider->OutThu();
    isDie = true;
    if (wheeled) {
        Destroy(root);
        Spawn_Topping(effect_Topping);
    }
}

void PetManager::DestroyEale() {
    if (isDie) return;
    AudioDie();
    StopAll();
    CancelInvoke();
    ShowEffect(false);
    SetAnimation(anim.get(), kDie, false);
    GameObject* root = parent ? parent->gameObject() : gameObject();
    Destroy(root, kRemoval);
    // Start froze the flyers' body; lifting the constraints lets physics move it during the second
    // before removal.
    if (Rigidbody2D* body = root->GetComponent<Rigidbody2D>()) body->SetConstraints(None);
    isDie = true;
}

void PetManager::RemoveDead() {
    Destroy(parent ? parent->gameObject() : gameObject());
}

void PetManager::Spawn_Topping(const Template* effect) {
    ProjectileHit::SpawnEffect(effect, transform()->position(), kToppingLife);
}

void PetManager::DestroyWithEffect() {
    // The Kamikaze's charge goes off where it dies.
    if (auto* charge = GetComponent<PetStrike>()) charge->Blast(transform()->position());
    Destroy(parent ? parent->gameObject() : gameObject());
    Spawn_Topping(effect_Topping);
}

}  // namespace rf
