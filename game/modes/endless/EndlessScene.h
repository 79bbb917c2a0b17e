#pragma once
// The endless scene: the battle scene's play field (the chosen map, the drawer, the field
// halves, the two managers of the play field) with the endless run on top of it: a green tower
// at the left end of the field and a red one at the right, the endless manager with its spawn
// points and ladder posts, the progress panel with its two distance bars, the coin balance and
// the tower health labels, the ladder button, the purchase notices, the tutorial hand and the
// two end panels.
//
// In this scene the drawer is the shop: a press on a tile buys its item with endless coins
// (PurchaseButton); the field takes no taps, the waves fill the red half.
//
// Objects are named for scripts: `btnArmor` (the ladder), `txtCoinEndless`, `txtGreen`,
// `txtRed`, `Tower_Green`, `Tower_Red`, `panelEndGreen`, `panelEndRed` with their
// `BntReplay` buttons, `notCharacter`, `notEquipment`, `handEndless`.

#include <string>

namespace rf {

class World;

class EndlessScene {
  public:
    static constexpr const char* kTowerFall = "TowerFall";
    // The endless scene with a run under way: a green army with its tower guards.
    static constexpr const char* kShowcase = "endless-showcase";
    // The progress panel's and the scene's canvas order: over the in-game panel, under the
    // settings popup.
    static constexpr int kCanvasOrder = 11;

    // Loads the endless data (false, with a message, when it does not load), registers the
    // templates and the scene. Called once at start-up after the sandbox's registration.
    static bool Register(World& world, const std::string& assetsDir);
    static void Build();
};

}  // namespace rf
