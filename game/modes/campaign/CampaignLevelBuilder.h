#pragma once
// Puts the campaign's part on a level object (the arena of its level): the spawner with the
// level's budget, the item table and the spawn effect, and one child point per spawn point of
// the level's table entry ("pointSpawn_0", ...). Without a loaded table entry the spawner
// stands with a budget of 0 and no points.

namespace rf {

class GameObject;

class CampaignLevelBuilder {
  public:
    static void Fill(GameObject* levelRoot, int level);
};

}  // namespace rf
