#pragma once
// The hazards' scene:
//
//   hazards-showcase  three green fighters (one wearing a bomb, one a laser bomb, one taking a
//                     rifle) against three red ones, with a bear trap, a land mine, a petrol can
//                     and a red chemical bomb between them, a loose laser bomb falling onto the
//                     red line, and the world limits at both ends; the battle starts by itself.

namespace rf {

class World;

class HazardScenes {
  public:
    static constexpr const char* kShowcase = "hazards-showcase";

    static void Register(World& world);
};

}  // namespace rf
