/*
 * Holds at most one enemy fighter under the book's spell. A repeating search picks the target,
 * Update casts on it once, LateUpdate keeps the book floating before its holder, and OnDisable
 * undoes the cast. `isMagic` means the present target has been dealt with, and it falls back to
 * false when that target dies or vanishes, which lets the search choose again.
 */
#include "game/weapons/magic/BookMagic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/AudioManager.h"
#include "game/core/GameTags.h"
#include "game/fighter/CharacterController.h"
#include "game/weapons/magic/BattleStart.h"

namespace rf {
namespace {

// A target that died is as good as gone: its object stays 4 s to fall, but nobody converts it.
bool Gone(const Ref<CharacterController>& target) {
    return !target || target->isDie;
}

}  // namespace

void BookMagic::OnEnable() {
    holder_ = GetComponentInParent<CharacterController>();
    BattleStart::Join(this, isLeft ? BattleStart::Lists::Left : BattleStart::Lists::Right,
                      [this] { Battle(); });
}

void BookMagic::Battle() {
    // Both sides' lists and a restart can fire it again: one search timer is enough.
    if (searching_) return;
    searching_ = true;
    InvokeRepeating(&BookMagic::FindEnemyGame, kFirstSearch, kSearchPeriod);
}

void BookMagic::FindEnemyGame() {
    if (isMagic || !Gone(enemyList2)) return;
    enemyList2 = {};
    enemyList.clear();
    for (GameObject* go :
         GameObject::FindGameObjectsWithTag(isLeft ? GameTags::Team_R : GameTags::Team_L))
        enemyList.emplace_back(go);
    // Takes the first living fighter in the order the tag search returns, not the nearest.
    for (const Ref<GameObject>& go : enemyList) {
        auto* fighter = go->GetComponent<CharacterController>();
        if (fighter && !fighter->isDie) {
            enemyList2 = fighter;
            return;
        }
    }
    // Nothing but the dead (or pets): the holder walks on.
    enemyList.clear();
}

void BookMagic::Update() {
    if (Gone(enemyList2)) {
        isMagic = false;
        return;
    }
    if (isMagic) return;
    CharacterController* t = enemyList2.get();
    // A fighter already flagged gets no cast, yet `isMagic` is still set below, so it is not tried
    // again each frame.
    if (!t->isBookMagic) {
        if (GameObject* aura = t->Effect1.get()) aura->SetActive(true);
        if (isLeft) {
            t->Magic_Right();
        } else {
            t->Magic_Left();
        }
        if (castClip)
            if (AudioManager* a = GameObject::FindObjectOfType<AudioManager>())
                a->PlaySoundFX(castClip);
    }
    isMagic = true;
}

// Runs after the frame's Update calls, so the book is placed from where they left the chest.
void BookMagic::LateUpdate() {
    CharacterController* h = holder_.get();
    Rigidbody2D* chest = h ? h->Body2.get() : nullptr;
    if (!chest) return;
    Vector3 at = chest->transform()->position();
    const float facing = h->isFaceR ? 1.0f : -1.0f;
    at.x += facing * kHoldAhead;
    at.y += kHoldUp + kBob * std::sin(Time::time * kBobSpeed);
    transform()->SetPosition(at);
    Vector3 scale = transform()->localScale();
    // The absolute value makes this repeatable: a scale of -2 facing left stays -2 instead of
    // flipping every frame.
    transform()->SetLocalScale({std::abs(scale.x) * facing, scale.y, scale.z});
}

void BookMagic::OnDisable() {
    BattleStart::Leave(this);
    CancelInvoke(&BookMagic::FindEnemyGame);
    // Lets Battle arm a new search when the object is enabled again.
    searching_ = false;
    CharacterController* t = enemyList2.get();
    // Saved before the fields are cleared, because the undo below depends on it.
    const bool cast = isMagic;
    enemyList2 = {};
    isMagic = false;
    enemyList.clear();
    if (!t || !cast || t->isBookMagic) return;
    // The opposite call to the one in Update: a left book cast Magic_Right, so it undoes with
    // Magic_Left.
    if (isLeft) {
        t->Magic_Left();
    } else {
        t->Magic_Right();
    }
    if (GameObject* aura = t->Effect1.get()) aura->SetActive(false);
}

}  // namespace rf
