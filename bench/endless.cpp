// An endless run against bare Box2D stepping the same bodies and joints.
//
// (a) Endless30: the endless scene headless at the fastest speed factor (x1.6) and the
//     program's 1/60 s frame step. A green ragdoll starts the waves; each of waves 1 to 30 is
//     played for kWaveSeconds of game time from the step that sent it, then the red side is
//     cleared so that the next step sends the next wave. The figure is the cost per fixed step
//     of the largest wave (30: 22 people and 28 pieces of equipment), every frame counted:
//     behaviours, routines, clips, physics, contacts, the towers, the scans and the income.
// (b) Bare30: bare Box2D stepping the same bodies and joints in the same poses: the record run
//     copies the Box2D world every kSampleEvery steps of wave 30 (BareClone.h); each copy takes
//     one untimed step (to build its contacts), then kBareSteps timed ones.
//     `endless/bare ratio` is the run's time per physics step over bare Box2D's.
//
// Every run is seeded alike, so every run plays the same waves; each figure is the best of
// kRounds alternating runs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BareClone.h"
#include "bench/BestOf.h"
#include "bench/EndlessStart.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/core/DataAssets.h"
#include "game/modes/endless/EndlessManager.h"
#include "game/sandbox/GameController.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFastest = 1.6f;
constexpr std::uint64_t kSeed = 1;
constexpr int kRounds = 3;
constexpr float kWaveSeconds = 4.0f;
constexpr int kLastWave = 30;
constexpr int kSampleEvery = 10;
constexpr int kBareSteps = 5;
// A wave that does not come within this much game time ends the run (and says so).
constexpr float kLongestWait = 60.0f;

struct Run {
    std::int64_t steps = 0;  // fixed steps of the last wave's window
    double ms = 0.0;         // their frames' time
    int lastWave = 0;
    int bodies = 0;
};

// Plays waves 1 to 30; `sample` is called with the physics world after each step of wave 30.
template <class Sample>
Run Play(Sample sample) {
    using namespace rf;
    Run run;
    Random::InitState(kSeed);
    EffectRandom::InitState(kSeed ^ 0x5EEDull);
    auto owner = std::make_unique<World>();
    World& world = *owner;
    EndlessManager* manager = bench::StartEndless(world, kFrame);
    Time::timeScale = kFastest;
    GameController* field = GameController::Instance;
    GameObject* green =
        Instantiate(DataAssets::Current().dataEquids.data.Ragdoll_Xanh_L, {-24.0f, 3.0f, 0.0f});
    field->Addpeople_Left(green, 1);
    PhysicsWorld& physics = world.System<PhysicsWorld>();
    for (int wave = 1; wave <= kLastWave; ++wave) {
        const float asked = Time::time;
        while (manager->wave != wave && Time::time - asked < kLongestWait)
            world.Frame(kFrame);
        if (manager->wave != wave) break;
        run.lastWave = wave;
        const float start = Time::time;
        const std::int64_t firstStep = physics.stepCount();
        double ms = 0.0;
        int sampled = 0;
        while (Time::time - start < kWaveSeconds) {
            const std::int64_t before = physics.stepCount();
            auto t0 = Clock::now();
            world.Frame(kFrame);
            ms += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            if (wave == kLastWave && physics.stepCount() != before && sampled++ % kSampleEvery == 0)
                sample(physics);
        }
        if (wave == kLastWave) {
            run.steps = physics.stepCount() - firstStep;
            run.ms = ms;
            run.bodies = static_cast<int>(physics.bodies().size());
        }
        field->RemoveObject_Right();
    }
    Time::timeScale = 1.0f;
    return run;
}

Run best;

std::vector<std::unique_ptr<b2World>>& Samples() {
    static std::vector<std::unique_ptr<b2World>> samples = [] {
        std::vector<std::unique_ptr<b2World>> out;
        Play([&](rf::PhysicsWorld& physics) {
            out.push_back(rf::bench::BareCopy(physics.box2d(), rf::bench::BareFiltersOf(physics)));
        });
        return out;
    }();
    return samples;
}

// Milliseconds per physics step of wave 30.
void Endless30(benchmark::State& state) {
    for (auto _ : state) {
        Run run = Play([](rf::PhysicsWorld&) {});
        const double perStep = run.ms / static_cast<double>(std::max<std::int64_t>(run.steps, 1));
        state.SetIterationTime(perStep / 1000.0);
        state.counters["steps"] = static_cast<double>(run.steps);
        state.counters["bodies"] = run.bodies;
        state.counters["lastWave"] = run.lastWave;
        if (best.steps == 0 || perStep < best.ms / static_cast<double>(best.steps)) best = run;
    }
}

// Milliseconds per step of bare Box2D over the copies.
void Bare30(benchmark::State& state) {
    auto& samples = Samples();
    for (auto _ : state) {
        state.SetIterationTime(rf::bench::BareMsPerStep(samples, kBareSteps) / 1000.0);
        state.counters["copies"] = static_cast<double>(samples.size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    auto setup = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMicrosecond)->Iterations(1)->UseManualTime();
    };
    auto figures = rf::bench::BestOf::Compare(argc, argv, kRounds, "Endless30", Endless30, "Bare30",
                                              Bare30, setup);
    if (figures) {
        std::printf(
            "\nendless run to wave %d at x%.1f: wave 30 for %.0f s, %lld steps, %d bodies\n",
            best.lastWave, static_cast<double>(kFastest), static_cast<double>(kWaveSeconds),
            static_cast<long long>(best.steps), best.bodies);
        std::printf("best of %d: endless %.1f us/step, bare Box2D %.1f us/step\n", kRounds,
                    figures->first, figures->second);
        std::printf("endless/bare ratio %.2f\n", figures->first / figures->second);
    }
    return 0;
}
