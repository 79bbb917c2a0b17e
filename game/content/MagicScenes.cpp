/*
 * Registers one showcase scene in which two lines of fighters, left at negative x and right at
 * positive x, meet with magic gear. The scene callback builds the field, then a zero-delay task
 * places the fighters, starts the battle countdown and schedules the rainbow.
 */
#include "game/content/MagicScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/time/Scheduler.h"
#include "game/content/BattleScenes.h"
#include "game/content/FighterScenes.h"
#include "game/fighter/CharacterController.h"

namespace rf {
namespace {

constexpr float kHalfWidth = 30.0f;
constexpr float kViewHeight = 18.0f;
constexpr float kStartAfter = 1.5f;
constexpr float kRainbowAfter = 10.0f;

// A ragdoll at x that takes `item` (a template of its side) in its hands or on its head.
void Armed(bool left, float x, const char* item, bool onHead) {
    // Each step depends on the one before: without a fighter or its controller the item is not
    // created, so a failed placement leaves no stray item on the field.
    GameObject* go = FighterScenes::Place(FighterKind::Ragdoll, left, x);
    auto* f = go ? go->GetComponent<CharacterController>() : nullptr;
    GameObject* thing = f ? Instantiate(item, {x, 1.0f, 0.0f}) : nullptr;
    if (!thing) return;
    if (onHead) {
        f->Pick_Xmen(thing);
    } else {
        f->Pick_Ranged(thing);
    }
}

}  // namespace

void MagicScenes::Register(World& world) {
    world.RegisterScene(kShowcase, [] {
        GameObject* field = FighterScenes::Field(kHalfWidth, kViewHeight);
        FighterScenes::PlayField();
        Scheduler::Current().Schedule(field, 0.0f, [field] {
            Armed(true, -12.0f, "bookMagic_L", false);
            Armed(true, -8.0f, "xmenBlast_L", true);
            Armed(true, -5.0f, "cameraBlast_L", true);
            Armed(false, 5.0f, "pumpkin_R", true);
            Armed(false, 8.0f, "Predator_R", true);
            Armed(false, 11.0f, "pumpkin_R", true);
            FighterScenes::Place(FighterKind::Ragdoll, false, 14.0f);
            FighterScenes::Place(FighterKind::Android, false, 17.0f);
            BattleScenes::StartBattleIn(field, kStartAfter);
            // Scheduled from within the placement task, so both delays count from there: the
            // rainbow appears 8.5 seconds after the 1.5 second battle start.
            Scheduler::Current().Schedule(field, kRainbowAfter, [] {
                Instantiate("rainbow_L", {1.0f, 3.0f, 0.0f});
            });
        });
    });
}

}  // namespace rf
