#include "game/core/AudioManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/content/CoreSounds.h"
#include "game/core/GameData.h"
#include "game/services/Vibration.h"

namespace rf {
namespace {

// Stops `voice` and plays `clip` on it from the start, or leaves it muted when `play` is false.
void Restart(AudioSource* voice, const std::shared_ptr<AudioClip>& clip, bool play, bool loop,
             float volume) {
    if (!voice) return;
    voice->Stop();
    if (play) {
        voice->clip = clip;
        voice->loop = loop;
        voice->mute = false;
        voice->volume = volume;
        voice->Play();
    } else {
        voice->mute = true;
    }
}

}  // namespace

void AudioManager::PlaySoundFX(const std::shared_ptr<AudioClip>& clip) {
    if (!GameData::SoundOn() || !clip) return;
    // The length is read afresh at each step.
    for (std::size_t i = 0; i < listFxSound.size(); ++i) {
        AudioSource* voice = listFxSound[i];
        if (!voice || voice->isPlaying()) continue;
        voice->volume = kEffectVolume;
        voice->PlayOneShot(clip);
        return;
    }
}

void AudioManager::PlaySound_Drop(AudioSource* voice, const std::shared_ptr<AudioClip>& clip) {
    Restart(voice, clip, GameData::SoundOn(), false, kDropVolume);
}

void AudioManager::PlayWalk(AudioSource* voice, const std::shared_ptr<AudioClip>& clip, bool on) {
    Restart(voice, clip, voice && GameData::SoundOn() && on, true, kWalkVolume);
}

void AudioManager::Vib() {
    if (GameData::SoundOn()) Vibration::Vibrate(kVibrationMs);
}

void AudioManager::RegisterTemplate(TemplateRegistry& templates) {
    // Synthesized once; every scene's audio object shares the clips.
    auto sounds = std::make_shared<CoreSounds>(CoreSounds::Make());
    templates.Register(kTemplate, [sounds] {
        GameObject* go = GameObject::Create(kTemplate);
        auto* audio = go->AddComponent<AudioManager>();
        auto voice = [go](const std::string& name) {
            GameObject* v = GameObject::Create(name);
            v->transform()->SetParent(go->transform(), false);
            return v->AddComponent<AudioSource>();
        };
        audio->audioRagdoll = voice("audioRagdoll");
        audio->audioAndroid = voice("audioAndroid");
        audio->audioBambo = voice("audioBambo");
        audio->wRagdoll = voice("wRagdoll");
        audio->wAndroid = voice("wAndroid");
        audio->wBambo = voice("wBambo");
        audio->hRagdoll = voice("hRagdoll");
        audio->hAndroid = voice("hAndroid");
        audio->hBambo = voice("hBambo");
        for (int i = 0; i < kPoolVoices; ++i)
            audio->listFxSound.push_back(voice("fx" + std::to_string(i)));

        audio->pressBattle = sounds->pressBattle;
        audio->dropCharacterItem = sounds->dropCharacterItem;
        audio->itemUser = sounds->itemUser;
        audio->keyButton = sounds->keyButton;
        audio->dropPeople = sounds->dropPeople;
        audio->dropAndroid = sounds->dropAndroid;
        audio->dropBambo = sounds->dropBambo;
        audio->walkRagdoll = sounds->walkRagdoll;
        audio->walkBambo = sounds->walkBambo;
        audio->walkAndroid = sounds->walkAndroid;
        audio->hitRagdoll = sounds->hitRagdoll;
        audio->hitBambo = sounds->hitBambo;
        audio->hitAndroid = sounds->hitAndroid;
        return go;
    });
}

}  // namespace rf
