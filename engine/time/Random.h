#pragma once
// Seeded generators. `Random` draws what the rules depend on (damage, poses, waves);
// `EffectRandom` draws what only looks (particle scatter), so an effect never changes a battle;
// `ServiceRandom` draws for the services around the game (a notification's minute and text),
// whose number of draws depends on the day and the hour: a battle never depends on them.
// The draws are our own arithmetic over a fixed-width generator, identical on every platform.

#include <cstdint>

namespace rf {

class RandomGenerator {
  public:
    explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t Next();
    // a .. b-1; equal bounds (or b < a) give a.
    int Range(int a, int b);
    // a .. b, both ends included.
    float Range(float a, float b);
    // 0 .. 1 inclusive.
    float Value();

  private:
    std::uint64_t state_[2] = {0, 0};
};

// One process-wide stream of draws; Stream tells the gameplay, effect and service streams apart.
template <int Stream>
struct RandomStream {
    static void InitState(std::uint64_t seed) { gen().Seed(seed); }
    static int Range(int a, int b) { return gen().Range(a, b); }
    static float Range(float a, float b) { return gen().Range(a, b); }
    static float value() { return gen().Value(); }
    static RandomGenerator& gen() {
        static RandomGenerator g(Stream + 1);
        return g;
    }
};

using Random = RandomStream<0>;
using EffectRandom = RandomStream<1>;
using ServiceRandom = RandomStream<2>;

}  // namespace rf
