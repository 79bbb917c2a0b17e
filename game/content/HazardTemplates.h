#pragma once
// The hazards and bombs as templates, both sides of each under the names of its catalogue row:
// the bomb item a fighter picks up (`bomb_L` / `bomb_R`), the loose laser bomb (`bomLaze_*`),
// the bear trap (`trap_*`), the land mine (`landmine_*`), the petrol can (`pertro_*`) and the
// chemical bomb with its gas cloud (`chemicalBom_*`); the explosion and laser effects; and the
// behaviour of the bombs a fighter wears (ArmWornBomb, called by the worn pieces' builder).
// Every value the hazards are tuned by stands in one table (HazardTemplates.cpp).

#include "game/core/BombType.h"

namespace rf {

class GameObject;
class TemplateRegistry;

class HazardTemplates {
  public:
    static constexpr const char* kBlast = "FxHazardBlast";            // big: with a screen flash
    static constexpr const char* kBlastSmall = "FxHazardBlastSmall";  // the laser bomb's
    static constexpr const char* kLaser_L = "FxLaser_L";              // cuts the red side
    static constexpr const char* kLaser_R = "FxLaser_R";              // cuts the green side

    static void Register(TemplateRegistry& templates);
    // Gives a worn bomb piece its behaviour: the proximity bomb or the stuck laser bomb.
    static void ArmWornBomb(GameObject* piece, BombType kind, bool left);
};

}  // namespace rf
