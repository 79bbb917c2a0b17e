#pragma once
// The item drawer of the battle scene: a bar along the bottom of the screen with the nine
// category tabs and, per tab, a scrolling row of item tiles (the item's icon and name, a price
// label shown where items cost coins, a lock badge on video-locked items, a "new" badge on
// the latest items). Each tile is the button of its item: it calls the item's GameManager
// method with itself. Tiles are named after their item's text field ("ragdoll", "sword"),
// tabs after their label field ("character", "stabbing"; the ninth, which shares the magic
// label, after its method "Item_Accessory").

#include <array>
#include <string>
#include <vector>

namespace rf {

class GameController;
class GameManager;
class GameObject;
class PanelGameplay;
class PanelReward;
class Transform;

class ItemDrawer {
  public:
    static constexpr float kHeight = 310.0f;
    static constexpr float kTileWidth = 150.0f;
    static constexpr float kTileHeight = 180.0f;
    static constexpr float kTileSpacing = 14.0f;

    // The tiles of each tab, by button name.
    static const std::array<std::vector<std::string>, 9>& Pages();

    // Builds the drawer under `canvas` and wires it to the managers and panels. With `shop`
    // (the endless mode) its tiles are the shop's buttons and the two unsold items have none.
    static GameObject* Build(Transform* canvas, GameManager& manager, GameController& controller,
                             PanelGameplay& panel, PanelReward& reward, bool shop);
};

}  // namespace rf
