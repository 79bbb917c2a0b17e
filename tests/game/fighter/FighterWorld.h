#pragma once
// A world with the game's tags and layers, the fighter templates and effects, the audio object,
// the play field's lists and counts, and a flat ground: fighters placed here stand on real
// physics. Frames run at 1/60 s.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "game/content/FighterBuilder.h"
#include "game/content/FighterScenes.h"
#include "game/core/AudioManager.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/fighter/Blance.h"
#include "game/fighter/CharacterController.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace rf::test {

// Counts the clips that reach the device, by name.
class CountingAudio : public AudioBackend {
  public:
    std::vector<std::string> played;
    std::int64_t Play(const AudioClip& clip, float, bool) override {
        played.push_back(clip.name());
        return static_cast<std::int64_t>(played.size());
    }
    int Count(const std::shared_ptr<AudioClip>& clip) const {
        int n = 0;
        for (const std::string& p : played)
            n += clip && p == clip->name() ? 1 : 0;
        return n;
    }
};

class FighterWorld : public TestWorld {
  protected:
    TempDir dir;
    std::string savedPath;
    CountingAudio* audio = nullptr;

    void SetUp() override {
        TestWorld::SetUp();
        // Stored settings (the sound switch) in a folder of this test's own.
        savedPath = Application::dataPath;
        Application::dataPath = dir.path();
        auto backend = std::make_unique<CountingAudio>();
        audio = backend.get();
        AudioSystem::Get().SetBackend(std::move(backend));
        GameTags::Declare();
        GameLayers::Declare();
        GameLayers::SetUpCollisions();
        FighterBuilder::RegisterTemplates(world.templates());
        AudioManager::RegisterTemplate(world.templates());
        BuildDeferred([] {
            FighterScenes::Field(40.0f, 16.0f);
            FighterScenes::PlayField();
        });
    }

    void TearDown() override {
        TestWorld::TearDown();
        Application::dataPath = savedPath;
    }

    GameManager& gm() { return *GameManager::Instance; }
    AudioManager& sounds() { return *AudioManager::Instance; }
    GameController& gc() { return *GameController::Instance; }

    CharacterController* Place(FighterKind kind, bool left, float x) {
        GameObject* f = FighterScenes::Place(kind, left, x);
        return f ? f->GetComponent<CharacterController>() : nullptr;
    }
    static Blance* Part(CharacterController* f, BodyPart p) {
        return CharacterController::PartOf(f->Parts()[static_cast<int>(p)]);
    }
    // The largest tilt of any attached part from its balance target, degrees.
    static float WorstTilt(CharacterController* f) {
        float worst = 0.0f;
        for (Rigidbody2D* rb : f->Parts()) {
            if (!rb || !rb->gameObject()->activeInHierarchy()) continue;
            Blance* b = CharacterController::PartOf(rb);
            float d = std::fabs(std::remainder(rb->rotation() - b->targetRotation, 360.0f));
            worst = std::max(worst, d);
        }
        return worst;
    }
    // The health left in all of a fighter's parts.
    static float Health(CharacterController* f) {
        float sum = 0.0f;
        for (Rigidbody2D* rb : f->Parts())
            if (Blance* b = rb ? CharacterController::PartOf(rb) : nullptr) sum += b->healthy;
        return sum;
    }
    // Height of the head above the ground.
    static float HeadHeight(CharacterController* f) { return f->Head->position().y; }
};

}  // namespace rf::test
