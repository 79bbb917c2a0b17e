// The floor under the projectiles benchmark: what 500 fast bullets cost Box2D itself.
//
// (a) The bare ragdoll scene (BareRagdolls.h: 30 ragdolls of 12 parts, awake, on the ground).
// (b) The same with 500 bullets (circles of radius 0.1 with Box2D's bullet flag, no gravity)
//     flying across the scene at 40 units a second at heights from 0.3 to 12.3 units, as in the
//     projectiles benchmark (most pass over the lying ragdolls), touching the ground and the
//     ragdolls' parts but not each other; a bullet that left the scene or was slowed by a hit is
//     destroyed and a new one made before the next step, as in a battle.
//
// Both settle for 200 steps; then each run times 1,000 steps, best of five alternating runs.
// Compare with bench/projectiles.cpp, which measures the same load on our layer.

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BareRagdolls.h"
#include "bench/BestOf.h"

namespace {

constexpr float kDt = 0.02f;
constexpr int kSettleSteps = 200;
constexpr int kSteps = 1000;
constexpr int kRounds = 5;
constexpr int kBullets = 500;
constexpr float kSpeed = 40.0f;
constexpr float kFrom = -5.0f, kTo = 50.0f;
constexpr std::uint16_t kBulletBit = 0x4;

struct Bullets {
    b2World* world;
    std::vector<b2Body*> live;
    unsigned seed = 1;
    int fired = 0;

    float Next() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    }
    void Fire() {
        const bool left = fired++ % 2 == 0;
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.bullet = true;
        bd.gravityScale = 0.0f;
        bd.position.Set(left ? kFrom : kTo, 0.3f + 12.0f * Next());
        bd.linearVelocity.Set(left ? kSpeed : -kSpeed, 0.0f);
        b2Body* b = world->CreateBody(&bd);
        b2CircleShape c;
        c.m_radius = 0.1f;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.density = 1.6f;
        fd.filter.categoryBits = kBulletBit;
        fd.filter.maskBits = 0x3;
        b->CreateFixture(&fd);
        live.push_back(b);
    }
    void TopUp() {
        for (std::size_t i = 0; i < live.size();) {
            b2Body* b = live[i];
            const float x = b->GetPosition().x;
            if (x < kFrom - 1 || x > kTo + 1 || b->GetLinearVelocity().Length() < 0.5f * kSpeed) {
                world->DestroyBody(b);
                live[i] = live.back();
                live.pop_back();
            } else {
                ++i;
            }
        }
        while (static_cast<int>(live.size()) < kBullets)
            Fire();
    }
};

void Run(benchmark::State& state, bool withBullets) {
    auto world = rf::bench::BareRagdolls::Build();
    // The parts touch the bullets too.
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2Filter filter = f->GetFilterData();
            if (filter.categoryBits == 0x2) {
                filter.maskBits |= kBulletBit;
                f->SetFilterData(filter);
            }
        }
    Bullets bullets{world.get()};
    for (int i = 0; i < kSettleSteps; ++i) {
        if (withBullets) bullets.TopUp();
        world->Step(kDt, 8, 3);
    }
    const int before = bullets.fired;
    for (auto _ : state)
        for (int i = 0; i < kSteps; ++i) {
            if (withBullets) bullets.TopUp();
            world->Step(kDt, 8, 3);
        }
    state.counters["bodies"] = world->GetBodyCount();
    state.counters["fired_per_step"] = static_cast<double>(bullets.fired - before) /
                                       (kSteps * static_cast<double>(state.iterations()));
}

void BareRagdolls(benchmark::State& state) {
    Run(state, false);
}
void BareRagdollsAnd500Bullets(benchmark::State& state) {
    Run(state, true);
}

}  // namespace

int main(int argc, char** argv) {
    auto best = rf::bench::BestOf::Compare(argc, argv, kRounds, "BareRagdolls", BareRagdolls,
                                           "BareRagdollsAnd500Bullets", BareRagdollsAnd500Bullets,
                                           rf::bench::BestOf::OneRunInMilliseconds);
    if (best) {
        std::printf(
            "\n%d steps, best of %d: bare Box2D, 30 ragdolls %.1f ms, with 500 bullets %.1f ms, "
            "ratio %.2f\n",
            kSteps, kRounds, best->first, best->second, best->second / best->first);
    }
    return 0;
}
