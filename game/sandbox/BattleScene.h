#pragma once
// The battle scene of the sandbox and the campaign: the root, advertising and analytics
// objects (each kept across scenes by its first copy), the audio object, the camera over the field,
// the field's two halves that take the taps, the two managers of the play field and the interface.
//
// The arena (maps, backgrounds, the camera's pan and zoom) is set up by its own subsystem;
// until a map is there the field shows a plain sky and ground.

#include <string>

namespace rf {

class Camera;
class GameController;
class GameManager;
class GameObject;
class TemplateRegistry;

class BattleScene {
  public:
    static constexpr const char* kName = "battle";
    static constexpr const char* kSpawnEffect = "SpawnEffect";
    // The camera's view: half its height in world units and its centre's height, chosen so
    // that the ground's top edge (y = 0) lies just above the item drawer.
    static constexpr float kViewHalfHeight = 11.0f;
    static constexpr float kCameraHeight = 3.7f;
    static constexpr float kGroundTop = 0.0f;

    // What the play field is made of: the endless scene builds its run on top of it.
    struct PlayField {
        Camera* camera = nullptr;
        GameManager* manager = nullptr;
        GameController* controller = nullptr;
        // The interface canvas.
        GameObject* hud = nullptr;
    };

    static void RegisterTemplates(TemplateRegistry& templates);
    // Builds the scene (called by the scene loader).
    static void Build();
    // Builds everything of the scene and says where the parts are.
    // `endless`: the endless scene's field, whose drawer is the shop (so is the drawer of a
    // battle scene loaded in the endless mode).
    static PlayField BuildPlayField(bool endless = false);
};

}  // namespace rf
