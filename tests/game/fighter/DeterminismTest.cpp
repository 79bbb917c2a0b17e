// Determinism of a battle: one scripted fight (three against three, with a sword, a rifle and a
// shield lying between them) run twice with one seed ends with every rigid body in the same
// pose, bit for bit; the effect stream's seed changes nothing, the gameplay seed does.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/time/Random.h"
#include "game/GameSetup.h"
#include "game/content/BattleScenes.h"
#include "support/TempDir.h"

namespace rf::test {
namespace {

struct PoseHash {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    int bodies = 0;
    void Add(float v) {
        std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    }
    bool operator==(const PoseHash&) const = default;
};

// Every body in the simulation, in the world's object order (creation order, the same in both
// runs).
PoseHash Poses() {
    PoseHash h;
    for (Rigidbody2D* rb : GameObject::FindObjectsOfType<Rigidbody2D>()) {
        h.Add(rb->position().x);
        h.Add(rb->position().y);
        h.Add(rb->rotation());
        ++h.bodies;
    }
    return h;
}

// The fight in a world of its own, `seconds` of game time at the fixed frame.
PoseHash Fight(std::uint64_t gameplaySeed, std::uint64_t effectSeed, float seconds) {
    TempDir dir;
    const std::string savedPath = Application::dataPath;
    Application::dataPath = dir.path();
    PoseHash result;
    {
        World world;
        Log::SetLevel(LogLevel::Error);
        const bool registered = !RegisterGame(world).empty();
        Log::SetLevel(LogLevel::Info);
        EXPECT_TRUE(registered);
        Random::InitState(gameplaySeed);
        EffectRandom::InitState(effectSeed);
        world.LoadSceneNow(BattleScenes::kThree);
        world.Frame(1.0f / 60.0f);  // the field is built; its managers wake
        Instantiate("sword_L", {-4.0f, 1.0f, 0.0f});
        Instantiate("Rifle_R", {4.0f, 1.0f, 0.0f});
        Instantiate("shield_Wooden_L", {-6.0f, 1.0f, 0.0f});
        world.Advance(seconds);
        result = Poses();
    }
    Application::dataPath = savedPath;
    return result;
}

TEST(Determinism, OneSeedOneEnd) {
    constexpr float kSeconds = 8.0f;
    const PoseHash first = Fight(7, 1, kSeconds);
    EXPECT_GT(first.bodies, 12);  // fighters still standing and the items
    EXPECT_EQ(Fight(7, 1, kSeconds), first);
    // Effects draw from their own stream: another effect seed leaves the fight as it was.
    EXPECT_EQ(Fight(7, 99, kSeconds), first);
    // The hash does see the fight: other gameplay draws end elsewhere.
    EXPECT_FALSE(Fight(8, 1, kSeconds) == first);
}

}  // namespace
}  // namespace rf::test
