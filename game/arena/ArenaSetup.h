#pragma once
// The arena's part of the battle scene, and the arena's registration.
//
// Build puts in place, around the scene's main camera:
// - the camera's pan and zoom (CameraController), kept inside the arena's extent;
// - the backdrop of the arena being played, with its scrolling (off) and the background
//   manager that tints it or makes it loop;
// - the four extra backdrops of the chooser (painted when first shown);
// - the arena spawner, which places the map or the campaign level on the first frame;
// - an interface layer with the background-list button (under the exit button) and the
//   chooser panel: five tiles with a picture of each backdrop, a gold mark on the chosen one,
//   a video badge on the two that need a video, and a close button.
//
// Register registers the maps and level objects, and two preview scenes for the screenshots:
// the battle scene with three fighters a side standing on the arena, and the same with the
// background chooser open.

#include "game/arena/BGManager.h"
#include "game/arena/CameraController.h"
#include "game/arena/ChoseBackground.h"
#include "game/arena/FeatureManager.h"
#include "game/arena/SpawnManager.h"

namespace rf {

class Camera;
class World;

class ArenaSetup {
  public:
    static constexpr const char* kPreviewScene = "arena-preview";
    // The same with the background chooser open.
    static constexpr const char* kChooserPreviewScene = "arena-backgrounds";
    // The view the battle opens with: half its height, and the height of its centre (the
    // ground then lies just above the item drawer, a third of the way up the screen).
    static constexpr float kViewSize = 22.0f;
    static constexpr float kViewCentreY = 6.0f;
    // How far down and up the camera may look: a little below the ground's top (the upper part
    // of the canyon's chasm, the isles' undersides) and well above the highest walls. At full
    // zoom-out this range fills the view above the item drawer, so the ground always shows.
    static constexpr float kCameraMinY = -8.0f;
    static constexpr float kCameraMaxY = 48.0f;

    struct Parts {
        CameraController* cameraController = nullptr;
        BGManager* backgrounds = nullptr;
        SpawnManager* spawner = nullptr;
        ChoseBackground* chooser = nullptr;
        FeatureManager* listButton = nullptr;
    };

    // Registers the arena templates (before the data assets load) and the preview scene.
    static void Register(World& world);
    // Builds the arena part of the battle scene around its main camera.
    static Parts Build(Camera& camera);
    // The sky of the arena the stored mode and index select.
    static int CurrentArenaIndex();
};

}  // namespace rf
