#pragma once
// The campaign's showcase scene, "campaign-showcase": the battle scene in the campaign with
// level 26 placed (the rooftop: red fighters in armour with shields, blades and magic staffs,
// two ballistas, a tank, a dragon, two sabre cats and a rocket cart), its red side spawning in
// with the spawn effect, and a green army of twelve androids with rifles, arbiters and armour
// facing it; the battle starts by itself three seconds in. The stored current level is left
// alone (the level is placed directly); like every campaign level it sets the coin balance to
// its budget.

namespace rf {

class World;

class CampaignShowcase {
  public:
    static constexpr const char* kName = "campaign-showcase";
    static constexpr int kLevel = 25;
    static constexpr float kStartAfter = 3.0f;

    static void Register(World& world);
};

}  // namespace rf
