#include "game/content/BattleScenes.h"

#include <functional>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/time/Scheduler.h"
#include "game/content/FighterScenes.h"
#include "game/sandbox/GameManager.h"

namespace rf {
namespace {

constexpr float kStartAfter = 0.5f;
constexpr float kSwordStartAfter = 3.0f;
// The crowd: fighters this far apart in each line, the lines this far apart, a melee weapon
// this far before every third fighter (the kinds in turn, alike on both sides).
constexpr float kCrowdSpacing = 1.6f;
constexpr float kCrowdGap = 6.0f;
constexpr float kCrowdWeaponAhead = 1.2f;
constexpr int kCrowdArmedEvery = 3;
const char* const kCrowdWeapons[] = {"sword", "axe", "hammer", "pike", "mace"};

// The field and its managers now; the people once the managers are awake (they count them),
// and the battle button `start` seconds later.
void Fight(float halfWidth, float viewHeight, float start, std::function<void()> place) {
    GameObject* field = FighterScenes::Field(halfWidth, viewHeight);
    FighterScenes::PlayField();
    Scheduler::Current().Schedule(field, 0.0f, [field, start, place] {
        place();
        BattleScenes::StartBattleIn(field, start);
    });
}

}  // namespace

void BattleScenes::StartBattleIn(GameObject* owner, float seconds) {
    Scheduler::Current().Schedule(owner, seconds, [] {
        if (GameManager* m = GameManager::Instance) m->Btn_Battle();
    });
}

void BattleScenes::PlaceCrowd(int perSide) {
    std::vector<FighterKind> line(static_cast<std::size_t>(perSide), FighterKind::Ragdoll);
    FighterScenes::Lines(line, line, kCrowdSpacing, kCrowdGap);
    constexpr int kinds = static_cast<int>(std::size(kCrowdWeapons));
    for (int k = 0; k < perSide; k += kCrowdArmedEvery) {
        float x = kCrowdGap * 0.5f + static_cast<float>(k) * kCrowdSpacing - kCrowdWeaponAhead;
        const std::string weapon = kCrowdWeapons[(k / kCrowdArmedEvery) % kinds];
        Instantiate(weapon + "_L", {-x, 1.0f, 0.0f});
        Instantiate(weapon + "_R", {x, 1.0f, 0.0f});
    }
}

void BattleScenes::BuildCrowd(int perSide) {
    float lineEnd = kCrowdGap * 0.5f + static_cast<float>(perSide - 1) * kCrowdSpacing;
    Fight(lineEnd + 10.0f, 30.0f, kCrowdStartAfter, [perSide] { PlaceCrowd(perSide); });
}

void BattleScenes::Register(World& world) {
    world.RegisterScene(kDuel, [] {
        Fight(30.0f, 20.0f, kStartAfter, [] {
            FighterScenes::Place(FighterKind::Ragdoll, true, -5.0f);
            FighterScenes::Place(FighterKind::Ragdoll, false, 5.0f);
        });
    });
    world.RegisterScene(kThree, [] {
        Fight(40.0f, 16.0f, kStartAfter, [] {
            FighterScenes::Lines({FighterKind::Ragdoll, FighterKind::Ragdoll, FighterKind::Ragdoll},
                                 {FighterKind::Ragdoll, FighterKind::Ragdoll, FighterKind::Ragdoll},
                                 3.0f, 10.0f);
        });
    });
    world.RegisterScene(kSword, [] {
        Fight(30.0f, 14.0f, kSwordStartAfter, [] {
            FighterScenes::Place(FighterKind::Ragdoll, true, -8.0f);
            Instantiate("sword_L", {-3.0f, 1.0f, 0.0f});
            FighterScenes::Place(FighterKind::Ragdoll, false, 8.0f);
        });
    });
    world.RegisterScene(kKinds, [] {
        Fight(40.0f, 16.0f, kStartAfter, [] {
            FighterScenes::Lines({FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bambo},
                                 {FighterKind::Ragdoll, FighterKind::Android, FighterKind::Bambo},
                                 3.0f, 10.0f);
        });
    });
    world.RegisterScene(kCrowd, [] { BuildCrowd(kCrowdPerSide); });
}

}  // namespace rf
