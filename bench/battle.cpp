// A whole crowd battle against bare Box2D stepping the same bodies and joints.
//
// (a) Battle15: the crowd battle (BattleScenes::BuildCrowd: 15 ragdolls a side, every third
//     one with a melee weapon: sword, axe, hammer, pike, mace in turn; the others with their
//     fists), headless at the program's 1/60 s frame step, timed from the battle button to the
//     frame where a side has nobody left (where the win panel opens). Every frame of the battle
//     counts: behaviours, routines, clips, physics, contacts. Guns, machines and hazards have
//     their own benchmarks; pets and machines stay out of this one, whose figure needs a battle
//     that ends (a wolf against a wolf, a canon against a canon fight on for ever).
// (b) Bare15: bare Box2D stepping the same bodies and joints in the same poses: a record run
//     copies the battle's Box2D world every kSampleEvery steps (BareClone.h); each copy takes
//     one untimed step (to build its contacts), then kBareSteps timed ones.
//     `battle/bare ratio` is the battle's time per physics step over bare Box2D's.
// (c) Battle30: the same battle with 30 a side; the median and the worst frame of the battle.
//
// Both the battle and the bare copies are seeded alike in every run, so every run plays the
// same battle; each figure is the best of kRounds alternating runs. Frames and steps are timed
// by the thread's CPU time (bench/ThreadClock.h).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BareClone.h"
#include "bench/BestOf.h"
#include "bench/FrameTimes.h"
#include "bench/ThreadClock.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/GameSetup.h"
#include "game/content/BattleScenes.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"

namespace {

// The thread's CPU time: the machine is shared, and time spent waiting for a core is not the
// battle's.
using Clock = rf::bench::ThreadClock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint64_t kSeed = 1;
constexpr int kRounds = 3;
constexpr int kSampleEvery = 25;
constexpr int kBareSteps = 5;
// A battle that has not ended after this much game time is cut off (and says so).
constexpr float kLongest = 240.0f;

struct Battle {
    std::unique_ptr<rf::World> world;
    std::vector<double> frameMs;
    std::int64_t steps = 0;
    double totalMs = 0.0;
    std::string winner = "none";
    float seconds = 0.0f;
};

// Plays the crowd battle of `perSide` a side; `sample` is called with the physics world after
// every step of the battle.
template <class Sample>
Battle Play(int perSide, Sample sample) {
    using namespace rf;
    Battle b;
    Random::InitState(kSeed);
    EffectRandom::InitState(kSeed ^ 0x5EEDull);
    b.world = std::make_unique<World>();
    World& world = *b.world;
    RegisterGame(world);
    const std::string scene = "bench-crowd";
    world.RegisterScene(scene, [perSide] { BattleScenes::BuildCrowd(perSide); });
    world.LoadSceneNow(scene);
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    while (!(GameManager::Instance && GameManager::Instance->isBattle))
        world.Frame(kFrame);
    float start = Time::time;
    std::int64_t firstStep = physics.stepCount();
    auto ended = [] {
        GameController* gc = GameController::Instance;
        return !gc || gc->value_Left <= 0 || gc->value_Right <= 0;
    };
    while (!ended() && Time::time - start < kLongest) {
        std::int64_t before = physics.stepCount();
        auto t0 = Clock::now();
        world.Frame(kFrame);
        auto t1 = Clock::now();
        b.frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        if (physics.stepCount() != before) sample(physics);
    }
    b.steps = physics.stepCount() - firstStep;
    b.seconds = Time::time - start;
    for (double ms : b.frameMs)
        b.totalMs += ms;
    if (GameController* gc = GameController::Instance) {
        if (gc->value_Left > 0 && gc->value_Right <= 0) b.winner = "green";
        if (gc->value_Right > 0 && gc->value_Left <= 0) b.winner = "red";
        if (gc->value_Right <= 0 && gc->value_Left <= 0) b.winner = "both out";
    }
    return b;
}

struct Figures {
    std::int64_t steps = 0;
    float seconds = 0.0f;
    std::string winner;
    double bestMedian = 1e30, bestWorst = 1e30;
};
Figures battle15, battle30;

// The copies of the 15 a side battle, made once.
std::vector<std::unique_ptr<b2World>>& Samples() {
    static std::vector<std::unique_ptr<b2World>> samples = [] {
        std::vector<std::unique_ptr<b2World>> out;
        int n = 0;
        Play(rf::BattleScenes::kCrowdPerSide, [&](rf::PhysicsWorld& physics) {
            if (n++ % kSampleEvery != 0) return;
            out.push_back(rf::bench::BareCopy(physics.box2d(), rf::bench::BareFiltersOf(physics)));
        });
        return out;
    }();
    return samples;
}

void Record(Figures& f, const Battle& b) {
    f.steps = b.steps;
    f.seconds = b.seconds;
    f.winner = b.winner;
    if (b.frameMs.empty()) return;
    const rf::bench::FrameSpread spread = rf::bench::SpreadOf(b.frameMs);
    f.bestMedian = std::min(f.bestMedian, spread.median);
    f.bestWorst = std::min(f.bestWorst, spread.worst);
}

// Milliseconds per physics step of the whole battle.
void Battle15(benchmark::State& state) {
    for (auto _ : state) {
        Battle b = Play(rf::BattleScenes::kCrowdPerSide, [](rf::PhysicsWorld&) {});
        state.SetIterationTime(b.totalMs / 1000.0 /
                               static_cast<double>(std::max<std::int64_t>(b.steps, 1)));
        Record(battle15, b);
        state.counters["steps"] = static_cast<double>(b.steps);
    }
}

// Milliseconds per step of bare Box2D over the copies.
void Bare15(benchmark::State& state) {
    auto& samples = Samples();
    for (auto _ : state) {
        state.SetIterationTime(rf::bench::BareMsPerStep(samples, kBareSteps) / 1000.0);
        state.counters["copies"] = static_cast<double>(samples.size());
    }
}

void Battle30(benchmark::State& state) {
    for (auto _ : state) {
        Battle b = Play(30, [](rf::PhysicsWorld&) {});
        state.SetIterationTime(b.totalMs / 1000.0 /
                               static_cast<double>(std::max<std::int64_t>(b.steps, 1)));
        Record(battle30, b);
        state.counters["steps"] = static_cast<double>(b.steps);
    }
}

}  // namespace

int main(int argc, char** argv) {
    auto setup = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMicrosecond)->Iterations(1)->UseManualTime();
    };
    for (int round = 0; round < kRounds; ++round)
        setup(benchmark::RegisterBenchmark("Battle30", Battle30));
    auto best = rf::bench::BestOf::Compare(argc, argv, kRounds, "Battle15", Battle15, "Bare15",
                                           Bare15, setup);
    if (best) {
        std::printf("\n15 v 15 crowd battle: %.1f s of battle, %lld steps, winner %s\n",
                    static_cast<double>(battle15.seconds), static_cast<long long>(battle15.steps),
                    battle15.winner.c_str());
        std::printf("best of %d: battle %.1f us/step, bare Box2D %.1f us/step\n", kRounds,
                    best->first, best->second);
        std::printf("battle/bare ratio %.2f\n", best->first / best->second);
    }
    if (battle30.steps > 0) {
        std::printf(
            "\n30 v 30 crowd battle: %.1f s of battle, %lld steps, winner %s\n"
            "best of %d: median frame %.2f ms, worst frame %.2f ms\n",
            static_cast<double>(battle30.seconds), static_cast<long long>(battle30.steps),
            battle30.winner.c_str(), kRounds, battle30.bestMedian, battle30.bestWorst);
    }
    return 0;
}
