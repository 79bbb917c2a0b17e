#include "game/items/StabbingManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/items/BladeHit.h"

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

void StabbingManager::SpawnEffect(const Template* effect, Vector3 position) {
    if (!effect) return;
    if (GameObject* copy = Instantiate(effect, position, Quaternion::identity()))
        Destroy(copy, kEffectSeconds);
}

void StabbingManager::SpawnEffectRed(const Template* effect, Vector3 position) {
    if (number > 1) return;
    if (effect)
        if (GameObject* copy = Instantiate(effect, position, Quaternion::identity()))
            Destroy(copy, kRedEffectSeconds);
    ++number;
}

void StabbingManager::CountedEffect(Vector3 at) {
    if (itemTypeStabbing != StabbingType::Yamato && itemTypeStabbing != StabbingType::Guitar)
        return;
    ++numberEffect;
    if (numberEffect <= 2) {
        SpawnEffect(Ef_Yamato, at);
    } else if (numberEffect >= 9) {
        numberEffect = 0;
    }
}

void StabbingManager::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !Held()) return;
    GameObject* touched = other->gameObject();
    if (!touched) return;
    Vector3 at = touched->transform()->position();
    BladeHit::Strike(touched, BladeHit::All, {damge_Min, damge_Max, force}, damge,
                     [&](BladeHit::Receiver r) {
                         if (r == BladeHit::Tower) return;
                         // The ice blade freezes the fighter it cuts.
                         if (r == BladeHit::BodyPart && itemTypeStabbing == StabbingType::ICE)
                             if (auto* b = touched->GetComponent<Blance>())
                                 if (CharacterController* owner = b->player.get())
                                     owner->ICE_Attack();
                         CountedEffect(at);
                     });
    if (itemTypeStabbing == StabbingType::RedCrow) SpawnEffectRed(Ef_Yamato, at);
}

void StabbingManager::OnTriggerExit2D(Collider2D*) {
    number = 0;
}

void StabbingManager::OnCollisionEnter2D(const Collision2D& collision) {
    if (!Held()) return;
    GameObject* touched = collision.gameObject();
    if (!touched) return;
    const BladeHit::Damage d{damge_Min, damge_Max, force};
    if (touched->GetComponent<IBodyPartDamage>()) {
        auto* b = touched->GetComponent<Blance>();
        CharacterController* owner = b ? b->player.get() : nullptr;
        if (owner && owner->isPlayer_Left != isLeft)
            BladeHit::Strike(touched, BladeHit::BodyPart, d, damge);
    }
    BladeHit::Strike(touched, BladeHit::Tower, d, damge);
}

}  // namespace rf
