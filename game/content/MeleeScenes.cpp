/*
 * Registers one scene that builds a ready-made fight. Its function lays the field and switches it
 * to play, then leaves the rest to a task on the scheduler, which places each fighter with its
 * item, drops the mine and sets the battle's start.
 */
#include "game/content/MeleeScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/time/Scheduler.h"
#include "game/content/BattleScenes.h"
#include "game/content/FighterScenes.h"

namespace rf {
namespace {

constexpr float kStartAfter = 3.0f;

struct Armed {
    FighterKind kind;
    bool left;
    float x;
    const char* item;  // dropped beside the fighter; nullptr for bare hands
};

}  // namespace

void MeleeScenes::Register(World& world) {
    world.RegisterScene(kShowcase, [] {
        GameObject* field = FighterScenes::Field(40.0f, 22.0f);
        FighterScenes::PlayField();
        // The task belongs to the field object and has no delay; it captures the pointer by value
        // because the scene function has returned by the time a later run uses it.
        Scheduler::Current().Schedule(field, 0.0f, [field] {
            const Armed people[] = {
                {FighterKind::Ragdoll, true, -30, "sword_L"},
                {FighterKind::Ragdoll, true, -24, "dual_sword_L"},
                {FighterKind::Ragdoll, true, -18, "prisma_L"},
                {FighterKind::Ragdoll, true, -12, "armor_Broom_L"},
                {FighterKind::Mutan, true, -36, nullptr},
                {FighterKind::Ragdoll, false, 8, "ruyi_R"},
                {FighterKind::Ragdoll, false, 13, "chainSaw_R"},
                {FighterKind::Ragdoll, false, 18, "hammer_R"},
                {FighterKind::Ragdoll, false, 23, "guitar_R"},
                {FighterKind::Ragdoll, false, 28, "yamato_R"},
            };
            for (const Armed& a : people) {
                FighterScenes::Place(a.kind, a.left, a.x);
                // The item lies 2.5 units ahead, toward the enemy: for x -30 on the left at -27.5,
                // for x 8 on the right at 5.5.
                if (a.item) Instantiate(a.item, {a.x + (a.left ? 2.5f : -2.5f), 1.0f, 0.0f});
            }
            Instantiate("clay_L", {-4.0f, 0.6f, 0.0f});
            BattleScenes::StartBattleIn(field, kStartAfter);
        });
    });
}

}  // namespace rf
