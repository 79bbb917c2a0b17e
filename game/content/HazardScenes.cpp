/*
 * Sets up a battle scene in which two lines of fighters stand among the hazards. Register ties the
 * scene's name to Showcase, which makes the field and its limits at once and leaves the fighters,
 * bombs and traps to a scheduled step with no delay. That step ends by asking for the battle to
 * start after kStartAfter.
 */
#include "game/content/HazardScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/time/Scheduler.h"
#include "game/content/BattleScenes.h"
#include "game/content/EquipmentScenes.h"
#include "game/content/FighterScenes.h"
#include "game/fighter/CharacterController.h"
#include "game/hazards/LimitDestroy.h"

namespace rf {
namespace {

constexpr float kHalfWidth = 22.0f;
constexpr float kViewHeight = 18.0f;
constexpr float kStartAfter = 1.0f;

// The box is a trigger, so it does not stop a body as a wall would; the response is left to
// LimitDestroy.
void Limit(const char* name, Vector2 centre, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({centre.x, centre.y, 0.0f});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    go->AddComponent<LimitDestroy>();
}

// Two limit boxes just beyond a field of that half width, and one under it.
void Limits(float halfWidth) {
    // The side boxes' inner faces lie on the field's edges: for a half width of 22 the right one
    // spans 22 to 26. The bottom one is 52 wide, so it also closes the corners beneath them.
    const float t = 4.0f, height = 200.0f;
    Limit("Limit_Left", {-halfWidth - t * 0.5f, 0.0f}, {t, height});
    Limit("Limit_Right", {halfWidth + t * 0.5f, 0.0f}, {t, height});
    Limit("Limit_Bottom", {0.0f, -20.0f}, {halfWidth * 2.0f + 2.0f * t, t});
}

void Showcase() {
    GameObject* field = FighterScenes::Field(kHalfWidth, kViewHeight);
    FighterScenes::PlayField();
    Limits(kHalfWidth);
    Scheduler::Current().Schedule(field, 0.0f, [field] {
        GameObject* bomber = FighterScenes::Place(FighterKind::Ragdoll, true, -6.0f);
        GameObject* laser = FighterScenes::Place(FighterKind::Android, true, -8.5f);
        FighterScenes::Place(FighterKind::Ragdoll, true, -11.0f);
        Instantiate("Rifle_L", {-11.0f, 0.5f, 0.0f});
        // The bomb is instantiated inside the guarded call, so without a controller no stray bomb
        // is left on the field.
        if (auto* f = bomber->GetComponent<CharacterController>())
            f->Pick_Bomb(Instantiate("bomb_L", bomber->transform()->position()));
        if (auto* f = laser->GetComponent<CharacterController>())
            f->Pick_Bomb(EquipmentScenes::BombItem(1));
        FighterScenes::Place(FighterKind::Ragdoll, false, 6.0f);
        FighterScenes::Place(FighterKind::Bambo, false, 8.5f);
        FighterScenes::Place(FighterKind::Ragdoll, false, 11.0f);
        Instantiate("trap_L", {-3.0f, 0.3f, 0.0f});
        Instantiate("landmine_R", {0.0f, 0.3f, 0.0f});
        Instantiate("pertro_L", {3.0f, 0.3f, 0.0f});
        Instantiate("chemicalBom_R", {5.0f, 0.3f, 0.0f});
        // Starts above x 8.5, where the second red fighter stands.
        Instantiate("bomLaze_L", {8.5f, 7.0f, 0.0f});
        BattleScenes::StartBattleIn(field, kStartAfter);
    });
}

}  // namespace

void HazardScenes::Register(World& world) {
    world.RegisterScene(kShowcase, Showcase);
}

}  // namespace rf
