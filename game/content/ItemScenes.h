#pragma once
// The pick-up items' scene (looked at on screenshots):
//
//   items-showcase  the armour sets lying on the green half, the shields, head gadgets, the jet
//                   pack and the broom on the red half, all dropped from above; two green
//                   ragdolls beside iron armour and one beside a jet pack, a green portal in
//                   front of them, and three bare red ragdolls. The fighters take what lies
//                   nearest; the battle starts 2 s in, the jet pack takes off 2 s later and the
//                   first green fighter to reach the portal comes out on the red half.

namespace rf {

class World;

class ItemScenes {
  public:
    static constexpr const char* kShowcase = "items-showcase";
    static constexpr float kBattleAt = 2.0f;

    static void Register(World& world);
};

}  // namespace rf
