// The crowd battle that the benchmarks time, small: the fighters before a weapon take it before
// the battle starts, the battle ends with a side out, and one seed plays it the same way twice
// (the poses of every body hashed at its end).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/GameSetup.h"
#include "game/content/BattleScenes.h"
#include "game/fighter/CharacterController.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/GameManager.h"

namespace rf::test {
namespace {

constexpr int kPerSide = 4;
constexpr float kFrame = 1.0f / 60.0f;

struct Outcome {
    int armedLeft = 0, armedRight = 0;  // holding a blade when the battle started
    std::string winner = "none";
    float seconds = 0.0f;
    std::uint64_t poses = 0;  // a hash of every body's position and angle at the end
};

Outcome Play(std::uint64_t seed) {
    Outcome out;
    Random::InitState(seed);
    EffectRandom::InitState(seed ^ 0x5EEDull);
    auto world = std::make_unique<World>();
    EXPECT_FALSE(RegisterGame(*world).empty());
    world->RegisterScene("crowd", [] { BattleScenes::BuildCrowd(kPerSide); });
    world->LoadSceneNow("crowd");
    while (!(GameManager::Instance && GameManager::Instance->isBattle) && Time::time < 10.0)
        world->Frame(kFrame);
    for (CharacterController* f : GameObject::FindObjectsOfType<CharacterController>())
        (f->isPlayer_Left ? out.armedLeft : out.armedRight) += f->isStabbing ? 1 : 0;
    const double start = Time::time;
    GameController* gc = GameController::Instance;
    while (gc && gc->value_Left > 0 && gc->value_Right > 0 && Time::time - start < 120.0)
        world->Frame(kFrame);
    out.seconds = static_cast<float>(Time::time - start);
    if (gc && gc->value_Left > 0 && gc->value_Right <= 0) out.winner = "green";
    if (gc && gc->value_Right > 0 && gc->value_Left <= 0) out.winner = "red";
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        h = (h ^ bits) * 1099511628211ull;
    };
    for (Rigidbody2D* rb : world->System<PhysicsWorld>().bodies()) {
        mix(rb->position().x);
        mix(rb->position().y);
        mix(rb->rotation());
    }
    out.poses = h;
    return out;
}

TEST(CrowdBattleTest, WeaponsAreTakenThenASideWinsTheSameWayEachTimeForOneSeed) {
    Outcome first = Play(7);
    // A weapon lies before every third fighter of each side (the first and the fourth: a sword
    // and an axe).
    EXPECT_EQ(first.armedLeft, 2);
    EXPECT_EQ(first.armedRight, 2);
    EXPECT_NE(first.winner, "none") << "no winner within 120 s";
    Outcome again = Play(7);
    EXPECT_EQ(again.winner, first.winner);
    EXPECT_EQ(again.seconds, first.seconds);
    EXPECT_EQ(again.poses, first.poses);
}

}  // namespace
}  // namespace rf::test
