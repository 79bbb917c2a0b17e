#include "game/items/StabbingManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/time/Random.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/modes/endless/ITowerDamage.h"
#include "game/pets/IMachineDamage.h"
#include "game/pets/IPetDamage.h"
#include "game/pets/IPetPartDamage.h"

namespace rf {

void StabbingManager::Start() {
    RemoveUnpickedAfter(kUnpickedLifetime);
    isSound = true;
}

void StabbingManager::StabbAudioAtk() {
    if (isSound && GameData::SoundOn() && audio) audio->Play();
}

void StabbingManager::StabbAudioOff() {
    isSound = false;
    if (audio) audio->Stop();
}

bool StabbingManager::Held() const {
    int layer = gameObject()->layer;
    return layer == GameLayers::kWeapon_L || layer == GameLayers::kWeapon_R;
}

int StabbingManager::Draw() {
    damge = Random::Range(damge_Min, damge_Max);
    return damge;
}

void StabbingManager::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !Held()) return;
    GameObject* touched = other->gameObject();
    if (!touched) return;
    if (auto* part = touched->GetComponent<IBodyPartDamage>()) {
        part->TakeDamage_Stab(Draw(), force);
        // The ice blade freezes the fighter it cuts.
        if (itemTypeStabbing == StabbingType::ICE)
            if (auto* b = touched->GetComponent<Blance>())
                if (CharacterController* owner = b->player.get()) owner->ICE_Attack();
    }
    if (auto* m = touched->GetComponent<IMachineDamage>()) m->TakeDamage(Draw());
    if (auto* p = touched->GetComponent<IPetDamage>()) p->TakeDamage(Draw());
    if (auto* p = touched->GetComponent<IPetPartDamage>()) p->TakeDamage(Draw());
    if (auto* t = touched->GetComponent<ITowerDamage>()) t->TakeDamage(Draw());
}

void StabbingManager::OnCollisionEnter2D(const Collision2D& collision) {
    if (!Held()) return;
    GameObject* touched = collision.gameObject();
    if (!touched) return;
    if (auto* part = touched->GetComponent<IBodyPartDamage>()) {
        auto* b = touched->GetComponent<Blance>();
        CharacterController* owner = b ? b->player.get() : nullptr;
        if (owner && owner->isPlayer_Left != isLeft) part->TakeDamage_Stab(Draw(), force);
    }
    if (auto* t = touched->GetComponent<ITowerDamage>()) t->TakeDamage(Draw());
}

}  // namespace rf
