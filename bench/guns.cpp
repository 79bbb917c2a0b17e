// A battle of gunners against the same battle unarmed.
//
// (a) 15 green and 15 red ragdolls on the plain field, unarmed: the battle button pressed, then
//     whole frames of 0.02 s (one fixed step each) while they walk, strike and fall.
// (b) The same lines, the green fighters each taking a rifle and the red ones a machine gun
//     dropped before them: the same battle, with the bursts, the shots in flight and their hits.
//
// Each run builds its battle anew, lets the fighters take their guns for 150 steps, presses the
// battle button and times the next 750 steps (15 s of game time); best of five alternating
// runs. The figure is the cost per step of (b) over (a): shots should be cheap.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BestOf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/content/FighterBuilder.h"
#include "game/content/FighterScenes.h"
#include "game/content/GunShots.h"
#include "game/content/ItemTemplates.h"
#include "game/content/ProjectileTemplates.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/sandbox/GameManager.h"
#include "game/weapons/projectiles/Projectile.h"

namespace {

constexpr float kDt = 0.02f;
constexpr int kTakeSteps = 150;
constexpr int kSteps = 750;
constexpr int kRounds = 5;
constexpr int kPerSide = 15;
constexpr float kSpacing = 2.5f;
constexpr float kGap = 20.0f;

int shotsSeen = 0;

void Battle(benchmark::State& state, bool armed) {
    using namespace rf;
    auto world = std::make_unique<World>();
    GameTags::Declare();
    GameLayers::Declare();
    GameLayers::SetUpCollisions();
    FighterBuilder::RegisterTemplates(world->templates());
    ItemTemplates::Register(world->templates());
    ProjectileTemplates::Register(world->templates());
    GunShots::Register(world->templates());
    BuildDeferred([] {
        FighterScenes::Field(80.0f, 16.0f);
        FighterScenes::PlayField();
    });
    world->Frame(kDt);  // the play field's managers awake, so they count the people
    BuildDeferred([armed] {
        std::vector<FighterKind> side(kPerSide, FighterKind::Ragdoll);
        std::vector<GameObject*> placed = FighterScenes::Lines(side, side, kSpacing, kGap);
        if (!armed) return;
        for (GameObject* f : placed) {
            Vector3 at = f->transform()->position();
            const bool left = at.x < 0;
            at.x += left ? 1.0f : -1.0f;
            at.y = 1.0f;
            Instantiate(left ? "Rifle_L" : "Machine_R", at);
        }
    });
    for (int i = 0; i < kTakeSteps; ++i)
        world->Frame(kDt);
    if (GameManager* gm = GameManager::Instance) gm->Btn_Battle();
    int most = 0;
    for (auto _ : state)
        for (int i = 0; i < kSteps; ++i) {
            world->Frame(kDt);
            if (i % 50 == 0) most = std::max(most, Projectile::LiveCount());
        }
    state.counters["shots_in_flight_max"] = most;

    if (armed) shotsSeen = std::max(shotsSeen, most);
}

void Unarmed(benchmark::State& state) {
    Battle(state, false);
}
void Gunners(benchmark::State& state) {
    Battle(state, true);
}

}  // namespace

int main(int argc, char** argv) {
    auto best = rf::bench::BestOf::Compare(argc, argv, kRounds, "Unarmed", Unarmed, "Gunners",
                                           Gunners, rf::bench::BestOf::OneRunInMilliseconds);
    if (best) {
        std::printf(
            "\n%d steps, best of %d: 15 v 15 unarmed %.1f ms, 15 riflemen v 15 machine-gunners "
            "%.1f ms (up to %d shots in flight), ratio %.2f\n",
            kSteps, kRounds, best->first, best->second, shotsSeen, best->second / best->first);
    }
    return 0;
}
