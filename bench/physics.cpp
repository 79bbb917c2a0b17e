// The physics layer against bare Box2D: 30 ragdolls of 12 parts and 11 hinges each, awake, on
// a ground box, stepped at 0.02 s. (a) is the Box2D world alone; (b) is the same scene made of
// game objects, stepped by whole frames: transforms written back, contacts reported to one
// behaviour per part. Both settle for 200 steps first; each figure is the best of seven
// alternating runs.
//
// This program includes Box2D itself, as the bare half of the comparison must.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/BareRagdolls.h"
#include "bench/BestOf.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace {

using rf::bench::BareRagdolls;
using rf::bench::RagdollPart;

constexpr float kDt = 0.02f;
constexpr int kSettleSteps = 200;
constexpr int kRounds = 7;

// ---- (a) bare Box2D ------------------------------------------------------------------------

struct BareScene {
    std::unique_ptr<b2World> world;
};

BareScene BuildBare() {
    BareScene s;
    s.world = BareRagdolls::Build();
    for (int i = 0; i < kSettleSteps; ++i)
        s.world->Step(kDt, 8, 3);
    return s;
}

void BareBox2D(benchmark::State& state) {
    BareScene s = BuildBare();
    for (auto _ : state)
        s.world->Step(kDt, 8, 3);
    int contacts = 0;
    for (b2Contact* c = s.world->GetContactList(); c; c = c->GetNext())
        contacts += c->IsTouching() ? 1 : 0;
    state.counters["touching"] = contacts;
}

// ---- (b) our layer -------------------------------------------------------------------------

// The behaviour on every part: counts the contacts it hears.
class PartProbe : public rf::Behaviour {
  public:
    int heard = 0;
    void OnCollisionEnter2D(const rf::Collision2D&) override { ++heard; }
    void OnCollisionStay2D(const rf::Collision2D&) override { ++heard; }
    void OnCollisionExit2D(const rf::Collision2D&) override { ++heard; }
};

constexpr int kPartLayer = 8;

void BuildOurs() {
    using namespace rf;
    Physics2D::IgnoreLayerCollision(kPartLayer, kPartLayer);
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->SetPosition({20.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider2D>()->SetSize({100.0f, 1.0f});
    for (int r = 0; r < BareRagdolls::kCount; ++r) {
        float ox = static_cast<float>(r) * BareRagdolls::kSpacing;
        GameObject* root = GameObject::Create("fighter");
        root->transform()->SetPosition({ox, 0.05f, 0.0f});
        Rigidbody2D* bodies[12];
        for (int i = 0; i < 12; ++i) {
            const RagdollPart& p = BareRagdolls::kParts[i];
            GameObject* go = GameObject::Create(p.name);
            go->layer = kPartLayer;
            go->transform()->SetParent(root->transform(), false);
            go->transform()->SetLocalPosition({p.x, p.y, 0.0f});
            go->transform()->SetLocalEulerAngles({0.0f, 0.0f, BareRagdolls::Tilt(r) * 57.29578f});
            Rigidbody2D* rb = go->AddComponent<Rigidbody2D>();
            rb->SetGravityScale(BareRagdolls::kGravityScale);
            rb->SetMass(p.mass);
            rb->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
            bodies[i] = rb;
            if (p.round) {
                go->AddComponent<CircleCollider2D>()->SetRadius(p.w * 0.5f);
            } else {
                go->AddComponent<BoxCollider2D>()->SetSize({p.w, p.h});
            }
            go->AddComponent<PartProbe>();
            if (p.parent < 0) continue;
            auto* hinge = go->AddComponent<HingeJoint2D>();
            Vector3 local = go->transform()->InverseTransformPoint(
                root->transform()->TransformPoint({p.jointX, p.jointY, 0.0f}));
            hinge->SetAnchor({local.x, local.y});
            hinge->SetConnectedBody(bodies[p.parent]);
            hinge->SetLimits({-BareRagdolls::kLimit, BareRagdolls::kLimit});
            hinge->SetUseLimits(true);
        }
    }
}

void OurLayer(benchmark::State& state) {
    auto world = std::make_unique<rf::World>();
    BuildOurs();
    for (int i = 0; i < kSettleSteps; ++i)
        world->Frame(kDt);
    for (auto _ : state)
        world->Frame(kDt);
    long heard = 0;
    for (auto* p : rf::GameObject::FindObjectsOfType<PartProbe>())
        heard += p->heard;
    state.counters["heard"] = static_cast<double>(heard);
}

}  // namespace

int main(int argc, char** argv) {
    // Microseconds per step.
    auto best = rf::bench::BestOf::Compare(
        argc, argv, kRounds, "BareBox2D", BareBox2D, "OurLayer", OurLayer,
        [](auto* b) { b->Unit(benchmark::kMicrosecond)->MinTime(0.3); });
    if (best) {
        std::printf(
            "\n%d ragdolls, best of %d: bare Box2D %.1f us/step, our layer %.1f us/step, "
            "ratio %.2f\n",
            BareRagdolls::kCount, kRounds, best->first, best->second, best->second / best->first);
    }
    return 0;
}
