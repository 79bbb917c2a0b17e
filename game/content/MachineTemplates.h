#pragma once
// The machines of both sides, under the template names of each kind's catalogue row
// (`mcBallisa_L` / `mcBallisa_R`, `trebuchet_L`, `canon_L`, `hwacha_L`, `panzer_L`,
// `terminator_L`, `drone_L`, `robot_L` and their `_R`): one generic builder, `Machine(spec)`,
// fed by one line per kind with the kind and its body (hull box, mass, how it stands) and its
// rig (its pictures, wheels, muzzles, loaded shots and animations). The kind's row
// (game/core/Kinds.h) gives its health, timer, reach, shot speed and shot.
//
// Every machine: its root carries the hull's rigid body and box, the MachineManager, an audio
// source, its side's team tag and fighter layer; child 0 holds its pictures, child 1 is its aim
// point (what enemies aim at). Wheels are bodies of their own on wheel joints of the root, all
// the machine's bodies in one collision group. The right side's copy is the left one mirrored.
//
// The traps, mines and the dragon are machines of other templates (the hazards' and the pets').

#include <string>

#include "engine/math/Vector2.h"
#include "game/core/MachineType.h"

namespace rf {

class MachineRig;
class TemplateRegistry;

class MachineTemplates {
  public:
    // What a machine's body is; the rig adds the rest.
    // On wheels; on tracks (wheels too, the hull held level); hovering; walking upright.
    enum class Stand { Wheels, Tracks, Hovers, Walks };
    struct Body {
        Vector2 hull;        // the hull box (units)
        Vector2 hullCentre;  // its centre from the root
        float mass;          // the hull's; must be positive
        Stand stand;
    };
    struct Spec {
        MachineType type;
        Body body;
        void (*rig)(MachineRig&);
    };

    static void Register(TemplateRegistry& templates);
    // "" when `spec` can be built, else what is wrong with it.
    static std::string Check(const Spec& spec);
    // Registers both sides of `spec` under its catalogue row's template names; false (with an
    // error naming the kind) when the definition is refused.
    static bool Machine(TemplateRegistry& templates, const Spec& spec);
    // The template of `type` for the side `left`, "" for kinds built elsewhere.
    static std::string TemplateName(MachineType type, bool left);
};

}  // namespace rf
