/*
 * Builds the showcase scene and places single machines in it or for other callers. Register only
 * stores a builder under the scene's name; when run, it makes the field, gives it the camera
 * fitting and schedules the placing of both sides. Place then creates each machine from its side's
 * template and counts it with the game controller.
 */
#include "game/content/MachineScenes.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/time/Scheduler.h"
#include "game/content/BattleScenes.h"
#include "game/content/FighterScenes.h"
#include "game/content/MachineTemplates.h"
#include "game/sandbox/GameController.h"

namespace rf {
namespace {

constexpr float kHalfWidth = 70.0f;
constexpr float kViewHeight = 32.0f;
// Must exceed the deepest rig: the Terminator's wheels reach 2.5 + 0.5 = 3.0 below its root, so it
// starts 0.2 clear of the ground.
constexpr float kDropHeight = 3.2f;   // the root above the ground; the machine settles
// The drone's body is kinematic and doesn't fall, so it stays at the height it is given.
constexpr float kHoverHeight = 7.0f;  // the drone's
constexpr float kStartAfter = 1.0f;
constexpr float kShownHalfWidth = 29.0f;  // both lines of machines, on any screen shape

// On the ground: keeps the main camera showing both lines of machines; a narrower screen
// shows more sky instead of less field, with the ground staying at the bottom.
class ShowWidth : public Behaviour {
  protected:
    void LateUpdate() override {
        Camera* camera = Camera::main();
        if (!camera || camera->aspect() <= 0.0f) return;
        // Half the view's height: at aspect 2, 29 / 2 = 14.5 loses to 16; at 4:3, 21.75 wins.
        const float size = std::max(kViewHeight * 0.5f, kShownHalfWidth / camera->aspect());
        camera->orthographicSize = size;
        Transform* t = camera->transform();
        Vector3 p = t->position();
        // Centre minus half height puts the lower edge at y = -1 for every size.
        t->SetPosition({p.x, size - 1.0f, p.z});
    }
};

}  // namespace

GameObject* MachineScenes::Place(MachineType type, bool left, float x) {
    const float y = type == MachineType::Drone ? kHoverHeight : kDropHeight;
    GameObject* m = Instantiate(MachineTemplates::TemplateName(type, left), {x, y, 0.0f});
    if (!m) return nullptr;
    // Without a controller the machine is still placed and returned, but not counted.
    if (GameController* gc = GameController::Instance) {
        if (left) {
            gc->Addpeople_Left(m, 1);
        } else {
            gc->Addpeople_Right(m, 1);
        }
    }
    return m;
}

void MachineScenes::Register(World& world) {
    world.RegisterScene(kShowcase, [] {
        GameObject* field = FighterScenes::Field(kHalfWidth, kViewHeight);
        field->AddComponent<ShowWidth>();
        FighterScenes::PlayField();
        Scheduler::Current().Schedule(field, 0.0f, [field] {
            Place(MachineType::Hwacha, true, -8.5f);
            Place(MachineType::Canon, true, -14.0f);
            Place(MachineType::Ballista, true, -19.0f);
            // The outermost machine: its hull box, 6.4 wide, ends at -28.2, just within
            // kShownHalfWidth.
            Place(MachineType::Trebuchet, true, -25.0f);
            Place(MachineType::RobotBom, false, 8.0f);
            Place(MachineType::Drone, false, 11.0f);
            Place(MachineType::Terminator, false, 15.0f);
            Place(MachineType::Panzer, false, 22.0f);
            for (float x : {-5.0f, -3.0f})
                FighterScenes::Place(FighterKind::Ragdoll, true, x);
            for (float x : {4.0f, 6.0f})
                FighterScenes::Place(FighterKind::Ragdoll, false, x);
            // Comes last, so both sides are placed before the countdown starts.
            BattleScenes::StartBattleIn(field, kStartAfter);
        });
    });
}

}  // namespace rf
