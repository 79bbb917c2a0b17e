#pragma once
// The effects of the shots, drawn with the particle system, each with its sound:
//
//   ProjectileSpark    sparks where a bullet strikes something hard (the impact tag)
//   ProjectileBlast    the explosion of rockets and toilet shots: fire, smoke, a bang
//   ShellBlast_L / _R  the same explosion with a side's blast: it pushes and hurts the other
//                      side's body parts around it (rockets, shells, grenades)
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
    static constexpr const char* kShellBlast_L = "ShellBlast_L";
    static constexpr const char* kShellBlast_R = "ShellBlast_R";
    // The shell blast's reach, its damage to each enemy part inside and its push.
    static constexpr float kShellBlastRadius = 2.0f;
    static constexpr int kShellBlastDamage = 60;
    static constexpr int kShellBlastForce = 3000;
    static const char* ShellBlast(bool left) { return left ? kShellBlast_L : kShellBlast_R; }

    static void RegisterTemplates(TemplateRegistry& templates);

    // Shared by the effects of other families: a sound that starts at once and dies away over
    // `seconds`, and a particle system on `go` fading from one colour to the other, drawn over
    // the fighters.
    static Envelope Decay(float seconds);
    static ParticleSystem* Emitter(GameObject* go, Color from, Color to, ParticleSystem::Range size,
                                   ParticleSystem::Range speed, ParticleSystem::Range life);
};

}  // namespace rf
