#pragma once
// The guns' own scene:
//
//   guns-showcase  six green and six red fighters, each with a different ranged weapon lying
//                  beside it (rifle, shotgun, flame thrower, bow, grenades, rocket launcher;
//                  tesla gun, slingshot, sniper rifle, auto shotgun, machine gun, javelins):
//                  they take them, then the battle button is pressed and they open fire

namespace rf {

class World;

class GunScenes {
  public:
    static constexpr const char* kShowcase = "guns-showcase";
    static void Register(World& world);
};

}  // namespace rf
