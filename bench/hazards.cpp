// Ten proximity bombs going off in one step among 30 fighters, against a quiet step of the
// same scene.
//
// The scene: 15 green against 15 red ragdolls in two lines on the field, settled for 200 steps,
// with ten worn bombs spread along the lines at chest height. A quiet step is one frame of
// 0.02 s (one fixed step, behaviours, contacts, write-back); a blast step is the same frame
// after all ten bombs went off (each: two circle queries, the pushes and hits of every body
// part in reach, its explosion effect). The scene is built again before every timed step,
// outside the timing; best of five alternating runs of 20 steps each.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BestOf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/content/EquipmentBuilder.h"
#include "game/content/FighterBuilder.h"
#include "game/content/FighterScenes.h"
#include "game/content/HazardTemplates.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/hazards/BombAttack.h"

namespace {

constexpr float kDt = 0.02f;
constexpr int kSettleSteps = 200;
constexpr int kIterations = 20;
constexpr int kRounds = 5;
constexpr int kPerSide = 15;
constexpr int kBombs = 10;
constexpr float kSpacing = 2.5f;

struct Scene {
    std::unique_ptr<rf::World> world = std::make_unique<rf::World>();
    std::vector<rf::BombAttack*> bombs;
};

std::unique_ptr<Scene> Build() {
    using namespace rf;
    auto s = std::make_unique<Scene>();
    GameTags::Declare();
    GameLayers::Declare();
    GameLayers::SetUpCollisions();
    FighterBuilder::RegisterTemplates(s->world->templates());
    EquipmentBuilder::RegisterTemplates(s->world->templates());
    HazardTemplates::Register(s->world->templates());
    BuildDeferred([] {
        FighterScenes::Field(60.0f, 16.0f);
        FighterScenes::PlayField();
        std::vector<FighterKind> side(kPerSide, FighterKind::Ragdoll);
        FighterScenes::Lines(side, side, kSpacing, 4.0f);
    });
    for (int i = 0; i < kSettleSteps; ++i)
        s->world->Frame(kDt);
    // Across both lines, five a side.
    for (int k = 0; k < kBombs; ++k) {
        const float x = (k < kBombs / 2 ? -1.0f : 1.0f) * (3.0f + 7.0f * (k % (kBombs / 2)));
        GameObject* go = Instantiate("Worn_bomb_Body_L", {x, 2.5f, 0.0f});
        s->bombs.push_back(go->GetComponent<BombAttack>());
    }
    s->world->Frame(kDt);
    return s;
}

void Quiet(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto s = Build();
        state.ResumeTiming();
        s->world->Frame(kDt);
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}

void TenBlasts(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double blasts = 0.0, frames = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = Build();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        for (rf::BombAttack* b : s->bombs)
            b->Detonate();
        const auto t1 = Clock::now();
        s->world->Frame(kDt);
        const auto t2 = Clock::now();
        blasts += std::chrono::duration<double, std::micro>(t1 - t0).count();
        frames += std::chrono::duration<double, std::micro>(t2 - t1).count();
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    // Where the time goes: the ten blasts themselves, and the frame after them.
    state.counters["blasts_us"] = blasts / static_cast<double>(state.iterations());
    state.counters["frame_us"] = frames / static_cast<double>(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    // Microseconds per step.
    auto best = rf::bench::BestOf::Compare(
        argc, argv, kRounds, "Quiet", Quiet, "TenBlasts", TenBlasts,
        [](auto* b) { b->Unit(benchmark::kMicrosecond)->Iterations(kIterations); });
    if (best) {
        std::printf(
            "\n30 fighters, best of %d: quiet step %.0f us, step with ten blasts %.0f us, "
            "ratio %.2f\n",
            kRounds, best->first, best->second, best->second / best->first);
    }
    return 0;
}
