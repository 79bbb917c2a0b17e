// Big armies: how a frame's cost grows with the size of one side's army in the endless mode.
//
// BigArmy/N: the endless scene headless at the program's 1/60 s frame step and x1 speed, both
// towers made to stand. The green army is bought through the shop as a steady player buys it
// (an android, a pistol, iron armour, then the next android), through the same tiles and the
// same two listeners a press runs, until N green people stand; the red waves come as they do.
// After kSettle seconds for the last ones to land, kWindow seconds of frames are timed by the
// thread's CPU time: the median and the worst frame, every frame counted (behaviours,
// routines, clips, physics, contacts, the towers, the scans and the income).
//
// Beside each, bare Box2D stepping the same bodies and joints in the same poses (BareClone.h):
// the window's world is copied every kSampleEvery steps; each copy takes one untimed step, then
// kBareSteps timed ones; and the same without Box2D's continuous pass (what that pass costs in a
// crowd). And the process's peak memory (VmHWM) when the window starts (the army grown and
// landed; the window's copies would count too), counted from the size's start (the heap of the
// sizes before handed back first).
//
// Then kDrawWindow seconds more with every frame drawn at 1280x720 as a window run draws it, to
// a target that takes the batches and paints nothing (what a window's thread does before the
// graphics card's share): the median and worst of the whole frame, drawing included, by the
// thread's CPU time. With RF_BIGARMY_SHOTS=DIR set, the last frame of each size is painted
// offscreen and written to DIR/army_N.png.
//
// Each size is its own seeded run from a fresh world, so each plays the same battle. The ad
// packages have no ads to give (as with --ads off): a full-screen ad holds the game's clock, and
// presses made under it would drop a whole squad on one spawn point at once, which no player
// can do.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/BareClone.h"
#include "bench/EndlessStart.h"
#include "bench/FrameTimes.h"
#include "bench/ThreadClock.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/modes/endless/PurchaseButton.h"
#include "game/modes/endless/ShopTable.h"
#include "game/sandbox/GameController.h"
#include "mobile/core/MobilePackages.h"

namespace {

using Clock = rf::bench::ThreadClock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint64_t kSeed = 1;
constexpr float kSettle = 3.0f;
constexpr float kWindow = 5.0f;
constexpr float kDrawWindow = 2.0f;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSampleEvery = 25;
constexpr int kBareSteps = 5;
constexpr int kFramesPerPress = 2;
// Growing that has not reached its size after this much game time stops there (and says so).
constexpr float kLongestGrowth = 600.0f;

const std::vector<std::string> kArmyPresses = {"A_Android_Xam", "B_Ranger_Pistol", "C_Armor_Iron"};

struct Figures {
    int fighters = 0;  // green people during the window (smallest seen)
    int bodies = 0;
    double medianMs = 0.0, worstMs = 0.0, bareMsPerStep = 0.0, bareDiscreteMsPerStep = 0.0;
    double stepsPerFrame = 0.0;
    double drawnMedianMs = 0.0, drawnWorstMs = 0.0;
    long peakKb = 0;
    std::uint64_t poseHash =
        0;  // of every body at the window's end: the same battle, the same hash
    bool reached = true;
};
std::map<int, Figures> figures;

long PeakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Starts a size's peak afresh: the heap the sizes before left is handed back and the peak
// resident size set to the present one (Linux: "5" in clear_refs).
void ResetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

Figures Run(int size) {
    using namespace rf;
    Figures f;
    ResetPeak();
    Random::InitState(kSeed);
    EffectRandom::InitState(kSeed ^ 0x5EEDull);
    auto owner = std::make_unique<World>();
    World& world = *owner;
    RenderSystem& render = world.System<RenderSystem>();
    render.SetBackend(std::make_unique<NullBackend>(kWidth, kHeight));
    world.System<MobilePackages>().SetAdsAvailable(false);
    bench::StartEndless(world, kFrame);
    Time::timeScale = 1.0f;
    GameController* field = GameController::Instance;
    std::vector<PurchaseButton*> tiles;
    for (const std::string& press : kArmyPresses)
        if (const ShopRow* row = ShopTable::Current().Find(press))
            if (PurchaseButton* tile = PurchaseButton::Of(row)) tiles.push_back(tile);
    if (tiles.size() != kArmyPresses.size()) {
        std::fprintf(stderr, "bigarmy: the shop has no tile for the army's items\n");
        return f;
    }
    const float began = Time::time;
    while (field->value_Left < size && Time::time - began < kLongestGrowth) {
        for (PurchaseButton* tile : tiles) {
            GameData::EndlessCoins(INT_MAX / 2);
            tile->Press();
            for (int i = 0; i < kFramesPerPress; ++i)
                world.Frame(kFrame);
        }
    }
    f.reached = field->value_Left >= size;
    const float settle = Time::time;
    while (Time::time - settle < kSettle)
        world.Frame(kFrame);

    PhysicsWorld& physics = world.System<PhysicsWorld>();
    std::vector<std::unique_ptr<b2World>> samples;
    std::vector<double> frameMs;
    f.fighters = field->value_Left;
    // Before the window: its bare copies of the world are the benchmark's, not the game's.
    f.peakKb = PeakKb();
    const float start = Time::time;
    const std::int64_t firstStep = physics.stepCount();
    int stepsSeen = 0;
    while (Time::time - start < kWindow) {
        const std::int64_t before = physics.stepCount();
        auto t0 = Clock::now();
        world.Frame(kFrame);
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        f.fighters = std::min(f.fighters, field->value_Left);
        if (physics.stepCount() != before && stepsSeen++ % kSampleEvery == 0)
            samples.push_back(bench::BareCopy(physics.box2d(), bench::BareFiltersOf(physics)));
    }
    f.bodies = static_cast<int>(physics.bodies().size());
    f.poseHash = physics.PoseHash();
    f.stepsPerFrame = static_cast<double>(physics.stepCount() - firstStep) /
                      static_cast<double>(std::max<std::size_t>(frameMs.size(), 1));
    const bench::FrameSpread frames = bench::SpreadOf(std::move(frameMs));
    f.medianMs = frames.median;
    f.worstMs = frames.worst;
    f.bareMsPerStep = bench::BareMsPerStep(samples, kBareSteps);
    f.bareDiscreteMsPerStep = bench::BareMsPerStep(samples, kBareSteps, false);

    render.drawEveryFrame = true;
    world.Frame(kFrame);  // not timed: the first drawn frame makes the pictures it shows
    std::vector<double> drawnMs;
    const float drawStart = Time::time;
    while (Time::time - drawStart < kDrawWindow) {
        auto t0 = Clock::now();
        world.Frame(kFrame);
        drawnMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    if (const char* dir = std::getenv("RF_BIGARMY_SHOTS")) {
        render.SetBackend(std::make_unique<SoftwareBackend>(kWidth, kHeight));
        render.Render();
        render.backend()->SaveScreenshot(std::string(dir) + "/army_" + std::to_string(size) +
                                         ".png");
    }
    const bench::FrameSpread drawn = bench::SpreadOf(std::move(drawnMs));
    f.drawnMedianMs = drawn.median;
    f.drawnWorstMs = drawn.worst;
    render.SetBackend(nullptr);
    return f;
}

void BigArmy(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Figures f = Run(size);
        state.SetIterationTime(f.medianMs / 1000.0);
        state.counters["worst_ms"] = f.worstMs;
        state.counters["fighters"] = f.fighters;
        state.counters["bare_ms"] = f.bareMsPerStep * f.stepsPerFrame;
        state.counters["bare_discrete_ms"] = f.bareDiscreteMsPerStep * f.stepsPerFrame;
        state.counters["peak_MB"] = static_cast<double>(f.peakKb) / 1024.0;
        state.counters["drawn_ms"] = f.drawnMedianMs;
        state.counters["drawn_worst_ms"] = f.drawnWorstMs;
        figures[size] = f;
    }
}

}  // namespace

BENCHMARK(BigArmy)
    ->Arg(30)
    ->Arg(60)
    ->Arg(120)
    ->Arg(200)
    ->Arg(240)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (figures.empty()) return 0;
    std::printf("\n%6s %9s %7s %10s %9s %14s %14s %8s %13s %12s\n", "army", "fighters", "bodies",
                "median ms", "worst ms", "bare ms/frame", "bare discrete", "peak MB",
                "drawn median", "drawn worst");
    for (const auto& [size, f] : figures)
        std::printf("%6d %9d %7d %10.2f %9.2f %14.2f %14.2f %8.1f %13.2f %12.2f%s\n", size,
                    f.fighters, f.bodies, f.medianMs, f.worstMs, f.bareMsPerStep * f.stepsPerFrame,
                    f.bareDiscreteMsPerStep * f.stepsPerFrame,
                    static_cast<double>(f.peakKb) / 1024.0, f.drawnMedianMs, f.drawnWorstMs,
                    f.reached ? "" : "  (size not reached)");
    for (const auto& [size, f] : figures)
        std::printf("army %d pose hash %016llx\n", size,
                    static_cast<unsigned long long>(f.poseHash));
    if (figures.count(30) && figures.count(240) && figures.at(30).medianMs > 0.0)
        std::printf("frame at 240 / frame at 30: %.1f\n",
                    figures.at(240).medianMs / figures.at(30).medianMs);
    return 0;
}
