// Machines among fighters: the cost of ten machines a side firing at them.
//
// (a) 15 green against 15 red fighters of the game standing in two lines and balancing, as in
//     the projectiles benchmark, stepped in whole frames of 0.02 s (one fixed step each).
// (b) The same scene with ten machines a side behind the lines (canons, hwachas and
//     Terminators two each, a tank, a trebuchet, a drone and a robot), their battle started
//     and their reach set over the whole field: they search, fire on their schedules and
//     animate; the drone and the robot close in. Their shots push but deal no damage and the
//     machines take none, so the same 30 fighters and 20 machines stand through the run.
//
// Both settle for 200 steps; then each run times 1,000 steps, best of five alternating runs.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BestOf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/content/FighterBuilder.h"
#include "game/content/FighterScenes.h"
#include "game/content/MachineScenes.h"
#include "game/content/MachineTemplates.h"
#include "game/content/ProjectileTemplates.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/pets/machines/DameDrone.h"
#include "game/pets/machines/MachineManager.h"
#include "game/weapons/projectiles/Bullet_Ak47.h"
#include "game/weapons/projectiles/StoneObj.h"

namespace {

constexpr float kDt = 0.02f;
constexpr int kSettleSteps = 200;
constexpr int kSteps = 1000;
constexpr int kRounds = 5;
constexpr int kPerSide = 15;
constexpr float kFighterSpacing = 2.5f;
constexpr float kReach = 300.0f;

using rf::MachineType;
const MachineType kMachines[] = {
    MachineType::Canon,     MachineType::Hwacha,  MachineType::Panzer, MachineType::Terminator,
    MachineType::Trebuchet, MachineType::Canon,   MachineType::Hwacha, MachineType::Terminator,
    MachineType::Drone,     MachineType::RobotBom};

int gShots = 0;

// A copy of a shot that deals nothing.
rf::GameObject* Harmless(const rf::Template* shot) {
    using namespace rf;
    ++gShots;
    GameObject* go = shot->build();
    if (auto* b = go->GetComponent<Bullet_Ak47>()) b->damage_Min = b->damage_Max = 0;
    if (auto* s = go->GetComponent<StoneObj>()) s->damage_Min = s->damage_Max = 0;
    if (auto* d = go->GetComponent<DameDrone>()) d->damage_Min = d->damage_Max = 0;
    return go;
}

std::unique_ptr<rf::World> Scene(bool withMachines) {
    using namespace rf;
    auto world = std::make_unique<World>();
    GameTags::Declare();
    GameLayers::Declare();
    GameLayers::SetUpCollisions();
    FighterBuilder::RegisterTemplates(world->templates());
    ProjectileTemplates::Register(world->templates());
    MachineTemplates::Register(world->templates());
    TemplateRegistry* t = &world->templates();
    BuildDeferred([withMachines, t] {
        FighterScenes::Field(150.0f, 16.0f);
        FighterScenes::PlayField();
        std::vector<FighterKind> side(kPerSide, FighterKind::Ragdoll);
        FighterScenes::Lines(side, side, kFighterSpacing, 4.0f);
        if (!withMachines) return;
        float x = 45.0f;
        for (MachineType type : kMachines) {
            for (bool left : {true, false}) {
                GameObject* go = MachineScenes::Place(type, left, left ? -x : x);
                auto* m = go->GetComponent<MachineManager>();
                m->Healthy = 1e9f;
                // Their own line stands between them and the enemy: every one fires from where
                // it stands.
                m->farValue = kReach;
                for (const Template** shot : {&m->bullet_L, &m->bullet_R}) {
                    if (!*shot) continue;
                    const std::string name = "Harmless_" + (*shot)->name;
                    if (!t->Has(name)) {
                        const Template* original = *shot;
                        t->Register(name, [original] { return Harmless(original); });
                    }
                    *shot = t->Find(name);
                }
            }
            x += 9.0f;
        }
    });
    return world;
}

void Run(benchmark::State& state, bool withMachines) {
    using namespace rf;
    auto world = Scene(withMachines);
    world->Frame(kDt);
    if (withMachines)
        for (MachineManager* m : GameObject::FindObjectsOfType<MachineManager>())
            m->Battle();
    for (int i = 0; i < kSettleSteps; ++i)
        world->Frame(kDt);
    gShots = 0;
    for (auto _ : state)
        for (int i = 0; i < kSteps; ++i)
            world->Frame(kDt);
    state.counters["bodies"] = static_cast<double>(world->System<PhysicsWorld>().bodies().size());
    state.counters["shots_per_step"] =
        static_cast<double>(gShots) / (kSteps * static_cast<double>(state.iterations()));
}

void Fighters(benchmark::State& state) {
    Run(state, false);
}
void FightersAndMachines(benchmark::State& state) {
    Run(state, true);
}

}  // namespace

int main(int argc, char** argv) {
    // Milliseconds per 1,000 steps.
    auto best = rf::bench::BestOf::Compare(argc, argv, kRounds, "Fighters", Fighters,
                                           "FightersAnd20Machines", FightersAndMachines,
                                           rf::bench::BestOf::OneRunInMilliseconds);
    if (best) {
        std::printf(
            "\n%d steps, best of %d: 15 v 15 fighters %.1f ms, with 10 machines a side firing "
            "%.1f ms, ratio %.2f\n",
            kSteps, kRounds, best->first, best->second, best->second / best->first);
    }
    return 0;
}
