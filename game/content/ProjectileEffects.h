#pragma once
// The effects of the shots, drawn with the particle system, each with its sound:
//
//   ProjectileSpark    sparks where a bullet strikes something hard (the impact tag)
//   ProjectileBlast    the explosion of rockets and toilet shots: fire, smoke, a bang
//   FighterFire        the fire a burning bottle hangs on a fighter's head and torso, for good
//   ElectricShock      the crackle of a tesla hit on a body part, for good once switched on
//   MagicTopping       the sprinkles a magic shot leaves on a body part; gone after 2 s

#include "engine/audio/Synth.h"
#include "engine/render/ParticleSystem.h"

namespace rf {

class GameObject;
class TemplateRegistry;

class ProjectileEffects {
  public:
    static constexpr const char* kSpark = "ProjectileSpark";
    static constexpr const char* kBlast = "ProjectileBlast";
    static constexpr const char* kFire = "FighterFire";
    static constexpr const char* kElectric = "ElectricShock";
    static constexpr const char* kTopping = "MagicTopping";

    static void RegisterTemplates(TemplateRegistry& templates);

    // Shared by the effects of other families: a sound that starts at once and dies away over
    // `seconds`, and a particle system on `go` fading from one colour to the other, drawn over
    // the fighters.
    static Envelope Decay(float seconds);
    static ParticleSystem* Emitter(GameObject* go, Color from, Color to, ParticleSystem::Range size,
                                   ParticleSystem::Range speed, ParticleSystem::Range life);
};

}  // namespace rf
