#pragma once
// The magic weapons at work on the plain field (the battle button presses itself):
//
//   magic-showcase  green: a book holder, a laser-eyed fighter and a camera gadget; red: two
//                   pumpkin heads, a predator gadget and two plain ragdolls; a green rainbow
//                   is placed between the lines once the fight has begun.

namespace rf {

class World;

class MagicScenes {
  public:
    static constexpr const char* kShowcase = "magic-showcase";
    static void Register(World& world);
};

}  // namespace rf
