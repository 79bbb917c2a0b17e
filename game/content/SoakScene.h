#pragma once
// The soak scene (`soak`): the battle scene with a seeded mix of every drawer item that has its
// templates, 15 placements a side, placed through the field halves as a player's taps would
// be (locks and the tutorial out of the way), then the battle started. The mix comes from the
// gameplay generator, so `--seed` chooses it and a seed always gives the same battle.
//
// The object `SoakEnd` shows once the battle is over (a win panel is open, or nobody is left on
// either side) or has lasted kLongestBattle game seconds; the dump gets a `soak` field with
// the items placed per side and the `outcome` ("green", "red", "nobody", "undecided"). scripts/soak
// runs many seeds of it under the sanitizers. It stores the tutorial as done, so run it on a
// scratch data directory.

namespace rf {

class World;

class SoakScene {
  public:
    static constexpr const char* kName = "soak";
    // Placements per side.
    static constexpr int kPerSide = 15;
    // Game seconds a battle may last before the soak calls it undecided.
    static constexpr float kLongestBattle = 60.0f;

    static void Register(World& world);
};

}  // namespace rf
