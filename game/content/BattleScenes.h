#pragma once
// Scenes of fights on the plain field, for looking at battles without the sandbox's interface
// (each presses the battle button by itself a moment after it starts):
//
//   fight-duel   one green ragdoll against one red ragdoll, unarmed
//   fight-three  three green ragdolls against three red ones, unarmed
//   fight-sword  a green ragdoll walks to the sword dropped beside it, then meets a red one
//   fight-kinds  a ragdoll, an android and a bamboo fighter on each side
//   fight-crowd  fifteen ragdolls a side, every third one walking to a melee weapon dropped
//                before it (a sword, an axe, a hammer, a pike, a mace in turn)
//                (the crowd battle that the benchmark times and the tests play)

#include <vector>

#include "game/content/FighterKinds.h"

namespace rf {

class GameObject;
class World;

class BattleScenes {
  public:
    static constexpr const char* kDuel = "fight-duel";
    static constexpr const char* kThree = "fight-three";
    static constexpr const char* kSword = "fight-sword";
    static constexpr const char* kKinds = "fight-kinds";
    static constexpr const char* kCrowd = "fight-crowd";

    // The crowd battle's set-up: the fighters of the scene, and how long they have to reach
    // their weapons before the battle button is pressed.
    static constexpr int kCrowdPerSide = 15;
    static constexpr float kCrowdStartAfter = 3.0f;

    static void Register(World& world);
    // Presses the battle button `seconds` from now (while `owner` lives).
    static void StartBattleIn(GameObject* owner, float seconds);
    // The crowd battle with `perSide` ragdolls a side in two facing lines, a melee weapon of its
    // side dropped before every third one, on a plain field wide enough for them; the battle button
    // is pressed kCrowdStartAfter seconds after the fighters are placed. The scene builds it
    // with kCrowdPerSide; benchmarks and tests build it with their own counts.
    static void BuildCrowd(int perSide);
    // The crowd alone, placed on whatever field is there (the sandbox's, for one).
    static void PlaceCrowd(int perSide);
};

}  // namespace rf
