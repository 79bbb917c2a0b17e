#include "game/hazards/TrapColider.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "game/core/GameData.h"
#include "game/fighter/IBodyPartDamage.h"

namespace rf {

void TrapColider::OnCollisionEnter2D(const Collision2D& collision) {
    // The first part caught is the one it keeps, even when two touched in one step.
    if (snapped_) return;
    GameObject* other = collision.gameObject();
    auto* part = other ? other->GetComponent<IBodyPartDamage>() : nullptr;
    if (!part) return;
    snapped_ = true;
    part->TakeDamage(damage, force);
    if (Animation* a = anim.get()) a->SetEnabled(true);
    transform()->SetParent(other->transform(), true);
    if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    if (auto* rb = GetComponent<Rigidbody2D>()) {
        rb->SetIsKinematic(true);
        rb->SetGravityScale(0.0f);
    }
    AudioOn();
}

void TrapColider::AudioOn() {
    // The snap obeys the sound switch like every other effect.
    if (AudioSource* a = adio.get(); a && GameData::SoundOn()) a->Play();
}

}  // namespace rf
