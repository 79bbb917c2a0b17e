#pragma once
// The battle scene's interface: one canvas with the in-game panel (PanelGameplay) and what it
// holds: the side counts with their clear buttons, the settings, reset and speed buttons, the big
// battle button, the item drawer, the item and tab label popups, the two win panels, the
// notices, the reward popup, the pointing hand and the tutorial hints. Build wires every
// scene reference of the managers and panels to these objects.
//
// Objects are named so that scripts and tests can reach them: buttons after the method they
// call (Btn_Battle, Btn_Reset, Btn_Speed, Btn_RemoveObject_L, ...), panels after their class
// or field (PanelGameplay, panelGreenWin, panelLimitHumanGreen, hint1, ...).

namespace rf {

class GameController;
class GameManager;
class GameObject;
class TemplateRegistry;
class Transform;

class BattleHud {
  public:
    // The label popups and the selection marker.
    static constexpr const char* kItemLabel = "ItemLabel";
    static constexpr const char* kTabLabel = "TabLabel";
    static constexpr const char* kSelectOn = "SelectOn";

    static void RegisterTemplates(TemplateRegistry& templates);
    // Builds the canvas and wires it to the two managers; `shop`: the drawer is the endless
    // shop.
    static GameObject* Build(GameManager& manager, GameController& controller, bool shop);
    // The no-internet notice (hidden; it hides itself 1.0 s after showing) under `parent`.
    static GameObject* NoInternetNotice(Transform* parent);
};

}  // namespace rf
