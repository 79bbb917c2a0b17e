// Fighters standing and balancing against bare Box2D.
//
// (a) The bare ragdoll scene the physics benchmark uses too (BareRagdolls.h): 30 ragdolls of
//     12 parts and 11 hinges each, awake, on a ground box, stepped at 0.02 s by a Box2D world
//     alone.
// (b) 15 green against 15 red fighters of the game, placed from their templates on the field,
//     each part balancing toward its target every frame: whole frames of 0.02 s (one fixed
//     step each, the behaviours, the stand clips, contacts and write-back).
//
// Both settle for 200 steps; then each run times 1,000 steps, best of five alternating runs.
// This program includes Box2D itself, as the bare half of the comparison must.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BareRagdolls.h"
#include "bench/BestOf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/content/FighterBuilder.h"
#include "game/content/FighterScenes.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"

namespace {

constexpr float kDt = 0.02f;
constexpr int kSettleSteps = 200;
constexpr int kSteps = 1000;
constexpr int kRounds = 5;

// ---- (a) the bare scene -------------------------------------------------------------------

void BareBox2D(benchmark::State& state) {
    auto world = rf::bench::BareRagdolls::Build();
    for (int i = 0; i < kSettleSteps; ++i)
        world->Step(kDt, 8, 3);
    for (auto _ : state)
        for (int i = 0; i < kSteps; ++i)
            world->Step(kDt, 8, 3);
    state.counters["bodies"] = world->GetBodyCount();
}

// ---- (b) fighters ---------------------------------------------------------------------------

constexpr int kPerSide = 15;
constexpr float kFighterSpacing = 2.5f;

void Fighters(benchmark::State& state) {
    using namespace rf;
    auto world = std::make_unique<World>();
    GameTags::Declare();
    GameLayers::Declare();
    FighterBuilder::RegisterTemplates(world->templates());
    BuildDeferred([] {
        FighterScenes::Field(60.0f, 16.0f);
        FighterScenes::PlayField();
        std::vector<FighterKind> side(kPerSide, FighterKind::Ragdoll);
        FighterScenes::Lines(side, side, kFighterSpacing, 4.0f);
    });
    for (int i = 0; i < kSettleSteps; ++i)
        world->Frame(kDt);
    for (auto _ : state)
        for (int i = 0; i < kSteps; ++i)
            world->Frame(kDt);
    int awake = 0, all = 0;
    for (Rigidbody2D* rb : world->System<PhysicsWorld>().bodies()) {
        ++all;
        awake += rb->IsAwake() ? 1 : 0;
    }
    state.counters["bodies"] = all;
    state.counters["awake"] = awake;
}

}  // namespace

int main(int argc, char** argv) {
    // Milliseconds per 1,000 steps.
    auto best = rf::bench::BestOf::Compare(argc, argv, kRounds, "BareBox2D", BareBox2D, "Fighters",
                                           Fighters, rf::bench::BestOf::OneRunInMilliseconds);
    if (best) {
        std::printf(
            "\n%d steps, best of %d: bare Box2D (30 ragdolls) %.1f ms, "
            "15 v 15 fighters %.1f ms, ratio %.2f\n",
            kSteps, kRounds, best->first, best->second, best->second / best->first);
    }
    return 0;
}
