#pragma once
// The arena templates: the seven sandbox maps ("Map_1" to "Map_7", the names the map data
// file uses) and the campaign level objects ("Level_1" to "Level_30").
//
// A map object is one root with a child per piece of its layout (MapLayouts): the piece's
// painted tiles as sprites behind the fighters and, for solid pieces, a polygon collider with
// the piece's outline, tagged as ground. Around the arena stand the world-limit objects, one
// beyond each side and one under the bottom: trigger boxes outside the camera's range, named
// "Limit_*", on which the world limit's behaviour goes.
//
// A level object is the arena of its level (MapLayouts::ForLevel) under the level's name, with
// the campaign's spawner and spawn points on it (CampaignLevelBuilder).

#include <string>

namespace rf {

class GameObject;
class TemplateRegistry;

class ArenaTemplates {
  public:
    static constexpr int kLevelCount = 30;
    // Drawing order of the ground: behind everything a fighter carries.
    static constexpr int kGroundSortingOrder = -100;

    // "Map_1" for index 0, and so on.
    static std::string MapName(int index);
    // "Level_1" for level 0, and so on.
    static std::string LevelName(int level);

    // Registers every map and level template.
    static void Register(TemplateRegistry& templates);

    // The object trees themselves (built at the origin).
    static GameObject* BuildMap(int index);
    static GameObject* BuildLevel(int level);
};

}  // namespace rf
