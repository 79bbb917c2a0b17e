#pragma once
// The machines' effects, drawn with the particle system, and their synthesised sounds:
//
//   MachineSmoke        the puff that every shot leaves at its muzzle
//   MachineMuzzleBlast  the cannon's fire and smoke at its mouth
//   MachineWreck        a machine's death: a blast with its bang, flying scrap, then fire and
//                       smoke over the wreck until it goes

#include <memory>

#include "game/core/MachineType.h"

namespace rf {

class AudioClip;
class TemplateRegistry;

class MachineEffects {
  public:
    static constexpr const char* kSmoke = "MachineSmoke";
    static constexpr const char* kMuzzleBlast = "MachineMuzzleBlast";
    static constexpr const char* kWreck = "MachineWreck";

    static void RegisterTemplates(TemplateRegistry& templates);

    // The shot of a kind (a twang, a creak and whoosh, a boom, a hiss, a rattle); none for the
    // kinds that make no sound of their own.
    static std::shared_ptr<AudioClip> ShotSound(MachineType type);
    // The tracks' engine.
    static std::shared_ptr<AudioClip> EngineSound();
};

}  // namespace rf
