#pragma once
// The runtime's one random generator. Seeded, so a test or replay with a fixed seed sees the
// same sequence. Integer ranges exclude the upper bound; real ranges include both bounds.

#include <cstdint>
#include <functional>
#include <random>

namespace ak {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 5489u) : engine_(seed) {}

    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // Replaces the bit source (tests use it to reach the bounds on purpose); null restores it.
    void SetSource(std::function<std::uint32_t()> source) { source_ = std::move(source); }

    std::uint32_t NextUInt32() { return source_ ? source_() : static_cast<std::uint32_t>(engine_()); }
    // [min, max); min when max <= min.
    int Range(int min, int max);
    // [min, max], both reachable.
    float Range(float min, float max);
    // [0, 1], both reachable.
    float Value();

private:
    std::mt19937 engine_;
    std::function<std::uint32_t()> source_;
};

// The current runtime's generator.
class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();
    static void InitState(std::uint32_t seed);
};

}  // namespace ak
