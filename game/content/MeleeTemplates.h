#pragma once
// The melee subsystem's templates and the parts other builders take from it: the hit effects of
// the katana, the red crow and the guitar, the claymore mine (`clay_L` / `clay_R`) and its
// blast effects, the mutant's flame of each side, the strike sounds of the melee kinds, the
// chainsaw's wheel, and the set-up of a fighter's flying sword and of a mutant's flame attack.

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/core/StabbingType.h"

namespace rf {

class AudioSource;
class CharacterController;
class GameObject;
class TemplateRegistry;
struct Template;

class MeleeTemplates {
  public:
    static constexpr const char* kSlashEffect = "FxSlash";
    static constexpr const char* kRedEffect = "FxRedCrow";
    static constexpr const char* kNotesEffect = "FxNotes";
    static constexpr const char* kBlastEffect = "FxClaymoreBlast";
    static constexpr const char* kBlastEffect_L = "FxClaymore_L";
    static constexpr const char* kBlastEffect_R = "FxClaymore_R";
    static constexpr const char* kFlame_L = "MutantFlame_L";
    static constexpr const char* kFlame_R = "MutantFlame_R";

    static void Register(TemplateRegistry& templates);
    // The template `name` when one is registered, else none (without an error).
    static const Template* Optional(const char* name);

    // The strike sound of a melee kind on `item` (a whoosh, a buzz, a hum or a twang).
    static Ref<AudioSource> StrikeSound(GameObject* item, StabbingType kind);
    // A wheel at `at` on `item` that turns at 500 degrees a second.
    static void AddWheel(GameObject* item, Vector2 at);
    // The fighter's flying sword on its hidden `swordPrisma` object, with its two anchors.
    static void SetUpFlyingSword(CharacterController& fighter, GameObject* root, bool left);
    // The flame attack of a mutant, breathing from its head.
    static void SetUpFlame(CharacterController& fighter, GameObject* root, bool left);
};

}  // namespace rf
