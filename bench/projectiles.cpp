// Shots among fighters: the cost of 500 bullets in flight.
//
// (a) 15 green against 15 red fighters of the game standing in two lines and balancing, as in
//     the fighters benchmark, stepped in whole frames of 0.02 s (one fixed step each).
// (b) The same scene with 500 bullets in the air at every step: each side fires across the
//     field from beyond its own line at heights from the feet to above the heads, at 40 units
//     a second with continuous collision; a shot that strikes a fighter of the other side goes
//     and is replaced in the next frame, so the count is topped up to 500 before every step
//     (making the replacements is part of the cost, as it is in a battle). The shots push but
//     deal no damage, so the same 30 fighters stand through the whole run.
//
// Both settle for 200 steps; then each run times 1,000 steps, best of five alternating runs.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BestOf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Random.h"
#include "game/content/FighterBuilder.h"
#include "game/content/FighterScenes.h"
#include "game/content/ProjectileTemplates.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/weapons/projectiles/Bullet_Ak47.h"
#include "game/weapons/projectiles/Projectile.h"

namespace {

constexpr float kDt = 0.02f;
constexpr int kSettleSteps = 200;
constexpr int kSteps = 1000;
constexpr int kRounds = 5;
constexpr int kPerSide = 15;
constexpr float kFighterSpacing = 2.5f;
constexpr int kBullets = 500;
constexpr float kMuzzleX = 40.0f;
constexpr float kSpeed = 40.0f;

std::unique_ptr<rf::World> Scene() {
    using namespace rf;
    auto world = std::make_unique<World>();
    GameTags::Declare();
    GameLayers::Declare();
    GameLayers::SetUpCollisions();
    FighterBuilder::RegisterTemplates(world->templates());
    ProjectileTemplates::Register(world->templates());
    BuildDeferred([] {
        FighterScenes::Field(60.0f, 16.0f);
        FighterScenes::PlayField();
        std::vector<FighterKind> side(kPerSide, FighterKind::Ragdoll);
        FighterScenes::Lines(side, side, kFighterSpacing, 4.0f);
    });
    return world;
}

// Fires from alternating sides until `kBullets` of the shots in `alive` are there.
void TopUp(const rf::Template* const shots[2], std::vector<rf::Ref<rf::GameObject>>& alive,
           int& fired) {
    using namespace rf;
    std::erase_if(alive, [](const Ref<GameObject>& r) { return !r; });
    for (int live = static_cast<int>(alive.size()); live < kBullets; ++live, ++fired) {
        const bool left = fired % 2 == 0;
        const float way = left ? 1.0f : -1.0f;
        const float y = 0.3f + 12.0f * EffectRandom::value();
        GameObject* shot = Projectile::Launch(shots[left ? 0 : 1], {-way * kMuzzleX, y, 0.0f}, {},
                                              {way * kSpeed, 0});
        if (auto* b = shot->GetComponent<Bullet_Ak47>()) b->damage_Min = b->damage_Max = 0;
        alive.push_back(shot);
    }
}

void Run(benchmark::State& state, bool withBullets) {
    using namespace rf;
    auto world = Scene();
    const Template* shots[2] = {
        world->templates().Find(ProjectileTemplates::Name(ProjectileKind::Bullet, true)),
        world->templates().Find(ProjectileTemplates::Name(ProjectileKind::Bullet, false))};
    int fired = 0;
    std::vector<Ref<GameObject>> alive;
    for (int i = 0; i < kSettleSteps; ++i) {
        if (withBullets) TopUp(shots, alive, fired);
        world->Frame(kDt);
    }
    const int firedBefore = fired;
    for (auto _ : state)
        for (int i = 0; i < kSteps; ++i) {
            if (withBullets) TopUp(shots, alive, fired);
            world->Frame(kDt);
        }
    state.counters["bodies"] = static_cast<double>(world->System<PhysicsWorld>().bodies().size());
    state.counters["fired_per_step"] = static_cast<double>(fired - firedBefore) /
                                       (kSteps * static_cast<double>(state.iterations()));
}

void Fighters(benchmark::State& state) {
    Run(state, false);
}
void FightersAnd500Bullets(benchmark::State& state) {
    Run(state, true);
}

}  // namespace

int main(int argc, char** argv) {
    // Milliseconds per 1,000 steps.
    auto best = rf::bench::BestOf::Compare(argc, argv, kRounds, "Fighters", Fighters,
                                           "FightersAnd500Bullets", FightersAnd500Bullets,
                                           rf::bench::BestOf::OneRunInMilliseconds);
    if (best) {
        std::printf(
            "\n%d steps, best of %d: 15 v 15 fighters %.1f ms, with 500 bullets in flight %.1f ms, "
            "ratio %.2f\n",
            kSteps, kRounds, best->first, best->second, best->second / best->first);
    }
    return 0;
}
