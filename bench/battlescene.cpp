// The sandbox's battle scene: how long it takes to open, and one drawn frame of a battle in it.
//
// BM_SceneStart: from LoadScene("battle") to the end of its first frame, drawn through the null
//     backend in a world that draws every frame, as the window's does (building the field, the
//     arena and the whole interface, painting their art).
//     The game is registered before timing, as the program does it before its first scene.
//     The first run of the process is reported apart (`cold`): pictures cached for the process
//     are painted in it.
// BM_BattleFrame: the scene with the crowd battle placed in it (15 a side), five seconds into
//     the battle, drawn offscreen at 1280x720 (screenshots and tests); each iteration draws one
//     whole frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/time/Random.h"
#include "game/GameSetup.h"
#include "game/content/BattleScenes.h"
#include "game/sandbox/BattleScene.h"
#include "game/sandbox/GameManager.h"

namespace rf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
double coldMs = -1.0;

void BM_SceneStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Random::InitState(1);
        auto world = std::make_unique<World>();
        RenderSystem& render = world->System<RenderSystem>();
        render.SetBackend(std::make_unique<NullBackend>(1280, 720));
        render.drawEveryFrame = true;  // as in the window
        RegisterGame(*world);
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        world->LoadSceneNow(BattleScene::kName);
        world->Frame(kFrame);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count();
        if (coldMs < 0.0) coldMs = ms;
        state.PauseTiming();
        render.SetBackend(nullptr);
        world.reset();
        state.ResumeTiming();
    }
    state.counters["cold_ms"] = coldMs;
}

void BM_BattleFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Random::InitState(1);
    World world;
    RenderSystem& render = world.System<RenderSystem>();
    render.SetBackend(std::make_unique<SoftwareBackend>(w, h));
    RegisterGame(world);
    world.LoadSceneNow(BattleScene::kName);
    world.Frame(kFrame);
    BattleScenes::PlaceCrowd(BattleScenes::kCrowdPerSide);
    for (int i = 0; i < 60 * 3; ++i)
        world.Frame(kFrame);
    if (GameManager::Instance) GameManager::Instance->Btn_Battle();
    for (int i = 0; i < 60 * 5; ++i)
        world.Frame(kFrame);
    render.Render();  // not timed: first uploads and allocations
    for (auto _ : state) {
        render.Render();
        benchmark::ClobberMemory();
    }
    state.counters["quads"] = static_cast<double>(render.stats().quads);
    state.counters["batches"] = static_cast<double>(render.stats().batches);
    render.SetBackend(nullptr);
}

BENCHMARK(BM_SceneStart)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_BattleFrame)
    ->ArgNames({"w", "h"})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
}  // namespace rf

BENCHMARK_MAIN();
