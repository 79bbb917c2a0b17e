#include "game/content/EffectSound.h"

#include "engine/core/GameObject.h"
#include "game/core/AudioManager.h"

namespace rf {

void EffectSound::Start() {
    if (AudioManager* a = GameObject::FindObjectOfType<AudioManager>()) a->PlaySoundFX(clip);
}

}  // namespace rf
